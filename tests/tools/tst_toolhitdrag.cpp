// Where a press lands on a tool and where a drag puts it: nearness, grab zones
// with their handles, the line's grab part, and the drag limits.
#include "differencerules.h"
#include "linegeometry.h"
#include "tooldrag.h"
#include "toolhit.h"

#include <QTest>

// Registering the enums lets them serve as column types for QTest::addColumn and QFETCH.
Q_DECLARE_METATYPE(ToolHit::Zone)
Q_DECLARE_METATYPE(ToolDrag::Mode)

namespace {
// frame covers pixels 100 to 199 on both axes, so x + w and y + h are 200; area is the 640 by 480
// space that drags are held within.
const QRect frame(100, 100, 100, 100);
const QSize area(640, 480);
}

// Only static helpers are tested; no widget is made, so each case depends on its row alone.
class TestToolHitDrag : public QObject
{
    Q_OBJECT

private slots:
    void nearFrame_data();
    void nearFrame();
    void nearLine_data();
    void nearLine();
    void grabZone_data();
    void grabZone();
    void handleRects();
    void lineGrabPart_data();
    void lineGrabPart();
    void dragMode_data();
    void dragMode();
    void dragFrame_data();
    void dragFrame();
    void dragDot_data();
    void dragDot();
    void dragLine_data();
    void dragLine();
    void pairing_data();
    void pairing();
};

void TestToolHitDrag::nearFrame_data()
{
    QTest::addColumn<QPoint>("p");
    QTest::addColumn<bool>("near");
    // A point is near while it lies less than 20 outside the frame: 81 is 19 left of x = 100 and
    // counts, 80 does not. The right and bottom margins are measured from x + w and y + h, i.e.
    // 200, not from the last pixel 199, so 219 counts and 220 does not.
    QTest::newRow("19 left of the left edge") << QPoint(81, 150) << true;
    QTest::newRow("20 left of the left edge") << QPoint(80, 150) << false;
    QTest::newRow("19 beyond x + w") << QPoint(219, 150) << true;
    QTest::newRow("20 beyond x + w") << QPoint(220, 150) << false;
    QTest::newRow("19 above") << QPoint(150, 81) << true;
    QTest::newRow("20 above") << QPoint(150, 80) << false;
    QTest::newRow("19 below y + h") << QPoint(150, 219) << true;
    QTest::newRow("20 below y + h") << QPoint(150, 220) << false;
    QTest::newRow("inside") << QPoint(150, 150) << true;
}

void TestToolHitDrag::nearFrame()
{
    QFETCH(QPoint, p);
    QFETCH(bool, near);
    QCOMPARE(ToolHit::nearFrame(p, frame), near);
}

void TestToolHitDrag::nearLine_data()
{
    QTest::addColumn<QLine>("line");
    QTest::addColumn<QPoint>("p");
    QTest::addColumn<bool>("near");
    // Two tests must both pass: the point lies less than 20 outside the line's bounding rectangle,
    // and its perpendicular distance, truncated to a whole number, is at most 20.
    QTest::newRow("19 below") << QLine(100, 200, 300, 200) << QPoint(200, 219) << true;
    // Within 20 of a flat line, but beyond its bounding rectangle's margin.
    QTest::newRow("20 below a flat line") << QLine(100, 200, 300, 200) << QPoint(200, 220) << false;
    // Distance 20.5 from the diagonal, truncated to 20.
    QTest::newRow("diagonal, 20.5") << QLine(100, 100, 300, 300) << QPoint(229, 200) << true;
    // For the diagonal y = x, (229,200) lies 29 / √2 ≈ 20.5 away and passes, while (230,200) lies
    // 30 / √2 ≈ 21.2, which truncates to 21 and fails.
    QTest::newRow("diagonal, 21.2") << QLine(100, 100, 300, 300) << QPoint(230, 200) << false;
    // On the line's own axis but 30 past its end at x = 300, so outside the rectangle margin
    // despite a distance of 0.
    QTest::newRow("on the line, beyond its end") << QLine(100, 200, 300, 200) << QPoint(330, 200) << false;
    // Coinciding ends have no distance, so even the point itself is not near.
    QTest::newRow("ends coincide") << QLine(200, 200, 200, 200) << QPoint(200, 200) << false;
}

void TestToolHitDrag::nearLine()
{
    QFETCH(QLine, line);
    QFETCH(QPoint, p);
    QFETCH(bool, near);
    // LineGeometry gets its ends through drawLine before nearLine reads it.
    LineGeometry g;
    g.drawLine(line.x1(), line.y1(), line.x2(), line.y2());
    QCOMPARE(ToolHit::nearLine(p, g), near);
}

void TestToolHitDrag::grabZone_data()
{
    QTest::addColumn<QPoint>("p");
    QTest::addColumn<ToolHit::Zone>("zone");
    QTest::addColumn<int>("handles");
    // Bit i of handles lights handleRect(i): 0 top-right, 1 bottom-left, 2 top-left, 3
    // bottom-right. An edge lights the two handles on its side, e.g. left edge 0b0110 =
    // bottom-left and top-left; a corner lights itself and its two neighbours, e.g. top-left
    // 0b0111 adds top-right and bottom-left.
    QTest::newRow("inside") << QPoint(150, 150) << ToolHit::Inside << 0b1111;
    // Edge bands reach less than 20 either side of an edge: 85 is 15 outside the left edge, 119
    // and 181 are 19 inside the top and bottom, and 219 is measured from x + w = 200.
    QTest::newRow("left edge") << QPoint(85, 150) << ToolHit::LeftEdge << 0b0110;
    QTest::newRow("right edge") << QPoint(219, 150) << ToolHit::RightEdge << 0b1001;
    QTest::newRow("top edge") << QPoint(150, 119) << ToolHit::TopEdge << 0b0101;
    QTest::newRow("bottom edge") << QPoint(150, 181) << ToolHit::BottomEdge << 0b1010;
    // (81,81) is 19 outside on both axes; right and bottom corners are judged against 200, so
    // (200,100) and (210,215) count.
    QTest::newRow("top-left") << QPoint(81, 81) << ToolHit::TopLeft << 0b0111;
    QTest::newRow("top-right") << QPoint(200, 100) << ToolHit::TopRight << 0b1101;
    QTest::newRow("bottom-right") << QPoint(210, 215) << ToolHit::BottomRight << 0b1011;
    QTest::newRow("bottom-left") << QPoint(100, 200) << ToolHit::BottomLeft << 0b1110;
    // 20 inside an edge falls in neither an edge band nor Inside, so there is no zone and no
    // handle.
    QTest::newRow("20 inside the left edge") << QPoint(120, 150) << ToolHit::NoZone << 0;
    QTest::newRow("20 inside the top edge") << QPoint(150, 120) << ToolHit::NoZone << 0;
}

void TestToolHitDrag::grabZone()
{
    QFETCH(QPoint, p);
    QFETCH(ToolHit::Zone, zone);
    QFETCH(int, handles);
    QCOMPARE(ToolHit::zoneOf(p, frame), zone);
    QCOMPARE(int(ToolHit::handlesOf(zone)), handles);
}

void TestToolHitDrag::handleRects()
{
    // Each handle is a 10 by 10 square, since a QRect from two QPoints includes both; top-right's
    // 194..203 straddles the frame's last pixel 199, and top-left's 96..105 straddles 100.
    QCOMPARE(ToolHit::handleRect(0, frame), QRect(QPoint(194, 96), QPoint(203, 105)));
    QCOMPARE(ToolHit::handleRect(1, frame), QRect(QPoint(96, 194), QPoint(105, 203)));
    QCOMPARE(ToolHit::handleRect(2, frame), QRect(QPoint(96, 96), QPoint(105, 105)));
    QCOMPARE(ToolHit::handleRect(3, frame), QRect(QPoint(194, 194), QPoint(203, 203)));
    const QLine line(270, 240, 370, 250);
    // Line handles 2 and 3 sit over the start and end, spanning 5 before to 4 after each end:
    // 265..274 around 270 and 235..244 around 240 for the start, 365..374 and 245..254 for the end
    // at (370,250).
    QCOMPARE(ToolHit::lineHandleRect(2, line), QRect(QPoint(265, 235), QPoint(274, 244)));
    QCOMPARE(ToolHit::lineHandleRect(3, line), QRect(QPoint(365, 245), QPoint(374, 254)));
}

void TestToolHitDrag::lineGrabPart_data()
{
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<int>("part");
    // On the 200-long line from (100,200) to (300,200), with the offset measured from its start,
    // part 2 covers offsets less than 20 from the start, part 3 less than 20 from the end, and
    // part 1 the rest: 19 gives 2, 20 gives 1, 180 is 20 from the end and gives 1, 181 gives 3.
    QTest::newRow("19 from the start") << QPoint(19, 0) << 2;
    QTest::newRow("20 from the start") << QPoint(20, 0) << 1;
    QTest::newRow("20 from the end") << QPoint(180, 0) << 1;
    QTest::newRow("19 from the end") << QPoint(181, 0) << 3;
    // (3,15) is about 15.3 from the start, so nearness is judged on both axes, not along x alone.
    QTest::newRow("beside the start") << QPoint(3, 15) << 2;
}

void TestToolHitDrag::lineGrabPart()
{
    QFETCH(QPoint, offset);
    QFETCH(int, part);
    QCOMPARE(ToolHit::lineGrabPart(offset, QLine(100, 200, 300, 200)), part);
}

void TestToolHitDrag::dragMode_data()
{
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<ToolDrag::Mode>("mode");
    // Offsets are from the 100 by 100 frame's top-left: edges answer less than 20 either side, so
    // -19 and 119 pick the left and right edges and 19 and 81 the top and bottom; the exact
    // corners give corner modes, and (50,50) in the middle gives Move.
    QTest::newRow("move") << QPoint(50, 50) << ToolDrag::Move;
    QTest::newRow("left edge") << QPoint(-19, 50) << ToolDrag::LeftEdge;
    QTest::newRow("right edge") << QPoint(119, 50) << ToolDrag::RightEdge;
    QTest::newRow("top edge") << QPoint(50, 19) << ToolDrag::TopEdge;
    QTest::newRow("bottom edge") << QPoint(50, 81) << ToolDrag::BottomEdge;
    QTest::newRow("top-left") << QPoint(0, 0) << ToolDrag::TopLeft;
    QTest::newRow("bottom-left") << QPoint(0, 100) << ToolDrag::BottomLeft;
    QTest::newRow("top-right") << QPoint(100, 0) << ToolDrag::TopRight;
    QTest::newRow("bottom-right") << QPoint(100, 100) << ToolDrag::BottomRight;
    // (20,50) is 20 inside the left edge, past its band, and gives no mode, like the gap seen in
    // grabZone.
    QTest::newRow("dead band") << QPoint(20, 50) << ToolDrag::NoMode;
}

void TestToolHitDrag::dragMode()
{
    QFETCH(QPoint, offset);
    QFETCH(ToolDrag::Mode, mode);
    QCOMPARE(ToolDrag::frameMode(offset, QSize(100, 100)), mode);
}

void TestToolHitDrag::dragFrame_data()
{
    QTest::addColumn<ToolDrag::Mode>("mode");
    QTest::addColumn<QRect>("grabbed");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<QRect>("result");
    const QRect g(100, 100, 100, 100);
    // The frame stays at least 50 wide and high: the right edge pulled to 120 would leave 20 of
    // width, so width becomes 50 with x kept at 100.
    QTest::newRow("right edge 80 left") << ToolDrag::RightEdge << g << QPoint(100, 50) << QPoint(120, 150)
                                        << QRect(100, 100, 50, 100);
    // Edges stop 10 short of the area: far right gives width 530, so the right edge lands at 100 +
    // 530 = 630 = 640 - 10.
    QTest::newRow("right edge far right") << ToolDrag::RightEdge << g << QPoint(100, 50) << QPoint(900, 150)
                                          << QRect(100, 100, 530, 100);
    // Dragging the left edge keeps the right edge at 200: x 180 would leave 20, so the minimum 50
    // puts x at 150.
    QTest::newRow("left edge 80 right") << ToolDrag::LeftEdge << g << QPoint(0, 50) << QPoint(180, 150)
                                        << QRect(150, 100, 50, 100);
    // The left edge stops at 10, giving width 200 - 10 = 190.
    QTest::newRow("left edge past the border") << ToolDrag::LeftEdge << g << QPoint(0, 50) << QPoint(-50, 150)
                                               << QRect(10, 100, 190, 100);
    QTest::newRow("top edge 80 down") << ToolDrag::TopEdge << g << QPoint(50, 0) << QPoint(150, 180)
                                      << QRect(100, 150, 100, 50);
    // The bottom stops at 480 - 10 = 470, so height is 370 from y 100.
    QTest::newRow("bottom edge far down") << ToolDrag::BottomEdge << g << QPoint(50, 100) << QPoint(150, 900)
                                          << QRect(100, 100, 100, 370);
    // A moved frame keeps its size; its top-left is clamped to 530 = 640 - 10 - 100 and 370 = 480
    // - 10 - 100.
    QTest::newRow("move into the corner") << ToolDrag::Move << g << QPoint(50, 50) << QPoint(900, 900)
                                          << QRect(530, 370, 100, 100);
    // Pointer minus offset is (-59,-59), held at the 10 margin.
    QTest::newRow("move past the top-left") << ToolDrag::Move << g << QPoint(50, 50) << QPoint(-9, -9)
                                            << QRect(10, 10, 100, 100);
    // A frame wider than the 620 between the margins is pinned at the left margin, x 10, and keeps
    // its 630 width, so its right side passes 630.
    QTest::newRow("too wide to fit") << ToolDrag::Move << QRect(5, 100, 630, 100) << QPoint(300, 50)
                                     << QPoint(400, 150) << QRect(10, 100, 630, 100);
    // Corners move two edges at once and keep the opposite ones: top-left to (80,60) leaves right
    // and bottom at 200, giving 120 by 140.
    QTest::newRow("top-left corner") << ToolDrag::TopLeft << g << QPoint(0, 0) << QPoint(80, 60)
                                     << QRect(80, 60, 120, 140);
    // Bottom-right to (230,120) gives width 130 and a height of 20 raised to 50.
    QTest::newRow("bottom-right corner") << ToolDrag::BottomRight << g << QPoint(100, 100) << QPoint(230, 120)
                                         << QRect(100, 100, 130, 50);
    // Top-right to (260,40) gives width 260 - 100 = 160 and, with the bottom kept at 200, height
    // 160.
    QTest::newRow("top-right corner") << ToolDrag::TopRight << g << QPoint(100, 0) << QPoint(260, 40)
                                      << QRect(100, 40, 160, 160);
    // Bottom-left to x 190 would leave 10 of width, so the minimum 50 puts x at 150, while height
    // grows to 240 - 100 = 140.
    QTest::newRow("bottom-left corner") << ToolDrag::BottomLeft << g << QPoint(0, 100) << QPoint(190, 240)
                                        << QRect(150, 100, 50, 140);
}

void TestToolHitDrag::dragFrame()
{
    QFETCH(ToolDrag::Mode, mode);
    QFETCH(QRect, grabbed);
    QFETCH(QPoint, offset);
    QFETCH(QPoint, pointer);
    QFETCH(QRect, result);
    // The grabbed rectangle also supplies the starting size, with area as the limit.
    QCOMPARE(ToolDrag::dragFrame(mode, pointer, offset, grabbed, grabbed.size(), area), result);
}

void TestToolHitDrag::dragDot_data()
{
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<QPoint>("topLeft");
    // The dot's top-left is pointer minus the press offset (10,10): (200,150) gives (190,140). It
    // is held between 10 and 610 across and 10 and 450 down, 30 short of the 640 and 480 limits on
    // the far side.
    QTest::newRow("follows") << QPoint(200, 150) << QPoint(190, 140);
    QTest::newRow("far right") << QPoint(900, 150) << QPoint(610, 140);
    QTest::newRow("far up-left") << QPoint(-50, -50) << QPoint(10, 10);
    QTest::newRow("far down") << QPoint(200, 900) << QPoint(190, 450);
}

void TestToolHitDrag::dragDot()
{
    QFETCH(QPoint, pointer);
    QFETCH(QPoint, topLeft);
    QCOMPARE(ToolDrag::dragDot(pointer, QPoint(10, 10), area), topLeft);
    // A press counts as on the 20 by 20 dot while less than 20 beyond it: x 39 < 20 + 20 and y -19
    // > -20 pass, x 40 fails.
    QVERIFY(ToolDrag::dotFollows(QPoint(39, -19), QSize(20, 20)));
    QVERIFY(!ToolDrag::dotFollows(QPoint(40, 0), QSize(20, 20)));
}

void TestToolHitDrag::dragLine_data()
{
    QTest::addColumn<int>("part");
    QTest::addColumn<QLine>("ends");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<QLine>("result");
    const QLine l(100, 200, 300, 200);
    // Part 1 puts the start at pointer minus offset and keeps the line's length: (250,260) -
    // (100,0) = (150,260), so the end goes to (350,260).
    QTest::newRow("whole, moved") << 1 << l << QPoint(100, 0) << QPoint(250, 260) << QLine(150, 260, 350, 260);
    // When the end would pass 630, the whole line shifts back: start 500 becomes 430 so the end
    // sits at 630.
    QTest::newRow("whole, against the right") << 1 << l << QPoint(100, 0) << QPoint(600, 200)
                                              << QLine(430, 200, 630, 200);
    // A line too long for the margins is pinned at the left margin, start 10, and keeps its 630
    // length, ending at 640.
    QTest::newRow("whole, too long") << 1 << QLine(5, 200, 635, 200) << QPoint(300, 0) << QPoint(400, 200)
                                     << QLine(10, 200, 640, 200);
    // Part 2 moves only the start, to pointer minus offset: (55,100) - (5,0) = (50,100).
    QTest::newRow("start") << 2 << l << QPoint(5, 0) << QPoint(55, 100) << QLine(50, 100, 300, 200);
    // (-45,700) is clamped to 10 and 470, 10 inside the 640 by 480 area.
    QTest::newRow("start past the border") << 2 << l << QPoint(5, 0) << QPoint(-40, 700) << QLine(10, 470, 300, 200);
    // Part 3 ignores the offset: the end goes straight to the pointer.
    QTest::newRow("end jumps to the pointer") << 3 << l << QPoint(195, 0) << QPoint(400, 300)
                                              << QLine(100, 200, 400, 300);
    // The end is clamped: 700 becomes 630 and -5 becomes 10.
    QTest::newRow("end clamped") << 3 << l << QPoint(195, 0) << QPoint(700, -5) << QLine(100, 200, 630, 10);
    // Any other part leaves the line as it was.
    QTest::newRow("other part") << 0 << l << QPoint(0, 0) << QPoint(400, 300) << l;
}

void TestToolHitDrag::dragLine()
{
    QFETCH(int, part);
    QFETCH(QLine, ends);
    QFETCH(QPoint, offset);
    QFETCH(QPoint, pointer);
    QFETCH(QLine, result);
    QCOMPARE(ToolDrag::dragLine(part, pointer, offset, ends, area), result);
}

void TestToolHitDrag::pairing_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<bool>("pairs");
    QTest::newRow("two points") << 5 << 6 << true;
    QTest::newRow("rectangle and line") << 1 << 4 << true;
    QTest::newRow("circle and rectangle") << 10 << 2 << true;
    QTest::newRow("point and circle") << 5 << 10 << false;
    QTest::newRow("line and point") << 4 << 9 << false;
    // The same code twice, a first pick of 0 and the code 13 are each refused.
    QTest::newRow("the same tool") << 3 << 3 << false;
    QTest::newRow("no first pick") << 0 << 3 << false;
    QTest::newRow("no tool code") << 13 << 3 << false;
}

void TestToolHitDrag::pairing()
{
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(bool, pairs);
    // The ToolLimits are built the same for every row, so only the two picked codes vary.
    QCOMPARE(DifferenceRules::canPair(ToolCode(ToolLimits{3, 1, 5, 3}), qint8(first), qint8(second)), pairs);
}

// QTEST_GUILESS_MAIN creates only a QCoreApplication, which is enough since nothing here makes
// widgets.
QTEST_GUILESS_MAIN(TestToolHitDrag)
#include "tst_toolhitdrag.moc"
