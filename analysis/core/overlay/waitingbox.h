#pragma once

#include <QWidget>

class OverlayForm;
class QKeyEvent;
class QTimer;

// Busy overlay: covers its parent with a dark panel whose picture turns every
// 200 ms while a long operation runs on the GUI thread. Application-modal and
// deleted when closed; key presses on it are swallowed.
class WaitingBox : public QWidget
{
    Q_OBJECT

public:
    explicit WaitingBox(QWidget *parent);
    ~WaitingBox() override;

    // Returns after milliseconds by a monotonic clock, running the event loop
    // meanwhile (in passes of at most 100 ms), so that the box is painted and
    // animated. Callers must expect their own slots to run during the wait.
    bool sleep(unsigned int milliseconds);

public slots:
    void nextFrame();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    OverlayForm *ui;
    QTimer *timer;
    quint8 frame;
};
