/*
 * Tests ImagePIP, the movable frame laid over a host widget. Each test builds its host through
 * makeHost, which replaces the 640 × 480 one that init makes. The tests then drive the object only
 * through mainMouseEvent, enable, disable, SetStateMachine and resDis. Results are read from the
 * child QFrame named "pip", from its geometry and visibility and from SignalsPipPos. Saved
 * rectangles are given at 640 × 480, and the tests check that mapping them to and from other host
 * sizes keeps every pixel.
 */
#include "imagepip.h"

#include <QFrame>
#include <QSignalSpy>
#include <QWidget>
#include <QtTest>

#include <memory>

namespace {

// Centred in a 640 × 480 host: 156 + 328 + 156 = 640 and 116 + 248 + 116 = 480.
const QRect Initial(156, 116, 328, 248);

// Sends one mouse event the way the window does.
qint8 send(ImagePIP &pip, QEvent::Type type, QPoint p, qint8 answer = 0)
{
    // Whatever the object writes to answer is returned, and 0 when it writes nothing.
    pip.mainMouseEvent(type, &p, &answer);
    return answer;
}

} // namespace

class TestImagePIP : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void firstReportAfter50ms_data();
    void firstReportAfter50ms();
    void frameLook();
    void disableResetsToTheMiddleAndReports();
    void disableWhileDisabledDoesNothing();
    void enableTwiceReportsNothing();
    void pressTolerance_data();
    void pressTolerance();
    void dragLeftEdgeStopsAt50();
    void moveAgainstRightBorder();
    void movesAfterReleaseOrWhileDisabledChangeNothing();
    void deadBandDragReportsNothing();
    void restoreMapsFromReferenceFrame();
    void saveLayoutRoundTrip_data();
    void saveLayoutRoundTrip();
    void saveLayoutKeepsADraggedFrame_data();
    void saveLayoutKeepsADraggedFrame();

private:
    QWidget *makeHost(QSize size);
    // Finds the frame by its object name under the current host, so it returns null if none was
    // built there.
    QFrame *frame() const { return m_host->findChild<QFrame *>(QStringLiteral("pip")); }

    std::unique_ptr<QWidget> m_host;
};

void TestImagePIP::init()
{
    makeHost(QSize(640, 480));
}

void TestImagePIP::cleanup()
{
    m_host.reset();
}

// Assigning to m_host destroys any earlier host together with its children.
QWidget *TestImagePIP::makeHost(QSize size)
{
    m_host = std::make_unique<QWidget>();
    m_host->resize(size);
    m_host->show();
    return m_host.get();
}

void TestImagePIP::firstReportAfter50ms_data()
{
    QTest::addColumn<QSize>("widget");
    QTest::addColumn<QRect>("initial");
    QTest::addColumn<QRect>("reported");

    QTest::newRow("640x480") << QSize(640, 480) << Initial << QRect(156, 116, 328, 248);
    // The report is given at 640 × 480: each value of the initial rectangle is halved for the 1280
    // × 960 host.
    QTest::newRow("1280x960") << QSize(1280, 960) << QRect(318, 238, 656, 496) << QRect(159, 119, 328, 248);
}

void TestImagePIP::firstReportAfter50ms()
{
    QFETCH(QSize, widget);
    QFETCH(QRect, initial);
    QFETCH(QRect, reported);

    makeHost(widget);
    ImagePIP pip(m_host.get(), initial);
    QSignalSpy spy(&pip, &ImagePIP::SignalsPipPos);
    // The signal is not emitted inside the constructor, so a receiver connected straight after
    // construction still gets the first report.
    QCOMPARE(spy.count(), 0); // not before the window has connected
    QVERIFY(spy.wait(1000));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toRect(), reported);
}

void TestImagePIP::frameLook()
{
    ImagePIP pip(m_host.get(), Initial);
    QFrame *f = frame();
    QVERIFY(f);
    QCOMPARE(f->geometry(), Initial);
    // A new frame starts hidden and lets mouse events through, which is why every press reaches
    // the object through send.
    QVERIFY(f->isHidden());
    QVERIFY(f->testAttribute(Qt::WA_TransparentForMouseEvents));
    QCOMPARE(f->frameShape(), QFrame::StyledPanel);
    QCOMPARE(f->frameShadow(), QFrame::Raised);
    QVERIFY(f->styleSheet().startsWith(QLatin1String("border-left: 4px dashed #242424;;\n")));
}

void TestImagePIP::disableResetsToTheMiddleAndReports()
{
    ImagePIP pip(m_host.get(), QRect(40, 40, 200, 150));
    QSignalSpy spy(&pip, &ImagePIP::SignalsPipPos);
    QVERIFY(spy.wait(1000));
    pip.enable();
    QVERIFY(!frame()->isHidden());
    spy.clear();

    pip.disable();
    // Whatever the earlier rectangle was, disable puts the frame at this one, the same rectangle
    // the 1280 × 960 report gives.
    QCOMPARE(frame()->geometry(), QRect(159, 119, 328, 248));
    QVERIFY(frame()->isHidden());
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toRect(), QRect(159, 119, 328, 248));

    // Disabled now: a press on the frame is not taken.
    QCOMPARE(send(pip, QEvent::MouseButtonPress, QPoint(320, 240)), qint8(0));
    QVERIFY(frame()->isHidden());
}

void TestImagePIP::disableWhileDisabledDoesNothing()
{
    ImagePIP pip(m_host.get(), Initial);
    QSignalSpy spy(&pip, &ImagePIP::SignalsPipPos);
    QVERIFY(spy.wait(1000));
    spy.clear();
    pip.disable();
    QCOMPARE(frame()->geometry(), Initial);
    QCOMPARE(spy.count(), 0);
}

void TestImagePIP::enableTwiceReportsNothing()
{
    ImagePIP pip(m_host.get(), Initial);
    QSignalSpy spy(&pip, &ImagePIP::SignalsPipPos);
    QVERIFY(spy.wait(1000));
    spy.clear();

    pip.enable();
    QVERIFY(!frame()->isHidden());
    pip.enable();
    QVERIFY(!frame()->isHidden());
    QCOMPARE(frame()->geometry(), Initial);
    QCOMPARE(m_host->children().last(), frame()); // raised above the rest
    QCOMPARE(spy.count(), 0);
}

void TestImagePIP::pressTolerance_data()
{
    QTest::addColumn<bool>("shown");
    QTest::addColumn<int>("x");
    QTest::addColumn<qint8>("answer");
    QTest::addColumn<bool>("shownAfter");

    // The left edge is at 156, so x 137 lies 19 pixels outside it and x 136 lies 20. At 19 pixels,
    // the press grabs the edge and shows the frame. At 20, a shown frame answers 2 and hides, and
    // a hidden one answers 0.
    QTest::newRow("19 left, shown") << true << 137 << qint8(1) << true;
    QTest::newRow("19 left, hidden") << false << 137 << qint8(1) << true;
    QTest::newRow("20 left, shown") << true << 136 << qint8(2) << false;
    QTest::newRow("20 left, hidden") << false << 136 << qint8(0) << false;
}

void TestImagePIP::pressTolerance()
{
    QFETCH(bool, shown);
    QFETCH(int, x);
    QFETCH(qint8, answer);
    QFETCH(bool, shownAfter);

    ImagePIP pip(m_host.get(), Initial);
    pip.enable();
    if (!shown)
        send(pip, QEvent::MouseButtonPress, QPoint(0, 0)); // deselects
    QCOMPARE(frame()->isHidden(), !shown);
    QCOMPARE(send(pip, QEvent::MouseButtonPress, QPoint(x, 240)), answer);
    QCOMPARE(frame()->isHidden(), !shownAfter);
}

void TestImagePIP::dragLeftEdgeStopsAt50()
{
    ImagePIP pip(m_host.get(), Initial);
    pip.enable();
    QSignalSpy spy(&pip, &ImagePIP::SignalsPipPos);

    // 19 pixels left of the left edge grabs that edge.
    QCOMPARE(send(pip, QEvent::MouseButtonPress, QPoint(137, 240)), qint8(1));
    send(pip, QEvent::MouseMove, QPoint(237, 240));
    // Dragging the left edge 100 pixels right keeps the right edge at 484: x 156 + 100 = 256 and
    // width 328 - 100 = 228.
    QCOMPARE(frame()->geometry(), QRect(256, 116, 228, 248));
    send(pip, QEvent::MouseMove, QPoint(600, 240));
    // The drag would make the width negative, so the width stops at 50 and x becomes 484 - 50 =
    // 434.
    QCOMPARE(frame()->geometry(), QRect(434, 116, 50, 248)); // X0 + W0 - 50
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.last().at(0).toRect(), QRect(434, 116, 50, 248));
}

void TestImagePIP::moveAgainstRightBorder()
{
    ImagePIP pip(m_host.get(), Initial);
    pip.enable();
    QSignalSpy spy(&pip, &ImagePIP::SignalsPipPos);

    send(pip, QEvent::MouseButtonPress, QPoint(256, 216));
    send(pip, QEvent::MouseMove, QPoint(900, 216));
    // The pointer moved 644 pixels, but x stops at 640 - 328 - 10 = 302.
    QCOMPARE(frame()->geometry(), QRect(302, 116, 328, 248)); // W - width - 10
    // Pushing further changes nothing but still reports.
    send(pip, QEvent::MouseMove, QPoint(950, 216));
    QCOMPARE(frame()->geometry(), QRect(302, 116, 328, 248));
    QCOMPARE(spy.count(), 2);
}

void TestImagePIP::movesAfterReleaseOrWhileDisabledChangeNothing()
{
    ImagePIP pip(m_host.get(), Initial);
    QSignalSpy spy(&pip, &ImagePIP::SignalsPipPos);
    QVERIFY(spy.wait(1000));
    spy.clear();

    // Disabled: presses and moves do nothing.
    send(pip, QEvent::MouseButtonPress, QPoint(256, 216));
    send(pip, QEvent::MouseMove, QPoint(300, 300));
    QCOMPARE(frame()->geometry(), Initial);

    pip.enable();
    send(pip, QEvent::MouseButtonPress, QPoint(256, 216));
    send(pip, QEvent::MouseButtonRelease, QPoint(256, 216));
    send(pip, QEvent::MouseMove, QPoint(300, 300));
    QCOMPARE(frame()->geometry(), Initial);

    // A press that missed leaves nothing to drag.
    send(pip, QEvent::MouseButtonPress, QPoint(5, 5));
    send(pip, QEvent::MouseMove, QPoint(300, 300));
    QCOMPARE(frame()->geometry(), Initial);
    QCOMPARE(spy.count(), 0);
}

void TestImagePIP::deadBandDragReportsNothing()
{
    ImagePIP pip(m_host.get(), Initial);
    pip.enable();
    QSignalSpy spy(&pip, &ImagePIP::SignalsPipPos);
    // A press exactly 20 pixels inside the left edge starts neither an edge drag nor a move.
    send(pip, QEvent::MouseButtonPress, QPoint(156 + 20, 240));
    send(pip, QEvent::MouseMove, QPoint(300, 300));
    QCOMPARE(frame()->geometry(), Initial);
    QCOMPARE(spy.count(), 0);
}

void TestImagePIP::restoreMapsFromReferenceFrame()
{
    // A picture saved with the frame at (159, 119, 328 x 248) and reopened in
    // a picture area twice the design size keeps the frame where it was.
    makeHost(QSize(1280, 960));
    ImagePIP pip(m_host.get(), Initial);
    QSignalSpy spy(&pip, &ImagePIP::SignalsPipPos);
    QVERIFY(spy.wait(1000));
    spy.clear();

    // The rectangle is read at 640 × 480 and doubled for this host; it stays hidden and is not
    // reported.
    pip.SetStateMachine(QRect(159, 119, 328, 248));
    QCOMPARE(frame()->geometry(), QRect(318, 238, 656, 496));
    QVERIFY(frame()->isHidden());
    QCOMPARE(spy.count(), 0);
    // Enabled: a press on it selects it.
    QCOMPARE(send(pip, QEvent::MouseButtonPress, QPoint(640, 480)), qint8(1));
    QVERIFY(!frame()->isHidden());
}

void TestImagePIP::saveLayoutRoundTrip_data()
{
    QTest::addColumn<QSize>("widget");
    QTest::addColumn<QRect>("saved");

    QTest::newRow("1280x960") << QSize(1280, 960) << QRect(159, 119, 328, 248);
    // 1000 / 640 is 1.5625, so 63 maps to 98.4375 and must round back to 63 on the way home.
    QTest::newRow("1000x750") << QSize(1000, 750) << QRect(63, 63, 101, 77);
    // Its right edge at 630 and bottom at 470 leave 10 pixels to the border of 640 × 480, the
    // margin the right-border test expects.
    QTest::newRow("800x600 near the border") << QSize(800, 600) << QRect(10, 10, 620, 460);
}

void TestImagePIP::saveLayoutRoundTrip()
{
    QFETCH(QSize, widget);
    QFETCH(QRect, saved);

    // Open, save, open again at any size: the saved rectangle never drifts.
    makeHost(widget);
    ImagePIP pip(m_host.get(), Initial);
    pip.SetStateMachine(saved);
    const QRect onScreen = frame()->geometry();

    // Laying the frame out at 640 × 480 is what lets getStateMachine report the rectangle at
    // reference size.
    pip.resDis(QRect(0, 0, 640, 480));
    QRect written;
    pip.getStateMachine(written);
    QCOMPARE(written, saved);
    pip.resDis(QRect(QPoint(40, 0), widget)); // the position does not count
    QCOMPARE(frame()->geometry(), onScreen);
}

void TestImagePIP::saveLayoutKeepsADraggedFrame_data()
{
    QTest::addColumn<QSize>("widget");
    QTest::newRow("1000x750") << QSize(1000, 750);
    QTest::newRow("1366x1025") << QSize(1366, 1025);
    QTest::newRow("1921x1441") << QSize(1921, 1441);
}

void TestImagePIP::saveLayoutKeepsADraggedFrame()
{
    QFETCH(QSize, widget);

    // Saving lays the frame out at 640 x 480 and back: wherever the user
    // dragged it, it must come back to the very pixel.
    makeHost(widget);
    ImagePIP pip(m_host.get(), Initial);
    pip.enable();
    for (int step = 1; step <= 40; ++step) {
        // Setting the geometry directly makes each drag start from Initial, which the expected
        // rectangle below relies on.
        frame()->setGeometry(Initial);
        send(pip, QEvent::MouseButtonPress, QPoint(256, 216));
        send(pip, QEvent::MouseMove, QPoint(256 + step * 7, 216 + step * 3));
        send(pip, QEvent::MouseButtonRelease, QPoint(256, 216));
        const QRect dragged = frame()->geometry();
        QCOMPARE(dragged, QRect(QPoint(156 + step * 7, 116 + step * 3), Initial.size()));
        // Scale factors like 1366 / 640 are not whole numbers, so this round trip tests that the
        // rounding both ways cancels for every offset from 7 × 3 up to 280 × 120.
        pip.resDis(QRect(0, 0, 640, 480));
        pip.resDis(QRect(QPoint(0, 0), widget));
        QCOMPARE(frame()->geometry(), dragged);
    }
}

QTEST_MAIN(TestImagePIP)
#include "tst_imagepip.moc"
