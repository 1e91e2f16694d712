#include "imagetransformation.h"
#include "palettes.h"
#include "plainfilter.h"
#include "plainrender.h"
#include "syntheticframe.h"

#include <QTest>

#include <cmath>
#include <cstring>
#include <limits>
#include <set>

// The renderer: statistics and pictures against a plain per-pixel
// transcription, the edge cases its rules name, and inputs those rules leave
// undefined (which must render within the palettes).
class TestImageTransformation : public QObject
{
    Q_OBJECT

private slots:
    void statistics_data();
    void statistics();
    void uniformFrame_data();
    void uniformFrame();
    void widening_data();
    void widening();
    void matchesPlainRenderer_data();
    void matchesPlainRenderer();
    void flatFrameRendersMiddleEntry_data();
    void flatFrameRendersMiddleEntry();
    void paletteIndexBeyondSixIsIron();
    void sameAsModeOne_data();
    void sameAsModeOne();
    void intervalWithEqualThresholdsIsAllGrey();
    void manualModeFixedColours();
    void detailAboveBaseGivesBaseZero();
    void undefinedInputsRenderWithinPalettes_data();
    void undefinedInputsRenderWithinPalettes();

private:
    static irTempType_real_T seeded();
    static std::vector<imageType_real_T> render(SyntheticFrame &f, convertType_real_T settings,
                                                irTempType_real_T *stats = nullptr);
};

namespace {

constexpr int W = 320;
constexpr int H = 240;
constexpr int N = W * H;

imageType_real_T colourOf(const quint16 *table, int index)
{
    const quint16 w = table[index];
    return {paletteRed(w), paletteGreen(w), paletteBlue(w)};
}

bool operator==(const imageType_real_T &a, const imageType_real_T &b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

QByteArray describe(const imageType_real_T &c)
{
    return QByteArray::number(c.r) + ',' + QByteArray::number(c.g) + ',' + QByteArray::number(c.b);
}

// Raw counts 8000 + 10 c by column c, temperature c ℃ (exact in floats):
// span 319, raw window 8000 .. 11190, no fade, no widening.
SyntheticFrame columnRamp()
{
    SyntheticFrame f;
    f.width = W;
    f.height = H;
    f.raw.resize(N);
    f.temperatures.resize(N);
    for (int i = 0; i < N; ++i) {
        f.raw[std::size_t(i)] = quint16(8000 + 10 * (i % W));
        f.temperatures[std::size_t(i)] = float(i % W);
    }
    return f;
}

} // namespace

// The analysis thread's seed, so that the tests search as the thread does.
irTempType_real_T TestImageTransformation::seeded()
{
    return seededFrameStatistics();
}

std::vector<imageType_real_T> TestImageTransformation::render(SyntheticFrame &f,
                                                              convertType_real_T settings,
                                                              irTempType_real_T *stats)
{
    std::vector<imageType_real_T> out(N);
    irTempType_real_T s = seeded();
    ImageTransFormation::imageConversion(f.raw.data(), f.temperatures.data(), out.data(), &s, &settings);
    if (stats)
        *stats = s;
    return out;
}

void TestImageTransformation::statistics_data()
{
    QTest::addColumn<QVector<int>>("pixels");    // index, raw, temperature x 10 per triple
    QTest::addColumn<QVector<int>>("expected");  // maxRow maxCol minRow minCol rawMin rawMax
    QTest::addColumn<float>("max");
    QTest::addColumn<float>("min");
    // Background: raw 8000, 25.0 ℃ everywhere; pixels listed override it.
    QTest::newRow("ties keep the first in row order")
            << QVector<int>{500, 8100, 400, 70000, 8200, 400, 1000, 7000, 100, 71000, 7100, 100}
            << QVector<int>{1, 180, 3, 40, 7000, 8100} << 40.0f << 10.0f;
    // The raw window follows the pixels that held the running extremes in
    // turn: a hotter pixel with fewer counts does not lower rawMax, and a
    // hot pixel's high count counts only while it held the maximum.
    QTest::newRow("raw window from running extremes")
            << QVector<int>{10, 9000, 300, 20, 8500, 310, 30, 9500, 305, 40, 7500, 200, 50, 7800, 150}
            << QVector<int>{0, 20, 0, 50, 7500, 9000} << 31.0f << 15.0f;
}

void TestImageTransformation::statistics()
{
    QFETCH(QVector<int>, pixels);
    QFETCH(QVector<int>, expected);
    QFETCH(float, max);
    QFETCH(float, min);
    std::vector<quint16> raw(N, 8000);
    std::vector<float> temperatures(N, 25.0f);
    for (int k = 0; k < pixels.size(); k += 3) {
        raw[std::size_t(pixels[k])] = quint16(pixels[k + 1]);
        temperatures[std::size_t(pixels[k])] = pixels[k + 2] / 10.0f;
    }
    temperatures[120 * W + 160] = 26.5f;
    irTempType_real_T s = seeded();
    ImageTransFormation::imageProcessRotate2(raw.data(), temperatures.data(), &s);
    QCOMPARE(s.max, max);
    QCOMPARE(s.min, min);
    QCOMPARE(s.centre, 26.5f);
    QCOMPARE(int(s.maxRow), expected[0]);
    QCOMPARE(int(s.maxCol), expected[1]);
    QCOMPARE(int(s.minRow), expected[2]);
    QCOMPARE(int(s.minCol), expected[3]);
    QCOMPARE(int(s.rawMin), expected[4]);
    QCOMPARE(int(s.rawMax), expected[5]);

    irTempType_real_T p = seeded();
    plainStatistics(raw.data(), temperatures.data(), W, H, &p);
    QVERIFY(std::memcmp(&p, &s, sizeof s) == 0);
}

void TestImageTransformation::uniformFrame_data()
{
    QTest::addColumn<float>("temperature");
    QTest::newRow("room") << 25.0f;
    // Seeds of -FLT_MAX and 10000 are temperatures a frame can hold: a pixel
    // equal to the seed never replaced it, and the raw window stayed empty.
    QTest::newRow("lowest float") << std::numeric_limits<float>::lowest();
    QTest::newRow("highest float") << std::numeric_limits<float>::max();
    QTest::newRow("10000") << 10000.0f;
    QTest::newRow("above 10000") << 12000.0f;
}

// Every pixel equal: the first pixel holds both extremes and sets both ends
// of the raw window, which a flat frame then widens by 250 counts each way.
void TestImageTransformation::uniformFrame()
{
    QFETCH(float, temperature);
    std::vector<quint16> raw(N, 8000);
    std::vector<float> temperatures(N, temperature);
    irTempType_real_T s = seeded();
    ImageTransFormation::imageProcessRotate2(raw.data(), temperatures.data(), &s);
    QCOMPARE(s.max, temperature);
    QCOMPARE(s.min, temperature);
    QCOMPARE(int(s.rawMax), 8250);
    QCOMPARE(int(s.rawMin), 7750);
    QCOMPARE(int(s.maxRow) + int(s.maxCol) + int(s.minRow) + int(s.minCol), 0);
}

void TestImageTransformation::widening_data()
{
    QTest::addColumn<float>("span");
    QTest::addColumn<int>("rawLow");
    QTest::addColumn<int>("rawHigh");
    QTest::addColumn<int>("expectedMin");
    QTest::addColumn<int>("expectedMax");
    QTest::newRow("flat: 250 each way") << 0.0f << 8000 << 8000 << 7750 << 8250;
    QTest::newRow("span 1: 125") << 1.0f << 8000 << 8040 << 7875 << 8165;
    QTest::newRow("span 1.5: 62.5, truncated") << 1.5f << 8000 << 8060 << 7937 << 8122;
    QTest::newRow("span 2: unchanged") << 2.0f << 8000 << 8080 << 8000 << 8080;
    QTest::newRow("span 5: unchanged") << 5.0f << 8000 << 8200 << 8000 << 8200;
    // Within 16 bits the window is saturated rather than wrapped around.
    QTest::newRow("near 0: stops at 0") << 0.0f << 100 << 100 << 0 << 350;
    QTest::newRow("near 65535: stops there") << 0.0f << 65400 << 65400 << 65150 << 65535;
}

void TestImageTransformation::widening()
{
    QFETCH(float, span);
    QFETCH(int, rawLow);
    QFETCH(int, rawHigh);
    QFETCH(int, expectedMin);
    QFETCH(int, expectedMax);
    std::vector<quint16> raw(N, quint16(rawLow));
    std::vector<float> temperatures(N, 20.0f);
    raw[N - 1] = quint16(rawHigh);
    temperatures[N - 1] = 20.0f + span;
    irTempType_real_T s = seeded();
    ImageTransFormation::imageProcessRotate2(raw.data(), temperatures.data(), &s);
    QCOMPARE(int(s.rawMin), expectedMin);
    QCOMPARE(int(s.rawMax), expectedMax);
}

void TestImageTransformation::matchesPlainRenderer_data()
{
    QTest::addColumn<int>("frame");
    QTest::addColumn<int>("mode");
    QTest::addColumn<float>("upper");
    QTest::addColumn<float>("lower");
    QTest::addColumn<bool>("enUp");
    QTest::addColumn<bool>("enDown");
    QTest::addColumn<int>("palette");
    // Frames: 0 warm object (span about 16), 1 warm object seen through a
    // narrow span (faded), 2 random counts, 3 column ramp.
    const char *frames[] = {"warm object", "faded", "random", "ramp"};
    const float thresholds[4][2] = {{30.0f, 24.0f}, {23.5f, 22.8f}, {150.0f, 120.0f}, {200.0f, 100.0f}};
    for (int frame = 0; frame < 4; ++frame) {
        const float up = thresholds[frame][0], down = thresholds[frame][1];
        for (int mode = 0; mode <= 5; ++mode) {
            QTest::addRow("%s, mode %d", frames[frame], mode)
                    << frame << mode << up << down << false << false << (mode + frame) % 7;
        }
        const char *name = frames[frame];
        QTest::addRow("%s, mode 2 up follows", name) << frame << 2 << up << down << true << false << 1;
        QTest::addRow("%s, mode 3 down follows", name) << frame << 3 << up << down << false << true << 2;
        QTest::addRow("%s, mode 4 ignores follows", name) << frame << 4 << up << down << true << true << 6;
        QTest::addRow("%s, mode 5 equal thresholds", name) << frame << 5 << up << up << false << false << 5;
        QTest::addRow("%s, mode 4 equal thresholds", name) << frame << 4 << down << down << false << false << 0;
        QTest::addRow("%s, mode 5 band beyond the frame", name)
                << frame << 5 << up + 100.0f << up + 50.0f << false << false << 3;
    }
}

void TestImageTransformation::matchesPlainRenderer()
{
    QFETCH(int, frame);
    QFETCH(int, mode);
    QFETCH(float, upper);
    QFETCH(float, lower);
    QFETCH(bool, enUp);
    QFETCH(bool, enDown);
    QFETCH(int, palette);
    SyntheticFrame f;
    switch (frame) {
    case 0: f = warmObjectFrame(W, H, 21); break;
    case 1:
        f = warmObjectFrame(W, H, 22);
        for (float &t : f.temperatures)
            t = 22.0f + (t - 22.0f) * 0.1f;
        break;
    case 2: f = randomFrame(W, H, 23, 10000, 14000); break;
    default: f = columnRamp();
    }
    const convertType_real_T settings{upper, lower, enUp, enDown, qint8(mode), quint8(palette)};
    irTempType_real_T stats;
    const std::vector<imageType_real_T> fast = render(f, settings, &stats);
    std::vector<imageType_real_T> plain(N);
    irTempType_real_T plainStats = seeded();
    plainRender(f.raw.data(), f.temperatures.data(), W, H, plain.data(), &plainStats, settings);
    QVERIFY(std::memcmp(&stats, &plainStats, sizeof stats) == 0);
    for (int i = 0; i < N; ++i) {
        const imageType_real_T &got = fast[std::size_t(i)], &want = plain[std::size_t(i)];
        if (!(got == want)) {
            QFAIL(qPrintable(QStringLiteral("pixel %1: %2, plain %3")
                                     .arg(i)
                                     .arg(describe(got).constData(), describe(want).constData())));
        }
    }
}

void TestImageTransformation::flatFrameRendersMiddleEntry_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<float>("upper");
    QTest::addColumn<float>("lower");
    QTest::addColumn<bool>("enUp");
    QTest::addColumn<bool>("enDown");
    QTest::addColumn<bool>("whiteHot");
    // The flat frame stands at 25 ℃.
    QTest::newRow("mode 0") << 0 << 0.0f << 0.0f << false << false << false;
    QTest::newRow("mode 1") << 1 << 0.0f << 0.0f << false << false << false;
    QTest::newRow("mode 2, up follows") << 2 << 30.0f << 20.0f << true << false << false;
    QTest::newRow("mode 3, down follows") << 3 << 30.0f << 20.0f << false << true << false;
    QTest::newRow("mode 4, equal thresholds") << 4 << 25.0f << 25.0f << false << false << true;
    QTest::newRow("mode 5, equal thresholds") << 5 << 25.0f << 25.0f << false << false << false;
    // Span 0 in the threshold formulas: a threshold above the frame lies at
    // +infinity on the raw line, one below at -infinity, one at the frame's
    // temperature at the top of the window.
    QTest::newRow("mode 2, threshold above the frame") << 2 << 30.0f << 20.0f << false << false << false;
    QTest::newRow("mode 2, threshold below the frame") << 2 << 20.0f << 10.0f << false << false << true;
    QTest::newRow("mode 2, threshold at the frame") << 2 << 25.0f << 10.0f << false << false << false;
    QTest::newRow("mode 3, threshold below the frame") << 3 << 30.0f << 20.0f << false << false << false;
    QTest::newRow("mode 3, threshold above the frame") << 3 << 40.0f << 30.0f << false << false << true;
    QTest::newRow("mode 4, frame inside the band") << 4 << 30.0f << 20.0f << false << false << false;
}

// Span 0: the fade is complete (index 127 in every mode), the raw window is
// widened by 250 each way; the mode only chooses the table.
void TestImageTransformation::flatFrameRendersMiddleEntry()
{
    QFETCH(int, mode);
    QFETCH(float, upper);
    QFETCH(float, lower);
    QFETCH(bool, enUp);
    QFETCH(bool, enDown);
    QFETCH(bool, whiteHot);
    SyntheticFrame f = flatFrame(W, H, 8000);
    irTempType_real_T stats;
    const std::vector<imageType_real_T> out =
            render(f, {upper, lower, enUp, enDown, qint8(mode), 1}, &stats);
    QCOMPARE(int(stats.rawMin), 7750);
    QCOMPARE(int(stats.rawMax), 8250);
    const imageType_real_T expected = colourOf(whiteHot ? colormap_WhiteHot : colormap_RainBow, 127);
    for (const imageType_real_T &c : out)
        QVERIFY2(c == expected, describe(c).constData());
}

void TestImageTransformation::paletteIndexBeyondSixIsIron()
{
    SyntheticFrame f = warmObjectFrame(W, H, 31);
    const std::vector<imageType_real_T> iron = render(f, {30, 24, false, false, 1, 0});
    for (int index : {7, 8, 200, 255}) {
        const std::vector<imageType_real_T> other = render(f, {30, 24, false, false, 1, quint8(index)});
        QVERIFY(std::memcmp(iron.data(), other.data(), N * sizeof(imageType_real_T)) == 0);
    }
    const std::vector<imageType_real_T> rainbow = render(f, {30, 24, false, false, 1, 1});
    QVERIFY(std::memcmp(iron.data(), rainbow.data(), N * sizeof(imageType_real_T)) != 0);
}

void TestImageTransformation::sameAsModeOne_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<float>("upper");
    QTest::addColumn<float>("lower");
    QTest::addColumn<bool>("enUp");
    QTest::addColumn<bool>("enDown");
    QTest::newRow("manual with equal thresholds") << 5 << 27.0f << 27.0f << false << false;
    QTest::newRow("down with the upper threshold following: index 255") << 2 << 25.0f << 20.0f << true << false;
    QTest::newRow("up with the lower threshold following") << 3 << 30.0f << 25.0f << false << true;
    QTest::newRow("unknown mode 6") << 6 << 30.0f << 25.0f << false << false;
    QTest::newRow("unknown mode -1") << -1 << 30.0f << 25.0f << false << false;
}

void TestImageTransformation::sameAsModeOne()
{
    QFETCH(int, mode);
    QFETCH(float, upper);
    QFETCH(float, lower);
    QFETCH(bool, enUp);
    QFETCH(bool, enDown);
    SyntheticFrame f = warmObjectFrame(W, H, 41);
    const std::vector<imageType_real_T> one = render(f, {upper, lower, enUp, enDown, 1, 4});
    const std::vector<imageType_real_T> other = render(f, {upper, lower, enUp, enDown, qint8(mode), 4});
    QVERIFY(std::memcmp(one.data(), other.data(), N * sizeof(imageType_real_T)) == 0);
}

void TestImageTransformation::intervalWithEqualThresholdsIsAllGrey()
{
    SyntheticFrame f = warmObjectFrame(W, H, 51);
    std::set<quint32> greys;
    for (int i = 0; i < 256; ++i) {
        const imageType_real_T c = colourOf(colormap_WhiteHot, i);
        greys.insert(quint32(c.r) << 16 | quint32(c.g) << 8 | c.b);
    }
    const std::vector<imageType_real_T> out = render(f, {28, 28, true, true, 4, 0});
    for (const imageType_real_T &c : out)
        QVERIFY(greys.count(quint32(c.r) << 16 | quint32(c.g) << 8 | c.b));
}

// Thresholds 200 ℃ and 100 ℃ fall on the raw counts 10000 and 9000 exactly
// (band 1000, a 255th of it 3.92 counts). Pixels in row 0 lie outside the
// detail layer's interior, so their colour is the mode's alone.
void TestImageTransformation::manualModeFixedColours()
{
    SyntheticFrame f = columnRamp();
    const int at[] = {10, 11, 12, 13, 14, 15};
    const quint16 counts[] = {8996, 8997, 9000, 10000, 10003, 10004};
    for (int k = 0; k < 6; ++k) {
        f.raw[std::size_t(at[k])] = counts[k];
        f.temperatures[std::size_t(at[k])] = (counts[k] - 8000) / 10.0f;
    }
    const std::vector<imageType_real_T> out = render(f, {200.0f, 100.0f, false, false, 5, 0});
    const imageType_real_T black{0, 0, 0}, white{240, 248, 240};
    QVERIFY(out[10] == black);                          // q = -1.02 -> -1
    QVERIFY(out[11] == colourOf(colormap_Iron, 0));     // q = -0.77 -> 0
    QVERIFY(out[12] == colourOf(colormap_Iron, 0));
    QVERIFY(out[13] == colourOf(colormap_Iron, 255));
    QVERIFY(out[14] == colourOf(colormap_Iron, 255));   // q = 255.77 -> 255
    QVERIFY(out[15] == white);                          // q = 256.02
    // Whole columns: counts 8000 .. 8990 below the band, 10010 .. above it.
    QVERIFY(out[W + 50] == black);
    QVERIFY(out[W + 250] == white);
}

// Bright (10000) left of column 160, grey from it on (8785: 100 on the 8-bit
// scale of the window 8000 .. 10000, and p = 100 on the palette), one cold
// pixel in row 0 setting the window's bottom. The detail layer there is 255
// one column into the grey, 39 two columns in, 0 further on.
void TestImageTransformation::detailAboveBaseGivesBaseZero()
{
    SyntheticFrame f = flatFrame(W, H, 10000);
    for (int r = 0; r < H; ++r)
        for (int c = 160; c < W; ++c)
            f.raw[std::size_t(r * W + c)] = 8785;
    f.raw[0] = 8000;
    f.temperaturesFromRaw();
    const std::vector<imageType_real_T> out = render(f, {0, 0, false, false, 1, 0});
    const int row = 100 * W;
    QVERIFY(out[std::size_t(row + 161)] == colourOf(colormap_Iron, 0));
    QVERIFY(out[std::size_t(row + 162)] == colourOf(colormap_Iron, 61));
    QVERIFY(out[std::size_t(row + 163)] == colourOf(colormap_Iron, 100));
}

void TestImageTransformation::undefinedInputsRenderWithinPalettes_data()
{
    QTest::addColumn<int>("frame");
    QTest::addColumn<int>("mode");
    QTest::addColumn<float>("upper");
    QTest::addColumn<float>("lower");
    QTest::addColumn<int>("expectedIndex"); // -1: any colour of the tables
    // 0: constant counts, temperatures 20 .. 30 (raw window of width 0)
    // 1: no finite temperature; 2: every temperature +infinity;
    // 3: every temperature above the search's seed of 10000 ℃
    // 4: warm object with thresholds that fall on the same raw count
    for (int mode = 0; mode <= 5; ++mode) {
        QTest::addRow("empty raw window, mode %d", mode) << 0 << mode << 26.0f << 24.0f
                                                         << (mode == 0 ? 255 : mode == 5 ? -1 : 0);
        QTest::addRow("no finite temperature, mode %d", mode) << 1 << mode << 26.0f << 24.0f << -1;
        QTest::addRow("infinite temperatures, mode %d", mode) << 2 << mode << 26.0f << 24.0f << -1;
        QTest::addRow("temperatures above the seed, mode %d", mode) << 3 << mode << 26.0f << 24.0f << -1;
    }
    QTest::newRow("equal raw thresholds, mode 5") << 4 << 5 << 30.0001f << 30.0f << -1;
}

// Inputs that used to divide by zero or index beyond a table: the picture is
// drawn from the tables (palette, white-hot, mode 5's two fixed colours).
void TestImageTransformation::undefinedInputsRenderWithinPalettes()
{
    QFETCH(int, frame);
    QFETCH(int, mode);
    QFETCH(float, upper);
    QFETCH(float, lower);
    QFETCH(int, expectedIndex);
    SyntheticFrame f = frame == 4 ? warmObjectFrame(W, H, 61) : flatFrame(W, H, 8000);
    for (int i = 0; i < N; ++i) {
        float &t = f.temperatures[std::size_t(i)];
        switch (frame) {
        case 0: t = 20.0f + 10.0f * float(i % W) / (W - 1); break;
        case 1: t = std::numeric_limits<float>::quiet_NaN(); break;
        case 2: t = std::numeric_limits<float>::infinity(); break;
        case 3: t = 20000.0f + float(i % 7); break;
        default: break;
        }
    }
    std::set<quint32> allowed{0u, 240u << 16 | 248u << 8 | 240u};
    for (const quint16 *table : {colormap_Lava, colormap_WhiteHot}) {
        for (int k = 0; k < 256; ++k) {
            const imageType_real_T c = colourOf(table, k);
            allowed.insert(quint32(c.r) << 16 | quint32(c.g) << 8 | c.b);
        }
    }
    const std::vector<imageType_real_T> out = render(f, {upper, lower, false, false, qint8(mode), 5});
    for (const imageType_real_T &c : out) {
        if (expectedIndex >= 0)
            QVERIFY2(c == colourOf(colormap_Lava, expectedIndex), describe(c).constData());
        else
            QVERIFY2(allowed.count(quint32(c.r) << 16 | quint32(c.g) << 8 | c.b), describe(c).constData());
    }
}

QTEST_GUILESS_MAIN(TestImageTransformation)
#include "tst_imagetransformation.moc"
