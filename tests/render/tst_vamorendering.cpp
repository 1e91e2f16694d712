#include "imageagcblended.h"
#include "palettes.h"
#include "plainrender.h"
#include "plainvamorender.h"
#include "syntheticframe.h"
#include "vamorendering.h"

#include <QTest>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

// The 384 × 288 camera's renderer: pictures against a plain per-pixel
// transcription, the gain control against its plain form, and the rules on
// fade, palettes, thresholds and modes with hand-computed entries.
class TestVamoRendering : public QObject
{
    Q_OBJECT

private slots:
    void matchesPlainRenderer_data();
    void matchesPlainRenderer();
    void gainControlMatchesPlain_data();
    void gainControlMatchesPlain();
    void modeZeroRendersAsModeOne();
    void fade_data();
    void fade();
    void upperArrowReleasesOnlyTheUpperThreshold_data();
    void upperArrowReleasesOnlyTheUpperThreshold();
    void paletteOrder_data();
    void paletteOrder();
    void centreIsColumn191Row144();
    void inputIsNotClamped();
    void countsOutsideTheRawWindow_data();
    void countsOutsideTheRawWindow();
};

namespace {

constexpr int W = 384;
constexpr int H = 288;
constexpr int N = W * H;

irTempType_real_T seeded()
{
    irTempType_real_T s{};
    s.min = 10000.0f;
    s.max = std::numeric_limits<float>::lowest();
    s.rawMin = 65535;
    s.rawMax = 0;
    return s;
}

std::vector<imageType_real_T> render(SyntheticFrame &f, convertType_real_T settings)
{
    std::vector<imageType_real_T> out(N, imageType_real_T{1, 2, 3});
    irTempType_real_T stats = seeded();
    VamoRendering::imageConversion(f.raw.data(), f.temperatures.data(), out.data(), &stats, &settings);
    return out;
}

imageType_real_T entry(const quint16 *palette, int index)
{
    const quint16 c = palette[index];
    return {paletteRed(c), paletteGreen(c), paletteBlue(c)};
}

bool same(const imageType_real_T &a, const imageType_real_T &b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

// Temperatures rising evenly from bottom to bottom + span in row order, raw
// counts 7,000 + 40 per ℃.
SyntheticFrame ramp(float bottom, float span)
{
    SyntheticFrame f;
    f.width = W;
    f.height = H;
    f.raw.resize(N);
    f.temperatures.resize(N);
    for (int i = 0; i < N; ++i) {
        f.temperatures[i] = bottom + span * float(i) / float(N - 1);
        f.raw[i] = quint16(std::lround(7000.0 + 40.0 * f.temperatures[i]));
    }
    return f;
}

// A frame of grey values as the camera's pixel words give them.
SyntheticFrame greyFrame(quint32 seed)
{
    SyntheticFrame f = warmObjectFrame(W, H, seed);
    for (int i = 0; i < N; ++i) {
        const quint32 middle = quint32(std::clamp((int(f.raw[i]) - 7000) / 8, 0, 255));
        f.raw[i] = quint16(70 * middle + 20 * quint32(i * 37 % 251) + 10 * quint32(i % 13));
    }
    return f;
}

} // namespace

Q_DECLARE_METATYPE(SyntheticFrame)

void TestVamoRendering::matchesPlainRenderer_data()
{
    QTest::addColumn<SyntheticFrame>("frame");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("palette");
    QTest::addColumn<float>("upper");
    QTest::addColumn<float>("lower");
    QTest::addColumn<bool>("enUp");
    QTest::addColumn<bool>("enDown");
    const SyntheticFrame warm = warmObjectFrame(W, H, 7);
    const SyntheticFrame grey = greyFrame(11);
    const SyntheticFrame noise = randomFrame(W, H, 5, 7800, 9400);
    const SyntheticFrame narrow = ramp(20.0f, 1.5f); // widened raw window
    for (int mode = 0; mode <= 5; ++mode) {
        for (int palette : {0, 2, 6}) {
            const QByteArray tag = "mode " + QByteArray::number(mode) + " palette " + QByteArray::number(palette);
            QTest::newRow(QByteArray(tag + " warm").constData()) << warm << mode << palette << 30.0f << 25.0f << false << false;
            QTest::newRow(QByteArray(tag + " grey").constData()) << grey << mode << palette << 34.0f << 23.0f << false << true;
            QTest::newRow(QByteArray(tag + " noise").constData()) << noise << mode << palette << 50.0f << 30.0f << true << false;
            QTest::newRow(QByteArray(tag + " narrow").constData()) << narrow << mode << palette << 21.0f << 20.5f << false << false;
        }
    }
}

void TestVamoRendering::matchesPlainRenderer()
{
    QFETCH(SyntheticFrame, frame);
    QFETCH(int, mode);
    QFETCH(int, palette);
    QFETCH(float, upper);
    QFETCH(float, lower);
    QFETCH(bool, enUp);
    QFETCH(bool, enDown);
    const convertType_real_T settings{upper, lower, enUp, enDown, qint8(mode), quint8(palette)};
    std::vector<imageType_real_T> fast(N), plain(N);
    irTempType_real_T a = seeded(), b = seeded();
    convertType_real_T copy = settings;
    VamoRendering::imageConversion(frame.raw.data(), frame.temperatures.data(), fast.data(), &a, &copy);
    plainVamoRender(frame.raw.data(), frame.temperatures.data(), plain.data(), &b, settings);
    QVERIFY(std::memcmp(&a, &b, sizeof a) == 0);
    QVERIFY(std::memcmp(fast.data(), plain.data(), N * sizeof(imageType_real_T)) == 0);
}

void TestVamoRendering::gainControlMatchesPlain_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("plateau");
    QTest::newRow("whole numbers, state is input") << 0 << 20.0;
    QTest::newRow("fractions, separate state") << 1 << 5.0;
    QTest::newRow("with not-a-number") << 2 << 12.5;
    QTest::newRow("flat") << 3 << 20.0;
}

void TestVamoRendering::gainControlMatchesPlain()
{
    QFETCH(int, kind);
    QFETCH(double, plateau);
    std::mt19937 random(99);
    std::uniform_real_distribution<double> value(100.0, 3000.0);
    std::vector<double> in(N), state(N);
    for (int i = 0; i < N; ++i) {
        in[std::size_t(i)] = kind == 0 ? std::floor(value(random)) : kind == 3 ? 700.0 : value(random);
        state[std::size_t(i)] = kind == 1 ? value(random) : in[std::size_t(i)];
    }
    if (kind == 2) {
        in[5] = std::numeric_limits<double>::quiet_NaN();
        state[5] = in[5];
    }
    std::vector<double> s1 = state, s2 = state, o1(N), o2(N);
    const bool alias = kind != 1;
    // Over the model's frame: this library's gain control.
    imageAGC(s1.data(), alias ? s1.data() : in.data(), plateau, 10.0, o1.data());
    plainBlendedAgc(s2.data(), alias ? s2.data() : in.data(), N, plateau, 10.0, o2.data());
    for (int i = 0; i < N; ++i) {
        if (i == 5 && kind == 2)
            continue; // not a number: the definition leaves its result open
        QCOMPARE(o1[std::size_t(i)], o2[std::size_t(i)]);
        QVERIFY(o1[std::size_t(i)] >= 0.0 && o1[std::size_t(i)] <= 255.0);
        QCOMPARE(o1[std::size_t(i)], std::floor(o1[std::size_t(i)]));
    }
}

void TestVamoRendering::modeZeroRendersAsModeOne()
{
    SyntheticFrame f = greyFrame(3);
    const auto zero = render(f, {40.0f, 25.0f, false, false, 0, 2});
    const auto one = render(f, {40.0f, 25.0f, false, false, 1, 2});
    QVERIFY(std::memcmp(zero.data(), one.data(), N * sizeof(imageType_real_T)) == 0);
}

void TestVamoRendering::fade_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<float>("span");
    QTest::addColumn<int>("coldest");
    QTest::addColumn<int>("hottest");
    // U = 0 from a span of 7: the entries 0 and 255.
    QTest::newRow("gain control, span 7") << 1 << 7.0f << 0 << 255;
    QTest::newRow("band, span 7") << 2 << 7.0f << 0 << 255;
    QTest::newRow("band, span 20") << 2 << 20.0f << 0 << 255;
    // U = 0.5 at 3.5: 0 × 0.5 + 63.75 → 63; 255 × 0.5 + 63.75 = 191.25 → 191.
    QTest::newRow("gain control, span 3.5") << 1 << 3.5f << 63 << 191;
    QTest::newRow("band, span 3.5") << 2 << 3.5f << 63 << 191;
    QTest::newRow("interval, span 3.5") << 4 << 3.5f << 63 << 191;
}

void TestVamoRendering::fade()
{
    QFETCH(int, mode);
    QFETCH(float, span);
    QFETCH(int, coldest);
    QFETCH(int, hottest);
    QCOMPARE(VamoRendering::fade(span), span < 7.0f ? (7.0f - span) / 7.0f : 0.0f);
    SyntheticFrame f = ramp(20.0f, span);
    // Thresholds beyond the frame: every pixel inside the band.
    const auto out = render(f, {200.0f, -100.0f, false, false, qint8(mode), 2});
    QVERIFY(same(out[0], entry(colormap_Iron, coldest)));
    QVERIFY(same(out[N - 1], entry(colormap_Iron, hottest)));
}

void TestVamoRendering::upperArrowReleasesOnlyTheUpperThreshold_data()
{
    QTest::addColumn<bool>("enUp");
    QTest::addColumn<bool>("enDown");
    QTest::addColumn<bool>("hotAbove");
    QTest::addColumn<bool>("coldBelow");
    QTest::newRow("upper arrow at its end") << true << false << false << true;
    QTest::newRow("lower arrow at its end") << false << true << true << false;
    QTest::newRow("neither") << false << false << true << true;
    QTest::newRow("both") << true << true << false << false;
}

void TestVamoRendering::upperArrowReleasesOnlyTheUpperThreshold()
{
    QFETCH(bool, enUp);
    QFETCH(bool, enDown);
    QFETCH(bool, hotAbove);
    QFETCH(bool, coldBelow);
    // 20 .. 40 ℃; the manual band 25 .. 35 cuts both ends off unless released.
    SyntheticFrame f = ramp(20.0f, 20.0f);
    const auto out = render(f, {35.0f, 25.0f, enUp, enDown, 5, 2});
    const imageType_real_T above{240, 248, 240};
    const imageType_real_T below{0, 0, 0};
    QCOMPARE(same(out[N - 1], above), hotAbove);
    QCOMPARE(same(out[0], below), coldBelow);
    if (!hotAbove)
        QVERIFY(same(out[N - 1], entry(colormap_Iron, 255)));
    if (!coldBelow)
        QVERIFY(same(out[0], entry(colormap_Iron, 0)));
}

void TestVamoRendering::paletteOrder_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("table");
    QTest::newRow("0 WhiteHot") << 0 << 0;
    QTest::newRow("1 BlackHot") << 1 << 1;
    QTest::newRow("2 Iron") << 2 << 2;
    QTest::newRow("3 Lava") << 3 << 3;
    QTest::newRow("4 RedHot") << 4 << 4;
    QTest::newRow("5 RainBow") << 5 << 5;
    QTest::newRow("6 RainBowHC") << 6 << 6;
    QTest::newRow("7 Iron") << 7 << 2;
    QTest::newRow("255 Iron") << 255 << 2;
}

void TestVamoRendering::paletteOrder()
{
    QFETCH(int, index);
    QFETCH(int, table);
    const quint16 *tables[] = {colormap_WhiteHot, colormap_BlackHot, colormap_Iron, colormap_Lava,
                               colormap_RedHot, colormap_RainBow, colormap_RainBowHC};
    QCOMPARE(VamoRendering::paletteTable(index), tables[table]);
    SyntheticFrame f = ramp(20.0f, 10.0f);
    const auto out = render(f, {200.0f, -100.0f, false, false, 1, quint8(index)});
    QVERIFY(same(out[0], entry(tables[table], 0)));
    QVERIFY(same(out[N - 1], entry(tables[table], 255)));
}

void TestVamoRendering::centreIsColumn191Row144()
{
    SyntheticFrame f = ramp(20.0f, 10.0f);
    f.temperatures[144 * W + 191] = 33.25f;
    irTempType_real_T stats = seeded();
    std::vector<imageType_real_T> out(N);
    convertType_real_T settings{40.0f, 25.0f, false, false, 1, 2};
    VamoRendering::imageConversion(f.raw.data(), f.temperatures.data(), out.data(), &stats, &settings);
    QCOMPARE(stats.centre, 33.25f);
}

void TestVamoRendering::inputIsNotClamped()
{
    // The threshold line can put counts outside the window only through the
    // widening; a frame with a narrow span widens, so every count lies inside,
    // and the frame is still compared whole after each mode.
    for (qint8 mode = 1; mode <= 5; ++mode) {
        SyntheticFrame f = randomFrame(W, H, 21, 1000, 60000);
        const std::vector<quint16> before = f.raw;
        render(f, {30.0f, 25.0f, false, false, mode, 2});
        QCOMPARE(f.raw, before);
    }
}

// A count below the raw window becomes rawMin, else one above it rawMax, in
// this order also when rawMin > rawMax. The frame: 20 .. 30 ℃ in row order
// with counts 7,800 .. 8,200, except the hottest pixel, which reads 1,000.
// Statistics seeded with a maximum above every temperature keep rawMax at 0
// while the coldest pixel sets rawMin: span 1000 − 20 = 980 (no fade).
void TestVamoRendering::countsOutsideTheRawWindow_data()
{
    QTest::addColumn<float>("maxSeed");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("released"); // both arrows at their ends
    QTest::addColumn<int>("rawMin");
    QTest::addColumn<int>("rawMax");
    QTest::addColumn<int>("coldest"); // Iron entry, or WhiteHot entry + 256
    QTest::addColumn<int>("hottest");
    const float lowest = std::numeric_limits<float>::lowest();
    // 7,800 .. 8,200: the coldest count is rawMin (index 0), the hottest
    // pixel's 1,000 lies below and counts as rawMin (index 0).
    QTest::newRow("ordered window, mode 2") << lowest << 2 << true << 7800 << 8200 << 0 << 0;
    // Window −7,800: every count from 7,800 up lies above rawMax and counts
    // as rawMax, index (0 − 7,800) × 255 / −7,800 = 255; the hottest pixel's
    // 1,000 lies below rawMin and counts as rawMin, index 0.
    QTest::newRow("rawMin > rawMax, mode 2") << 1000.0f << 2 << true << 7800 << 0 << 255 << 0;
    QTest::newRow("rawMin > rawMax, mode 3") << 1000.0f << 3 << true << 7800 << 0 << 255 << 0;
    // Band 0 − 7,800: (0 − 7,800) × 255 / −7,800 = 255 and (7,800 − 7,800) × 255 / −7,800 = 0.
    QTest::newRow("rawMin > rawMax, mode 5") << 1000.0f << 5 << true << 7800 << 0 << 255 << 0;
    // Mode 4 places both thresholds, 200 and −100 ℃:
    // upper trunc(0 + 7,800 × 800 / 980) = 6,367, index −1,433 × 255 / −7,800 = 46;
    // lower trunc(0 + 7,800 × 1,100 / 980) = 8,755, index 955 × 255 / −7,800 = −31;
    // index 255 lies outside the band (WhiteHot), index 0 inside.
    QTest::newRow("rawMin > rawMax, mode 4") << 1000.0f << 4 << false << 7800 << 0 << 256 + 255 << 0;
}

void TestVamoRendering::countsOutsideTheRawWindow()
{
    QFETCH(float, maxSeed);
    QFETCH(int, mode);
    QFETCH(bool, released);
    QFETCH(int, rawMin);
    QFETCH(int, rawMax);
    QFETCH(int, coldest);
    QFETCH(int, hottest);
    SyntheticFrame f = ramp(20.0f, 10.0f);
    f.raw[N - 1] = 1000;
    irTempType_real_T stats = seeded();
    stats.max = maxSeed;
    std::vector<imageType_real_T> out(N);
    convertType_real_T settings{200.0f, -100.0f, released, released, qint8(mode), 2};
    VamoRendering::imageConversion(f.raw.data(), f.temperatures.data(), out.data(), &stats, &settings);
    QCOMPARE(int(stats.rawMin), rawMin);
    QCOMPARE(int(stats.rawMax), rawMax);
    auto colour = [](int code) { return entry(code >= 256 ? colormap_WhiteHot : colormap_Iron, code % 256); };
    QVERIFY(same(out[0], colour(coldest)));
    QVERIFY(same(out[N - 1], colour(hottest)));
}

QTEST_GUILESS_MAIN(TestVamoRendering)
#include "tst_vamorendering.moc"
