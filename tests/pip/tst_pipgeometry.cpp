/*
 * Data-driven Qt tests of the PipGeometry free functions: converting a float frame to a reported
 * integer rectangle, clipping a saved rectangle, the grab band, the default frame for a widget
 * size, the zone of a grab offset on one axis, and one drag step. Each _data slot fills a table of
 * named rows, and its partner slot fetches one row and compares the function's result with it.
 * Most rows use a 328 × 248 frame at (156, 116) on a 640 × 480 widget, whose last column is 483
 * and last row 363.
 */
#include "pipgeometry.h"

#include <QtTest>

using namespace PipGeometry;

// Registers Zone with the meta-type system so it can be a QTest column and be read back with
// QFETCH in zoneFor.
Q_DECLARE_METATYPE(PipGeometry::Zone)

class TestPipGeometry : public QObject
{
    Q_OBJECT

private slots:
    void reportedRect_data();
    void reportedRect();
    void restoredReference_data();
    void restoredReference();
    void hitsFrame_data();
    void hitsFrame();
    void disabledRect_data();
    void disabledRect();
    void zoneFor_data();
    void zoneFor();
    void dragStep_data();
    void dragStep();
};

void TestPipGeometry::reportedRect_data()
{
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("y");
    QTest::addColumn<float>("w");
    QTest::addColumn<float>("h");
    QTest::addColumn<QRect>("reported");

    QTest::newRow("whole") << 156.0f << 116.0f << 328.0f << 248.0f << QRect(156, 116, 328, 248);
    // A frame at (3, 7, 3 x 7) on a 1000 x 750 widget: 1.92 and 4.48.
    QTest::newRow("fractions dropped") << 1.92f << 4.48f << 1.92f << 4.48f << QRect(1, 4, 1, 4);
    // Values a few millionths below a whole number count as that number (158.99999 gives 159),
    // while true fractions such as 1.92 still truncate to 1, so plain truncation would fail this
    // row.
    QTest::newRow("rounding noise forgiven") << 158.99999f << 118.99999f << 327.99998f << 247.99998f
                                             << QRect(159, 119, 328, 248);
}

void TestPipGeometry::reportedRect()
{
    QFETCH(float, x);
    QFETCH(float, y);
    QFETCH(float, w);
    QFETCH(float, h);
    QFETCH(QRect, reported);
    QCOMPARE(PipGeometry::reportedRect(gT{x, y, w, h}), reported);
}

void TestPipGeometry::restoredReference_data()
{
    QTest::addColumn<QRect>("saved");
    QTest::addColumn<QRect>("restored");

    QTest::newRow("inside") << QRect(159, 119, 328, 248) << QRect(159, 119, 328, 248);
    // The rows expect the saved rectangle clipped to 0..640 × 0..480: (500, 400, 300, 200) keeps
    // its origin and shrinks to 140 × 80 to end at 640, 480, and (-40, -10, 100, 100) moves to 0
    // and loses the cut-off part, giving 60 × 90.
    QTest::newRow("past right and bottom") << QRect(500, 400, 300, 200) << QRect(500, 400, 140, 80);
    QTest::newRow("negative origin") << QRect(-40, -10, 100, 100) << QRect(0, 0, 60, 90);
    // A rectangle with no area, from a negative size or from lying wholly outside, reports as (0,
    // 0, 0, 0).
    QTest::newRow("negative size") << QRect(100, 100, -50, -50) << QRect(0, 0, 0, 0);
    QTest::newRow("outside") << QRect(700, 500, 50, 50) << QRect(0, 0, 0, 0);
}

void TestPipGeometry::restoredReference()
{
    QFETCH(QRect, saved);
    QFETCH(QRect, restored);
    QCOMPARE(PipGeometry::reportedRect(PipGeometry::restoredReference(saved)), restored);
}

void TestPipGeometry::hitsFrame_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("hit");

    // Frame 156..483 x 116..363.
    QTest::newRow("centre") << QPoint(320, 240) << true;
    // The band reaches 19 pixels past the frame's exclusive edges on every side: 156 − 19 = 137
    // hits, and on the right 484 + 19 = 503 hits; the right and bottom rows look one wider only
    // because QRect's last column is x + w − 1.
    QTest::newRow("19 left") << QPoint(137, 240) << true;
    QTest::newRow("20 left") << QPoint(136, 240) << false;
    QTest::newRow("20 right of last column") << QPoint(503, 240) << true;
    QTest::newRow("21 right of last column") << QPoint(504, 240) << false;
    QTest::newRow("19 above") << QPoint(320, 97) << true;
    QTest::newRow("20 above") << QPoint(320, 96) << false;
    QTest::newRow("20 below last row") << QPoint(320, 383) << true;
    QTest::newRow("21 below last row") << QPoint(320, 384) << false;
    QTest::newRow("far corner") << QPoint(136, 96) << false;
}

void TestPipGeometry::hitsFrame()
{
    QFETCH(QPoint, point);
    QFETCH(bool, hit);
    QCOMPARE(PipGeometry::hitsFrame(QRect(156, 116, 328, 248), point), hit);
}

void TestPipGeometry::disabledRect_data()
{
    QTest::addColumn<QSize>("widget");
    QTest::addColumn<QRect>("frame");

    QTest::newRow("640x480") << QSize(640, 480) << QRect(159, 119, 328, 248);
    QTest::newRow("1280x960") << QSize(1280, 960) << QRect(319, 239, 648, 488);
    // An extra odd pixel in either dimension leaves the frame unchanged, and doubling the widget
    // does not exactly double the frame (648 wide rather than 656).
    QTest::newRow("641x481") << QSize(641, 481) << QRect(159, 119, 328, 248);
}

void TestPipGeometry::disabledRect()
{
    QFETCH(QSize, widget);
    QFETCH(QRect, frame);
    QCOMPARE(PipGeometry::disabledRect(widget), frame);
}

void TestPipGeometry::zoneFor_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<PipGeometry::Zone>("zone");

    // With a length of 328, offsets −19..19 are the leading edge, 21..307 inside and 309..347 (328
    // ± 19) the trailing edge; exactly 20 and 328 − 20 belong to no zone, nor does anything 20 or
    // more outside.
    QTest::newRow("-20") << -20 << Zone::None;
    QTest::newRow("-19") << -19 << Zone::LeadingEdge;
    QTest::newRow("19") << 19 << Zone::LeadingEdge;
    QTest::newRow("20 dead") << 20 << Zone::None;
    QTest::newRow("21") << 21 << Zone::Inside;
    QTest::newRow("307") << 307 << Zone::Inside;
    QTest::newRow("308 dead") << 308 << Zone::None;
    QTest::newRow("309") << 309 << Zone::TrailingEdge;
    QTest::newRow("347") << 347 << Zone::TrailingEdge;
    QTest::newRow("348") << 348 << Zone::None;
}

void TestPipGeometry::zoneFor()
{
    QFETCH(int, offset);
    QFETCH(PipGeometry::Zone, zone);
    QCOMPARE(PipGeometry::zoneFor(offset, 328), zone);
}

void TestPipGeometry::dragStep_data()
{
    QTest::addColumn<QRect>("start");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<QPoint>("mouse");
    QTest::addColumn<bool>("changes");
    QTest::addColumn<QRect>("result");

    // Offsets are the grab point relative to the frame's top-left. Each axis moves or drags an
    // edge by its own zone, and the rows expect the frame held 10 pixels inside the widget with at
    // least 50 on each side.
    const QRect s(156, 116, 328, 248); // right edge at 483, bottom at 363; widget 640 x 480
    QTest::newRow("move") << s << QPoint(100, 100) << QPoint(300, 300) << true << QRect(200, 200, 328, 248);
    // Both offsets are inside, so the frame follows mouse minus offset: 1000 − 100 = 900 is pulled
    // back to 640 − 10 − 328 = 302, and y is 216 − 100 = 116.
    QTest::newRow("move against right border") << s << QPoint(100, 100) << QPoint(1000, 216) << true
                                              << QRect(302, 116, 328, 248);
    QTest::newRow("move against top-left") << s << QPoint(100, 100) << QPoint(0, 0) << true
                                           << QRect(10, 10, 328, 248);
    QTest::newRow("move past bottom-right") << s << QPoint(100, 100) << QPoint(900, 900) << true
                                            << QRect(302, 222, 328, 248);
    QTest::newRow("frame wider than the widget is pinned at 10")
        << QRect(0, 116, 630, 248) << QPoint(100, 100) << QPoint(300, 216) << true << QRect(10, 116, 630, 248);

    // x offset 5 is the leading edge and y offset 100 is inside, so only the left side moves (261
    // − 5 = 256) and y stays; keeping the right side at 484 leaves 228 wide.
    QTest::newRow("left edge right by 100") << s << QPoint(5, 100) << QPoint(261, 216) << true
                                            << QRect(256, 116, 228, 248);
    QTest::newRow("left edge stops at 50 wide") << s << QPoint(5, 100) << QPoint(561, 216) << true
                                                << QRect(434, 116, 50, 248);
    QTest::newRow("left edge at 51 wide") << s << QPoint(5, 100) << QPoint(438, 216) << true
                                          << QRect(433, 116, 51, 248);
    QTest::newRow("left edge past the border") << s << QPoint(5, 100) << QPoint(-100, 216) << true
                                               << QRect(10, 116, 474, 248);

    QTest::newRow("right edge out by 100") << s << QPoint(325, 100) << QPoint(581, 216) << true
                                           << QRect(156, 116, 428, 248);
    QTest::newRow("right edge stops 10 inside") << s << QPoint(325, 100) << QPoint(2000, 216) << true
                                                << QRect(156, 116, 474, 248);
    QTest::newRow("right edge at least 50") << s << QPoint(325, 100) << QPoint(0, 216) << true
                                            << QRect(156, 116, 50, 248);

    QTest::newRow("top edge down by 50") << s << QPoint(100, -3) << QPoint(256, 163) << true
                                         << QRect(156, 166, 328, 198);
    QTest::newRow("top edge stops at 50 high") << s << QPoint(100, -3) << QPoint(256, 463) << true
                                               << QRect(156, 314, 328, 50);
    QTest::newRow("bottom edge stops 10 inside") << s << QPoint(100, 250) << QPoint(256, 900) << true
                                                 << QRect(156, 116, 328, 354);

    QTest::newRow("bottom-right corner") << s << QPoint(325, 245) << QPoint(531, 381) << true
                                         << QRect(156, 116, 378, 268);
    QTest::newRow("top-left corner") << s << QPoint(0, 0) << QPoint(100, 50) << true
                                     << QRect(100, 50, 384, 314);

    // Width 45 makes x offset 22 inside while y offset 5 drags the top to 55 − 5 = 50; the
    // undragged width is still raised to the 50 minimum, with x kept at 100.
    QTest::newRow("undragged axis grows to 50") << QRect(100, 100, 45, 200) << QPoint(22, 5)
                                                << QPoint(122, 55) << true << QRect(100, 50, 50, 250);

    // A dead offset on either axis returns false with no output.
    QTest::newRow("dead band at 20") << s << QPoint(20, 100) << QPoint(300, 300) << false << QRect();
    QTest::newRow("dead band at width - 20") << s << QPoint(308, 100) << QPoint(300, 300) << false << QRect();
    QTest::newRow("dead band on y") << s << QPoint(100, 228) << QPoint(300, 300) << false << QRect();
}

void TestPipGeometry::dragStep()
{
    QFETCH(QRect, start);
    QFETCH(QPoint, offset);
    QFETCH(QPoint, mouse);
    QFETCH(bool, changes);
    QFETCH(QRect, result);

    // The sentinel lets the no-change rows check that nothing is written through the pointer when
    // dragStep returns false.
    QRect moved(-1, -1, -1, -1);
    QCOMPARE(PipGeometry::dragStep(start, offset, mouse, start, QSize(640, 480), &moved), changes);
    if (changes)
        QCOMPARE(moved, result);
    else
        QCOMPARE(moved, QRect(-1, -1, -1, -1));
}

QTEST_GUILESS_MAIN(TestPipGeometry)
#include "tst_pipgeometry.moc"
