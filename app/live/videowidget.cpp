/*
 * Shows the frames a camera hands to a small surface object, and moves the viewfinder between its
 * place in a layout and a frameless full-screen window. Frames arrive through
 * WidgetSurface::present on whatever thread the camera uses, are rotated there, and are stored and
 * painted on the widget's own thread. enterFullScreen records the parent, the nested layout and
 * the index that held the widget, then hides the outermost window. exitFullScreen uses that record
 * to put the widget back.
 */
#include "videowidget.h"

#include <QAbstractVideoSurface>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QPainter>
#include <QThread>
#include <QTransform>

namespace {

// The surface side of a VideoWidget: forwards to the widget, which owns it.
class WidgetSurface : public QAbstractVideoSurface
{
public:
    // The surface is a child of the widget, so deleting the widget deletes the surface too.
    WidgetSurface(VideoWidget *widget)
        : QAbstractVideoSurface(widget)
        , widget(widget)
    {
    }

    QList<QVideoFrame::PixelFormat> supportedPixelFormats(
        QAbstractVideoBuffer::HandleType handleType) const override
    {
        return widget->supportedPixelFormats(handleType);
    }

    bool present(const QVideoFrame &frame) override { return widget->present(frame); }

private:
    VideoWidget *widget;
};

// Finds the layout under layout that holds widget directly, with its index.
QLayout *layoutHolding(QLayout *layout, QWidget *widget, int *index)
{
    // The search is depth first: a nested layout's items are searched before the outer layout's
    // later items. index is written only on a match, so callers must preset it. A null layout, as
    // for an item that holds a widget, ends that branch.
    if (!layout)
        return nullptr;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->widget() == widget) {
            *index = i;
            return layout;
        }
        if (QLayout *found = layoutHolding(item->layout(), widget, index))
            return found;
    }
    return nullptr;
}

} // namespace

VideoWidget::VideoWidget(QWidget *parent)
    : QWidget(parent)
    , embeddingIndex(-1)
    , connected(false)
    , rotate(false)
    , videoSurface(new WidgetSurface(this))
{
}

VideoWidget::~VideoWidget() = default;

void VideoWidget::setConnected(bool on)
{
    connected = on;
}

void VideoWidget::setRotate(bool on)
{
    rotate = on;
}

void VideoWidget::clearImage()
{
    frame = QImage();
    update();
}

QAbstractVideoSurface *VideoWidget::surface() const
{
    return videoSurface;
}

QList<QVideoFrame::PixelFormat> VideoWidget::supportedPixelFormats(
    QAbstractVideoBuffer::HandleType) const
{
    // Every format Qt names, from the first after Format_Invalid up to
    // Format_AdobeDng; the user range is left out.
    QList<QVideoFrame::PixelFormat> formats;
    // The loop walks the enum by integer value, so it offers every value between the two ends.
    // handleType is not consulted, so every handle type gets the same list.
    for (int f = QVideoFrame::Format_ARGB32; f <= QVideoFrame::Format_AdobeDng; ++f)
        formats.append(QVideoFrame::PixelFormat(f));
    return formats;
}

bool VideoWidget::present(const QVideoFrame &videoFrame)
{
    // An invalid frame ends the stream: the surface is stopped and the frame is refused.
    if (!videoFrame.isValid()) {
        videoSurface->stop();
        return false;
    }
    QImage image = videoFrame.image();
    // Rotation runs on the calling thread, so the GUI thread only stores and paints.
    if (rotate)
        image = image.transformed(QTransform().rotate(-90.0), Qt::SmoothTransformation);

    if (QThread::currentThread() == thread()) {
        showFrame(image);
    } else {
        // Queued to this widget, so a frame still in flight when the widget
        // goes is dropped with it.
        QMetaObject::invokeMethod(
            this, [this, image]() { showFrame(image); }, Qt::QueuedConnection);
    }
    return true;
}

void VideoWidget::showFrame(const QImage &image)
{
    frame = image;
    update();
}

QRect VideoWidget::targetRect(const QSize &frameSize, const QSize &area)
{
    const QSize size = frameSize.scaled(area, Qt::KeepAspectRatio);
    // Example: a 640x480 frame in an 800x500 area scales to 666x500. left = 799/2 - 665/2 = 399 -
    // 332 = 67, and top = 0, so the rect is 67,0 666x500.
    const int left = (area.width() - 1) / 2 - (size.width() - 1) / 2;
    const int top = (area.height() - 1) / 2 - (size.height() - 1) / 2;
    return QRect(QPoint(left, top), size);
}

void VideoWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    if (frame.isNull())
        return;
    painter.drawImage(targetRect(frame.size(), size()), frame);
}

bool VideoWidget::event(QEvent *event)
{
    // Returning false before QWidget::event keeps these events from reaching mouseDoubleClickEvent
    // and keyPressEvent, so without a camera the user can neither enter nor leave full screen this
    // way.
    if (!connected
        && (event->type() == QEvent::MouseButtonDblClick || event->type() == QEvent::KeyPress)) {
        return false;
    }
    return QWidget::event(event);
}

void VideoWidget::mouseDoubleClickEvent(QMouseEvent *)
{
    // A parent means the widget is embedded. No parent means it is the full-screen window that
    // enterFullScreen made.
    if (parentWidget())
        enterFullScreen();
    else
        exitFullScreen();
}

void VideoWidget::keyPressEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Escape) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Escape is accepted even while embedded, where it does nothing.
    if (!parentWidget())
        exitFullScreen();
    event->accept();
}

void VideoWidget::closeEvent(QCloseEvent *event)
{
    // Full screen, this is the only window on screen: closing it (the window
    // manager's close keys) would leave the program running unseen.
    if (!parentWidget() && embeddingParent) {
        event->ignore();
        exitFullScreen();
        return;
    }
    QWidget::closeEvent(event);
}

void VideoWidget::enterFullScreen()
{
    QWidget *parent = parentWidget();
    if (!parent)
        return;
    embeddingParent = parent;
    // Reset first: layoutHolding leaves the index alone when no layout of the parent holds the
    // widget, and exitFullScreen reads -1 as no known place.
    embeddingIndex = -1;
    embeddingLayout = layoutHolding(parent->layout(), this, &embeddingIndex);

    QWidget *outermost = parent;
    while (outermost->parentWidget())
        outermost = outermost->parentWidget();
    topLevelWindow = outermost;
    // The whole main window is hidden so the full-screen widget is all that shows; exitFullScreen
    // shows it again.
    topLevelWindow->setVisible(false);

    // Detaching makes the widget a top-level window. Changing window flags hides a widget, hence
    // the show() after.
    setParent(nullptr);
    setWindowFlags(Qt::FramelessWindowHint);
    setWindowState(Qt::WindowFullScreen);
    show();
}

void VideoWidget::exitFullScreen()
{
    // The main window is shown first, even when the widget is already embedded.
    if (topLevelWindow)
        topLevelWindow->setVisible(true);
    // There is nothing to move back when the widget is embedded or was never taken out of a
    // layout.
    if (parentWidget() || !embeddingParent)
        return;

    hide();
    setWindowState(Qt::WindowNoState);
    auto *box = qobject_cast<QBoxLayout *>(embeddingLayout.data());
    if (box && embeddingIndex >= 0) {
        // The index is clamped to count: if the layout lost items meanwhile, index 3 in a layout
        // now holding 2 inserts at 2, the end.
        box->insertWidget(qMin(embeddingIndex, box->count()), this);
    } else if (embeddingLayout) {
        embeddingLayout->addWidget(this);
    } else if (QLayout *layout = embeddingParent->layout()) {
        layout->addWidget(this);
    } else {
        setParent(embeddingParent);
    }
    show();
}

void VideoWidget::leaveFullScreen()
{
    if (!parentWidget())
        exitFullScreen();
}
