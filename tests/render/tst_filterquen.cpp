/*
 * Tests the detail filter in stages. The merge networks are checked by the zero-one principle. The
 * eight-bit scaling is compared with plainEightBit on single counts and then on all 65536 counts.
 * filterQuen and filterQuenSized are compared bit for bit with plainFilter on synthetic frames.
 * Uniform and half-plane frames are then checked against hand-worked values. Outputs are indexed
 * column by column, column · height + row, and prefilled with a sentinel so that unwritten entries
 * show up.
 */
#include "filterquen.h"
#include "mergenetwork.h"
#include "plainfilter.h"
#include "syntheticframe.h"

#include <QTest>

#include <algorithm>
#include <cstring>
#include <random>

// The fast detail filter against the plain selection-based one, bit for bit,
// and against values worked out by hand.
class TestFilterQuen : public QObject
{
    Q_OBJECT

private slots:
    void mergeNetworksMerge_data();
    void mergeNetworksMerge();
    void eightBitRules_data();
    void eightBitRules();
    void eightBitImageMatchesRules();
    void fastMatchesPlain_data();
    void fastMatchesPlain();
    void uniformImageGivesNoDetail_data();
    void uniformImageGivesNoDetail();
    void darkHalfPlane_data();
    void darkHalfPlane();
};

namespace {

// Prefill value for outputs: any entry the filter does not write keeps it, which the border checks
// rely on.
constexpr float Untouched = -7.0f;

// Listed rawMax first, to match the brace lists of windows below.
struct Window
{
    uint rawMax;
    uint rawMin;
};

// Frames that stress the medians: every level at random, few levels with
// many ties, two levels (so only 0 and 255), edges, stripes and ramps.
SyntheticFrame structuredFrame(int kind, int width, int height, quint32 seed)
{
    SyntheticFrame f;
    f.width = width;
    f.height = height;
    f.raw.resize(std::size_t(width) * height);
    std::mt19937 random(seed);
    for (int r = 0; r < height; ++r) {
        for (int c = 0; c < width; ++c) {
            quint16 &v = f.raw[std::size_t(r) * width + c];
            switch (kind) {
            case 0: v = quint16(8000 + (random() % 3) * 200); break;             // three levels
            case 1: v = quint16(random() % 2 ? 9000 : 8000); break;              // two levels
            case 2: v = quint16(((r / 3 + c / 5) % 2) ? 8900 : 8100); break;     // checks
            case 3: v = quint16(8000 + c * 3 + r); break;                        // ramp
            case 4: v = quint16(c % 7 < 3 ? 8200 : 8800); break;                 // stripes
            // Counts 8300..8349 inside radius 40 of the centre, and 8700..8749 elsewhere.
            default: v = quint16(std::hypot(c - width / 2.0, r - height / 2.0) < 40 ? 8300 + random() % 50
                                                                                   : 8700 + random() % 50);
            }
        }
    }
    f.temperaturesFromRaw();
    return f;
}

// Each network is checked with the same run lengths and rank range it was built with.
constexpr MergeNetwork::Network MergeFives = MergeNetwork::mergeOf(5, 5, 0, 9);
constexpr MergeNetwork::Network MergeTens = MergeNetwork::mergeOf(10, 10, 4, 15);
constexpr MergeNetwork::Network MergeOdd = MergeNetwork::mergeOf(7, 3, 0, 9);

template <const MergeNetwork::Network &N>
bool mergesEveryZeroOneInput(int a, int b, int first, int last)
{
    // By the zero-one principle a comparator network merges every pair of
    // ascending runs when it merges every pair of ascending runs of 0s and 1s.
    for (int onesA = 0; onesA <= a; ++onesA) {
        for (int onesB = 0; onesB <= b; ++onesB) {
            // The first a wires hold run A and the next b hold run B, each ascending: for a = 5
            // and onesA = 2, run A is 0, 0, 0, 1, 1.
            int w[MergeNetwork::MaxWires] = {};
            for (int i = 0; i < a; ++i)
                w[i] = i >= a - onesA;
            for (int i = 0; i < b; ++i)
                w[a + i] = i >= b - onesB;
            // Min and max act as the comparator's low and high outputs.
            MergeNetwork::apply<N>(w, [](int x, int y) { return std::min(x, y); },
                                   [](int x, int y) { return std::max(x, y); });
            // A correct merge puts 0 at every rank below zeros and 1 from zeros on; ranked.wire[k]
            // names the wire that holds rank k.
            const int zeros = a - onesA + b - onesB;
            for (int k = first; k <= last; ++k) {
                if (w[N.ranked.wire[k]] != (k >= zeros))
                    return false;
            }
        }
    }
    return true;
}

} // namespace

void TestFilterQuen::mergeNetworksMerge_data()
{
    QTest::addColumn<int>("network");
    QTest::newRow("5 + 5, all ranks") << 0;
    QTest::newRow("10 + 10, ranks 5 .. 16") << 1;
    QTest::newRow("7 + 3, all ranks") << 2;
}

void TestFilterQuen::mergeNetworksMerge()
{
    QFETCH(int, network);
    switch (network) {
    case 0:
        QVERIFY(mergesEveryZeroOneInput<MergeFives>(5, 5, 0, 9));
        break;
    case 1:
        // Only ranks 4..15 are checked, matching the range the network was built for.
        QVERIFY(mergesEveryZeroOneInput<MergeTens>(10, 10, 4, 15));
        // Pruning leaves fewer than the 35 comparators of the full merge.
        QVERIFY(MergeTens.size < 35);
        break;
    default:
        QVERIFY(mergesEveryZeroOneInput<MergeOdd>(7, 3, 0, 9));
    }
}

void TestFilterQuen::eightBitRules_data()
{
    QTest::addColumn<uint>("count");
    QTest::addColumn<uint>("rawMax");
    QTest::addColumn<uint>("rawMin");
    QTest::addColumn<int>("expected");
    QTest::newRow("at rawMin") << 8000u << 9000u << 8000u << 0;
    QTest::newRow("below rawMin") << 10u << 9000u << 8000u << 0;
    QTest::newRow("at rawMax") << 9000u << 9000u << 8000u << 255;
    QTest::newRow("above rawMax") << 9500u << 9000u << 8000u << 255;
    // (8500 − 8000) · 255 / 1000 = 127.5, which rounds to 128; 8001 gives 0.255, which rounds to
    // 0.
    QTest::newRow("half way: 127.5 rounds up") << 8500u << 9000u << 8000u << 128;
    QTest::newRow("remainder below half") << 8001u << 9000u << 8000u << 0;   // 0.255
    QTest::newRow("remainder at half") << 8002u << 9000u << 8000u << 1;      // 0.51
    // Window width 3: 2 · 255 / 3 = 170 and 1 · 255 / 3 = 85.
    QTest::newRow("odd width: 2/3 rounds up") << 102u << 103u << 100u << 170; // 170.0
    QTest::newRow("odd width: 1/3") << 101u << 103u << 100u << 85;
    // With rawMax equal to rawMin, a count above the window gives 255 and a count at it gives 0.
    QTest::newRow("empty window, above") << 8001u << 8000u << 8000u << 255;
    QTest::newRow("empty window, at") << 8000u << 8000u << 8000u << 0;
    // With rawMax below rawMin, counts still take 255 above rawMin and 0 below it.
    QTest::newRow("inverted window, above") << 8500u << 7000u << 8000u << 255;
    QTest::newRow("inverted window, below") << 7500u << 7000u << 8000u << 0;
}

// The oracle's rule and the fast filter's first stage, on single counts.
void TestFilterQuen::eightBitRules()
{
    QFETCH(uint, count);
    QFETCH(uint, rawMax);
    QFETCH(uint, rawMin);
    QFETCH(int, expected);
    QCOMPARE(int(plainEightBit(count, rawMax, rawMin)), expected);
    const quint16 raw[1] = {quint16(count)};
    quint8 g = 99;
    // The 99 prefill makes a skipped write fail the compare.
    filterQuenEightBit(raw, 1, 1, rawMax, rawMin, &g);
    QCOMPARE(int(g), expected);
}

// Every count 0 .. 65535 for windows narrow, wide, empty, inverted and
// reaching past 16 bits.
void TestFilterQuen::eightBitImageMatchesRules()
{
    std::vector<quint16> all(65536);
    for (int i = 0; i < 65536; ++i)
        all[std::size_t(i)] = quint16(i);
    std::vector<quint8> g(65536);
    // Windows are listed as rawMax, rawMin: the list includes equal and inverted pairs and a
    // rawMax of 70000, which no 16-bit count reaches.
    const Window windows[] = {{8100, 8000}, {9001, 8000}, {65535, 0}, {300, 1}, {5, 3},
                              {8000, 8000}, {100, 900}, {70000, 60000}, {65535, 65535}};
    for (const Window &w : windows) {
        // The counts are laid out as a 256 × 256 image. The output is read back transposed: count
        // i sits at row i / 256, column i % 256, and so at g[column · 256 + row].
        filterQuenEightBit(all.data(), 256, 256, w.rawMax, w.rawMin, g.data());
        for (int i = 0; i < 65536; ++i) {
            const int row = i / 256, column = i % 256;
            if (g[std::size_t(column) * 256 + row] != plainEightBit(uint(i), w.rawMax, w.rawMin))
                QFAIL(qPrintable(QStringLiteral("count %1, window %2..%3").arg(i).arg(w.rawMin).arg(w.rawMax)));
        }
    }
}

void TestFilterQuen::fastMatchesPlain_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("kind");
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<uint>("rawMax");
    QTest::addColumn<uint>("rawMin");
    // kind: -1 warm object, -2 random counts, 0.. structured (see structuredFrame)
    QTest::newRow("warm object") << 320 << 240 << -1 << 1u << 8500u << 7800u;
    QTest::newRow("warm object, narrow window") << 320 << 240 << -1 << 2u << 7950u << 7900u;
    QTest::newRow("random counts") << 320 << 240 << -2 << 3u << 9000u << 8000u;
    QTest::newRow("random counts, wide window") << 320 << 240 << -2 << 4u << 65535u << 0u;
    QTest::newRow("three levels") << 320 << 240 << 0 << 5u << 8400u << 8000u;
    QTest::newRow("two levels") << 320 << 240 << 1 << 6u << 9000u << 8000u;
    QTest::newRow("checks") << 320 << 240 << 2 << 7u << 8900u << 8100u;
    QTest::newRow("ramp") << 320 << 240 << 3 << 8u << 9200u << 8000u;
    QTest::newRow("stripes") << 320 << 240 << 4 << 9u << 8800u << 8200u;
    QTest::newRow("cold disc") << 320 << 240 << 5 << 10u << 8750u << 8300u;
    QTest::newRow("empty window") << 320 << 240 << -2 << 11u << 8500u << 8500u;
    QTest::newRow("inverted window") << 320 << 240 << -2 << 12u << 8200u << 8700u;
    QTest::newRow("window past 16 bits") << 320 << 240 << -2 << 13u << 70000u << 8500u;
    QTest::newRow("256 x 192") << 256 << 192 << -1 << 14u << 8500u << 7800u;
    QTest::newRow("384 x 288") << 384 << 288 << 2 << 15u << 8900u << 8100u;
    QTest::newRow("one block of rows (30 x 24)") << 30 << 24 << -2 << 16u << 9000u << 8000u;
    QTest::newRow("too low for blocks (40 x 20)") << 40 << 20 << -2 << 17u << 9000u << 8000u;
}

void TestFilterQuen::fastMatchesPlain()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, kind);
    QFETCH(quint32, seed);
    QFETCH(uint, rawMax);
    QFETCH(uint, rawMin);
    const SyntheticFrame f = kind == -1 ? warmObjectFrame(width, height, seed)
            : kind == -2 ? randomFrame(width, height, seed, 7900, 9100)
                         : structuredFrame(kind, width, height, seed);
    const std::size_t n = f.raw.size();
    std::vector<float> plain(n, Untouched), fast(n, Untouched);
    plainFilter(f.raw.data(), width, height, rawMax, rawMin, plain.data());
    // Only 320 × 240 goes through the fixed-size entry point, which takes a non-const pointer;
    // every other size uses filterQuenSized.
    if (width == 320 && height == 240)
        filterQuen(const_cast<quint16 *>(f.raw.data()), rawMax, rawMin, fast.data());
    else
        filterQuenSized(f.raw.data(), width, height, rawMax, rawMin, fast.data());
    // Counts pixels with positive detail so that all-zero output cannot pass. The ramp frame is
    // left out of that check below.
    int positive = 0;
    for (std::size_t i = 0; i < n; ++i) {
        // Compares bits rather than values, so a sign of zero or a NaN must match too.
        if (std::memcmp(&plain[i], &fast[i], sizeof(float)) != 0) {
            QFAIL(qPrintable(QStringLiteral("row %1 column %2: plain %3, fast %4")
                                     .arg(i % height).arg(i / height).arg(plain[i]).arg(fast[i])));
        }
        positive += plain[i] > 0.0f;
    }
    // Not a vacuous comparison: these frames have detail somewhere.
    if (kind != 3)
        QVERIFY(positive > 0);
}

void TestFilterQuen::uniformImageGivesNoDetail_data()
{
    QTest::addColumn<quint16>("count");
    // Over the window 8000..9000, 7000 scales to 0, 9000 to 255 and 8500 to 128.
    QTest::newRow("all 0") << quint16(7000);
    QTest::newRow("all 255") << quint16(9000);
    QTest::newRow("all 128") << quint16(8500);
}

// The kernel sums to zero away from the border and stays below 4 next to
// the 1.0 medians outside; the border is never written.
void TestFilterQuen::uniformImageGivesNoDetail()
{
    QFETCH(quint16, count);
    const SyntheticFrame f = flatFrame(320, 240, count);
    std::vector<float> detail(f.raw.size(), Untouched);
    filterQuen(const_cast<quint16 *>(f.raw.data()), 9000, 8000, detail.data());
    for (int column = 0; column < 320; ++column) {
        for (int row = 0; row < 240; ++row) {
            // Interior means rows 5..233 and columns 5..313, so the margin is 5 at the start and 6
            // at the end.
            const bool interior = row >= 5 && row <= 233 && column >= 5 && column <= 313;
            QCOMPARE(detail[std::size_t(column) * 240 + row], interior ? 0.0f : Untouched);
        }
    }
}

void TestFilterQuen::darkHalfPlane_data()
{
    QTest::addColumn<quint16>("dark");
    QTest::addColumn<float>("firstDark");
    QTest::addColumn<float>("secondDark");
    // 8-bit levels 255 and 0: medians 255 | 127.5 | 0, so C = 255 a' + 127.5 b'
    // = 289.8 (capped at 255) one column into the dark and 127.5 a' = 43.0
    // (1.5 C = 64.5 -> 64) two columns in, with a' = 2a + 2b + c and
    // b' = 2b + 2d + e, the kernel's outer and inner column sums.
    QTest::newRow("black") << quint16(8000) << 255.0f << 64.0f;
    // Levels 255 and 100: C = 155 a' + 77.5 b' = 176.2 and 77.5 a' = 26.1 (39.2 -> 39).
    QTest::newRow("grey 100") << quint16(8785) << 255.0f << 39.0f;
}

// Bright for columns below 160, dark from 160 on, every row alike.
void TestFilterQuen::darkHalfPlane()
{
    QFETCH(quint16, dark);
    QFETCH(float, firstDark);
    QFETCH(float, secondDark);
    // 10000 is rawMax, so the bright half scales to 255.
    SyntheticFrame f = flatFrame(320, 240, 10000);
    for (int r = 0; r < 240; ++r)
        for (int c = 160; c < 320; ++c)
            f.raw[std::size_t(r) * 320 + c] = dark;
    // Over the window 8000 .. 10000, 8785 scales to round(100.09) = 100.
    std::vector<float> detail(f.raw.size(), Untouched);
    filterQuen(f.raw.data(), 10000, 8000, detail.data());
    for (int row = 6; row <= 233; ++row) {
        for (int column = 5; column <= 313; ++column) {
            // Only the first two columns past the first dark column, 160, carry detail; every
            // other interior entry is expected to be exactly 0.
            const float expected = column == 161 ? firstDark : column == 162 ? secondDark : 0.0f;
            QCOMPARE(detail[std::size_t(column) * 240 + row], expected);
        }
    }
}

QTEST_GUILESS_MAIN(TestFilterQuen)
#include "tst_filterquen.moc"
