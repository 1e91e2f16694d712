// The readout pass as plain functions: which frame pixels each tool covers and
// what it reads there, checked against the Part's numbers and against a slow
// reference that scans every pixel of the frame the way the pass is described.
#include "linegeometry.h"
#include "lineprofile.h"
#include "toolreadout.h"

#include <QRandomGenerator>
#include <QTest>

#include <cmath>
#include <vector>

using namespace ToolReadout;

namespace {
// The frame is 320 x 240, half the 640 x 480 design size, so at that size each frame pixel covers
// 2 x 2 screen pixels.
constexpr int W = 320;
constexpr int H = 240;

// Each pixel holds its own scan index, row × W + col, so a reading tells where it came from: 135 ×
// 320 + 175 is row 135, column 175.
std::vector<float> indexFrame()
{
    std::vector<float> f(W * H);
    for (int k = 0; k < W * H; ++k)
        f[std::size_t(k)] = float(k);
    return f;
}

// The pass as described: every pixel in scan order, each tool's own test.
AreaReading slowArea(const std::vector<float> &f, QSize area, QRect tool, bool circle)
{
    AreaReading r;
    // Seeded far below any frame value, so an area holding only negative readings still takes its
    // own maximum.
    r.max = -1e30f;
    // These are screen pixels per frame pixel on each axis: 640 / 320 = 2 at the design size.
    const float sx = float(area.width()) / W;
    const float sy = float(area.height()) / H;
    const int x1 = tool.x(), y1 = tool.y();
    const int x2 = x1 + tool.width() - 1, y2 = y1 + tool.height() - 1;
    for (int k = 0; k < W * H; ++k) {
        const int row = k / W, col = k % W;
        const float t = f[std::size_t(k)];
        // A frame pixel counts when its row and column lie between the tool's first screen pixel
        // and one past its last, both divided by the scale and both bounds inclusive. (250, 170,
        // 100, 100) at scale 2 gives columns 125 to 175 and rows 85 to 135, so 51 × 51 = 2601
        // pixels.
        if (!(y1 / sy <= row && row <= (y2 + 1) / sy && x1 / sx <= col && col <= (x2 + 1) / sx))
            continue;
        if (circle) {
            const double ww = tool.width(), hh = tool.height();
            const int yw = int(sy * row);
            const double dy = yw - (y1 + 0.5 * hh);
            // For the ellipse with half axes a = w / 2 and b = h / 2, d is a²b² − a²dy², taken at
            // the row's screen y. A negative d puts the row above or below the ellipse, and
            // sqrt(d) / b is the half width of its span on that row.
            const double d = (ww * hh * 0.25) * (ww * hh * 0.25) - dy * dy * (0.5 * ww) * (0.5 * ww);
            if (d < 0)
                continue;
            const double cx = x1 + 0.5 * ww;
            const double left = (cx - std::sqrt(d) / (0.5 * hh)) / sx;
            const double right = (cx + std::sqrt(d) / (0.5 * hh)) / sx;
            if (!(left <= col && col <= right))
                continue;
        }
        // Strict comparisons keep the first pixel in scan order when values tie, for the maximum
        // and the minimum alike.
        if (t > r.max) {
            r.max = t;
            r.maxCol = quint16(col);
            r.maxRow = quint16(row);
        }
        if (t < r.min) {
            r.min = t;
            r.minCol = quint16(col);
            r.minRow = quint16(row);
        }
        ++r.count;
        r.sum += t;
    }
    return r;
}
}

class TestToolReadout : public QObject
{
    Q_OBJECT

private slots:
    void defaultToolsOnTheDesignSize_data();
    void defaultToolsOnTheDesignSize();
    void allNegativeAreaHasItsTrueMaximum();
    void tiesKeepTheFirstPixel();
    void pointReadsThePixelUnderItsCentre_data();
    void pointReadsThePixelUnderItsCentre();
    void toolOutsideTheFrameCoversNothing_data();
    void toolOutsideTheFrameCoversNothing();
    void pictureAreaWithoutSizeCoversNothing_data();
    void pictureAreaWithoutSizeCoversNothing();
    void areasAgreeWithTheFullScan_data();
    void areasAgreeWithTheFullScan();
    void linePixels_data();
    void linePixels();
    void lineReadsItsPixelsInScanOrder();
    void zeroLengthLineCoversNothing();
    void profileUnits_data();
    void profileUnits();
    void profileRunsFromTheLeftEnd();
};

// markerRect puts a 22 x 22 square 11 pixels up and left of the pixel's screen position: column
// 175, row 135 gives (339, 259). The circle's extremes fall in its middle column, 150.
void TestToolReadout::defaultToolsOnTheDesignSize_data()
{
    QTest::addColumn<bool>("circle");
    QTest::addColumn<int>("count");
    QTest::addColumn<QRect>("maxMarker");
    QTest::addColumn<QRect>("minMarker");
    // Columns 125 to 175 and rows 85 to 135, both bounds inclusive.
    QTest::newRow("rectangle") << false << 2601 << QRect(339, 259, 22, 22) << QRect(239, 159, 22, 22);
    QTest::newRow("circle") << true << 1961 << QRect(289, 259, 22, 22) << QRect(289, 159, 22, 22);
}

void TestToolReadout::defaultToolsOnTheDesignSize()
{
    QFETCH(bool, circle);
    QFETCH(int, count);
    QFETCH(QRect, maxMarker);
    QFETCH(QRect, minMarker);
    const std::vector<float> f = indexFrame();
    const Frame frame{f.data(), W, H};
    const Scale scale = Scale::of(QSize(640, 480), frame);
    const QRect tool(250, 170, 100, 100);
    const AreaReading r = circle ? ToolReadout::circle(frame, scale, tool) : rectangle(frame, scale, tool);
    QCOMPARE(r.count, count);
    QCOMPARE(markerRect(r.maxCol, r.maxRow, scale), maxMarker);
    QCOMPARE(markerRect(r.minCol, r.minRow, scale), minMarker);
    if (!circle) {
        QCOMPARE(r.max, float(135 * W + 175));
        QCOMPARE(r.min, float(85 * W + 125));
        // average() is the sum divided by the 2601 covered pixels.
        QCOMPARE(r.average(), float(r.sum / 2601.0f));
    }
}

void TestToolReadout::allNegativeAreaHasItsTrueMaximum()
{
    // Every reading is negative, so the maximum, −3.5 at column 150, row 100, has to beat whatever
    // the pass starts from.
    std::vector<float> f(W * H, -40.0f);
    f[std::size_t(100 * W + 150)] = -3.5f;
    const Frame frame{f.data(), W, H};
    const AreaReading r = rectangle(frame, Scale::of(QSize(640, 480), frame), QRect(250, 170, 100, 100));
    QCOMPARE(r.max, -3.5f);
    QCOMPARE(int(r.maxCol), 150);
    QCOMPARE(int(r.maxRow), 100);
    QCOMPARE(r.min, -40.0f);
}

void TestToolReadout::tiesKeepTheFirstPixel()
{
    // There are two maxima, at rows 90 and 120, and two minima, at rows 100 and 110; scan order
    // reaches the lower row number first, so (170, 90) and (160, 100) win.
    std::vector<float> f(W * H, 20.0f);
    f[std::size_t(90 * W + 170)] = 30.0f;
    f[std::size_t(120 * W + 130)] = 30.0f;
    f[std::size_t(100 * W + 160)] = 10.0f;
    f[std::size_t(110 * W + 140)] = 10.0f;
    const Frame frame{f.data(), W, H};
    const AreaReading r = rectangle(frame, Scale::of(QSize(640, 480), frame), QRect(250, 170, 100, 100));
    QCOMPARE(QPoint(r.maxCol, r.maxRow), QPoint(170, 90));
    QCOMPARE(QPoint(r.minCol, r.minRow), QPoint(160, 100));
}

void TestToolReadout::pointReadsThePixelUnderItsCentre_data()
{
    QTest::addColumn<QSize>("area");
    QTest::addColumn<QRect>("dot");
    QTest::addColumn<QPoint>("pixel");
    // qRound(319 / 2) = 160, qRound(249 / 2) = 125.
    QTest::newRow("default dot") << QSize(640, 480) << QRect(309, 239, 20, 20) << QPoint(160, 125);
    // The centre 100 + 10 = 110 is a whole number and gives 55 exactly. At 1280 x 960, the
    // 40-pixel dot lands on the same frame pixel as the default dot, and (628, 468) reaches the
    // last column and row.
    QTest::newRow("odd size, integer halves") << QSize(640, 480) << QRect(100, 100, 21, 21) << QPoint(55, 55);
    QTest::newRow("1280 x 960") << QSize(1280, 960) << QRect(618, 478, 40, 40) << QPoint(160, 125);
    QTest::newRow("last pixel") << QSize(640, 480) << QRect(628, 468, 20, 20) << QPoint(319, 239);
}

void TestToolReadout::pointReadsThePixelUnderItsCentre()
{
    QFETCH(QSize, area);
    QFETCH(QRect, dot);
    QFETCH(QPoint, pixel);
    const std::vector<float> f = indexFrame();
    const Frame frame{f.data(), W, H};
    const PointReading p = point(frame, Scale::of(area, frame), dot);
    QVERIFY(p.covered);
    QCOMPARE(QPoint(p.col, p.row), pixel);
    // The value read is the pixel's index in indexFrame.
    QCOMPARE(p.value, float(pixel.y() * W + pixel.x()));
}

void TestToolReadout::toolOutsideTheFrameCoversNothing_data()
{
    QTest::addColumn<QRect>("tool");
    QTest::newRow("right of the picture") << QRect(700, 100, 60, 60);
    QTest::newRow("above the picture") << QRect(100, -200, 60, 60);
}

// Such a tool used to divide by a count of zero and show the seed 65535.0.
void TestToolReadout::toolOutsideTheFrameCoversNothing()
{
    QFETCH(QRect, tool);
    const std::vector<float> f = indexFrame();
    const Frame frame{f.data(), W, H};
    const Scale scale = Scale::of(QSize(640, 480), frame);
    // Neither kind of area covers anything outside the frame, and each gives NaN for its maximum,
    // minimum and average instead of a number.
    for (const AreaReading &r : {rectangle(frame, scale, tool), circle(frame, scale, tool)}) {
        QVERIFY(!r.covered());
        QVERIFY(std::isnan(r.maxValue()));
        QVERIFY(std::isnan(r.minValue()));
        QVERIFY(std::isnan(r.average()));
    }
    QVERIFY(!point(frame, scale, QRect(tool.topLeft(), QSize(20, 20))).covered);
    QVERIFY(std::isnan(point(frame, scale, QRect(700, 100, 20, 20)).valueOrNaN()));
}

void TestToolReadout::pictureAreaWithoutSizeCoversNothing_data()
{
    QTest::addColumn<QSize>("area");
    QTest::addColumn<QRect>("tool");
    QTest::newRow("no size, tool at the origin") << QSize(0, 0) << QRect(0, 0, 60, 60);
    QTest::newRow("no size, tool inside") << QSize(0, 0) << QRect(250, 170, 100, 100);
    QTest::newRow("no width") << QSize(0, 480) << QRect(250, 170, 100, 100);
    QTest::newRow("no height") << QSize(640, 0) << QRect(250, 170, 100, 100);
}

// A picture area squeezed to nothing gives a scale of 0: the bounds divided
// by it used to become infinite or not a number and index far outside the frame.
void TestToolReadout::pictureAreaWithoutSizeCoversNothing()
{
    QFETCH(QSize, area);
    QFETCH(QRect, tool);
    const std::vector<float> f = indexFrame();
    const Frame frame{f.data(), W, H};
    const Scale scale = Scale::of(area, frame);
    for (const AreaReading &r : {rectangle(frame, scale, tool), circle(frame, scale, tool)}) {
        QVERIFY(!r.covered());
        QVERIFY(std::isnan(r.average()));
    }
    QVERIFY(!point(frame, scale, QRect(tool.topLeft(), QSize(20, 20))).covered);
}

void TestToolReadout::areasAgreeWithTheFullScan_data()
{
    QTest::addColumn<QSize>("area");
    QTest::newRow("640 x 480") << QSize(640, 480);
    QTest::newRow("800 x 600") << QSize(800, 600);
    QTest::newRow("1280 x 960") << QSize(1280, 960);
    // At 701 x 526 the scale is a fraction on both axes.
    QTest::newRow("701 x 526") << QSize(701, 526);
}

void TestToolReadout::areasAgreeWithTheFullScan()
{
    QFETCH(QSize, area);
    // A fixed seed draws the same frame and the same 40 tools on every run: values from −40.0 to
    // 399.9 in tenths, and tools of at least 1 x 1 that may start up to 20 pixels before the area
    // and run past its end.
    QRandomGenerator random(12345);
    std::vector<float> f(W * H);
    for (float &t : f)
        t = float(random.bounded(-400, 4000)) / 10.0f;
    const Frame frame{f.data(), W, H};
    const Scale scale = Scale::of(area, frame);
    for (int n = 0; n < 40; ++n) {
        const int w = random.bounded(1, area.width());
        const int h = random.bounded(1, area.height());
        const QRect tool(random.bounded(-20, area.width()), random.bounded(-20, area.height()), w, h);
        for (bool isCircle : {false, true}) {
            const AreaReading fast = isCircle ? circle(frame, scale, tool) : rectangle(frame, scale, tool);
            const AreaReading slow = slowArea(f, area, tool, isCircle);
            QCOMPARE(fast.count, slow.count);
            // With nothing covered, max, min and their positions stay at whatever each side starts
            // from, so only the count is compared.
            if (!slow.count)
                continue;
            QCOMPARE(fast.max, slow.max);
            QCOMPARE(fast.min, slow.min);
            QCOMPARE(QPoint(fast.maxCol, fast.maxRow), QPoint(slow.maxCol, slow.maxRow));
            QCOMPARE(QPoint(fast.minCol, fast.minRow), QPoint(slow.minCol, slow.minRow));
            // Float sums match exactly only when the same values are added in the same order, so
            // the fast pass must add in scan order, as slowArea does.
            QCOMPARE(fast.sum, slow.sum);
        }
    }
}

// The screen ends halve to frame pixels, the far end's own column or row is never visited, and the
// order of the two ends makes no difference. The first and last pixels pair the column with the
// row, which value holds before any reading.
void TestToolReadout::linePixels_data()
{
    QTest::addColumn<QLine>("ends");
    QTest::addColumn<float>("scale");
    QTest::addColumn<int>("count");
    QTest::addColumn<QPoint>("first");
    QTest::addColumn<QPoint>("last");
    // The right end's own column (370, that is 185) is not visited.
    QTest::newRow("default") << QLine(270, 240, 370, 240) << 2.0f << 50 << QPoint(135, 120) << QPoint(184, 120);
    QTest::newRow("diagonal") << QLine(100, 100, 200, 200) << 2.0f << 100 << QPoint(50, 50) << QPoint(99, 100);
    QTest::newRow("drawn right to left") << QLine(370, 240, 270, 240) << 2.0f << 50 << QPoint(135, 120)
                                         << QPoint(184, 120);
    // The steep line takes one pixel per frame row, rows 50 to 149, while its column moves only
    // from 150 to 155.
    QTest::newRow("steep") << QLine(300, 100, 310, 300) << 2.0f << 100 << QPoint(150, 50) << QPoint(155, 149);
    QTest::newRow("vertical") << QLine(320, 400, 320, 100) << 2.0f << 150 << QPoint(160, 50) << QPoint(160, 199);
}

void TestToolReadout::linePixels()
{
    QFETCH(QLine, ends);
    QFETCH(float, scale);
    QFETCH(int, count);
    QFETCH(QPoint, first);
    QFETCH(QPoint, last);
    LineGeometry line;
    line.drawLine(ends.x1(), ends.y1(), ends.x2(), ends.y2());
    const QList<lineP> pixels = line.sensorPixels(scale);
    QCOMPARE(pixels.size(), count);
    QCOMPARE(QPoint(pixels.first().column, int(pixels.first().value)), first);
    QCOMPARE(QPoint(pixels.last().column, int(pixels.last().value)), last);
    // Each pixel must satisfy linePThan against the one after it, so the list comes out sorted by
    // it.
    for (int i = 1; i < pixels.size(); ++i)
        QVERIFY(LineGeometry::linePThan(pixels.at(i - 1), pixels.at(i)));
}

void TestToolReadout::lineReadsItsPixelsInScanOrder()
{
    const std::vector<float> f = indexFrame();
    const Frame frame{f.data(), W, H};
    LineGeometry line(100, 100, 200, 200);
    QList<lineP> pixels = line.sensorPixels(2.0f);
    // Reading replaces each pixel's value with the frame value under it: on indexFrame, the
    // diagonal's first pixel reads 50 × 320 + 50 and its last 100 × 320 + 99.
    const AreaReading r = ToolReadout::line(frame, pixels, 0);
    QCOMPARE(r.count, 100);
    QCOMPARE(r.min, float(50 * W + 50));
    QCOMPARE(r.max, float(100 * W + 99));
    QCOMPARE(pixels.first().value, float(50 * W + 50));
    QCOMPARE(pixels.last().value, float(100 * W + 99));
}

// A line whose end is dragged onto its start has no equation: no pixels, no
// division, no value.
void TestToolReadout::zeroLengthLineCoversNothing()
{
    const std::vector<float> f = indexFrame();
    const Frame frame{f.data(), W, H};
    LineGeometry line(200, 200, 200, 200);
    QVERIFY(line.isDegenerate());
    QCOMPARE(line.distance(200, 200), LineGeometry::NoDistance);
    QList<lineP> pixels = line.sensorPixels(2.0f);
    QVERIFY(pixels.isEmpty());
    const AreaReading r = ToolReadout::line(frame, pixels, 0);
    QVERIFY(!r.covered());
    QVERIFY(std::isnan(r.average()));
}

void TestToolReadout::profileUnits_data()
{
    QTest::addColumn<QString>("unitText");
    QTest::addColumn<float>("celsius");
    QTest::addColumn<float>("shown");
    // In ℉, 20 becomes 20 × 9 / 5 + 32 = 68. K adds 273.15 and rounds to one decimal, so 293.19
    // becomes 293.2. ℃ and any other text, lower-case k among them, show the value as it is.
    QTest::newRow("℉") << QStringLiteral("℉") << 20.0f << 68.0f;
    QTest::newRow("K rounded") << QStringLiteral("K") << 20.04f << 293.2f;
    QTest::newRow("℃ unrounded") << QStringLiteral("℃") << 20.04f << 20.04f;
    QTest::newRow("other text is ℃") << QStringLiteral("k") << 20.04f << 20.04f;
}

void TestToolReadout::profileUnits()
{
    QFETCH(QString, unitText);
    QFETCH(float, celsius);
    QFETCH(float, shown);
    QCOMPARE(LineProfile::value(celsius, LineProfile::unitOfText(unitText)), shown);
}

void TestToolReadout::profileRunsFromTheLeftEnd()
{
    const std::vector<float> f = indexFrame();
    const Frame frame{f.data(), W, H};
    // Upper right to lower left: scan order starts at the right end.
    LineGeometry line;
    // In frame pixels, this line runs from (200, 50) at the top right to (100, 150) at the bottom
    // left, so scan order reaches the right end first.
    line.drawLine(400, 100, 200, 300);
    QList<lineP> pixels = line.sensorPixels(2.0f);
    ToolReadout::line(frame, pixels, 0);
    const QList<QPointF> chart = LineProfile::chartPoints(pixels);
    QCOMPARE(chart.size(), pixels.size());
    // chartPoints reverses such a list, so the chart starts at x 0 with the value at column 100,
    // the left end.
    QCOMPARE(chart.first(), QPointF(0, pixels.last().value));
    QCOMPARE(chart.last().y(), double(pixels.first().value));
    QCOMPARE(pixels.last().column, 100);
    // Left to right stays as it is.
    LineGeometry flat(270, 240, 370, 240);
    QList<lineP> straight = flat.sensorPixels(2.0f);
    ToolReadout::line(frame, straight, 0);
    // A line drawn left to right already starts at its left end, (135, 120), and keeps its order.
    QCOMPARE(LineProfile::chartPoints(straight).first(), QPointF(0, double(120 * W + 135)));
}

QTEST_GUILESS_MAIN(TestToolReadout)
#include "tst_toolreadout.moc"
