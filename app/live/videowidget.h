#pragma once

#include <QAbstractVideoBuffer>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QVideoFrame>
#include <QWidget>

#include <atomic>

class QAbstractVideoSurface;
class QLayout;

// Viewfinder of the live camera page: keeps the camera's last frame (turned
// by -90 degrees for cameras mounted on their side) and paints it scaled to
// fit, centred. A double-click sends it full screen and back; while no camera
// is connected, double-clicks and key presses are refused.
//
// A QWidget cannot also be a QAbstractVideoSurface (both are QObjects), so the
// camera is given surface(), a small surface object that runs this widget's
// supportedPixelFormats() and present().
class VideoWidget : public QWidget
{
public:
    explicit VideoWidget(QWidget *parent);
    ~VideoWidget() override;

    void setConnected(bool on);
    void setRotate(bool on);
    bool isConnected() const { return connected; }
    bool isRotated() const { return rotate; }

    // The last frame as stored (after rotation); null when none.
    QImage image() const { return frame; }
    void clearImage();

    void enterFullScreen();
    void exitFullScreen();
    // Returns from full screen; does nothing while embedded.
    void leaveFullScreen();
    bool isFullScreenView() const { return !parentWidget(); }

    QAbstractVideoSurface *surface() const;
    QList<QVideoFrame::PixelFormat> supportedPixelFormats(
        QAbstractVideoBuffer::HandleType handleType = QAbstractVideoBuffer::NoHandle) const;
    // Callable from any thread: the image is handed to the GUI thread.
    bool present(const QVideoFrame &videoFrame);

    // Where a frame of size frameSize is drawn in a widget of size area:
    // scaled to fit with its aspect ratio kept, centred by integer halves.
    static QRect targetRect(const QSize &frameSize, const QSize &area);

protected:
    bool event(QEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void showFrame(const QImage &image);

    QImage frame;
    QPointer<QWidget> topLevelWindow;
    QPointer<QWidget> embeddingParent;
    // The layout that held the widget, which is often not the parent's own
    // layout but one nested in it, and the widget's place there.
    QPointer<QLayout> embeddingLayout;
    int embeddingIndex;
    bool connected;
    // Read by present() on the camera's thread.
    std::atomic<bool> rotate;
    QAbstractVideoSurface *videoSurface;
};
