#pragma once

#include <QString>
#include <QWidget>

class OverlayForm;
class QCloseEvent;
class QEvent;
class QEventLoop;
class QKeyEvent;
class QMouseEvent;
class QPushButton;

// Message overlay with one to three buttons that covers its parent. It shows
// from its constructor; exec() blocks in a private event loop and returns the
// choice: 1 for the first button, 0 for the second (or the single one's
// Escape), -1 for the third, -2 when the box was closed without a choice.
// Left and Right move between the buttons, Return chooses, Escape cancels.
class MessageBox : public QWidget
{
    Q_OBJECT

public:
    MessageBox(QWidget *parent, QString message, QString text1, QString text2, QString text3);
    ~MessageBox() override;

    int exec();

    bool eventFilter(QObject *watched, QEvent *event) override;

public slots:
    void btn0Slot();
    void btn1Slot();
    void btn2Slot();
    void labelText(QString message);

protected:
    void closeEvent(QCloseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QPushButton *addButton(const QString &name, int x, const QString &text, int value);
    void choose(int value);
    // Focuses button; a missing or hidden button takes no focus.
    static void focusButton(QPushButton *button);

    OverlayForm *ui;
    int result;
    QEventLoop *loop;
    QPushButton *button1;
    QPushButton *button2;
    QPushButton *button3;
};
