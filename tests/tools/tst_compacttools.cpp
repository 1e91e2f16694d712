// The readout of the 256 × 192 cameras' tool set, built once with the Brel and
// once with the Dask profile: a point, a rectangle, a circle and the line over
// a known frame, their maximum, minimum and average against values worked
// out by hand with the frame mapped to the picture area by W / 256 and H / 192.
#include "customline.h"
#include "lineboard.h"
#include "modelprofile.h"
#include "toolrig.h"
#include "tooltests.h"

#include <QFrame>
#include <QTest>

#include <vector>

class TestCompactTools : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ToolTests::countStyleWarnings(); }
    void readoutOverTheFrame_data();
    void readoutOverTheFrame();
};

namespace {

constexpr int W = 256;
constexpr int H = 192;

// t(col, row) = col + 2 · row − 200: whole numbers, so every sum is exact in
// single precision, rising to the right and downwards (−200 .. 437 ℃).
std::vector<float> knownFrame()
{
    std::vector<float> f(W * H);
    for (int row = 0; row < H; ++row) {
        for (int col = 0; col < W; ++col)
            f[std::size_t(row * W + col)] = float(col + 2 * row - 200);
    }
    return f;
}

// The tool's geometry on the picture area: the frame of a rectangle, circle
// or point; for the line its ends packed as x1, y1, x2, y2.
QRect placed(ToolRig &rig)
{
    if (!rig.tools->rectangles().isEmpty())
        return rig.tools->rectangles().first()->frame->geometry();
    if (!rig.tools->circles().isEmpty())
        return rig.tools->circles().first()->frame->geometry();
    if (!rig.tools->points().isEmpty())
        return rig.tools->points().first()->dot->geometry();
    if (!rig.tools->lines().isEmpty()) {
        const QLine *ends = rig.tools->lines().first()->line->board()->ends();
        return ends ? QRect(ends->x1(), ends->y1(), ends->x2(), ends->y2()) : QRect();
    }
    return QRect();
}

} // namespace

void TestCompactTools::readoutOverTheFrame_data()
{
    QTest::addColumn<QSize>("area");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("stored");  // in the 640 × 480 frame of a picture file
    QTest::addColumn<QRect>("onArea");  // where the tool set puts it on the area
    QTest::addColumn<float>("max");     // a point's value
    QTest::addColumn<float>("min");     // 0 for a point
    QTest::addColumn<float>("avg");     // 0 for a point

    // ---- 640 × 480: sx = 640 / 256 = 2.5, sy = 480 / 192 = 2.5.
    const QSize design(640, 480);
    // Centre (101 + 10, 63 + 10) / 2.5 = (44.4, 29.2), rounded: column 44,
    // row 29; 44 + 58 − 200.
    QTest::newRow("point, 640 x 480") << design << "P1" << QRect(101, 63, 20, 20) << QRect(101, 63, 20, 20)
                                      << -98.0f << 0.0f << 0.0f;
    // Columns 100 / 2.5 = 40 .. (199 + 1) / 2.5 = 80, rows 50 / 2.5 = 20 ..
    // (124 + 1) / 2.5 = 50, both ends in: 41 × 31 pixels. Maximum at (80, 50):
    // 80 + 100 − 200; minimum at (40, 20): 40 + 40 − 200; average at the
    // centre (60, 35): 60 + 70 − 200.
    QTest::newRow("rectangle, 640 x 480") << design << "R1" << QRect(100, 50, 100, 75) << QRect(100, 50, 100, 75)
                                          << -20.0f << -120.0f << -70.0f;
    // Frame (150, 100), 50 × 50: centre x 175 (column 70), y 125. Row r of
    // 40 .. 60 lies at y = trunc(2.5 r), dy = y − 125, and holds the columns
    // from (175 − √(625 − dy²)) / 2.5 to (175 + √(625 − dy²)) / 2.5, both ends
    // in, always centred on column 70:
    //   row   40  41  42  43  44  45  46..49  50  51..54  55  56  57  58  59  60
    //   dy   −25 −23 −20 −18 −15 −13  −10..−3  0   2..10  12  15  17  20  22  25
    //   cols   1   7  13  13  17  17    19    21    19    17  17  15  13   9   1
    // 313 pixels; Σ col = 70 × 313 = 21,910, Σ row = 15,682, so the sum is
    // 21,910 + 2 × 15,682 − 200 × 313 = −9,326. Maximum 192 − 200, first at
    // row 58, column 76 (also row 59, column 74); minimum 148 − 200 at row 42,
    // column 64.
    QTest::newRow("circle, 640 x 480") << design << "C1" << QRect(150, 100, 50, 50) << QRect(150, 100, 50, 50)
                                       << -8.0f << -52.0f << -9326.0f / 313.0f;
    // (270, 192) to (370, 192) at the horizontal scale 2.5: columns 108 ..
    // 147 (the right end's own, 148, not visited), row 192 / 2.5 = 76.8,
    // rounded 77; t = col + 154 − 200.
    QTest::newRow("line, 640 x 480") << design << "L1" << QRect(270, 192, 370, 192) << QRect(270, 192, 370, 192)
                                     << 101.0f << 62.0f << 81.5f;

    // ---- 1024 × 576, wider than 4:3: sx = 1024 / 256 = 4, sy = 576 / 192 = 3.
    // Stored geometry is laid out × 1.6 across and × 1.2 down.
    const QSize wide(1024, 576);
    // (161 + 16) / 4 = 44.25 and (75 + 12) / 3 = 29: the same pixel.
    QTest::newRow("point, 1024 x 576") << wide << "P1" << QRect(101, 63, 20, 20) << QRect(161, 75, 32, 24)
                                       << -98.0f << 0.0f << 0.0f;
    // Columns 160 / 4 = 40 .. 320 / 4 = 80, rows 60 / 3 = 20 .. 150 / 3 = 50:
    // the same pixels (with the scales crossed they would not be).
    QTest::newRow("rectangle, 1024 x 576") << wide << "R1" << QRect(100, 50, 100, 75) << QRect(160, 60, 160, 90)
                                           << -20.0f << -120.0f << -70.0f;
    // Frame (240, 120), 80 × 60: centre x 280 (column 70), y 150 (row 50).
    // Row r lies at y = 3 r exactly, so the rows pair up around row 50 as the
    // columns do around column 70: the average is 70 + 100 − 200 whatever
    // the count. Half widths 40 √(1 − dy² / 900): row 58 (dy 24) reaches
    // (280 + 24) / 4 = 76, 76 + 116 = 192; row 59 (dy 27) 74, 74 + 118 = 192;
    // row 57 (dy 21) 77, 77 + 114 = 191; row 60 only 70 + 120 = 190. The
    // minimum mirrors it: 148 at row 42, column 64.
    QTest::newRow("circle, 1024 x 576") << wide << "C1" << QRect(150, 100, 50, 50) << QRect(240, 120, 80, 60)
                                        << -8.0f << -52.0f << -30.0f;
    // (432, 230) to (592, 230) at the horizontal scale 4, which the line
    // takes for its rows too: columns 108 .. 147, row 230 / 4 = 57.5,
    // rounded up 58; t = col + 116 − 200.
    QTest::newRow("line, 1024 x 576") << wide << "L1" << QRect(270, 192, 370, 192) << QRect(432, 230, 592, 230)
                                      << 63.0f << 24.0f << 43.5f;
}

void TestCompactTools::readoutOverTheFrame()
{
    QFETCH(QSize, area);
    QFETCH(QString, name);
    QFETCH(QRect, stored);
    QFETCH(QRect, onArea);
    QFETCH(float, max);
    QFETCH(float, min);
    QFETCH(float, avg);
    QCOMPARE(modelProfile().sensorWidth, W);
    QCOMPARE(modelProfile().sensorHeight, H);

    ToolRig rig(area);
    StateMachine::CustomTempMenuState state;
    state.name[0] = name;
    state.frame[0] = stored;
    rig.restore(state);
    QCOMPARE(placed(rig), onArea);

    std::vector<float> frame = knownFrame();
    QMetaObject::invokeMethod(rig.tools.data(), "temperatureDoingData", Q_ARG(float *, frame.data()));
    rig.tools->temperatureValueToLable();
    QCOMPARE(rig.window.toolRows, QStringList{name});
    const FakeWindow::Values shown = rig.window.toolValues.value(0);
    QCOMPARE(shown.max, max);
    QCOMPARE(shown.min, min);
    QCOMPARE(shown.avg, avg);
    QCOMPARE(ToolTests::styleWarnings(), 0);
}

QTEST_MAIN(TestCompactTools)
#include "tst_compacttools.moc"
