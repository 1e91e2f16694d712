// Tool codes and names, the reference geometry, the limits of a restore, the
// tool menu's decisions and the looks: the tool set's rules without widgets.
#include "focusrequest.h"
#include "referencegeometry.h"
#include "toolcode.h"
#include "toollooks.h"
#include "toolrestore.h"

#include <QTest>

#include <climits>

// Lets QTest data columns carry ToolKind and FocusRequest::Action values.
Q_DECLARE_METATYPE(ToolKind)
Q_DECLARE_METATYPE(FocusRequest::Action)

class TestToolModel : public QObject
{
    Q_OBJECT

private slots:
    void codeOfPosition_data();
    void codeOfPosition();
    void positionOfCode_data();
    void positionOfCode();
    void limitsComeFromTheModel();
    void newName_data();
    void newName();
    void toolName_data();
    void toolName();
    void toReference_data();
    void toReference();
    void fromReference_data();
    void fromReference();
    void roundTripKeepsEveryPixel_data();
    void roundTripKeepsEveryPixel();
    void restoreClip_data();
    void restoreClip();
    void restoreNameLabel_data();
    void restoreNameLabel();
    void focusRequest_data();
    void focusRequest();
    void circleLooks_data();
    void circleLooks();
    void rectangleLooks();
};

void TestToolModel::codeOfPosition_data()
{
    QTest::addColumn<ToolKind>("kind");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("code");
    QTest::newRow("first rectangle") << ToolKind::Rectangle << 0 << 1;
    QTest::newRow("third rectangle") << ToolKind::Rectangle << 2 << 3;
    QTest::newRow("fourth rectangle") << ToolKind::Rectangle << 3 << 0;
    QTest::newRow("line") << ToolKind::Line << 0 << 4;
    QTest::newRow("second line") << ToolKind::Line << 1 << 0;
    QTest::newRow("first point") << ToolKind::Point << 0 << 5;
    QTest::newRow("fifth point") << ToolKind::Point << 4 << 9;
    QTest::newRow("first circle") << ToolKind::Circle << 0 << 10;
    QTest::newRow("third circle") << ToolKind::Circle << 2 << 12;
    QTest::newRow("negative") << ToolKind::Circle << -1 << 0;
    QTest::newRow("no kind") << ToolKind::None << 0 << 0;
}

void TestToolModel::codeOfPosition()
{
    QFETCH(ToolKind, kind);
    QFETCH(int, index);
    QFETCH(int, code);
    // The four limits are rectangles, lines, points and circles in that order, as the wide case in
    // limitsComeFromTheModel bears out.
    QCOMPARE(int(ToolCode(ToolLimits{3, 1, 5, 3}).code(kind, index)), code);
}

// The inverse mapping: 7 lies two past the first point code, 5, so it is index 2; 0, 13 and
// negative codes give no kind and index −1.
void TestToolModel::positionOfCode_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<ToolKind>("kind");
    QTest::addColumn<int>("index");
    QTest::newRow("0") << 0 << ToolKind::None << -1;
    QTest::newRow("2") << 2 << ToolKind::Rectangle << 1;
    QTest::newRow("4") << 4 << ToolKind::Line << 0;
    QTest::newRow("7") << 7 << ToolKind::Point << 2;
    QTest::newRow("12") << 12 << ToolKind::Circle << 2;
    QTest::newRow("13") << 13 << ToolKind::None << -1;
    QTest::newRow("-3") << -3 << ToolKind::None << -1;
}

void TestToolModel::positionOfCode()
{
    QFETCH(int, code);
    QFETCH(ToolKind, kind);
    QFETCH(int, index);
    const ToolCode codes(ToolLimits{3, 1, 5, 3});
    QCOMPARE(codes.kindOf(qint8(code)), kind);
    QCOMPARE(codes.indexOf(qint8(code)), index);
}

void TestToolModel::limitsComeFromTheModel()
{
    const ToolLimits quen = ToolLimits::ofModel();
    QCOMPARE(quen.rectangles, 3);
    QCOMPARE(quen.lines, 1);
    QCOMPARE(quen.points, 5);
    QCOMPARE(quen.circles, 3);
    // Other limits shift the codes of the later kinds.
    const ToolCode wide(ToolLimits{5, 1, 5, 5});
    QCOMPARE(int(wide.code(ToolKind::Line, 0)), 6);
    QCOMPARE(int(wide.code(ToolKind::Point, 0)), 7);
    QCOMPARE(int(wide.code(ToolKind::Circle, 4)), 16);
}

// The lowest unused number from 1 wins, whatever the list's order: {P4, P2, P5} gives P1, and {C2,
// C1} gives C3.
void TestToolModel::newName_data()
{
    QTest::addColumn<ToolKind>("kind");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("name");
    QTest::newRow("first") << ToolKind::Rectangle << QStringList() << "R1";
    QTest::newRow("next") << ToolKind::Rectangle << QStringList{"R1", "R2"} << "R3";
    QTest::newRow("gap in the middle") << ToolKind::Rectangle << QStringList{"R1", "R3"} << "R2";
    QTest::newRow("gap at the start") << ToolKind::Point << QStringList{"P2"} << "P1";
    QTest::newRow("gaps, lowest first") << ToolKind::Point << QStringList{"P4", "P2", "P5"} << "P1";
    QTest::newRow("line") << ToolKind::Line << QStringList() << "L1";
    QTest::newRow("circle") << ToolKind::Circle << QStringList{"C2", "C1"} << "C3";
}

void TestToolModel::newName()
{
    QFETCH(ToolKind, kind);
    QFETCH(QStringList, names);
    QFETCH(QString, name);
    QCOMPARE(ToolCode::newName(kind, names), name);
}

// A tool name is only the kind's capital letter followed by a number from 1 to that kind's limit,
// with no leading zero and nothing else; R4 and L2 exceed the limits {3, 1, 5, 3}, and R12 and PR1
// fail although both contain R1.
void TestToolModel::toolName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<ToolKind>("kind");
    QTest::newRow("R1") << "R1" << ToolKind::Rectangle;
    QTest::newRow("R3") << "R3" << ToolKind::Rectangle;
    QTest::newRow("R4 beyond the limit") << "R4" << ToolKind::None;
    QTest::newRow("R0") << "R0" << ToolKind::None;
    QTest::newRow("leading zero") << "R01" << ToolKind::None;
    QTest::newRow("L1") << "L1" << ToolKind::Line;
    QTest::newRow("second line") << "L2" << ToolKind::None;
    QTest::newRow("P5") << "P5" << ToolKind::Point;
    QTest::newRow("C3") << "C3" << ToolKind::Circle;
    QTest::newRow("contains another name") << "PR1" << ToolKind::None;
    QTest::newRow("R12 contains R1") << "R12" << ToolKind::None;
    QTest::newRow("lower case") << "r1" << ToolKind::None;
    QTest::newRow("letter only") << "R" << ToolKind::None;
    QTest::newRow("trailing blank") << "R1 " << ToolKind::None;
    QTest::newRow("no letter") << "12" << ToolKind::None;
    QTest::newRow("empty") << "" << ToolKind::None;
    QTest::newRow("difference") << "R1&C2" << ToolKind::None;
}

void TestToolModel::toolName()
{
    QFETCH(QString, name);
    QFETCH(ToolKind, kind);
    QCOMPARE(ToolCode(ToolLimits{3, 1, 5, 3}).kindOfToolName(name), kind);
}

// Each axis scales into the 640 x 480 reference: at 800 x 600, x 100 × 640 / 800 = 80 and y 60 ×
// 480 / 600 = 48. An axis of size 0 is left unscaled, so 1280 x 0 halves only x and the width.
void TestToolModel::toReference_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QSize>("area");
    QTest::addColumn<QRectF>("reference");
    QTest::newRow("design size") << QRect(250, 170, 100, 100) << QSize(640, 480) << QRectF(250, 170, 100, 100);
    QTest::newRow("double size") << QRect(500, 340, 200, 200) << QSize(1280, 960) << QRectF(250, 170, 100, 100);
    QTest::newRow("800 x 600") << QRect(100, 60, 25, 30) << QSize(800, 600) << QRectF(80, 48, 20, 24);
    QTest::newRow("above the top") << QRect(10, -10, 40, 20) << QSize(1280, 960) << QRectF(5, -5, 20, 10);
    // Not laid out yet: no infinite or undefined geometry is stored.
    QTest::newRow("area without size") << QRect(250, 170, 100, 100) << QSize(0, 0) << QRectF(250, 170, 100, 100);
    QTest::newRow("area without height") << QRect(250, 170, 100, 100) << QSize(1280, 0) << QRectF(125, 170, 50, 100);
}

void TestToolModel::toReference()
{
    QFETCH(QRect, rect);
    QFETCH(QSize, area);
    QFETCH(QRectF, reference);
    // gT holds the four float fields x, y, w and h.
    const gT g = ReferenceGeometry::toReference(rect, area);
    QCOMPARE(QRectF(g.x, g.y, g.w, g.h), reference);
}

// Coming back from the reference, each value scales and is truncated toward zero, so −10.5 becomes
// −10, not −11.
void TestToolModel::fromReference_data()
{
    QTest::addColumn<QRectF>("reference");
    QTest::addColumn<QSize>("area");
    QTest::addColumn<QRect>("rect");
    QTest::newRow("design size") << QRectF(250, 170, 100, 100) << QSize(640, 480) << QRect(250, 170, 100, 100);
    // 312.5 and 212.5 are truncated.
    QTest::newRow("800 x 600") << QRectF(250, 170, 100, 100) << QSize(800, 600) << QRect(312, 212, 125, 125);
    // Packed line ends scale their width and height fields as x and y: 370 × 1.25 = 462.5 gives
    // 462.
    QTest::newRow("line ends at 800 x 600") << QRectF(270, 240, 370, 240) << QSize(800, 600)
                                           << QRect(337, 300, 462, 300);
    QTest::newRow("1280 x 960") << QRectF(250, 170, 100, 100) << QSize(1280, 960) << QRect(500, 340, 200, 200);
    QTest::newRow("toward zero when negative") << QRectF(10, -10.5, 40, 20) << QSize(640, 480)
                                              << QRect(10, -10, 40, 20);
}

void TestToolModel::fromReference()
{
    QFETCH(QRectF, reference);
    QFETCH(QSize, area);
    QFETCH(QRect, rect);
    const gT g{float(reference.x()), float(reference.y()), float(reference.width()), float(reference.height())};
    QCOMPARE(ReferenceGeometry::fromReference(g, area), rect);
}

// Sizes include odd ones such as 641 x 481 and 1366 x 1024, where 640 over the width is no whole
// number.
void TestToolModel::roundTripKeepsEveryPixel_data()
{
    QTest::addColumn<QSize>("area");
    QTest::newRow("640 x 480") << QSize(640, 480);
    QTest::newRow("641 x 481") << QSize(641, 481);
    QTest::newRow("800 x 600") << QSize(800, 600);
    QTest::newRow("1280 x 960") << QSize(1280, 960);
    QTest::newRow("1366 x 1024") << QSize(1366, 1024);
    QTest::newRow("2560 x 1920") << QSize(2560, 1920);
}

// In single precision 63 at height 480 came back as 62: every save in such a
// window moved a tool one pixel.
void TestToolModel::roundTripKeepsEveryPixel()
{
    QFETCH(QSize, area);
    // Every whole pixel from 40 before the area to 40 past it must come back from the reference
    // unchanged, on each axis by itself.
    for (int v = -40; v <= area.width() + 40; ++v) {
        const float x = ReferenceGeometry::toReference(v, area.width(), ReferenceGeometry::Width);
        QCOMPARE(ReferenceGeometry::fromReference(x, area.width(), ReferenceGeometry::Width), v);
    }
    for (int v = -40; v <= area.height() + 40; ++v) {
        const float y = ReferenceGeometry::toReference(v, area.height(), ReferenceGeometry::Height);
        QCOMPARE(ReferenceGeometry::fromReference(y, area.height(), ReferenceGeometry::Height), v);
    }
}

// Restoring against the 640 x 480 picture moves a frame inside it and keeps the frame's size where
// it fits: (600, 450) with 100 x 100 goes to 640 − 100 = 540 and 480 − 100 = 380. Sizes grow to at
// least 50 and shrink to at most the picture, and a dot with no area becomes 20 x 20.
void TestToolModel::restoreClip_data()
{
    QTest::addColumn<ToolKind>("kind");
    QTest::addColumn<QRect>("saved");
    QTest::addColumn<QRect>("restored");
    QTest::newRow("frame inside") << ToolKind::Rectangle << QRect(250, 170, 100, 100) << QRect(250, 170, 100, 100);
    QTest::newRow("frame left of the picture") << ToolKind::Rectangle << QRect(-30, 10, 100, 100)
                                               << QRect(0, 10, 100, 100);
    QTest::newRow("frame past the corner") << ToolKind::Circle << QRect(600, 450, 100, 100)
                                           << QRect(540, 380, 100, 100);
    QTest::newRow("frame far away") << ToolKind::Rectangle << QRect(5000, -5000, 60, 60)
                                    << QRect(580, 0, 60, 60);
    QTest::newRow("empty frame") << ToolKind::Rectangle << QRect() << QRect(0, 0, 50, 50);
    QTest::newRow("frame too small") << ToolKind::Circle << QRect(100, 100, 10, 70) << QRect(100, 100, 50, 70);
    QTest::newRow("frame too big") << ToolKind::Rectangle << QRect(0, 0, 2000, 2000) << QRect(0, 0, 640, 480);
    QTest::newRow("dot inside") << ToolKind::Point << QRect(309, 239, 20, 20) << QRect(309, 239, 20, 20);
    QTest::newRow("dot without area") << ToolKind::Point << QRect(300, 200, 0, 0) << QRect(300, 200, 20, 20);
    QTest::newRow("dot below the picture") << ToolKind::Point << QRect(309, 900, 20, 20)
                                           << QRect(309, 460, 20, 20);
    QTest::newRow("line inside") << ToolKind::Line << QRect(270, 240, 370, 240) << QRect(270, 240, 370, 240);
    // Line ends are held one at a time to columns 0 to 639 and rows 0 to 479: (−5, 500) becomes
    // (0, 479), and x 700 becomes 639.
    QTest::newRow("line ends outside") << ToolKind::Line << QRect(-5, 500, 700, 240) << QRect(0, 479, 639, 240);
    // Words of a damaged file: left INT_MIN, width 0xFFFFFFFF, so that
    // right() - left() + 1 does not fit an int.
    const QRect overflowing(QPoint(INT_MIN, 10), QPoint(INT_MAX - 1, 109));
    // All three cases get the full picture width from x 0 without working out the overflowing
    // width; a line end stops at the last column, 639.
    QTest::newRow("frame wider than an int") << ToolKind::Rectangle << overflowing << QRect(0, 10, 640, 100);
    QTest::newRow("dot wider than an int") << ToolKind::Point << overflowing << QRect(0, 10, 640, 100);
    QTest::newRow("line end beyond an int") << ToolKind::Line << overflowing << QRect(0, 10, 639, 100);
}

void TestToolModel::restoreClip()
{
    QFETCH(ToolKind, kind);
    QFETCH(QRect, saved);
    QFETCH(QRect, restored);
    QCOMPARE(ToolRestore::clip(kind, saved), restored);
}

// The label is not held inside the picture, so y −10 stays. A label with no area becomes 40 x 20,
// and an overflowing one gets width 640 with x −639, which puts its last column at 0.
void TestToolModel::restoreNameLabel_data()
{
    QTest::addColumn<QRect>("saved");
    QTest::addColumn<QRect>("restored");
    QTest::newRow("label inside") << QRect(300, 180, 30, 16) << QRect(300, 180, 30, 16);
    QTest::newRow("label above the picture") << QRect(300, -10, 30, 16) << QRect(300, -10, 30, 16);
    QTest::newRow("label without area") << QRect(300, 180, 0, 0) << QRect(300, 180, 40, 20);
    QTest::newRow("label wider than an int") << QRect(QPoint(INT_MIN, 10), QPoint(INT_MAX - 1, 25))
                                             << QRect(-639, 10, 640, 16);
}

void TestToolModel::restoreNameLabel()
{
    QFETCH(QRect, saved);
    QFETCH(QRect, restored);
    QCOMPARE(ToolRestore::clipNameLabel(saved), restored);
}

// Requests 1 to 4 append the kind with the same number at 0 and 5 rows and refuse at 6, with a
// title for each kind. Request 5 needs at least two rows, 6 deletes, and 0 and 7 do nothing. The
// kind is 0 for every action but Append.
void TestToolModel::focusRequest_data()
{
    QTest::addColumn<int>("request");
    QTest::addColumn<int>("rows");
    QTest::addColumn<FocusRequest::Action>("action");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    // One refusal text is shared by all four tool kinds.
    const QString tooMany = QStringLiteral("超出工具数目!");
    QTest::newRow("rectangle") << 1 << 0 << FocusRequest::Append << 1 << "" << "";
    QTest::newRow("circle, five rows") << 4 << 5 << FocusRequest::Append << 4 << "" << "";
    QTest::newRow("rectangle, six rows") << 1 << 6 << FocusRequest::Refuse << 0 << "矩形工具" << tooMany;
    QTest::newRow("line, six rows") << 2 << 6 << FocusRequest::Refuse << 0 << "线工具" << tooMany;
    QTest::newRow("point, six rows") << 3 << 6 << FocusRequest::Refuse << 0 << "点工具" << tooMany;
    QTest::newRow("circle, six rows") << 4 << 6 << FocusRequest::Refuse << 0 << "圆形工具" << tooMany;
    QTest::newRow("difference, two rows") << 5 << 2 << FocusRequest::Difference << 0 << "" << "";
    QTest::newRow("difference, one row") << 5 << 1 << FocusRequest::Refuse << 0 << "测温工具" << "需要两个工具!";
    QTest::newRow("delete") << 6 << 0 << FocusRequest::Delete << 0 << "" << "";
    QTest::newRow("0") << 0 << 3 << FocusRequest::Nothing << 0 << "" << "";
    QTest::newRow("7") << 7 << 3 << FocusRequest::Nothing << 0 << "" << "";
}

void TestToolModel::focusRequest()
{
    QFETCH(int, request);
    QFETCH(int, rows);
    QFETCH(FocusRequest::Action, action);
    QFETCH(int, kind);
    QFETCH(QString, title);
    QFETCH(QString, text);
    const FocusRequest::Outcome outcome = FocusRequest::decide(quint8(request), rows);
    QCOMPARE(outcome.action, action);
    QCOMPARE(int(outcome.kind), kind);
    // title and text come as UTF-8 bytes and are decoded before comparing.
    QCOMPARE(QString::fromUtf8(outcome.title), title);
    QCOMPARE(QString::fromUtf8(outcome.text), text);
}

// The radius text is half the width and half the height with the fraction dropped, so 121 x 61
// gives 60px 30px; true selects green rgb(0, 255,0), and false selects yellow rgb(255, 255,0).
void TestToolModel::circleLooks_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("colour");
    QTest::newRow("restored 120 x 80") << ToolLooks::circle(120, 80, false) << "border-radius: 60px 40px;"
                                       << "border-color: rgb(255, 255,0);";
    QTest::newRow("resized 121 x 61") << ToolLooks::circle(121, 61, true) << "border-radius: 60px 30px;"
                                      << "border-color: rgb(0, 255,0);";
    // A change of look keeps the radius text with the blank after the colon.
    QTest::newRow("new, then let go") << ToolLooks::circleKeepingRadius(ToolLooks::newCircle(), false)
                                      << "border-radius:  50px 50px;" << "border-color: rgb(255, 255,0);";
    // circleKeepingRadius keeps the radius text of the sheet it is given (50px 50px from
    // newCircle, 60px 30px from a 120 x 60 circle) and sets the colour anew.
    QTest::newRow("selected again")
        << ToolLooks::circleKeepingRadius(ToolLooks::circle(120, 60, false), true) << "border-radius:  60px 30px;"
        << "border-color: rgb(0, 255,0);";
}

void TestToolModel::circleLooks()
{
    QFETCH(QString, sheet);
    QFETCH(QString, start);
    QFETCH(QString, colour);
    // QVERIFY2 prints the whole sheet when the start does not match.
    QVERIFY2(sheet.startsWith(start), qPrintable(sheet));
    QVERIFY(sheet.contains(colour));
    // Every sheet ends with a transparent background and a newline.
    QVERIFY(sheet.endsWith(QStringLiteral("background-color: transparent;\n")));
}

void TestToolModel::rectangleLooks()
{
    // The whole selected sheet is fixed text; the unselected one differs only in the border
    // colour.
    const QString green = QStringLiteral(
        "border-left: 2px solid;\nborder-right: 2px solid;\nborder-top: 2px solid;\nborder-bottom: 2px solid;\n"
        "border-radius:3px 3px bold bold;\nborder-color: rgba(0, 255,0, 100%);background-color: transparent;\n");
    QCOMPARE(ToolLooks::rectangle(true), green);
    QCOMPARE(ToolLooks::rectangle(false),
             QString(green).replace(QStringLiteral("rgba(0, 255,0, 100%)"), QStringLiteral("rgba(255, 255,0, 100%)")));
}

QTEST_GUILESS_MAIN(TestToolModel)
#include "tst_toolmodel.moc"
