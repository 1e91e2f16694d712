/*
 * Unit tests for ScaleModel, run through QTest without a GUI, covering the colour-scale bar's part
 * rectangles, texts, thresholds, mode picks, arrow drags and saving to and restoring from a
 * StateMachine::ColorScaleState. Each test builds a model through bar(), feeds it frames with
 * frame(max, min, unit) and picks modes with pickMode. It then moves arrows through mouse events
 * or drag(), and checks rects, texts and the ScaleEmission lists the calls return, which text()
 * and texts() turn into strings that can be compared. record() gives a saved state laid out like a
 * 480-high bar at rest, and tests alter it before passing it to restore(). Call order matters
 * throughout: a frame sets the scale ends a later pick or restore works from, and pickMode leaves
 * an arrow grabbed, so several tests send a release before dragging.
 */
#include "scalemodel.h"

#include <QTest>

#include <climits>
#include <cmath>
#include <limits>

// The colour-scale bar's arithmetic and state, without widgets. Bars are made
// for the Quen manual range −40 .. 400 ℃; a bar 500 high has a column of
// h = 440 rows (rows 24 .. 463), so one row is exactly one degree there.
namespace {

using Part = ScaleModel::Part;

// Formats one emission as "(mode, max, min, enUp, enDown)" so that lists compare as strings. Max
// and min use six significant digits, so 100 prints as "100" and 100 − 50·100/440 prints as
// "88.6364".
QString text(const ScaleEmission &e)
{
    return QStringLiteral("(%1, %2, %3, %4, %5)")
        .arg(int(e.mode))
        .arg(double(e.max), 0, 'g', 6)
        .arg(double(e.min), 0, 'g', 6)
        .arg(int(e.enUp))
        .arg(int(e.enDown));
}

// Keeps the emissions in their order, so each expected list in the tables also checks the sequence
// and the count of emissions a call returns.
QStringList texts(const ScaleEmissions &es)
{
    QStringList out;
    for (const ScaleEmission &e : es)
        out << text(e);
    return out;
}

// The model starts at 480 high, so only other heights go through resize(), whose emissions are
// dropped here. The tests show the column has h = height − 60 rows (480 → 420, 500 → 440), and
// heights of 60 or 10 give no rows at all.
ScaleModel bar(int height = 480)
{
    ScaleModel m(-40.0f, 400.0f);
    if (height != 480)
        m.resize(QSize(124, height));
    return m;
}

// A real drag: press inside the arrow, move so that its top lands on `top`, release.
ScaleEmissions drag(ScaleModel &m, ScaleModel::Part arrow, int top)
{
    const QRect a = m.rect(arrow);
    // The grab point is 10 rows into the upper arrow and 5 into the lower one. The move keeps that
    // offset, so the arrow's top, not the pointer, ends on `top`.
    const int grabY = arrow == ScaleModel::UpperArrow ? a.top() + 10 : a.top() + 5;
    // One flag is shared by all three calls: the press sets it to 1 and the release to 2, as
    // droppedMoveIsNotClamped checks.
    qint8 flag = 0;
    m.mouse(QEvent::MouseButtonPress, QPoint(a.left() + 10, grabY), &flag);
    // Only the move's emissions are returned, so a refused move yields an empty list whatever the
    // press and release gave.
    const ScaleEmissions out = m.mouse(QEvent::MouseMove, QPoint(a.left() + 10, top + grabY - a.top()), &flag);
    m.mouse(QEvent::MouseButtonRelease, QPoint(a.left() + 10, top + grabY - a.top()), &flag);
    return out;
}

// Builds a saved state in the parked layout of a 480-high bar (column rows 24..443, h = 420). The
// arrows sit at rows 0 and 444, the shades have zero height at the column's two ends, and the
// colour bar covers the whole column. The arguments come in the order upper, lower, then bottom
// before top.
StateMachine::ColorScaleState record(qint8 mode, float upper, float lower, float bottom, float top)
{
    StateMachine::ColorScaleState css;
    css.mode = mode;
    css.upperArrow = QRect(54, 0, 35, 24);
    css.upperArrowText = QRect(4, 0, 50, 24);
    css.upperShade = QRect(89, 24, 33, 0);
    css.lowerArrow = QRect(54, 444, 35, 24);
    css.lowerArrowText = QRect(4, 444, 50, 24);
    css.lowerShade = QRect(89, 444, 33, 0);
    css.colorBar = QRect(89, 24, 33, 420);
    css.upperThreshold = upper;
    css.lowerThreshold = lower;
    css.scaleBottom = bottom;
    css.scaleTop = top;
    return css;
}

} // namespace

// Each private slot is a QTest case; a slot ending in _data fills the table that its namesake runs
// once per row, reading the columns with QFETCH.
class TestScaleModel : public QObject
{
    Q_OBJECT

private slots:
    void construction();
    void resizeLayout_data();
    void resizeLayout();
    void manualResizeKeepsTemperatures();
    void frameTexts_data();
    void frameTexts();
    void manualModeUnitChangeRewritesTexts();
    void manualModeSeedsFromFirstFrame();
    void modePickEmissions_data();
    void modePickEmissions();
    void leavingManualModeBringsBackFrameEnds();
    void dragLimits_data();
    void dragLimits();
    void droppedMoveIsNotClamped();
    void hiddenLowerArrowGrabbedInModeTwo();
    void noArrowsNoMouse();
    void manualModeNumbers();
    void uniformFrameParksArrows_data();
    void uniformFrameParksArrows();
    void barWithoutColumn_data();
    void barWithoutColumn();
    void recordRoundTripModeFour();
    void recordRoundTrip_data();
    void recordRoundTrip();
    void recordModeZeroIgnoresRectangles();
    void recordModeSevenEmitsNothing();
    void recordTextsInFahrenheit();
    void recordValuesBoundedToBar();
};

// Before any frame, the end texts read 50.0 and 0.0 while frameMax and frameMin report the manual
// range given to the constructor; every part is shown and both arrows are parked.
void TestScaleModel::construction()
{
    const ScaleModel m = bar();
    QCOMPARE(m.columnHeight(), 420);
    QCOMPARE(m.rect(ScaleModel::ScaleColumn), QRect(89, 24, 33, 420));
    // The shades and the colour bar all start as the full column, so nothing is shaded before a
    // threshold moves.
    for (Part p : {ScaleModel::UpperShade, ScaleModel::LowerShade, ScaleModel::ColorBar})
        QCOMPARE(m.rect(p), QRect(89, 24, 33, 420));
    QCOMPARE(m.rect(ScaleModel::TopText), QRect(74, 0, 50, 24));
    QCOMPARE(m.rect(ScaleModel::BottomText), QRect(74, 444, 50, 24));
    QCOMPARE(m.rect(ScaleModel::UpperArrow), QRect(54, 0, 35, 24));
    QCOMPARE(m.rect(ScaleModel::UpperArrowText), QRect(4, 0, 50, 24));
    QCOMPARE(m.rect(ScaleModel::LowerArrow), QRect(54, 444, 35, 24));
    QCOMPARE(m.rect(ScaleModel::LowerArrowText), QRect(4, 444, 50, 24));
    QCOMPARE(m.text(ScaleModel::TopText), QStringLiteral("50.0"));
    QCOMPARE(m.text(ScaleModel::BottomText), QStringLiteral("0.0"));
    for (int p = 0; p < ScaleModel::PartCount; ++p)
        QVERIFY(m.isShown(Part(p)));
    QCOMPARE(m.mode(), qint8(0));
    QCOMPARE(m.dragState(), qint8(0));
    QCOMPARE(m.frameMax(), 400.0f);
    QCOMPARE(m.frameMin(), -40.0f);
    QCOMPARE(m.scaleTop(), 50.0f);
    QCOMPARE(m.scaleBottom(), 0.0f);
    QVERIFY(m.upperParked());
    QVERIFY(m.lowerParked());
}

// One row for each mode from 0 to 5. Each is restored from a record with thresholds 75 and 25 over
// 0..100 ℃ and then resized to 500 high, and the row says which texts and arrows show, where the
// arrows stand, the three column rectangles and what resize emits.
void TestScaleModel::resizeLayout_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("endTexts");
    QTest::addColumn<bool>("upperShown");
    QTest::addColumn<bool>("lowerShown");
    QTest::addColumn<int>("upperTop");
    QTest::addColumn<int>("lowerTop");
    QTest::addColumn<QRect>("upperShade");
    QTest::addColumn<QRect>("lowerShade");
    QTest::addColumn<QRect>("colorBar");
    QTest::addColumn<QStringList>("emissions");

    // Scale 0 .. 100 ℃, thresholds 75 and 25 on h = 440: the upper line lies
    // 110 rows below the column's top (row 134), the lower one 330 (row 354).
    const QRect column(89, 24, 33, 440);
    // Zero-height shades sit at the column's top row 24 and at its end row 464 = 24 + 440.
    const QRect noUpper(89, 24, 33, 0);
    const QRect noLower(89, 464, 33, 0);
    // The upper arrow's line is its bottom edge, so its top is 134 − 24 = 110. The lower arrow's
    // line is its top edge, so its top is the line row 354 itself.
    const QRect upper(89, 24, 33, 110);
    const QRect lower(89, 354, 33, 110);
    // Modes 0 to 3 emit nothing on resize. Arrows not used by a mode stay parked at rows 0 and
    // 464.
    QTest::newRow("0 AGC") << 0 << false << false << false << 0 << 464 << noUpper << noLower << column
                           << QStringList();
    QTest::newRow("1 auto") << 1 << true << false << false << 0 << 464 << noUpper << noLower << column
                            << QStringList();
    QTest::newRow("2 down") << 2 << true << true << false << 110 << 464 << upper << noLower << column
                            << QStringList();
    QTest::newRow("3 up") << 3 << true << false << true << 0 << 354 << noUpper << lower << column
                          << QStringList();
    QTest::newRow("4 interval") << 4 << true << true << true << 110 << 354 << upper << lower << column
                                << QStringList{"(4, 75, 25, 0, 0)"};
    // Only the manual mode narrows the colour bar to the band between the two lines: rows
    // 134..353, which is 220 high. The other modes keep the whole column.
    QTest::newRow("5 manual") << 5 << true << true << true << 110 << 354 << upper << lower
                              << QRect(89, 134, 33, 220) << QStringList{"(5, 75, 25, 0, 0)"};
}

void TestScaleModel::resizeLayout()
{
    QFETCH(int, mode);
    QFETCH(bool, endTexts);
    QFETCH(bool, upperShown);
    QFETCH(bool, lowerShown);
    QFETCH(int, upperTop);
    QFETCH(int, lowerTop);
    QFETCH(QRect, upperShade);
    QFETCH(QRect, lowerShade);
    QFETCH(QRect, colorBar);
    QFETCH(QStringList, emissions);

    ScaleModel m = bar();
    m.restore(record(qint8(mode), 75.0f, 25.0f, 0.0f, 100.0f));
    // The restore happens at 480 high, so every position checked below comes from the resize
    // recomputing it for the 440-row column.
    const ScaleEmissions out = m.resize(QSize(124, 500));

    QCOMPARE(m.columnHeight(), 440);
    QCOMPARE(m.rect(ScaleModel::ScaleColumn), QRect(89, 24, 33, 440));
    QCOMPARE(m.rect(ScaleModel::TopText), QRect(74, 0, 50, 24));
    QCOMPARE(m.rect(ScaleModel::BottomText), QRect(74, 464, 50, 24));
    QCOMPARE(m.isShown(ScaleModel::TopText), endTexts);
    QCOMPARE(m.isShown(ScaleModel::BottomText), endTexts);
    QCOMPARE(m.isShown(ScaleModel::UpperArrow), upperShown);
    QCOMPARE(m.isShown(ScaleModel::UpperArrowText), upperShown);
    QCOMPARE(m.isShown(ScaleModel::LowerArrow), lowerShown);
    QCOMPARE(m.isShown(ScaleModel::LowerArrowText), lowerShown);
    QCOMPARE(m.rect(ScaleModel::UpperArrow), QRect(54, upperTop, 35, 24));
    QCOMPARE(m.rect(ScaleModel::LowerArrow), QRect(54, lowerTop, 35, 24));
    // Arrow texts are checked only when they are shown.
    if (upperShown)
        QCOMPARE(m.rect(ScaleModel::UpperArrowText), QRect(4, upperTop, 50, 24));
    if (lowerShown)
        QCOMPARE(m.rect(ScaleModel::LowerArrowText), QRect(4, lowerTop, 50, 24));
    QCOMPARE(m.rect(ScaleModel::UpperShade), upperShade);
    QCOMPARE(m.rect(ScaleModel::LowerShade), lowerShade);
    QCOMPARE(m.rect(ScaleModel::ColorBar), colorBar);
    QCOMPARE(texts(out), emissions);

    // Back to the construction height: h = 420 for a bar 480 high.
    m.resize(QSize(124, 480));
    QCOMPARE(m.rect(ScaleModel::ScaleColumn), QRect(89, 24, 33, 420));
    // The bottom text follows the column's end: 24 + 420 = 444.
    QCOMPARE(m.rect(ScaleModel::BottomText), QRect(74, 444, 50, 24));
}

void TestScaleModel::manualResizeKeepsTemperatures()
{
    ScaleModel m = bar();
    // The record holds 480-high rectangles, so the arrow rows checked below come only from the
    // resize.
    m.restore(record(5, 180.0f, -40.0f, -40.0f, 400.0f));
    m.resize(QSize(124, 500));
    const QRect up = m.rect(ScaleModel::UpperArrow);
    // At h = 440 the manual range −40..400 gives one row per degree, so 180 ℃ lies 220 rows below
    // the column's top: the arrow's bottom edge is at row 244 and its top at 220. −40 ℃ is the end
    // row 464, where the lower arrow's top edge lies.
    QCOMPARE(up.top() + up.height() - 24, 220);
    QCOMPARE(m.rect(ScaleModel::LowerArrow).top(), 464);
}

// Each row feeds one frame in the given unit, with 0 for ℃, 1 for ℉ and 2 for K as the row names
// show, and checks the two end texts.
void TestScaleModel::frameTexts_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<float>("max");
    QTest::addColumn<float>("min");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("top");
    QTest::addColumn<QString>("bottom");

    // 600 ℃ is 1112 ℉, which has four digits and so gets no decimal; −12.34 ℃ is 9.788 ℉, shown
    // with one decimal as 9.8.
    QTest::newRow("fahrenheit, no decimals from 1000") << 0 << 600.0f << -12.34f << 1 << "1112" << "9.8";
    QTest::newRow("celsius") << 0 << 600.0f << -12.34f << 0 << "600.0" << "-12.3";
    // 800 ℃ is 1073.15 K, shown as 1073; 20 ℃ is 293.15 K, shown as 293.1.
    QTest::newRow("kelvin") << 0 << 800.0f << 20.0f << 2 << "1073" << "293.1";
    // 999.96 rounds to 1000.0 yet keeps its decimal, so the number of decimals is chosen from the
    // value before rounding.
    QTest::newRow("rounded up to 1000 keeps its decimal") << 0 << 999.96f << 0.0f << 0 << "1000.0" << "0.0";
    // Mode 4 shows the ends the same way as mode 0.
    QTest::newRow("mode 4") << 4 << 600.0f << -12.34f << 1 << "1112" << "9.8";
}

void TestScaleModel::frameTexts()
{
    QFETCH(int, mode);
    QFETCH(float, max);
    QFETCH(float, min);
    QFETCH(int, unit);
    QFETCH(QString, top);
    QFETCH(QString, bottom);

    ScaleModel m = bar();
    // The mode is picked before the frame, and the frame must leave the arrow where the pick put
    // it.
    m.pickMode(uchar(mode));
    const QRect upperBefore = m.rect(ScaleModel::UpperArrow);
    const float upperThreshold = m.upperThreshold();

    // In these modes frame() returns no emissions. It takes the scale ends, the frame values and
    // the unit from its arguments and sets scalePrimed.
    QVERIFY(m.frame(max, min, qint8(unit)).isEmpty());
    QCOMPARE(m.text(ScaleModel::TopText), top);
    QCOMPARE(m.text(ScaleModel::BottomText), bottom);
    QCOMPARE(m.scaleTop(), max);
    QCOMPARE(m.scaleBottom(), min);
    QCOMPARE(m.frameMax(), max);
    QCOMPARE(m.frameMin(), min);
    QCOMPARE(m.unit(), qint8(unit));
    QVERIFY(m.scalePrimed());
    // The thresholds stay where they are while the scale's ends follow the frame.
    QCOMPARE(m.upperThreshold(), upperThreshold);
    QCOMPARE(m.rect(ScaleModel::UpperArrow), upperBefore);
}

void TestScaleModel::manualModeUnitChangeRewritesTexts()
{
    ScaleModel m = bar(500);
    // The frame before the pick primes the scale, so the frame after the pick moves nothing.
    m.frame(100.0f, 0.0f, 0);
    m.pickMode(5);
    m.frame(100.0f, 0.0f, 0); // primed: nothing moves
    // At one degree per row, 110 rows below the top gives 400 − 110 = 290 ℃.
    drag(m, ScaleModel::UpperArrow, 110);
    QCOMPARE(m.text(ScaleModel::UpperArrowText), QStringLiteral("290.0"));

    QRect before[ScaleModel::PartCount];
    for (int p = 0; p < ScaleModel::PartCount; ++p)
        before[p] = m.rect(Part(p));
    // A frame in ℉ rewrites every text from the unchanged ℃ values: 400 → 752, −40 → −40, 290 →
    // 554 and 0 → 32. No rectangle moves, and the scale keeps the manual ends while frameMax
    // follows the frame.
    QVERIFY(m.frame(120.0f, 10.0f, 1).isEmpty());
    QCOMPARE(m.text(ScaleModel::TopText), QStringLiteral("752.0"));
    QCOMPARE(m.text(ScaleModel::BottomText), QStringLiteral("-40.0"));
    QCOMPARE(m.text(ScaleModel::UpperArrowText), QStringLiteral("554.0"));
    QCOMPARE(m.text(ScaleModel::LowerArrowText), QStringLiteral("32.0"));
    for (int p = 0; p < ScaleModel::PartCount; ++p)
        QCOMPARE(m.rect(Part(p)), before[p]);
    QCOMPARE(m.scaleTop(), 400.0f);
    QCOMPARE(m.frameMax(), 120.0f);
    QCOMPARE(m.unit(), qint8(1));
}

void TestScaleModel::manualModeSeedsFromFirstFrame()
{
    ScaleModel m = bar(500);
    m.pickMode(2); // clears the primed flag
    m.pickMode(5);
    QVERIFY(!m.scalePrimed());

    // Unprimed, the first frame seeds both thresholds from its ends as given, 500 and 0, without
    // holding them to the manual range; the end texts still show −40..400.
    QVERIFY(m.frame(500.0f, 0.0f, 0).isEmpty());
    QVERIFY(m.scalePrimed());
    QCOMPARE(m.upperThreshold(), 500.0f);
    QCOMPARE(m.lowerThreshold(), 0.0f);
    QCOMPARE(m.text(ScaleModel::UpperArrowText), QStringLiteral("500.0"));
    QCOMPARE(m.text(ScaleModel::LowerArrowText), QStringLiteral("0.0"));
    QCOMPARE(m.text(ScaleModel::TopText), QStringLiteral("400.0"));
    QCOMPARE(m.text(ScaleModel::BottomText), QStringLiteral("-40.0"));
    // 500 ℃ lies 100 rows above the manual range's top: the arrow leaves the column.
    QCOMPARE(m.rect(ScaleModel::UpperArrow), QRect(54, -100, 35, 24));
    QCOMPARE(m.rect(ScaleModel::UpperArrowText), QRect(4, -100, 50, 24));
    // 0 ℃ is 400 rows below the column's top, at row 424, where the lower arrow's top edge sits.
    QCOMPARE(m.rect(ScaleModel::LowerArrow), QRect(54, 424, 35, 24));
    // Shades to the arrows' middle rows, the bar between them, all 50 wide.
    QCOMPARE(m.rect(ScaleModel::UpperShade), QRect(89, 24, 50, 0));
    // The lower arrow's middle row is 424 + 12 = 436, so the lower shade runs from there to the
    // end row 464 (28 high) and the bar from 24 to 436 (412 high).
    QCOMPARE(m.rect(ScaleModel::LowerShade), QRect(89, 436, 50, 28));
    QCOMPARE(m.rect(ScaleModel::ColorBar), QRect(89, 24, 50, 412));

    // Later frames leave the seeded thresholds alone.
    m.frame(300.0f, 20.0f, 0);
    QCOMPARE(m.upperThreshold(), 500.0f);
}

void TestScaleModel::modePickEmissions_data()
{
    QTest::addColumn<QList<int>>("before");
    QTest::addColumn<int>("upperDragTop"); // −1: no drag after the picks before
    QTest::addColumn<int>("pick");
    QTest::addColumn<QStringList>("emissions");

    // Every row starts from a bar 500 high (h = 440) after a frame of 0 .. 100 ℃.
    QTest::newRow("0 from 0") << QList<int>{} << -1 << 0 << QStringList{"(0, 100, 0, 1, 1)"};
    // The auto mode emits once, with both flags off.
    QTest::newRow("1 from 0") << QList<int>{} << -1 << 1 << QStringList{"(1, 100, 0, 0, 0)"};
    // Modes 2 and 3 first emit with their own arrow's flag set, then once more with both flags
    // off.
    QTest::newRow("2 from 0") << QList<int>{} << -1 << 2
                              << QStringList{"(2, 100, 0, 1, 0)", "(2, 100, 0, 0, 0)"};
    QTest::newRow("3 from 0") << QList<int>{} << -1 << 3
                              << QStringList{"(3, 100, 0, 0, 1)", "(3, 100, 0, 0, 0)"};
    // Mode 4 emits three times: first with both flags, then with the down flag alone, then with
    // the up flag alone.
    QTest::newRow("4 from 0") << QList<int>{} << -1 << 4
                              << QStringList{"(4, 100, 0, 1, 1)", "(4, 100, 0, 0, 1)", "(4, 100, 0, 1, 0)"};
    // The frame's ends 100 and 0 already lie inside the manual range, so mode 5 emits them
    // unchanged.
    QTest::newRow("5 from 0") << QList<int>{} << -1 << 5
                              << QStringList{"(5, 100, 0, 0, 0)", "(5, 100, 0, 0, 0)"};
    // Picking the current mode again keeps the dragged arrow: 110 rows of 100/440 ℃.
    QTest::newRow("2 again keeps the arrow") << QList<int>{2} << 110 << 2
                                             << QStringList{"(2, 100, 0, 0, 0)", "(2, 75, 0, 0, 0)"};
    // Another mode parks first; the first emission's flags are taken before that.
    QTest::newRow("4 from dragged 2") << QList<int>{2} << 110 << 4
                                      << QStringList{"(4, 100, 0, 0, 1)", "(4, 100, 0, 0, 1)",
                                                     "(4, 100, 0, 1, 0)"};
    // Leaving the manual mode, the first emission still carries the manual range's ends; the
    // second carries the frame's 100 and 0.
    QTest::newRow("3 from 5") << QList<int>{5} << -1 << 3
                              << QStringList{"(3, 400, -40, 0, 0)", "(3, 100, 0, 0, 0)"};
    // Picking mode 5 again keeps the dragged 290 ℃ in both emissions.
    QTest::newRow("5 again keeps the arrow") << QList<int>{5} << 110 << 5
                                             << QStringList{"(5, 290, 0, 0, 0)", "(5, 290, 0, 0, 0)"};
    // Mode 7 changes nothing but the stored mode and returns no emissions.
    QTest::newRow("7 only stores the mode") << QList<int>{4} << -1 << 7 << QStringList();
}

void TestScaleModel::modePickEmissions()
{
    QFETCH(QList<int>, before);
    QFETCH(int, upperDragTop);
    QFETCH(int, pick);
    QFETCH(QStringList, emissions);

    ScaleModel m = bar(500);
    m.frame(100.0f, 0.0f, 0);
    // Earlier picks run after the frame, so the scale is set before any drag.
    for (int b : before)
        m.pickMode(uchar(b));
    // The drag must give exactly one emission, so the row's expectation never rests on a refused
    // move.
    if (upperDragTop >= 0)
        QCOMPARE(drag(m, ScaleModel::UpperArrow, upperDragTop).size(), 1);

    QCOMPARE(texts(m.pickMode(uchar(pick))), emissions);
    QCOMPARE(m.mode(), qint8(pick));
    // Only the arrow modes 2 to 5 grab an arrow on a pick: mode 3 grabs the lower one, the other
    // modes the upper one.
    if (pick >= 2 && pick <= 5) {
        // The last arrow pressed stays grabbed, showing its grabbed picture, and has the focus.
        const auto grabbed = pick == 3 ? ScaleModel::Lower : ScaleModel::Upper;
        QCOMPARE(m.grabbedArrow(), qint8(grabbed));
        QVERIFY(m.isGrabbedLook(grabbed));
        // After a pick the grab offsets are 20 by 20, not taken from any pointer position.
        QCOMPARE(m.grabOffsetX(), qint8(20));
        QCOMPARE(m.grabOffsetY(), qint8(20));
        QCOMPARE(m.dragState(), qint8(2));
        // takeFocusRequest hands back the arrow that is due for focus.
        QCOMPARE(m.takeFocusRequest(), grabbed);
        QVERIFY(m.hasStrongFocus(grabbed));
        // After a pick only mode 5 may stay primed; modes 2 to 4 clear the flag.
        QVERIFY(!m.scalePrimed() || pick == 5);
    }
}

void TestScaleModel::leavingManualModeBringsBackFrameEnds()
{
    ScaleModel m = bar(500);
    m.frame(100.0f, 0.0f, 0);
    m.pickMode(5);
    QCOMPARE(m.text(ScaleModel::TopText), QStringLiteral("400.0"));
    // In mode 5 a new frame changes the frame values but not the end texts, which stay on the
    // manual range.
    m.frame(90.0f, 5.0f, 0);
    QCOMPARE(m.text(ScaleModel::TopText), QStringLiteral("400.0"));

    // Picking mode 3 takes the ends from the latest frame, 90 and 5. It parks the lower arrow on
    // the end row 464, so its threshold becomes the bottom end, 5 ℃.
    m.pickMode(3);
    QCOMPARE(m.text(ScaleModel::TopText), QStringLiteral("90.0"));
    QCOMPARE(m.text(ScaleModel::BottomText), QStringLiteral("5.0"));
    QCOMPARE(m.scaleTop(), 90.0f);
    QCOMPARE(m.scaleBottom(), 5.0f);
    QCOMPARE(m.rect(ScaleModel::LowerArrow), QRect(54, 464, 35, 24));
    QCOMPARE(m.rect(ScaleModel::UpperArrow), QRect(54, 0, 35, 24));
    QVERIFY(!m.isShown(ScaleModel::UpperArrow));
    QCOMPARE(m.lowerThreshold(), 5.0f);
    QCOMPARE(m.text(ScaleModel::LowerArrowText), QStringLiteral("5.0"));
}

void TestScaleModel::dragLimits_data()
{
    QTest::addColumn<bool>("upper");
    QTest::addColumn<int>("targetTop");
    QTest::addColumn<int>("expectedTop");
    QTest::addColumn<QStringList>("emissions");

    // Mode 4 on h = 440 over 0 .. 100 ℃, both arrows parked: upper rows 0..23,
    // lower rows 464..487.
    QTest::newRow("upper into the column") << true << 50 << 50 << QStringList{"(4, 88.6364, 0, 0, 0)"};
    // At a top of 0 the line is the column's top row, and the up flag is set.
    QTest::newRow("upper line at the top") << true << 0 << 0 << QStringList{"(4, 100, 0, 1, 0)"};
    // A top of −1 is refused: there is no emission and the arrow stays parked at 0.
    QTest::newRow("upper above the top") << true << -1 << 0 << QStringList();
    // A top of 440 puts the upper line on row 464, the lower line, which is allowed and reads 0 ℃;
    // one row further is refused.
    QTest::newRow("upper line on the lower line") << true << 440 << 440 << QStringList{"(4, 0, 0, 0, 0)"};
    QTest::newRow("upper below the lower line") << true << 441 << 0 << QStringList();
    // The lower arrow's line is its top edge, so row 354 is 330 rows down, which reads 25 ℃.
    QTest::newRow("lower into the column") << false << 354 << 354 << QStringList{"(4, 100, 25, 0, 0)"};
    // At the column's end the down flag is set.
    QTest::newRow("lower at the bottom") << false << 464 << 464 << QStringList{"(4, 100, 0, 0, 1)"};
    QTest::newRow("lower below the bottom") << false << 465 << 464 << QStringList();
    // Row 24 is the parked upper arrow's line, so the lower line may meet it and reads 100 ℃; row
    // 23 is refused.
    QTest::newRow("lower on the upper line") << false << 24 << 24 << QStringList{"(4, 100, 100, 0, 0)"};
    QTest::newRow("lower above the upper line") << false << 23 << 464 << QStringList();
}

void TestScaleModel::dragLimits()
{
    QFETCH(bool, upper);
    QFETCH(int, targetTop);
    QFETCH(int, expectedTop);
    QFETCH(QStringList, emissions);

    ScaleModel m = bar(500);
    m.frame(100.0f, 0.0f, 0);
    m.pickMode(4);
    qint8 flag = 0;
    // The release ends the grab that pickMode left, so the drag's press starts a fresh one.
    m.mouse(QEvent::MouseButtonRelease, QPoint(0, 0), &flag);

    const Part arrow = upper ? ScaleModel::UpperArrow : ScaleModel::LowerArrow;
    const Part label = upper ? ScaleModel::UpperArrowText : ScaleModel::LowerArrowText;
    QCOMPARE(texts(drag(m, arrow, targetTop)), emissions);
    QCOMPARE(m.rect(arrow), QRect(54, expectedTop, 35, 24));
    QCOMPARE(m.rect(label), QRect(4, expectedTop, 50, 24));
    // Only accepted moves resize a shade. The upper shade runs from the column's top for
    // expectedTop rows, the lower one from its line to the end row 464.
    if (!emissions.isEmpty()) {
        if (upper)
            QCOMPARE(m.rect(ScaleModel::UpperShade), QRect(89, 24, 33, expectedTop));
        else
            QCOMPARE(m.rect(ScaleModel::LowerShade), QRect(89, expectedTop, 33, 464 - expectedTop));
        const float threshold = upper ? m.upperThreshold() : m.lowerThreshold();
        // The arrow text is the threshold shown with one decimal.
        QCOMPARE(m.text(label), QString::number(double(threshold), 'f', 1));
    }
}

void TestScaleModel::droppedMoveIsNotClamped()
{
    ScaleModel m = bar(500);
    m.frame(100.0f, 0.0f, 0);
    m.pickMode(4);
    qint8 flag = 0;
    m.mouse(QEvent::MouseButtonPress, QPoint(60, 10), &flag); // upper arrow, 10 rows into it
    // A press on an arrow sets the shared flag to 1.
    QCOMPARE(flag, qint8(1));
    // A pointer at row 110 minus the 10-row grab gives a top of 100.
    QCOMPARE(m.mouse(QEvent::MouseMove, QPoint(60, 110), &flag).size(), 1);
    QCOMPARE(m.rect(ScaleModel::UpperArrow).top(), 100);
    QVERIFY(m.mouse(QEvent::MouseMove, QPoint(60, 5), &flag).isEmpty()); // top −5: above the column
    // A refused move leaves the arrow where the last accepted move put it, not at the nearest
    // allowed row.
    QCOMPARE(m.rect(ScaleModel::UpperArrow).top(), 100);
    QCOMPARE(m.mouse(QEvent::MouseMove, QPoint(60, 30), &flag).size(), 1);
    QCOMPARE(m.rect(ScaleModel::UpperArrow).top(), 20);

    m.mouse(QEvent::MouseButtonRelease, QPoint(60, 30), &flag);
    // The release sets the flag to 2 and the drag state to 3, and drops the grab, its look and the
    // strong focus.
    QCOMPARE(flag, qint8(2));
    QCOMPARE(m.dragState(), qint8(3));
    QCOMPARE(m.grabbedArrow(), qint8(0));
    QVERIFY(!m.isGrabbedLook(ScaleModel::Upper));
    QVERIFY(!m.hasStrongFocus(ScaleModel::Upper));
    // Moves after the release drag nothing.
    QVERIFY(m.mouse(QEvent::MouseMove, QPoint(60, 200), &flag).isEmpty());
    QCOMPARE(m.rect(ScaleModel::UpperArrow).top(), 20);
}

void TestScaleModel::hiddenLowerArrowGrabbedInModeTwo()
{
    ScaleModel m = bar(); // column rows 24..443
    m.frame(100.0f, 0.0f, 0);
    m.pickMode(2);
    QVERIFY(!m.isShown(ScaleModel::LowerArrow));

    qint8 flag = 0;
    // The point (80, 450) also lies inside the parked lower arrow's rectangle (54, 444, 35, 24),
    // and the press grabs that arrow even though it is hidden.
    m.mouse(QEvent::MouseButtonPress, QPoint(80, 450), &flag); // on the bottom text
    QCOMPARE(flag, qint8(1));
    QCOMPARE(m.grabbedArrow(), qint8(ScaleModel::Lower));
    // The offsets are measured from the arrow's corner: 80 − 54 = 26 and 450 − 444 = 6.
    QCOMPARE(m.grabOffsetX(), qint8(26));
    QCOMPARE(m.grabOffsetY(), qint8(6));
    QVERIFY(m.isGrabbedLook(ScaleModel::Lower));
    QVERIFY(!m.isGrabbedLook(ScaleModel::Upper));
    // takeRaiseRequest returns the arrow to raise after the press.
    QCOMPARE(m.takeRaiseRequest(), ScaleModel::Lower);

    // 210 of 420 rows: half way, 50 ℃.
    QCOMPARE(texts(m.mouse(QEvent::MouseMove, QPoint(80, 240), &flag)), QStringList{"(2, 100, 50, 0, 0)"});
    // The lower line at row 234 shades down to the end row 444, which is 210 rows.
    QCOMPARE(m.rect(ScaleModel::LowerShade), QRect(89, 234, 33, 210));
    // Moving the threshold does not show the arrow in mode 2.
    QVERIFY(!m.isShown(ScaleModel::LowerArrow));
    QVERIFY(m.mouse(QEvent::MouseMove, QPoint(80, 451), &flag).isEmpty()); // top 445: below the column
    // A top of 444 is the column's end, which is allowed and reads 0 ℃ with the down flag set.
    QCOMPARE(texts(m.mouse(QEvent::MouseMove, QPoint(80, 450), &flag)), QStringList{"(2, 100, 0, 0, 1)"});
}

void TestScaleModel::noArrowsNoMouse()
{
    // Modes 0 and 1 have no arrows, so press, move and release return nothing and leave the flag,
    // the drag state and the grab untouched.
    for (uchar mode : {uchar(0), uchar(1)}) {
        ScaleModel m = bar();
        m.pickMode(mode);
        qint8 flag = 0;
        for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseMove, QEvent::MouseButtonRelease})
            QVERIFY(m.mouse(t, QPoint(60, 10), &flag).isEmpty());
        QCOMPARE(flag, qint8(0));
        QCOMPARE(m.dragState(), qint8(0));
        QCOMPARE(m.grabbedArrow(), qint8(0));
    }
    // A double click is no press.
    ScaleModel m = bar();
    m.pickMode(4);
    qint8 flag = 0;
    // The release first sets the drag state to 3, so any effect of the double click would show as
    // a change from it.
    m.mouse(QEvent::MouseButtonRelease, QPoint(60, 10), &flag);
    flag = 0;
    m.mouse(QEvent::MouseButtonDblClick, QPoint(60, 10), &flag);
    QCOMPARE(flag, qint8(0));
    QCOMPARE(m.dragState(), qint8(3));
}

void TestScaleModel::manualModeNumbers()
{
    // Upper line dragged 110 rows below the top of a column 440 high.
    ScaleModel m = bar(500);
    m.frame(100.0f, 0.0f, 0);
    m.pickMode(5);
    QCOMPARE(texts(drag(m, ScaleModel::UpperArrow, 110)), QStringList{"(5, 290, 0, 0, 0)"});
    QCOMPARE(m.upperThreshold(), 290.0f);
    QCOMPARE(m.text(ScaleModel::UpperArrowText), QStringLiteral("290.0"));
    // The bar runs from the upper line at row 134 to the lower line: 0 ℃ is 400 rows down at row
    // 424, so the bar is 290 rows high.
    QCOMPARE(m.rect(ScaleModel::ColorBar), QRect(89, 134, 33, 290));

    // Entering the manual mode with ends beyond its range.
    ScaleModel n = bar(500);
    // The frame's ends 520 and −50 lie beyond the manual range. Picking mode 5 holds both
    // thresholds to 400 and −40, parks the arrows at rows 0 and 464 and fills the column.
    n.frame(520.0f, -50.0f, 0);
    QCOMPARE(texts(n.pickMode(5)), (QStringList{"(5, 400, -40, 0, 0)", "(5, 400, -40, 0, 0)"}));
    QCOMPARE(n.upperThreshold(), 400.0f);
    QCOMPARE(n.lowerThreshold(), -40.0f);
    QCOMPARE(n.text(ScaleModel::UpperArrowText), QStringLiteral("400.0"));
    QCOMPARE(n.text(ScaleModel::LowerArrowText), QStringLiteral("-40.0"));
    QCOMPARE(n.text(ScaleModel::TopText), QStringLiteral("400.0"));
    QCOMPARE(n.text(ScaleModel::BottomText), QStringLiteral("-40.0"));
    QCOMPARE(n.rect(ScaleModel::UpperArrow), QRect(54, 0, 35, 24));
    QCOMPARE(n.rect(ScaleModel::LowerArrow), QRect(54, 464, 35, 24));
    QCOMPARE(n.rect(ScaleModel::ColorBar), QRect(89, 24, 33, 440));
}

void TestScaleModel::uniformFrameParksArrows_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("resizeEmissions");

    QTest::newRow("2") << 2 << QStringList();
    QTest::newRow("3") << 3 << QStringList();
    // Only mode 4 emits on resize here, once, with both thresholds at 25.
    QTest::newRow("4") << 4 << QStringList{"(4, 25, 25, 0, 0)"};
}

void TestScaleModel::uniformFrameParksArrows()
{
    QFETCH(int, mode);
    QFETCH(QStringList, resizeEmissions);

    // A frame whose maximum equals its minimum: top equals bottom.
    ScaleModel m = bar();
    // The span between top and bottom is zero, and the checks below expect parked arrows and
    // finite readings all the same.
    m.frame(25.0f, 25.0f, 0);
    m.pickMode(uchar(mode));
    qint8 flag = 0;
    // The release first ends the grab from the pick, so the drag below starts a fresh one.
    m.mouse(QEvent::MouseButtonRelease, QPoint(0, 0), &flag);
    QCOMPARE(texts(m.resize(QSize(124, 500))), resizeEmissions);

    QCOMPARE(m.text(ScaleModel::TopText), QStringLiteral("25.0"));
    QCOMPARE(m.text(ScaleModel::BottomText), QStringLiteral("25.0"));
    QCOMPARE(m.rect(ScaleModel::UpperArrow), QRect(54, 0, 35, 24));
    QCOMPARE(m.rect(ScaleModel::LowerArrow), QRect(54, 464, 35, 24));
    // Modes 2 and 3 check only the threshold of their one arrow.
    if (mode != 3)
        QCOMPARE(m.upperThreshold(), 25.0f);
    if (mode != 2)
        QCOMPARE(m.lowerThreshold(), 25.0f);

    // Dragging over a uniform scale reads the single value everywhere.
    const Part arrow = mode == 3 ? ScaleModel::LowerArrow : ScaleModel::UpperArrow;
    const ScaleEmissions out = drag(m, arrow, 200);
    QCOMPARE(out.size(), 1);
    QCOMPARE(out.first().max, 25.0f);
    QCOMPARE(out.first().min, 25.0f);
}

void TestScaleModel::barWithoutColumn_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("mode");
    QTest::addColumn<float>("upper");
    QTest::addColumn<float>("lower");

    // 60 pixels or less leave no rows: the arrows stand at the scale's ends.
    QTest::newRow("60 high, mode 2") << 60 << 2 << 100.0f << 0.0f;
    QTest::newRow("60 high, mode 3") << 60 << 3 << 100.0f << 0.0f;
    QTest::newRow("60 high, mode 4") << 60 << 4 << 100.0f << 0.0f;
    QTest::newRow("10 high, mode 4") << 10 << 4 << 100.0f << 0.0f;
    // In the manual mode the arrows stand at the manual range's ends instead of the frame's.
    QTest::newRow("60 high, mode 5") << 60 << 5 << 400.0f << -40.0f;
}

void TestScaleModel::barWithoutColumn()
{
    QFETCH(int, height);
    QFETCH(int, mode);
    QFETCH(float, upper);
    QFETCH(float, lower);

    ScaleModel m = bar(height);
    // With no rows, the column is an empty rectangle at row 24.
    QCOMPARE(m.columnHeight(), 0);
    QCOMPARE(m.rect(ScaleModel::ScaleColumn), QRect(89, 24, 33, 0));
    m.frame(100.0f, 0.0f, 0);
    const ScaleEmissions picked = m.pickMode(uchar(mode));
    QVERIFY(!picked.isEmpty());
    const ScaleEmission last = picked.last();
    // Mode 3 keeps the frame's top as max and mode 2 the frame's bottom as min; the other values
    // come from the arrows at the ends.
    QCOMPARE(last.max, mode == 3 ? 100.0f : upper);
    QCOMPARE(last.min, mode == 2 ? 0.0f : lower);
    QCOMPARE(m.rect(ScaleModel::UpperArrow).top(), 0);
    // With h = 0, the lower arrow's top is row 24, the same row as the upper arrow's bottom edge.
    QCOMPARE(m.rect(ScaleModel::LowerArrow).top(), 24);

    // Frames, drags and layouts keep to the ends too.
    m.frame(100.0f, 0.0f, 0);
    ScaleEmissions out = m.resize(QSize(124, height));
    // The drag aims at row 24, the only line position a zero-row column has.
    out += drag(m, ScaleModel::LowerArrow, 24);
    // Every emitted value must stay finite, even though the column has zero rows to spread the
    // span over.
    for (const ScaleEmission &e : out) {
        QVERIFY(std::isfinite(e.max));
        QVERIFY(std::isfinite(e.min));
    }
    QCOMPARE(m.rect(ScaleModel::UpperArrow).top(), 0);
    QCOMPARE(m.rect(ScaleModel::LowerArrow).top(), 24);
    QVERIFY(std::isfinite(m.upperThreshold()));
    QVERIFY(std::isfinite(m.lowerThreshold()));
}

void TestScaleModel::recordRoundTripModeFour()
{
    ScaleModel saved = bar();
    saved.frame(100.0f, 0.0f, 0);
    saved.pickMode(4);
    StateMachine::ColorScaleState css;
    // fillState writes the current layout into the record. After pickMode(4) the shades come out
    // 50 wide, while the colour bar is 33 wide.
    saved.fillState(css);

    QCOMPARE(css.mode, qint32(4));
    QCOMPARE(css.upperArrow, QRect(54, 0, 35, 24));
    QCOMPARE(css.lowerArrow, QRect(54, 444, 35, 24));
    QCOMPARE(css.upperShade, QRect(89, 24, 50, 0));
    QCOMPARE(css.lowerShade, QRect(89, 444, 50, 0));
    QCOMPARE(css.colorBar, QRect(89, 24, 33, 420));
    QCOMPARE(css.upperThreshold, 100.0f);
    QCOMPARE(css.lowerThreshold, 0.0f);
    QCOMPARE(css.scaleTop, 100.0f);
    QCOMPARE(css.scaleBottom, 0.0f);

    ScaleModel opened = bar();
    // The restore emits twice, first with the up flag and then with the down flag, and marks the
    // scale primed.
    QCOMPARE(texts(opened.restore(css)), (QStringList{"(4, 100, 0, 1, 0)", "(4, 100, 0, 0, 1)"}));
    QCOMPARE(opened.mode(), qint8(4));
    QVERIFY(opened.scalePrimed());
    StateMachine::ColorScaleState again;
    opened.fillState(again);
    QCOMPARE(again.upperShade, css.upperShade);
    QCOMPARE(again.lowerShade, css.lowerShade);
    QCOMPARE(again.upperArrow, css.upperArrow);
    QCOMPARE(again.lowerArrow, css.lowerArrow);
    QCOMPARE(opened.text(ScaleModel::TopText), QStringLiteral("100.0"));
    QCOMPARE(opened.text(ScaleModel::UpperArrowText), QStringLiteral("100.0"));
    QCOMPARE(opened.text(ScaleModel::LowerArrowText), QStringLiteral("0.0"));
    QVERIFY(opened.isShown(ScaleModel::UpperArrow));
    QVERIFY(opened.isShown(ScaleModel::LowerArrow));
    // Unlike pickMode, restore leaves no arrow grabbed.
    QCOMPARE(opened.grabbedArrow(), qint8(0));
}

void TestScaleModel::recordRoundTrip_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("emissions");

    // A 0 .. 100 ℃ frame, the mode picked and an arrow dragged 110 rows into a
    // column 440 high, saved and opened in a new bar.
    QTest::newRow("2") << 2 << QStringList{"(2, 75, 0, 0, 0)"};
    QTest::newRow("3") << 3 << QStringList{"(3, 100, 75, 0, 0)"};
    // Mode 5 emits twice with 290 ℃, which is 110 rows below 400.
    QTest::newRow("5") << 5 << QStringList{"(5, 290, 0, 0, 0)", "(5, 290, 0, 0, 0)"};
}

void TestScaleModel::recordRoundTrip()
{
    QFETCH(int, mode);
    QFETCH(QStringList, emissions);

    ScaleModel saved = bar(500);
    saved.frame(100.0f, 0.0f, 0);
    saved.pickMode(uchar(mode));
    // Mode 3 has only the lower arrow, so that is the arrow it drags.
    drag(saved, mode == 3 ? ScaleModel::LowerArrow : ScaleModel::UpperArrow, mode == 3 ? 134 : 110);
    StateMachine::ColorScaleState css;
    saved.fillState(css);

    ScaleModel opened = bar(500);
    QCOMPARE(texts(opened.restore(css)), emissions);
    for (int p = 0; p < ScaleModel::PartCount; ++p) {
        // The end texts' rectangles are left out of the comparison. Texts are compared only for
        // shown parts, while every part's visibility must match.
        if (p != ScaleModel::TopText && p != ScaleModel::BottomText)
            QCOMPARE(opened.rect(Part(p)), saved.rect(Part(p)));
        if (saved.isShown(Part(p)))
            QCOMPARE(opened.text(Part(p)), saved.text(Part(p)));
        QCOMPARE(opened.isShown(Part(p)), saved.isShown(Part(p)));
    }
    QCOMPARE(opened.upperThreshold(), saved.upperThreshold());
    QCOMPARE(opened.lowerThreshold(), saved.lowerThreshold());
    QCOMPARE(opened.scaleTop(), saved.scaleTop());
    QCOMPARE(opened.scaleBottom(), saved.scaleBottom());

    // The next layout puts the arrows back where they were saved.
    opened.resize(QSize(124, 500));
    QCOMPARE(opened.rect(ScaleModel::UpperArrow), saved.rect(ScaleModel::UpperArrow));
    QCOMPARE(opened.rect(ScaleModel::LowerArrow), saved.rect(ScaleModel::LowerArrow));
}

void TestScaleModel::recordModeZeroIgnoresRectangles()
{
    ScaleModel m = bar();
    m.frame(100.0f, 0.0f, 0);
    StateMachine::ColorScaleState css = record(0, 80.0f, 20.0f, 0.0f, 100.0f);
    css.upperArrow = QRect(54, 200, 35, 24);
    css.upperShade = QRect(89, 24, 33, 200);
    css.colorBar = QRect(89, 100, 33, 50);
    // Mode 0 emits the scale's ends 100 and 0 with both flags set, not the record's thresholds 80
    // and 20. It lays every part out afresh in parked form and hides the texts and arrows.
    QCOMPARE(texts(m.restore(css)), QStringList{"(0, 100, 0, 1, 1)"});
    QCOMPARE(m.rect(ScaleModel::UpperArrow), QRect(54, 0, 35, 24));
    QCOMPARE(m.rect(ScaleModel::LowerArrow), QRect(54, 444, 35, 24));
    QCOMPARE(m.rect(ScaleModel::UpperShade), QRect(89, 24, 33, 0));
    QCOMPARE(m.rect(ScaleModel::LowerShade), QRect(89, 444, 33, 0));
    QCOMPARE(m.rect(ScaleModel::ColorBar), QRect(89, 24, 33, 420));
    QVERIFY(!m.isShown(ScaleModel::TopText));
    QVERIFY(!m.isShown(ScaleModel::UpperArrow));
    QVERIFY(!m.isShown(ScaleModel::LowerArrowText));
}

void TestScaleModel::recordModeSevenEmitsNothing()
{
    ScaleModel m = bar();
    StateMachine::ColorScaleState css = record(7, 80.0f, 20.0f, 0.0f, 100.0f);
    css.upperArrow = QRect(54, 200, 35, 24);
    // Mode 7 takes the record as given: it returns no emissions, keeps the stored rectangle,
    // threshold and end texts, and a later resize moves nothing.
    QVERIFY(m.restore(css).isEmpty());
    QCOMPARE(m.mode(), qint8(7));
    QVERIFY(m.scalePrimed());
    QCOMPARE(m.rect(ScaleModel::UpperArrow), QRect(54, 200, 35, 24));
    QCOMPARE(m.upperThreshold(), 80.0f);
    QCOMPARE(m.text(ScaleModel::UpperArrowText), QStringLiteral("80.0"));
    QCOMPARE(m.text(ScaleModel::TopText), QStringLiteral("100.0"));
    QVERIFY(m.resize(QSize(124, 500)).isEmpty());
    QCOMPARE(m.rect(ScaleModel::UpperArrow), QRect(54, 200, 35, 24));
}

void TestScaleModel::recordTextsInFahrenheit()
{
    ScaleModel m = bar();
    m.frame(30.0f, 20.0f, 1); // the window shows ℉
    StateMachine::ColorScaleState css = record(5, 300.0f, 0.0f, -40.0f, 400.0f);
    css.colorBar = QRect(89, 100, 33, 200);
    // Record values are in ℃ and the texts use the frame's ℉: 400 → 752, −40 → −40, 300 → 572 and
    // 0 → 32. In mode 5 the stored colour-bar rectangle is kept.
    const ScaleEmissions out = m.restore(css);
    QCOMPARE(texts(out), (QStringList{"(5, 300, 0, 1, 0)", "(5, 300, 0, 0, 1)"}));
    QCOMPARE(m.text(ScaleModel::TopText), QStringLiteral("752.0"));
    QCOMPARE(m.text(ScaleModel::BottomText), QStringLiteral("-40.0"));
    QCOMPARE(m.text(ScaleModel::UpperArrowText), QStringLiteral("572.0"));
    QCOMPARE(m.text(ScaleModel::LowerArrowText), QStringLiteral("32.0"));
    QCOMPARE(m.rect(ScaleModel::ColorBar), QRect(89, 100, 33, 200));
}

void TestScaleModel::recordValuesBoundedToBar()
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    ScaleModel m = bar();
    m.frame(100.0f, 0.0f, 0);
    m.pickMode(4);

    // The record has NaN and −∞ thresholds, and the rectangles below have corners at the ends of
    // the int range.
    StateMachine::ColorScaleState css = record(4, nan, -inf, 0.0f, 100.0f);
    css.upperArrow = QRect(QPoint(INT_MAX - 10, INT_MIN + 5), QPoint(INT_MAX, INT_MAX));
    css.upperShade = QRect(QPoint(-5000, 30), QPoint(2000000000, 20));
    css.colorBar = QRect(QPoint(INT_MIN, INT_MIN), QPoint(INT_MAX, INT_MAX));
    const ScaleEmissions out = m.restore(css);
    // Two emissions, as for the other mode 4 restore.
    QCOMPARE(out.size(), 2);
    for (const ScaleEmission &e : out) {
        // For want of a number the bar keeps its own thresholds.
        QCOMPARE(e.max, 100.0f);
        QCOMPARE(e.min, 0.0f);
    }
    for (Part p : {ScaleModel::UpperArrow, ScaleModel::UpperShade, ScaleModel::ColorBar}) {
        const QRect r = m.rect(p);
        // Each restored rectangle must lie within the 124 × 480 bar, whatever the record held.
        QVERIFY2(r.left() >= 0 && r.left() <= 124 && r.top() >= 0 && r.top() <= 480, qPrintable(QString::number(p)));
        QVERIFY(r.width() >= 0 && r.width() <= 124 && r.height() >= 0 && r.height() <= 480);
    }
    QCOMPARE(m.text(ScaleModel::UpperArrowText), QStringLiteral("100.0"));
    QCOMPARE(m.text(ScaleModel::LowerArrowText), QStringLiteral("0.0"));

    // Thresholds beyond the scale's ends are held at them; a manual record's
    // ends are held to the manual range.
    ScaleModel n = bar();
    // The mode 5 ends −1e9..3000 are held to −40..400, and then the thresholds 1e30 and −900 are
    // held to those ends; the flags show both thresholds at the ends.
    QCOMPARE(texts(n.restore(record(5, 1e30f, -900.0f, -1e9f, 3000.0f))),
             (QStringList{"(5, 400, -40, 1, 0)", "(5, 400, -40, 0, 1)"}));
    QCOMPARE(n.scaleTop(), 400.0f);
    QCOMPARE(n.scaleBottom(), -40.0f);
    ScaleModel k = bar();
    // Top and bottom given in reverse order are swapped. The emitted min is the scale's bottom, 0,
    // as in the other mode 2 emissions here.
    QCOMPARE(texts(k.restore(record(2, 80.0f, -500.0f, 100.0f, 0.0f))), QStringList{"(2, 80, 0, 1, 0)"});
    QCOMPARE(k.scaleTop(), 100.0f); // ends in order
    QCOMPARE(k.lowerThreshold(), -500.0f); // unused in mode 2: kept as saved
}

// Creates a QCoreApplication rather than a GUI application and runs every slot; the moc include
// supplies the Q_OBJECT code for the test class declared in this .cpp.
QTEST_GUILESS_MAIN(TestScaleModel)
#include "tst_scalemodel.moc"
