// The 384 × 288 camera's picture-in-picture frame: rectangles in and out in
// the 640 × 480 frame, the narrower grab band, drags up to the edges, and a
// re-lay that hides it.
#include "imagepip.h"

#include <QFrame>
#include <QSignalSpy>
#include <QWidget>
#include <QtTest>

#include <memory>

namespace {

// The inclusive corners (159, 119) and (486, 366) give the same 328 × 248 rectangle as QRect(159,
// 119, 328, 248).
const QRect Initial(QPoint(159, 119), QPoint(486, 366));

// Passes the point and a flag by pointer and returns the flag afterwards; the tests read 1 as
// grabbed, 2 as a miss with the frame shown, and an unchanged value as no answer.
qint8 send(ImagePIP &pip, QEvent::Type type, QPoint p, qint8 answer = 0)
{
    pip.mainMouseEvent(type, &p, &answer);
    return answer;
}

} // namespace

class TestVamoPip : public QObject
{
    Q_OBJECT

private slots:
    // Destroys the host after each test so the next test starts with a new widget.
    void cleanup() { m_host.reset(); }
    void firstReportIsTheInitialRectangle_data();
    void firstReportIsTheInitialRectangle();
    void savedAndRestoredInTheReferenceFrame();
    void band_data();
    void band();
    void dragsReachTheEdges();
    void grabTenInsideChangesNothing();
    void relayHidesTheFrame();

private:
    // Replaces any earlier host, so frame() searches only the widget from the latest call.
    QWidget *host(QSize size)
    {
        m_host = std::make_unique<QWidget>();
        m_host->resize(size);
        m_host->show();
        return m_host.get();
    }
    QFrame *frame() const { return m_host->findChild<QFrame *>(QStringLiteral("pip")); }

    std::unique_ptr<QWidget> m_host;
};

void TestVamoPip::firstReportIsTheInitialRectangle_data()
{
    QTest::addColumn<QSize>("widget");
    QTest::addColumn<QRect>("placed");
    QTest::newRow("640 × 480") << QSize(640, 480) << Initial;
    // The placed geometry scales from 640 × 480 terms: doubled to (318, 238, 656, 496), halved
    // with truncation to (79, 59, 164, 124) since 159 / 2 = 79.5, while the report stays Initial.
    QTest::newRow("1280 × 960") << QSize(1280, 960) << QRect(318, 238, 656, 496);
    QTest::newRow("320 × 240") << QSize(320, 240) << QRect(79, 59, 164, 124);
}

void TestVamoPip::firstReportIsTheInitialRectangle()
{
    QFETCH(QSize, widget);
    QFETCH(QRect, placed);
    ImagePIP pip(host(widget), Initial);
    QSignalSpy reports(&pip, &ImagePIP::SignalsPipPos);
    // The spy is made after construction, so the test waits up to two seconds for the first
    // report.
    QVERIFY(reports.wait(2000));
    QCOMPARE(reports.first().first().toRect(), Initial);
    QCOMPARE(frame()->geometry(), placed);
}

void TestVamoPip::savedAndRestoredInTheReferenceFrame()
{
    // A frame at (300, 240), 200 × 150, in a 1280 × 960 widget.
    ImagePIP pip(host(QSize(1280, 960)), Initial);
    pip.SetStateMachine(QRect(150, 120, 100, 75));
    QCOMPARE(frame()->geometry(), QRect(300, 240, 200, 150));
    QRect saved;
    pip.getStateMachine(saved);
    QCOMPARE(saved, QRect(150, 120, 100, 75));

    ImagePIP larger(host(QSize(1920, 1440)), Initial);
    // Saved values are in 640 × 480 terms, so a 1920 × 1440 widget triples them: 150 × 3 = 450,
    // 100 × 3 = 300.
    larger.SetStateMachine(saved);
    QCOMPARE(frame()->geometry(), QRect(450, 360, 300, 225));
}

void TestVamoPip::band_data()
{
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<bool>("grabbed");
    // The frame (159, 119)-(486, 366) on a 640 × 480 widget.
    QTest::newRow("9 left") << QPoint(150, 200) << true;
    // This band is 10 wide, not 20: 159 − 9 = 150 grabs and 149 misses, and on the far side 486 +
    // 10 = 496 grabs.
    QTest::newRow("10 left") << QPoint(149, 200) << false;
    QTest::newRow("9 above") << QPoint(300, 110) << true;
    QTest::newRow("10 above") << QPoint(300, 109) << false;
    QTest::newRow("10 right of the last column") << QPoint(496, 200) << true;
    QTest::newRow("11 right") << QPoint(497, 200) << false;
    QTest::newRow("10 below the last row") << QPoint(300, 376) << true;
    QTest::newRow("11 below") << QPoint(300, 377) << false;
}

void TestVamoPip::band()
{
    QFETCH(QPoint, press);
    QFETCH(bool, grabbed);
    ImagePIP pip(host(QSize(640, 480)), Initial);
    pip.enable();
    QVERIFY(!frame()->isHidden());
    const qint8 answer = send(pip, QEvent::MouseButtonPress, press);
    QCOMPARE(answer, qint8(grabbed ? 1 : 2));
    QCOMPARE(frame()->isHidden(), !grabbed);
    // A second miss with the frame hidden leaves the caller's flag alone.
    if (!grabbed)
        QCOMPARE(send(pip, QEvent::MouseButtonPress, press, 7), qint8(7));
}

void TestVamoPip::dragsReachTheEdges()
{
    ImagePIP pip(host(QSize(640, 480)), Initial);
    pip.enable();
    QSignalSpy reports(&pip, &ImagePIP::SignalsPipPos);
    send(pip, QEvent::MouseButtonPress, QPoint(300, 200));
    // Here the frame reaches the widget's edges rather than stopping 10 inside; the release report
    // (312, 232)-(639, 479) keeps the 328 × 248 size.
    send(pip, QEvent::MouseMove, QPoint(-500, -500));
    QCOMPARE(frame()->geometry().topLeft(), QPoint(0, 0));
    send(pip, QEvent::MouseMove, QPoint(2000, 2000));
    QCOMPARE(frame()->geometry().right(), 639);
    QCOMPARE(frame()->geometry().bottom(), 479);
    send(pip, QEvent::MouseButtonRelease, QPoint(2000, 2000));
    QCOMPARE(reports.last().first().toRect(), QRect(QPoint(312, 232), QPoint(639, 479)));

    // The bottom-right corner dragged beyond the widget stops at its edge.
    const QRect g = frame()->geometry();
    // Pressing 3 inside the top-left corner grabs both leading edges, so moving past the origin
    // stretches the frame over the whole widget while the bottom-right stays put.
    send(pip, QEvent::MouseButtonPress, g.topLeft() + QPoint(3, 3));
    send(pip, QEvent::MouseMove, QPoint(-100, -100));
    QCOMPARE(frame()->geometry().topLeft(), QPoint(0, 0));
    QCOMPARE(frame()->geometry().bottomRight(), QPoint(639, 479));
}

void TestVamoPip::grabTenInsideChangesNothing()
{
    ImagePIP pip(host(QSize(640, 480)), Initial);
    pip.enable();
    QSignalSpy reports(&pip, &ImagePIP::SignalsPipPos);
    const QRect before = frame()->geometry();
    // An x offset of 10 lies between the edge zone and the inside, so the move changes nothing and
    // reports nothing.
    send(pip, QEvent::MouseButtonPress, before.topLeft() + QPoint(10, 100));
    send(pip, QEvent::MouseMove, QPoint(50, 50));
    QCOMPARE(frame()->geometry(), before);
    QCOMPARE(reports.count(), 0);
}

void TestVamoPip::relayHidesTheFrame()
{
    QWidget *widget = host(QSize(640, 480));
    ImagePIP pip(widget, Initial);
    pip.enable();
    QVERIFY(!frame()->isHidden());
    widget->resize(1280, 960);
    // After the widget grows, resDis hides the frame at the doubled geometry; a press inside still
    // grabs and shows it.
    pip.resDis(widget->rect());
    QVERIFY(frame()->isHidden());
    QCOMPARE(frame()->geometry(), QRect(318, 238, 656, 496));
    QCOMPARE(send(pip, QEvent::MouseButtonPress, QPoint(320, 240)), qint8(1));
    QVERIFY(!frame()->isHidden());
}

QTEST_MAIN(TestVamoPip)
#include "tst_vamopip.moc"
