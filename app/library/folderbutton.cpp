/*
 * Shows a folder or camera as a push button whose name carries a two-space prefix, with an arrow
 * pixmap painted three arrow-widths in from the right edge and room for it added to both size
 * hints. Each context menu action emits on_trig with the button's object name and the action's
 * position in texts.
 */
#include "folderbutton.h"

#include "librarystyles.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QPainter>

#include <iterator>

FolderButton::FolderButton(QWidget *parent)
    : QPushButton(parent)
    , arrowPixmap(QStringLiteral(":/images/ic_xyb.png"))
{
    setLayoutDirection(Qt::RightToLeft);
    setContextMenuPolicy(Qt::CustomContextMenu);
    contextMenu = new QMenu(this);
    contextMenu->setStyleSheet(LibraryStyles::darkMenu());

    const char *const texts[] = {
        QT_TR_NOOP("新建"),
        QT_TR_NOOP("刷新"),
        QT_TR_NOOP("删除"),
        QT_TR_NOOP("重命名"),
        QT_TR_NOOP("打开文件夹所在位置"),
    };
    // index is the action's position in texts, the number listeners receive.
    for (qint8 index = 0; index < qint8(std::size(texts)); ++index) {
        auto *action = new QAction(tr(texts[index]), this);
        contextMenu->addAction(action);
        // The object name is taken when the action fires: the owner may rename
        // the button after construction.
        connect(action, &QAction::triggered, this, [this, index] { emit on_trig(objectName(), index); });
    }
    connect(this, &QWidget::customContextMenuRequested, this,
            [this] { contextMenu->exec(QCursor::pos()); });
}

FolderButton::~FolderButton() = default;

void FolderButton::setText(const QString &name)
{
    QPushButton::setText(QStringLiteral("  ") + name);
}

QString FolderButton::text() const
{
    // Drops the two blanks that setText added, so text() returns the name given.
    return QPushButton::text().mid(2);
}

QSize FolderButton::sizeHint() const
{
    QSize size = QPushButton::sizeHint();
    // Three arrow-widths, the same room paintEvent measures back from the right edge.
    size.rwidth() += 3 * arrowPixmap.width();
    return size;
}

QSize FolderButton::minimumSizeHint() const
{
    QSize size = QPushButton::minimumSizeHint();
    size.rwidth() += 3 * arrowPixmap.width();
    return size;
}

void FolderButton::paintEvent(QPaintEvent *event)
{
    QPushButton::paintEvent(event);
    QPainter painter(this);
    painter.drawPixmap((width() - 3 * arrowPixmap.width()),
                       (height() - arrowPixmap.height()) / 2, arrowPixmap);
}
