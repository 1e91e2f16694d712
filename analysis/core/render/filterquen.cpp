#include "filterquen.h"

#include "imageagc.h"
#include "mergenetwork.h"
#include "modelprofile.h"

#include <algorithm>
#include <cstring>
#include <vector>

// The medians are found sixteen rows at a time with byte vectors (a 5 x 6
// window holds only 8-bit values) by merging sorted runs with comparator
// networks instead of a selection per pixel. The kernel is screened in single
// precision and computed in doubles, in exactly the order of the plain
// filter, wherever it may reach the threshold, so the layer is bit for bit
// the same.

namespace {

// The 5 x 5 kernel: a b c b a / b d e d b / c e f e c / b d e d b / a b c b a.
constexpr double Ka = 0.06550353376542978;
constexpr double Kb = 0.06659919769606894;
constexpr double Kc = 0.07300247386252601;
constexpr double Kd = 0.3158266646416672;
constexpr double Ke = 0.8336399056187824;
constexpr double Kf = -5.684683893122173;
constexpr double Kernel[5][5] = {{Ka, Kb, Kc, Kb, Ka},
                                 {Kb, Kd, Ke, Kd, Kb},
                                 {Kc, Ke, Kf, Ke, Kc},
                                 {Kb, Kd, Ke, Kd, Kb},
                                 {Ka, Kb, Kc, Kb, Ka}};
// Detail starts at C = 4. The single-precision screen differs from the
// double sum by less than 0.002 (sums of at most 25 terms of at most
// 5.7 x 255.5), so below this it cannot reach 4.
constexpr float ScreenThreshold = 3.9f;

typedef quint8 Bytes __attribute__((vector_size(16)));
typedef quint16 Shorts __attribute__((vector_size(16)));
typedef qint32 Ints __attribute__((vector_size(16)));
typedef float Floats __attribute__((vector_size(16)));
constexpr int Lanes = 16;
constexpr int FloatLanes = int(sizeof(Floats) / sizeof(float));

const auto bytesMin = [](Bytes a, Bytes b) { return a < b ? a : b; };
const auto bytesMax = [](Bytes a, Bytes b) { return a < b ? b : a; };

inline void sortPair(Bytes &a, Bytes &b)
{
    const Bytes low = bytesMin(a, b);
    b = bytesMax(a, b);
    a = low;
}
inline Bytes load(const quint8 *p)
{
    Bytes v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
inline Floats loadFloats(const float *p)
{
    Floats v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
inline void storeFloats(float *p, Floats v) { std::memcpy(p, &v, sizeof v); }

// m15 + (m16 - m15) / 2 for sixteen lanes, stored as floats (exact: halves).
inline void storeMedians(float *p, Bytes m15, Bytes m16)
{
    const Shorts sum[2] = {
        __builtin_convertvector(__builtin_shufflevector(m15, m15, 0, 1, 2, 3, 4, 5, 6, 7), Shorts)
                + __builtin_convertvector(__builtin_shufflevector(m16, m16, 0, 1, 2, 3, 4, 5, 6, 7), Shorts),
        __builtin_convertvector(__builtin_shufflevector(m15, m15, 8, 9, 10, 11, 12, 13, 14, 15), Shorts)
                + __builtin_convertvector(__builtin_shufflevector(m16, m16, 8, 9, 10, 11, 12, 13, 14, 15), Shorts),
    };
    for (int h = 0; h < 2; ++h) {
        const Ints low = __builtin_convertvector(__builtin_shufflevector(sum[h], sum[h], 0, 1, 2, 3), Ints);
        const Ints high = __builtin_convertvector(__builtin_shufflevector(sum[h], sum[h], 4, 5, 6, 7), Ints);
        storeFloats(p + 8 * h, __builtin_convertvector(low, Floats) * 0.5f);
        storeFloats(p + 8 * h + 4, __builtin_convertvector(high, Floats) * 0.5f);
    }
}

// Two sorted strips of five into a run of ten; two runs of ten into the
// ranks 5 .. 16 of their twenty values, all that a window's 15th and 16th
// can come from.
constexpr MergeNetwork::Network MergeFives = MergeNetwork::mergeOf(5, 5, 0, 9);
constexpr MergeNetwork::Network MergeTens = MergeNetwork::mergeOf(10, 10, 4, 15);

// Scaled counts by table for the counts lowest .. highest of the frame:
// (x - rawMin) x 255 / width rounded to nearest, 0 at or below rawMin, 255 at
// or above rawMax; built without a division per count.
std::vector<quint8> eightBitTable(uint lowest, uint highest, uint rawMax, uint rawMin)
{
    std::vector<quint8> table(highest - lowest + 1);
    const uint width = rawMax > rawMin ? rawMax - rawMin : 0;
    const uint half = width - width / 2;
    uint quotient = 0;
    uint remainder = 0;
    for (uint x = lowest; x <= highest; ++x) {
        quint8 &g = table[x - lowest];
        if (x <= rawMin) {
            g = 0;
        } else if (x >= rawMax) {
            g = 255;
        } else {
            // Inside the window: step the quotient of (x - rawMin) x 255 / width.
            if (x == std::max(lowest, rawMin + 1)) {
                const uint n = (x - rawMin) * 255;
                quotient = n / width;
                remainder = n % width;
            } else {
                remainder += 255;
                if (remainder >= width) {
                    quotient += remainder / width;
                    remainder %= width;
                }
            }
            g = quint8(std::min(quotient + (remainder >= half ? 1u : 0u), 255u));
        }
    }
    return table;
}

} // namespace

// The column tiles keep reads and writes local.
void filterQuenEightBit(const quint16 *raw, int width, int height, uint rawMax, uint rawMin,
                        quint8 *g)
{
    const std::size_t n = std::size_t(width) * height;
    if (n == 0)
        return;
    const auto range = countRange(raw, int(n));
    const std::vector<quint8> table = eightBitTable(range.first, range.second, rawMax, rawMin);
    const quint8 *scale = table.data();
    const int lowest = range.first;
    constexpr int Tile = 16;
    int c0 = 0;
    for (; c0 + Tile <= width; c0 += Tile) {
        for (int r = 0; r < height; ++r) {
            const quint16 *row = raw + std::size_t(r) * width + c0;
            quint8 *column = g + std::size_t(c0) * height + r;
#pragma GCC unroll 16
            for (int c = 0; c < Tile; ++c)
                column[std::size_t(c) * height] = scale[row[c] - lowest];
        }
    }
    for (int r = 0; r < height; ++r)
        for (int c = c0; c < width; ++c)
            g[std::size_t(c) * height + r] = scale[raw[std::size_t(r) * width + c] - lowest];
}

namespace {

// Medians of sixteen rows r0 .. r0 + 15 for every column 4 .. width - 5.
// Each column's five-row strip is sorted once, and two neighbouring strips
// make a sorted run of ten, shared by three windows. A window (columns c - 3
// .. c + 2) is the union of three runs: two of them are merged (the ranks 5 ..
// 16 of their twenty values are all that can matter), and the merge serves
// two windows, c and c + 2 for c = 0 or 1 modulo 4. The 15th and 16th value
// of a window then follow by rank: the k-th smallest of two ascending runs is
// the least, over the ways to take i values from one and k - i from the
// other, of the larger of the two last values taken.
void medianBlock(const quint8 *g, int width, int height, int r0, float *median)
{
    constexpr int Ring = 8;
    Bytes strip[Ring][5];
    Bytes run[Ring][10];
    Bytes twenty[Ring][17]; // ranks 5 .. 16 at their 1-based index
    for (int x = 1; x <= width - 3; ++x) {
        Bytes *s = strip[x % Ring];
        const quint8 *column = g + std::size_t(x) * height + r0 - 2;
#pragma GCC unroll 5
        for (int t = 0; t < 5; ++t)
            s[t] = load(column + t);
        sortPair(s[0], s[1]);
        sortPair(s[3], s[4]);
        sortPair(s[2], s[4]);
        sortPair(s[2], s[3]);
        sortPair(s[0], s[3]);
        sortPair(s[0], s[2]);
        sortPair(s[1], s[4]);
        sortPair(s[1], s[3]);
        sortPair(s[1], s[2]);
        if (x < 2)
            continue;
        Bytes w[10];
#pragma GCC unroll 5
        for (int t = 0; t < 5; ++t) {
            w[t] = strip[(x - 1) % Ring][t];
            w[5 + t] = s[t];
        }
        MergeNetwork::apply<MergeFives>(w, bytesMin, bytesMax);
        Bytes *pair = run[(x - 1) % Ring];
#pragma GCC unroll 10
        for (int k = 0; k < 10; ++k)
            pair[k] = w[MergeFives.ranked.wire[k]];
        // Window c = x - 2 has all its runs: c - 3, c - 1 and c + 1 = x - 1.
        const int c = x - 2;
        if (c < 4)
            continue;
        const bool mergesAhead = c % 4 < 2;
        if (mergesAhead) {
            // Runs c - 1 and c + 1, for this window and for c + 2.
            Bytes u[20];
#pragma GCC unroll 10
            for (int k = 0; k < 10; ++k) {
                u[k] = run[(c - 1) % Ring][k];
                u[10 + k] = pair[k];
            }
            MergeNetwork::apply<MergeTens>(u, bytesMin, bytesMax);
#pragma GCC unroll 12
            for (int k = 5; k <= 16; ++k)
                twenty[(c - 1) % Ring][k] = u[MergeTens.ranked.wire[k - 1]];
        }
        const Bytes *merged = twenty[(mergesAhead ? c - 1 : c - 3) % Ring];
        const Bytes *other = run[(mergesAhead ? c - 3 : c + 1) % Ring];
        Bytes low = merged[15];
        Bytes high = merged[16];
#pragma GCC unroll 10
        for (int i = 1; i <= 10; ++i) {
            low = bytesMin(low, bytesMax(other[i - 1], merged[15 - i]));
            high = bytesMin(high, bytesMax(other[i - 1], merged[16 - i]));
        }
        storeMedians(median + std::size_t(c) * height + r0, low, high);
    }
}

// A pixel at a time, for frames too low for sixteen-row blocks.
void medianPlain(const quint8 *g, int width, int height, float *median)
{
    for (int c = 4; c <= width - 5; ++c) {
        for (int r = 4; r <= height - 5; ++r) {
            quint8 window[30];
            int n = 0;
            for (int x = c - 3; x <= c + 2; ++x)
                for (int y = r - 2; y <= r + 2; ++y)
                    window[n++] = g[std::size_t(x) * height + y];
            std::nth_element(window, window + 15, window + 30);
            const int m15 = *std::max_element(window, window + 15);
            median[std::size_t(c) * height + r] = float(m15 + window[15]) * 0.5f;
        }
    }
}

// C exactly as the plain filter sums it: each block column top to bottom,
// then the five column sums left to right.
inline double kernelSum(const float *median, int height, int row, int column)
{
    double columnSums[5];
#pragma GCC unroll 5
    for (int j = 0; j < 5; ++j) {
        const float *m = median + std::size_t(column - 2 + j) * height + row - 2;
        double s = Kernel[0][j] * double(m[0]);
#pragma GCC unroll 4
        for (int i = 1; i < 5; ++i)
            s += Kernel[i][j] * double(m[i]);
        columnSums[j] = s;
    }
    return (((columnSums[0] + columnSums[1]) + columnSums[2]) + columnSums[3]) + columnSums[4];
}

// round(1.5 C) where C >= 4, else 0, at most 255. For C >= 4, 1.5 C >= 6 and
// rounding half away from zero is the whole part of 1.5 C + 0.5.
inline float detailOf(double c)
{
    if (c < 4.0)
        return 0.0f;
    const double d = double(qint64(1.5 * c + 0.5));
    return float(d < 256.0 ? d : 255.0);
}

// The kernel's three column kinds summed over rows r - 2 .. r + 2 of one
// median column, in single precision, for the screen.
struct ScreenSums
{
    std::vector<float> outer;  // a b c b a
    std::vector<float> inner;  // b d e d b
    std::vector<float> centre; // c e f e c

    void resize(int height)
    {
        outer.resize(std::size_t(height));
        inner.resize(std::size_t(height));
        centre.resize(std::size_t(height));
    }

    void compute(const float *v, int height)
    {
        const Floats a = Floats{} + float(Ka), b = Floats{} + float(Kb), c = Floats{} + float(Kc);
        const Floats d = Floats{} + float(Kd), e = Floats{} + float(Ke), f = Floats{} + float(Kf);
        const int last = height - 7;
        auto group = [&](int r) {
            const Floats far = loadFloats(v + r - 2) + loadFloats(v + r + 2);
            const Floats near = loadFloats(v + r - 1) + loadFloats(v + r + 1);
            const Floats mid = loadFloats(v + r);
            storeFloats(&outer[std::size_t(r)], a * far + b * near + c * mid);
            storeFloats(&inner[std::size_t(r)], b * far + d * near + e * mid);
            storeFloats(&centre[std::size_t(r)], c * far + e * near + f * mid);
        };
        int r = 5;
        for (; r + FloatLanes - 1 <= last; r += FloatLanes)
            group(r);
        for (; r <= last; ++r) {
            const float far = v[r - 2] + v[r + 2], near = v[r - 1] + v[r + 1], mid = v[r];
            outer[std::size_t(r)] = float(Ka) * far + float(Kb) * near + float(Kc) * mid;
            inner[std::size_t(r)] = float(Kb) * far + float(Kd) * near + float(Ke) * mid;
            centre[std::size_t(r)] = float(Kc) * far + float(Ke) * near + float(Kf) * mid;
        }
    }
};

// Work memory of the calling thread, kept between frames: taking frame-sized
// blocks from the heap per call costs more than the filter itself.
struct FilterWork
{
    std::vector<quint8> eightBit;
    std::vector<float> median;
    ScreenSums ring[5];
};

FilterWork &workOfThisThread(int width, int height)
{
    thread_local FilterWork work;
    const std::size_t n = std::size_t(width) * height;
    work.eightBit.resize(n);
    work.median.resize(n);
    for (ScreenSums &s : work.ring)
        s.resize(height);
    return work;
}

// Where the layer goes: column-ordered floats with every interior value
// written, or row-ordered bytes of which only the nonzero values are.
struct ColumnFloats
{
    float *detail;
    int height;

    void zeros(int column, int row)
    {
        storeFloats(detail + std::size_t(column) * height + row, Floats{});
    }
    void put(int column, int row, float d) { detail[std::size_t(column) * height + row] = d; }
};

struct RowBytes
{
    quint8 *detail;
    int width;

    void zeros(int, int) {}
    void put(int column, int row, float d)
    {
        if (d != 0.0f)
            detail[std::size_t(row) * width + column] = quint8(d);
    }
};

template <typename Sink>
void detailLayer(const quint16 *raw, int width, int height, uint rawMax, uint rawMin, Sink sink)
{
    if (width < 12 || height < 12)
        return;
    FilterWork &work = workOfThisThread(width, height);
    quint8 *g = work.eightBit.data();
    float *median = work.median.data();
    filterQuenEightBit(raw, width, height, rawMax, rawMin, g);

    // Outside its interior the median image is 1.0.
    for (int c = 0; c < width; ++c) {
        float *column = median + std::size_t(c) * height;
        if (c < 4 || c > width - 5) {
            std::fill(column, column + height, 1.0f);
        } else {
            std::fill(column, column + 4, 1.0f);
            std::fill(column + height - 4, column + height, 1.0f);
        }
    }
    const int lastRow = height - 5;
    if (lastRow - 4 + 1 >= Lanes) {
        for (int r0 = 4;; r0 += Lanes) {
            // The last block overlaps the one before rather than running past the interior.
            const int start = std::min(r0, lastRow - Lanes + 1);
            medianBlock(g, width, height, start, median);
            if (start + Lanes > lastRow)
                break;
        }
    } else {
        medianPlain(g, width, height, median);
    }

    // The screen keeps five columns of sums; a column of detail needs the
    // sums of the two columns on either side.
    ScreenSums *ring = work.ring;
    const int lastInterior = height - 7;
    const Floats threshold = Floats{} + ScreenThreshold;
    for (int x = 3; x <= width - 5; ++x) {
        ring[x % 5].compute(median + std::size_t(x) * height, height);
        const int c = x - 2;
        if (c < 5)
            continue;
        const float *outer0 = ring[(c - 2) % 5].outer.data();
        const float *inner1 = ring[(c - 1) % 5].inner.data();
        const float *centre2 = ring[c % 5].centre.data();
        const float *inner3 = ring[(c + 1) % 5].inner.data();
        const float *outer4 = ring[(c + 2) % 5].outer.data();
        auto screenGroup = [&](int r) {
            const Floats screen = (loadFloats(outer0 + r) + loadFloats(outer4 + r))
                    + (loadFloats(inner1 + r) + loadFloats(inner3 + r)) + loadFloats(centre2 + r);
            const Ints reaches = screen >= threshold;
            quint64 any[2];
            std::memcpy(any, &reaches, sizeof any);
            if ((any[0] | any[1]) == 0) {
                sink.zeros(c, r);
                return;
            }
            // Rarely more than one of the four: exactly, one by one.
            for (int lane = 0; lane < FloatLanes; ++lane) {
                const int row = r + lane;
                sink.put(c, row, reaches[lane] ? detailOf(kernelSum(median, height, row, c)) : 0.0f);
            }
        };
        int r = 5;
        for (; r + FloatLanes - 1 <= lastInterior; r += FloatLanes)
            screenGroup(r);
        for (; r <= lastInterior; ++r) {
            const float screen = (outer0[r] + outer4[r]) + (inner1[r] + inner3[r]) + centre2[r];
            sink.put(c, r, screen < ScreenThreshold ? 0.0f : detailOf(kernelSum(median, height, r, c)));
        }
    }
}

} // namespace

void filterQuen(quint16 *raw, uint rawMax, uint rawMin, float *detail)
{
    const ModelProfile &profile = modelProfile();
    filterQuenSized(raw, profile.sensorWidth, profile.sensorHeight, rawMax, rawMin, detail);
}

void filterQuenSized(const quint16 *raw, int width, int height, uint rawMax, uint rawMin,
                     float *detail)
{
    detailLayer(raw, width, height, rawMax, rawMin, ColumnFloats{detail, height});
}

void filterQuenRowBytes(const quint16 *raw, int width, int height, uint rawMax, uint rawMin,
                        quint8 *detail)
{
    detailLayer(raw, width, height, rawMax, rawMin, RowBytes{detail, width});
}
