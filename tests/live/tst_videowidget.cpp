/*
 * Tests for VideoWidget, which takes video frames either directly through present() or through the
 * QAbstractVideoSurface returned by surface(), keeps the last one as an image, and paints it
 * letterboxed over its styled background. A frame can be turned a quarter turn before it is
 * stored, and a frame presented from another thread is stored later by the GUI thread's event
 * loop. Once marked connected, the widget can leave its page for a frameless full-screen window
 * and come back to the same place in its nested layout. Page stands in for the camera page and
 * counts the events the widget lets through.
 */
#include "videowidget.h"

#include <QAbstractVideoSurface>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QTest>
#include <QThread>
#include <QVBoxLayout>
#include <QVideoSurfaceFormat>

namespace {

// One colour everywhere, so any pixel sampled inside the painted rectangle shows that colour and
// any pixel outside it shows the background.
QVideoFrame solidFrame(const QSize &size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return QVideoFrame(image);
}

// A frame with one red 4 x 4 block in its top-right corner, to follow the
// corner through a rotation.
QVideoFrame markedFrame(const QSize &size)
{
    // The block covers columns width - 4 to width - 1 and rows 0 to 3; for a width of 640 that is
    // columns 636 to 639, which is where presentStoresFrame_data expects the unturned marker.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::black);
    for (int y = 0; y < 4; ++y) {
        for (int x = size.width() - 4; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(255, 0, 0));
    }
    return QVideoFrame(image);
}

// Stands in for the camera page: counts what reaches it, and holds the video
// widget in a nested layout between two neighbours, as the page does.
class Page : public QWidget
{
public:
    // The video sits at index 1 of the row, between two empty neighbours, and the row sits below
    // another widget; the full-screen tests check that it comes back to that same index.
    Page()
    {
        auto *outer = new QVBoxLayout(this);
        outer->addWidget(new QWidget(this));
        row = new QHBoxLayout;
        outer->addLayout(row);
        row->addWidget(new QWidget(this));
        video = new VideoWidget(this);
        row->addWidget(video);
        row->addWidget(new QWidget(this));
        resize(800, 600);
    }

    // Kept so the tests can ask for the video's index and the row's item count.
    QHBoxLayout *row;
    VideoWidget *video;
    // These counters only grow when an event reaches the page, which happens when the video widget
    // does not accept it and Qt passes it on to the parent.
    int keys = 0;
    int doubleClicks = 0;

protected:
    // Both handlers only count; they do not call the base class.
    void keyPressEvent(QKeyEvent *) override { ++keys; }
    void mouseDoubleClickEvent(QMouseEvent *) override { ++doubleClicks; }
};

} // namespace

class TestVideoWidget : public QObject
{
    Q_OBJECT

private slots:
    void offersEveryNamedPixelFormat();
    void targetRectangle_data();
    void targetRectangle();
    void paintsFrameCentredInItsRectangle();
    void clearedWidgetShowsBackgroundOnly();
    void presentStoresFrame_data();
    void presentStoresFrame();
    void presentThroughSurfaceSide();
    void presentFromAnotherThreadReachesGuiThread();
    void invalidFrameStopsSurfaceAndKeepsLastFrame();
    void notConnectedRefusesDoubleClickAndKeys();
    void doubleClickGoesFullScreenAndBack_data();
    void doubleClickGoesFullScreenAndBack();
    void escapeWhileEmbeddedIsConsumed();
    void leaveFullScreenWhileEmbeddedDoesNothing();
};

// The check that every value equals its index plus one shows the list runs through consecutive
// enum values from Format_ARGB32 to Format_AdobeDng, with no gaps, no repeats and without
// Format_Invalid, which is 0.
void TestVideoWidget::offersEveryNamedPixelFormat()
{
    VideoWidget widget(nullptr);
    const QList<QVideoFrame::PixelFormat> formats = widget.supportedPixelFormats();
    QCOMPARE(formats.size(), 32);
    for (int i = 0; i < formats.size(); ++i)
        QCOMPARE(int(formats.at(i)), i + 1);
    QCOMPARE(formats.first(), QVideoFrame::Format_ARGB32);
    QCOMPARE(formats.last(), QVideoFrame::Format_AdobeDng);
    QVERIFY(formats.contains(QVideoFrame::Format_YUYV));
    QVERIFY(formats.contains(QVideoFrame::Format_Jpeg));
    // The surface offers the same list for GL texture handles as for plain memory.
    QCOMPARE(widget.surface()->supportedPixelFormats(QAbstractVideoBuffer::GLTextureHandle),
             formats);
}

// The expected rectangle is the largest one with the frame's aspect ratio that fits in the area,
// centred on the other axis; the margins use the integer halves of size - 1, so an odd leftover
// puts the extra pixel on the far side.
void TestVideoWidget::targetRectangle_data()
{
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QSize>("area");
    QTest::addColumn<QRect>("expected");

    // 500 * 640 / 480 = 666 (truncated); left = 999 / 2 - 665 / 2 = 499 - 332.
    QTest::newRow("wide area") << QSize(640, 480) << QSize(1000, 500) << QRect(167, 0, 666, 500);
    // Same aspect ratio and size: the frame fills the area with no margin.
    QTest::newRow("exact fit") << QSize(640, 480) << QSize(640, 480) << QRect(0, 0, 640, 480);
    // 300 * 288 / 384 = 225; top = 299 / 2 - 224 / 2 = 149 - 112.
    QTest::newRow("tall area") << QSize(384, 288) << QSize(300, 300) << QRect(0, 37, 300, 225);
    // Rotated frame: 500 * 288 / 384 = 375; left = 499 - 374 / 2 = 312.
    QTest::newRow("rotated frame") << QSize(288, 384) << QSize(1000, 500) << QRect(312, 0, 375, 500);
    // Scaled up: 101 * 4 / 2 = 202 is too wide, so 201 * 2 / 4 = 100 high;
    // top = 100 / 2 - 99 / 2 = 50 - 49.
    QTest::newRow("odd margins") << QSize(4, 2) << QSize(201, 101) << QRect(0, 1, 201, 100);
}

void TestVideoWidget::targetRectangle()
{
    QFETCH(QSize, frame);
    QFETCH(QSize, area);
    QFETCH(QRect, expected);
    // targetRect is static, so the rectangle can be checked without a widget or a frame.
    QCOMPARE(VideoWidget::targetRect(frame, area), expected);
}

void TestVideoWidget::paintsFrameCentredInItsRectangle()
{
    VideoWidget widget(nullptr);
    // Together with WA_StyledBackground, the style sheet paints a blue background, so the margins
    // can be told apart from the green frame.
    widget.setStyleSheet(QStringLiteral("background: rgb(0, 0, 255);"));
    widget.setAttribute(Qt::WA_StyledBackground);
    widget.resize(1000, 500);
    QVERIFY(widget.present(solidFrame(QSize(640, 480), QColor(0, 200, 0))));

    const QImage shot = widget.grab().toImage();
    const QRgb green = qRgb(0, 200, 0);
    const QRgb blue = qRgb(0, 0, 255);
    // The frame lands at (167, 0, 666, 500), so columns 167 to 832 (167 + 666 - 1) are green and
    // columns 166 and 833 are blue; the top and bottom rows are green because the height fits
    // exactly.
    QCOMPARE(shot.pixel(166, 250), blue);
    QCOMPARE(shot.pixel(167, 250), green);
    QCOMPARE(shot.pixel(832, 250), green);
    QCOMPARE(shot.pixel(833, 250), blue);
    QCOMPARE(shot.pixel(500, 0), green);
    QCOMPARE(shot.pixel(500, 499), green);
}

void TestVideoWidget::clearedWidgetShowsBackgroundOnly()
{
    VideoWidget widget(nullptr);
    widget.setStyleSheet(QStringLiteral("background: rgb(0, 0, 255);"));
    widget.setAttribute(Qt::WA_StyledBackground);
    widget.resize(400, 300);
    widget.present(solidFrame(QSize(640, 480), Qt::white));
    // After clearImage the widget holds no image at all, not a blank one of the old size.
    widget.clearImage();
    QVERIFY(widget.image().isNull());

    // Converted so both images share the RGB32 format before they are compared pixel by pixel.
    QImage shot = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QImage background(shot.size(), QImage::Format_RGB32);
    background.fill(qRgb(0, 0, 255));
    QCOMPARE(shot, background);
}

void TestVideoWidget::presentStoresFrame_data()
{
    QTest::addColumn<QSize>("frameSize");
    QTest::addColumn<bool>("rotate");
    // With rotate on, the stored size swaps width and height.
    QTest::addColumn<QSize>("stored");
    QTest::addColumn<QPoint>("marker");

    // The marker block starts in the top-right corner; a turn by -90 degrees
    // (counter-clockwise) takes that corner to the top-left.
    QTest::newRow("640 x 480") << QSize(640, 480) << false << QSize(640, 480) << QPoint(636, 0);
    QTest::newRow("384 x 288 rotated") << QSize(384, 288) << true << QSize(288, 384) << QPoint(0, 0);
    QTest::newRow("640 x 480 rotated") << QSize(640, 480) << true << QSize(480, 640) << QPoint(0, 0);
}

void TestVideoWidget::presentStoresFrame()
{
    QFETCH(QSize, frameSize);
    QFETCH(bool, rotate);
    QFETCH(QSize, stored);
    QFETCH(QPoint, marker);

    VideoWidget widget(nullptr);
    widget.setRotate(rotate);
    QVERIFY(widget.present(markedFrame(frameSize)));
    const QImage image = widget.image();
    QCOMPARE(image.size(), stored);
    // The inside of the 4 x 4 block: away from any smoothed edge.
    QCOMPARE(QColor(image.pixel(marker + QPoint(1, 1))), QColor(Qt::red));
    QCOMPARE(QColor(image.pixel(marker + QPoint(2, 2))), QColor(Qt::red));
    // The centre stays black, so an image that is red throughout would not pass the marker checks
    // above.
    QCOMPARE(QColor(image.pixel(stored.width() / 2, stored.height() / 2)), QColor(Qt::black));
}

void TestVideoWidget::presentThroughSurfaceSide()
{
    VideoWidget widget(nullptr);
    QAbstractVideoSurface *surface = widget.surface();
    // The surface is started with a format before it is given a frame, and the frame is stored at
    // once, with no event loop turn between the present and the check.
    QVERIFY(surface->start(QVideoSurfaceFormat(QSize(640, 480), QVideoFrame::Format_RGB32)));
    QVERIFY(surface->present(solidFrame(QSize(640, 480), Qt::white)));
    QCOMPARE(widget.image().size(), QSize(640, 480));
}

void TestVideoWidget::presentFromAnotherThreadReachesGuiThread()
{
    VideoWidget widget(nullptr);
    widget.setRotate(true);
    bool presented = false;
    // Rotation is on, so the later check on the 288 x 384 size also shows that frames arriving
    // from another thread are turned.
    QThread *camera = QThread::create([&widget, &presented]() {
        presented = widget.present(solidFrame(QSize(384, 288), Qt::white));
    });
    camera->start();
    // The thread is deleted only after it has finished, and the wait puts a limit on the test.
    QVERIFY(camera->wait(5000));
    delete camera;
    // present() reports success in the camera thread even though nothing has been stored yet.
    QVERIFY(presented);
    // Stored by the GUI thread's event loop, not by the camera's thread.
    QVERIFY(widget.image().isNull());
    // QTRY_COMPARE runs the event loop until the queued frame is stored.
    QTRY_COMPARE(widget.image().size(), QSize(288, 384));
}

void TestVideoWidget::invalidFrameStopsSurfaceAndKeepsLastFrame()
{
    VideoWidget widget(nullptr);
    QAbstractVideoSurface *surface = widget.surface();
    QVERIFY(surface->start(QVideoSurfaceFormat(QSize(640, 480), QVideoFrame::Format_RGB32)));
    QVERIFY(surface->present(solidFrame(QSize(640, 480), QColor(10, 20, 30))));
    QVERIFY(surface->isActive());

    // An invalid frame is refused and stops the surface, but the image from the last good frame
    // stays, down to its colour.
    QVERIFY(!surface->present(QVideoFrame()));
    QVERIFY(!surface->isActive());
    QCOMPARE(widget.image().size(), QSize(640, 480));
    QCOMPARE(QColor(widget.image().pixel(5, 5)), QColor(10, 20, 30));
}

void TestVideoWidget::notConnectedRefusesDoubleClickAndKeys()
{
    Page page;
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));

    // Not connected: the double-click does not take the video out of its page.
    QTest::mouseDClick(page.video, Qt::LeftButton);
    QVERIFY(page.video->parentWidget() == &page);
    QVERIFY(page.isVisible());
    // Refused, so it travels on to the page as an unhandled event would.
    QCOMPARE(page.doubleClicks, 1);

    // Escape also goes on to the page while not connected.
    QTest::keyClick(page.video, Qt::Key_Escape);
    QCOMPARE(page.keys, 1);
}

void TestVideoWidget::doubleClickGoesFullScreenAndBack_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("double-click") << QStringLiteral("double-click");
    QTest::newRow("escape") << QStringLiteral("escape");
    QTest::newRow("leaveFullScreen") << QStringLiteral("leave");
    QTest::newRow("window closed") << QStringLiteral("close");
}

// The page sits inside another window, so leaving the page means hiding that outer window, and
// coming back means showing it again.
void TestVideoWidget::doubleClickGoesFullScreenAndBack()
{
    QFETCH(QString, way);

    QWidget window;
    auto *windowLayout = new QVBoxLayout(&window);
    auto *page = new Page;
    windowLayout->addWidget(page);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    VideoWidget *video = page->video;
    // Only a connected widget reacts to the double-click.
    video->setConnected(true);
    QCOMPARE(page->row->indexOf(video), 1);

    QTest::mouseDClick(video, Qt::LeftButton);
    // In full screen the video has no parent and is its own frameless full-screen window, while
    // the window it came from is hidden; the double-click is used up and never reaches the page.
    QVERIFY(!video->parentWidget());
    QVERIFY(video->isWindow());
    QVERIFY(video->isVisible());
    QVERIFY(video->windowState() & Qt::WindowFullScreen);
    QVERIFY(video->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(!window.isVisible());
    QCOMPARE(page->doubleClicks, 0);

    // Each data row takes one of the four ways back.
    if (way == QLatin1String("double-click"))
        QTest::mouseDClick(video, Qt::LeftButton);
    else if (way == QLatin1String("escape"))
        QTest::keyClick(video, Qt::Key_Escape);
    else if (way == QLatin1String("leave"))
        video->leaveFullScreen();
    else
        QVERIFY(!video->close());

    QVERIFY(window.isVisible());
    QCOMPARE(video->parentWidget(), page);
    QVERIFY(!video->isWindow());
    // Back in its own nested row, between the same neighbours.
    QCOMPARE(page->row->indexOf(video), 1);
    // The row still holds three items, so nothing is left over from taking the video out.
    QCOMPARE(page->row->count(), 3);
    QVERIFY(video->isVisible());
    // An Escape that leads back from full screen is used up and does not reach the page.
    QCOMPARE(page->keys, 0);
}

void TestVideoWidget::escapeWhileEmbeddedIsConsumed()
{
    Page page;
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.video->setConnected(true);

    // While embedded and connected, Escape is taken by the video but changes nothing: the video
    // stays in the same row at the same index.
    QTest::keyClick(page.video, Qt::Key_Escape);
    QCOMPARE(page.keys, 0);
    QCOMPARE(page.video->parentWidget(), &page);
    QCOMPARE(page.row->indexOf(page.video), 1);

    // Other keys keep their ordinary way up to the page.
    QTest::keyClick(page.video, Qt::Key_A);
    QCOMPARE(page.keys, 1);
}

void TestVideoWidget::leaveFullScreenWhileEmbeddedDoesNothing()
{
    Page page;
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.video->setConnected(true);
    // Called while the video is already embedded, leaveFullScreen leaves the layout and the
    // visibility as they were.
    page.video->leaveFullScreen();
    QCOMPARE(page.video->parentWidget(), &page);
    QCOMPARE(page.row->indexOf(page.video), 1);
    QVERIFY(page.isVisible());
    QVERIFY(page.video->isVisible());
}

QTEST_MAIN(TestVideoWidget)
#include "tst_videowidget.moc"
