#pragma once

#include <QPixmap>
#include <QPushButton>

class QMenu;

// The push button that stands for one folder or one camera: its name after
// two blanks, laid out right to left, an arrow near its right edge and a
// five-action context menu reported by on_trig (object name, action index:
// 0 new, 1 refresh, 2 delete, 3 rename, 4 open the location).
class FolderButton : public QPushButton
{
    Q_OBJECT

public:
    explicit FolderButton(QWidget *parent = nullptr);
    ~FolderButton() override;

    // Hides QPushButton::text/setText on purpose (they are not virtual): the
    // name is only what setText was given, so call these through a
    // FolderButton pointer, never through a QAbstractButton one.
    void setText(const QString &name);
    QString text() const;

    // Room for the name and, beyond it, the arrow painted near the right edge.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void on_trig(QString n, qint8 a);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap arrowPixmap;
    QMenu *contextMenu = nullptr;
};
