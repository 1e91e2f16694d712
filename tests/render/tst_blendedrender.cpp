#include "imageagcblended.h"
#include "imagetransformation.h"
#include "modelprofile.h"
#include "palettes.h"
#include "plainrender.h"
#include "syntheticframe.h"

#include <QRandomGenerator>
#include <QTest>

#include <cmath>
#include <cstring>
#include <limits>

// The renderer of the 256 × 192 cameras: the double-precision gain control
// with its blend and rounding, the fade in the gain-control mode only, no
// detail layer. Checked against plain transcriptions (plainBlendedAgc,
// plainBlendedRender) bit for bit and against values worked out by hand.
class TestBlendedRender : public QObject
{
    Q_OBJECT

private slots:
    void profileIsTheBlendedOne();
    void kernelByHand();
    void blendWeightIsOneMinusPointEight();
    void pixelAboveEveryBinEndsAt255();
    void kernelMatchesPlain_data();
    void kernelMatchesPlain();
    void countTableMatchesKernel_data();
    void countTableMatchesKernel();
    void plateau_data();
    void plateau();
    void flatFrameRendersEntry127();
    void fadeAtHalfSpan();
    void isothermModesUseTheBandValueUnfaded();
    void centreIsColumn128Row96();
    void rawFrameIsNeverChanged_data();
    void rawFrameIsNeverChanged();
    void matchesPlainRenderer_data();
    void matchesPlainRenderer();
};

namespace {

constexpr int W = 256;
constexpr int H = 192;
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

irTempType_real_T seeded()
{
    irTempType_real_T s{};
    s.min = 10000.0f;
    s.max = std::numeric_limits<float>::lowest();
    s.rawMin = 65535;
    s.rawMax = 0;
    return s;
}

std::vector<imageType_real_T> render(SyntheticFrame &f, convertType_real_T settings,
                                     irTempType_real_T *stats = nullptr)
{
    std::vector<imageType_real_T> out(N);
    irTempType_real_T s = seeded();
    ImageTransFormation::imageConversion(f.raw.data(), f.temperatures.data(), out.data(), &s, &settings);
    if (stats)
        *stats = s;
    return out;
}

// Counts lowest .. lowest + width along the rows, so that both ends occur:
// span width / 40 ℃.
SyntheticFrame rampFrame(quint16 lowest, int width)
{
    SyntheticFrame f;
    f.width = W;
    f.height = H;
    f.raw.resize(N);
    for (int i = 0; i < N; ++i)
        f.raw[std::size_t(i)] = quint16(lowest + (i * 7919) % (width + 1));
    f.raw[0] = lowest;
    f.raw[N - 1] = quint16(lowest + width);
    f.temperaturesFromRaw();
    return f;
}

bool sameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

void TestBlendedRender::profileIsTheBlendedOne()
{
    QCOMPARE(modelProfile().sensorWidth, W);
    QCOMPARE(modelProfile().sensorHeight, H);
    QVERIFY(modelProfile().render->gainControl == GainControl::Blended);
}

// Four values 0, 0, 10, 20 at plateau 20: edges 0, 2, .., 20; bin 0 holds
// half the frame, bins 5 and 9 a quarter each, the other seven the plateau
// 0.2; sum 2.4, so the levels are 53, 21 (x 7) and 26 (x 2), summing to
// 252, which the last entry lifts to 255. 10 starts bin 5: T_5 = 137.
void TestBlendedRender::kernelByHand()
{
    double state[4] = {0, 0, 10, 20};
    double out[4] = {};
    imageAGCBlendedSized(state, state, 4, 20.0, 10.0, out);
    QCOMPARE(out[0], 0.0);
    QCOMPARE(out[1], 0.0);
    QCOMPARE(out[2], 137.0);
    QCOMPARE(out[3], 255.0);
}

// 0.8 · 0 + (1 − 0.8) · 2.5 is 0.49999999999999989 and rounds to 0; with the
// weight 0.2 it would be 0.5 and round to 1.
void TestBlendedRender::blendWeightIsOneMinusPointEight()
{
    double state[3] = {2.5, 10.0, 10.0};
    const double in[3] = {0.0, 0.0, 20.0};
    double out[3] = {};
    imageAGCBlendedSized(state, in, 3, 20.0, 10.0, out);
    QCOMPARE(state[0], 0.0);
    QCOMPARE(state[1], 2.0);  // 1.9999999999999996 rounds to 2
    QCOMPARE(state[2], 18.0); // 16 + 1.9999999999999996
}

// A value on the last edge maps to 255. With bins 3 % wide (33 bins of a
// 33.3 bin range) over counts 7000 .. 7100 the last bin ends at 7099, short
// of the highest value: 7100 lies in no bin and keeps its count, which the
// final clamp takes to 255.
void TestBlendedRender::pixelAboveEveryBinEndsAt255()
{
    double onEdge[3] = {0, 50, 100};
    double out[3] = {};
    imageAGCBlendedSized(onEdge, onEdge, 3, 5.0, 10.0, out);
    QCOMPARE(out[0], 0.0);
    QCOMPARE(out[2], 255.0);

    double beyond[4] = {7000, 7050, 7099, 7100};
    double outBeyond[4] = {};
    imageAGCBlendedSized(beyond, beyond, 4, 5.0, 3.0, outBeyond);
    QCOMPARE(outBeyond[0], 0.0);
    QCOMPARE(outBeyond[2], 255.0);
    QCOMPARE(outBeyond[3], 255.0);
    QVERIFY(outBeyond[1] > 0.0 && outBeyond[1] < 255.0);
}

void TestBlendedRender::kernelMatchesPlain_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("plateau");
    QTest::addColumn<double>("binWidth");
    QTest::newRow("whole counts, state is input") << 0 << 20.0 << 10.0;
    QTest::newRow("fractions, state is input") << 1 << 14.0 << 10.0;
    QTest::newRow("fractions, separate state") << 2 << 5.0 << 10.0;
    QTest::newRow("with not-a-number") << 3 << 17.0 << 10.0;
    QTest::newRow("all equal") << 4 << 20.0 << 10.0;
    QTest::newRow("bins 3 wide") << 1 << 20.0 << 3.0;
    QTest::newRow("bins 7 wide") << 2 << 8.0 << 7.0;
}

// The library's kernel against the test's own transcription, bit for bit;
// every value it writes is a whole number in 0 .. 255.
void TestBlendedRender::kernelMatchesPlain()
{
    QFETCH(int, kind);
    QFETCH(double, plateau);
    QFETCH(double, binWidth);
    QRandomGenerator random(quint32(100 + kind));
    const int n = 5000;
    std::vector<double> in(n), state(n);
    for (int i = 0; i < n; ++i) {
        switch (kind) {
        case 0: in[i] = double(7000 + random.bounded(900)); break;
        case 4: in[i] = 8123.0; break;
        default: in[i] = 20.0 + random.generateDouble() * 400.0; break;
        }
        state[i] = kind == 2 ? 100.0 + random.generateDouble() * 50.0 : in[i];
    }
    if (kind == 3) {
        in[0] = std::numeric_limits<double>::quiet_NaN();
        in[77] = std::numeric_limits<double>::quiet_NaN();
        state = in;
    }
    std::vector<double> plainState = state, plainIn = in, plainOut(n), out(n);
    const bool shared = kind != 2;
    imageAGCBlendedSized(state.data(), shared ? state.data() : in.data(), n, plateau, binWidth, out.data());
    plainBlendedAgc(plainState.data(), shared ? plainState.data() : plainIn.data(), n, plateau, binWidth,
                    plainOut.data());
    for (int i = 0; i < n; ++i) {
        QVERIFY2(out[i] >= 0.0 && out[i] <= 255.0 && out[i] == std::floor(out[i]),
                 qPrintable(QStringLiteral("value %1 at %2").arg(out[i]).arg(i)));
        if (std::isnan(plainOut[i]))
            continue; // the definition leaves it open; the library writes 0
        QVERIFY2(sameBits(out[i], plainOut[i]),
                 qPrintable(QStringLiteral("value %1: %2, plain %3").arg(i).arg(out[i]).arg(plainOut[i])));
    }
}

void TestBlendedRender::countTableMatchesKernel_data()
{
    QTest::addColumn<int>("lowest");
    QTest::addColumn<int>("width");
    QTest::addColumn<double>("plateau");
    QTest::newRow("narrow") << 7000 << 3 << 20.0;
    QTest::newRow("span 7") << 7000 << 280 << 20.0;
    QTest::newRow("wide") << 3000 << 20000 << 5.0;
    QTest::newRow("flat") << 9000 << 0 << 20.0;
    QTest::newRow("whole range") << 0 << 65535 << 12.5;
}

void TestBlendedRender::countTableMatchesKernel()
{
    QFETCH(int, lowest);
    QFETCH(int, width);
    QFETCH(double, plateau);
    const SyntheticFrame f = rampFrame(quint16(lowest), width);
    const AgcBlendedTable table = imageAGCBlendedCountTable(f.raw.data(), N, plateau, 10.0);
    std::vector<double> a(f.raw.begin(), f.raw.end()), out(N);
    imageAGCBlendedSized(a.data(), a.data(), N, plateau, 10.0, out.data());
    for (int i = 0; i < N; ++i) {
        const double fromTable = table.value[std::size_t(f.raw[std::size_t(i)] - table.lowest)];
        QVERIFY2(sameBits(fromTable, out[std::size_t(i)]),
                 qPrintable(QStringLiteral("count %1: %2, kernel %3").arg(f.raw[std::size_t(i)]).arg(fromTable).arg(out[std::size_t(i)])));
    }
}

void TestBlendedRender::plateau_data()
{
    QTest::addColumn<float>("span");
    QTest::addColumn<double>("plateau");
    QTest::newRow("span 0") << 0.0f << 20.0;
    QTest::newRow("span 10") << 10.0f << 20.0;
    QTest::newRow("span 10.5") << 10.5f << 17.0;
    QTest::newRow("span 11") << 11.0f << 14.0;
    QTest::newRow("span 12.5") << 12.5f << 5.0;
    QTest::newRow("span 40") << 40.0f << 5.0;
}

void TestBlendedRender::plateau()
{
    QFETCH(float, span);
    QFETCH(double, plateau);
    QCOMPARE(ImageTransFormation::gainControlPlateau(span), plateau);
}

// Span 0: U = 1, the index is the integer part of 127.5 whatever the gain
// control gave.
void TestBlendedRender::flatFrameRendersEntry127()
{
    SyntheticFrame f = flatFrame(W, H, 8000);
    const std::vector<imageType_real_T> out = render(f, {0, 0, false, false, 0, 0});
    const imageType_real_T expected = colourOf(colormap_Iron, 127);
    for (const imageType_real_T &c : out)
        QVERIFY2(c == expected, describe(c).constData());
}

// Span 3.5 (counts 7000 .. 7140): U = 0.5, so 255 − 255 · U = 127.5 and
// 127.5 · U = 63.75. The coldest pixel (B = 0) takes entry 63, the warmest
// (B = 255, on the last edge) entry int(127.5 + 63.75) = 191.
void TestBlendedRender::fadeAtHalfSpan()
{
    SyntheticFrame f = rampFrame(7000, 140);
    irTempType_real_T stats;
    const std::vector<imageType_real_T> out = render(f, {0, 0, false, false, 0, 1}, &stats);
    QCOMPARE(stats.max - stats.min, 3.5f);
    QVERIFY(out[0] == colourOf(colormap_RainBow, 63));
    QVERIFY(out[N - 1] == colourOf(colormap_RainBow, 191));
}

// Mode 1 at span 5 (counts 7000 .. 7200): no fade toward the middle, the
// band value is the index: rawMin gives 0, rawMax 255, 7100 gives 127.
void TestBlendedRender::isothermModesUseTheBandValueUnfaded()
{
    SyntheticFrame f = rampFrame(7000, 200);
    f.raw[1000] = 7100;
    f.temperaturesFromRaw();
    irTempType_real_T stats;
    const std::vector<imageType_real_T> out = render(f, {0, 0, false, false, 1, 2}, &stats);
    QCOMPARE(stats.max - stats.min, 5.0f);
    QCOMPARE(int(stats.rawMin), 7000);
    QCOMPARE(int(stats.rawMax), 7200);
    QVERIFY(out[0] == colourOf(colormap_WhiteHot, 0));
    QVERIFY(out[N - 1] == colourOf(colormap_WhiteHot, 255));
    QVERIFY(out[1000] == colourOf(colormap_WhiteHot, 127));
}

void TestBlendedRender::centreIsColumn128Row96()
{
    SyntheticFrame f = warmObjectFrame(W, H, 5);
    f.temperatures[96 * 256 + 128] = 33.25f;
    irTempType_real_T stats;
    render(f, {0, 0, false, false, 0, 0}, &stats);
    QCOMPARE(stats.centre, 33.25f);
}

void TestBlendedRender::rawFrameIsNeverChanged_data()
{
    QTest::addColumn<int>("mode");
    for (int mode = 0; mode <= 5; ++mode)
        QTest::addRow("mode %d", mode) << mode;
}

// Raw counts outside the raw window (a noisy sensor: the warmest pixel's
// count is not the highest) are clamped for the picture only.
void TestBlendedRender::rawFrameIsNeverChanged()
{
    QFETCH(int, mode);
    SyntheticFrame f = warmObjectFrame(W, H, 9);
    f.raw[10] = 65000;
    f.raw[11] = 100;
    const std::vector<quint16> before = f.raw;
    render(f, {35.0f, 25.0f, false, false, qint8(mode), 0});
    QVERIFY(f.raw == before);
}

void TestBlendedRender::matchesPlainRenderer_data()
{
    QTest::addColumn<int>("frame");
    QTest::addColumn<int>("width"); // count range of the random frames; span = width / 40
    QTest::addColumn<int>("mode");
    QTest::addColumn<float>("upper");
    QTest::addColumn<float>("lower");
    QTest::addColumn<int>("palette");
    // Spans near the fade's start (7) and the plateau's corners (10, 12.5).
    for (int width : {279, 280, 281, 399, 400, 401, 420, 440, 499, 500, 501, 4000}) {
        const float top = float(width) / 40.0f;
        for (int mode = 0; mode <= 5; ++mode) {
            QTest::addRow("random, span %.3f, mode %d", double(top), mode)
                    << 0 << width << mode << top * 0.8f << top * 0.3f << (width + mode) % 7;
        }
    }
    for (int mode = 0; mode <= 5; ++mode)
        QTest::addRow("warm object, mode %d", mode) << 1 << 0 << mode << 30.0f << 24.0f << mode;
    QTest::addRow("warm object faded, mode 0") << 2 << 0 << 0 << 30.0f << 24.0f << 3;
    QTest::addRow("ramp, span 6.975") << 3 << 279 << 0 << 0.0f << 0.0f << 4;
    QTest::addRow("ramp, span 11") << 3 << 440 << 0 << 0.0f << 0.0f << 5;
}

void TestBlendedRender::matchesPlainRenderer()
{
    QFETCH(int, frame);
    QFETCH(int, width);
    QFETCH(int, mode);
    QFETCH(float, upper);
    QFETCH(float, lower);
    QFETCH(int, palette);
    SyntheticFrame f;
    switch (frame) {
    case 0: f = randomFrame(W, H, quint32(width), 7000, quint16(7000 + width)); break;
    case 1: f = warmObjectFrame(W, H, 31); break;
    case 2:
        f = warmObjectFrame(W, H, 32);
        for (float &t : f.temperatures)
            t = 22.0f + (t - 22.0f) * 0.3f;
        break;
    default: f = rampFrame(7000, width); break;
    }
    const convertType_real_T settings{upper, lower, false, false, qint8(mode), quint8(palette)};
    irTempType_real_T stats;
    const std::vector<imageType_real_T> fast = render(f, settings, &stats);
    std::vector<imageType_real_T> plain(N);
    irTempType_real_T plainStats = seeded();
    plainBlendedRender(f.raw.data(), f.temperatures.data(), W, H, plain.data(), &plainStats, settings);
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

QTEST_GUILESS_MAIN(TestBlendedRender)
#include "tst_blendedrender.moc"
