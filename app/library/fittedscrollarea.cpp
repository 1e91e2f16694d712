#include "fittedscrollarea.h"

#include <QEvent>
#include <QScrollBar>

FittedScrollArea::FittedScrollArea(QWidget *parent)
    : QScrollArea(parent)
{
}

FittedScrollArea::~FittedScrollArea() = default;

QSize FittedScrollArea::sizeHint() const
{
    return QScrollArea::sizeHint().expandedTo(minimumSizeHint());
}

QSize FittedScrollArea::minimumSizeHint() const
{
    const QSize own = QScrollArea::minimumSizeHint();
    if (!widget())
        return own;
    // Asked of the content each time: QScrollArea keeps the first size hint
    // of its content, taken before any button was there. The vertical scroll
    // bar's room is kept even while it is hidden, so that its appearance
    // never narrows the content below its minimum.
    const int width = widget()->minimumSizeHint().width() + verticalScrollBar()->sizeHint().width()
        + 2 * frameWidth();
    return {qMax(width, own.width()), own.height()};
}

bool FittedScrollArea::eventFilter(QObject *watched, QEvent *event)
{
    // setWidget installs the area as its content's event filter; a layout
    // request there tells of buttons added or removed.
    if (watched == widget() && event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QScrollArea::eventFilter(watched, event);
}
