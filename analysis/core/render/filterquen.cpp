#include "filterquen.h"

#include "modelprofile.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

// The medians are found sixteen rows at a time with byte vectors (a 5 x 6
// window holds only 8-bit values), by ranks of merged sorted runs instead of
// a selection per pixel; the kernel then runs on doubles in exactly the order
// of the plain filter, so the layer is bit for bit the same.

namespace {

// The 5 x 5 kernel: a b c b a / b d e d b / c e f e c / b d e d b / a b c b a.
constexpr double Ka = 0.06550353376542978;
constexpr double Kb = 0.06659919769606894;
constexpr double Kc = 0.07300247386252601;
constexpr double Kd = 0.3158266646416672;
constexpr double Ke = 0.8336399056187824;
constexpr double Kf = -5.684683893122173;

typedef quint8 Bytes __attribute__((vector_size(16)));
constexpr int Lanes = 16;

inline Bytes vmin(Bytes a, Bytes b) { return a < b ? a : b; }
inline Bytes vmax(Bytes a, Bytes b) { return a < b ? b : a; }
inline void sortPair(Bytes &a, Bytes &b)
{
    const Bytes low = vmin(a, b);
    b = vmax(a, b);
    a = low;
}
inline Bytes load(const quint8 *p)
{
    Bytes v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
inline void store(quint8 *p, Bytes v) { std::memcpy(p, &v, sizeof v); }

// The k-th smallest (1-based) of the union of two ascending runs a[0 .. na)
// and b[0 .. nb): the least over the ways to take i values from a and k - i
// from b of the larger of the two last values taken.
inline Bytes rankOfUnion(int k, const Bytes *a, int na, const Bytes *b, int nb)
{
    const int from = std::max(0, k - nb);
    const int to = std::min(na, k);
    Bytes best = from == 0 ? b[k - 1] : vmax(a[from - 1], b[k - from - 1]);
    for (int i = from + 1; i <= to; ++i)
        best = vmin(best, i == k ? a[k - 1] : vmax(a[i - 1], b[k - i - 1]));
    return best;
}

// Scaled count: (x - rawMin) x 255 / width rounded to nearest, by table for
// the counts strictly inside the window, built without a division per count.
class EightBitScale
{
public:
    EightBitScale(uint rawMax, uint rawMin)
        : m_rawMin(rawMin)
        , m_rawMax(rawMax)
    {
        if (rawMax <= rawMin || rawMin >= 65535u)
            return;
        const uint width = rawMax - rawMin;
        const uint end = std::min(rawMax, 65536u); // counts below end get a table entry
        m_table.resize(end - rawMin - 1);
        const uint half = width - width / 2;
        uint quotient = 0;
        uint remainder = 0;
        for (std::size_t i = 0; i < m_table.size(); ++i) {
            remainder += 255;
            if (remainder >= width) {
                quotient += remainder / width;
                remainder %= width;
            }
            const uint rounded = quotient + (remainder >= half ? 1 : 0);
            m_table[i] = quint8(std::min(rounded, 255u));
        }
    }

    quint8 operator()(uint x) const
    {
        if (x <= m_rawMin)
            return 0;
        if (x >= m_rawMax)
            return 255;
        return m_table[x - m_rawMin - 1];
    }

private:
    uint m_rawMin;
    uint m_rawMax;
    std::vector<quint8> m_table;
};

} // namespace

// The column tiles keep reads and writes local.
void filterQuenEightBit(const quint16 *raw, int width, int height, uint rawMax, uint rawMin,
                        quint8 *g)
{
    const EightBitScale scale(rawMax, rawMin);
    constexpr int Tile = 16;
    for (int c0 = 0; c0 < width; c0 += Tile) {
        const int c1 = std::min(width, c0 + Tile);
        for (int r = 0; r < height; ++r) {
            const quint16 *row = raw + std::size_t(r) * width;
            for (int c = c0; c < c1; ++c)
                g[std::size_t(c) * height + r] = scale(row[c]);
        }
    }
}

namespace {

// Medians of sixteen rows r0 .. r0 + 15 for every column 4 .. width - 5.
// Each column's five-row strip is sorted once; two neighbouring strips make
// a sorted run of ten, shared by three windows; the runs two apart give the
// ranks 5 .. 16 of their twenty values, shared by two windows; and a window
// (columns c - 3 .. c + 2) is the run of its first two columns with the
// twenty of the other four, whose 15th and 16th values follow by rank.
void medianBlock(const quint8 *g, int width, int height, int r0, quint8 *m15, quint8 *m16)
{
    constexpr int Ring = 8;
    Bytes strip[Ring][5];
    Bytes pair[Ring][10];
    Bytes twenty[Ring][12]; // ranks 5 .. 16
    for (int x = 1; x <= width - 3; ++x) {
        Bytes *s = strip[x % Ring];
        const quint8 *column = g + std::size_t(x) * height + r0 - 2;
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
        Bytes *p = pair[(x - 1) % Ring];
        for (int k = 1; k <= 10; ++k)
            p[k - 1] = rankOfUnion(k, strip[(x - 1) % Ring], 5, s, 5);
        if (x < 6)
            continue;
        // Ranks 5 .. 16 of the runs x - 3 and x - 1; rankOfUnion needs the
        // lower ranks of b only as far as k reaches, so it sees the full runs.
        Bytes *t = twenty[(x - 3) % Ring];
        for (int k = 5; k <= 16; ++k)
            t[k - 5] = rankOfUnion(k, pair[(x - 3) % Ring], 10, p, 10);
        // Window c = x - 2: run c - 3 and the twenty of c - 1.
        const Bytes *run = pair[(x - 5) % Ring];
        Bytes low = t[15 - 5];
        Bytes high = t[16 - 5];
        for (int i = 1; i <= 10; ++i) {
            low = vmin(low, vmax(run[i - 1], t[15 - i - 5]));
            high = vmin(high, vmax(run[i - 1], t[16 - i - 5]));
        }
        const std::size_t at = std::size_t(x - 2) * height + r0;
        store(m15 + at, low);
        store(m16 + at, high);
    }
}

// A pixel at a time, for frames too low for sixteen-row blocks.
void medianPlain(const quint8 *g, int width, int height, quint8 *m15, quint8 *m16)
{
    for (int c = 4; c <= width - 5; ++c) {
        for (int r = 4; r <= height - 5; ++r) {
            quint8 window[30];
            int n = 0;
            for (int x = c - 3; x <= c + 2; ++x)
                for (int y = r - 2; y <= r + 2; ++y)
                    window[n++] = g[std::size_t(x) * height + y];
            std::nth_element(window, window + 15, window + 30);
            m16[std::size_t(c) * height + r] = window[15];
            m15[std::size_t(c) * height + r] = *std::max_element(window, window + 15);
        }
    }
}

// Column sums of the kernel's three column kinds over one median column:
// ((((k0 m0 + k1 m1) + k2 m2) + k1 m3) + k0 m4), rows 5 .. height - 7.
struct ColumnSums
{
    std::vector<double> outer;  // a b c b a
    std::vector<double> inner;  // b d e d b
    std::vector<double> centre; // c e f e c
};

void columnSums(const quint8 *m15, const quint8 *m16, int height, ColumnSums &s,
                std::vector<double> *products)
{
    // M = m15 + (m16 - m15) / 2, exact in doubles; products[k][y] = K_k x M(y).
    const double coefficient[6] = {Ka, Kb, Kc, Kd, Ke, Kf};
    for (int y = 0; y < height; ++y) {
        const double m = (double(m15[y]) + double(m16[y])) * 0.5;
        for (int k = 0; k < 6; ++k)
            products[k][y] = coefficient[k] * m;
    }
    const double *a = products[0].data(), *b = products[1].data(), *c = products[2].data();
    const double *d = products[3].data(), *e = products[4].data(), *f = products[5].data();
    for (int r = 5; r <= height - 7; ++r) {
        s.outer[r] = (((a[r - 2] + b[r - 1]) + c[r]) + b[r + 1]) + a[r + 2];
        s.inner[r] = (((b[r - 2] + d[r - 1]) + e[r]) + d[r + 1]) + b[r + 2];
        s.centre[r] = (((c[r - 2] + e[r - 1]) + f[r]) + e[r + 1]) + c[r + 2];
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
    if (width < 12 || height < 12)
        return;
    const std::size_t n = std::size_t(width) * height;
    std::unique_ptr<quint8[]> g(new quint8[n]);
    filterQuenEightBit(raw, width, height, rawMax, rawMin, g.get());

    // Outside its interior the median image is 1.0: m15 = m16 = 1.
    std::unique_ptr<quint8[]> m15(new quint8[n]);
    std::unique_ptr<quint8[]> m16(new quint8[n]);
    std::memset(m15.get(), 1, n);
    std::memset(m16.get(), 1, n);
    const int lastRow = height - 5;
    if (lastRow - 4 + 1 >= Lanes) {
        for (int r0 = 4;; r0 += Lanes) {
            // The last block overlaps the one before rather than running past the interior.
            const int start = std::min(r0, lastRow - Lanes + 1);
            medianBlock(g.get(), width, height, start, m15.get(), m16.get());
            if (start + Lanes > lastRow)
                break;
        }
    } else {
        medianPlain(g.get(), width, height, m15.get(), m16.get());
    }

    // C(r, c) = (((outer(c-2) + inner(c-1)) + centre(c)) + inner(c+1)) + outer(c+2),
    // the order of the block's five column sums. Five columns of sums are kept.
    std::vector<double> products[6];
    for (auto &p : products)
        p.resize(std::size_t(height));
    ColumnSums ring[5];
    for (auto &s : ring) {
        s.outer.resize(std::size_t(height));
        s.inner.resize(std::size_t(height));
        s.centre.resize(std::size_t(height));
    }
    for (int x = 3; x <= width - 5; ++x) {
        columnSums(m15.get() + std::size_t(x) * height, m16.get() + std::size_t(x) * height,
                   height, ring[x % 5], products);
        const int c = x - 2;
        if (c < 5)
            continue;
        const double *o0 = ring[(c - 2) % 5].outer.data();
        const double *i1 = ring[(c - 1) % 5].inner.data();
        const double *c2 = ring[c % 5].centre.data();
        const double *i3 = ring[(c + 1) % 5].inner.data();
        const double *o4 = ring[(c + 2) % 5].outer.data();
        float *out = detail + std::size_t(c) * height;
        for (int r = 5; r <= height - 7; ++r) {
            const double sum = (((o0[r] + i1[r]) + c2[r]) + i3[r]) + o4[r];
            // Round half away from zero of 1.5 C; C < 1450 keeps it in int range.
            double d = double(int(1.5 * sum + 0.5));
            d = sum < 4.0 ? 0.0 : d;
            out[r] = float(d < 256.0 ? d : 255.0);
        }
    }
}
