/*
 * Computes a detail layer from raw counts the slow way. Each count is scaled to 8 bits with
 * saturating unsigned arithmetic, and a 30-value median is taken around each interior pixel. A 5 ×
 * 5 kernel is then applied to the zero-padded median image. From the transpose onward, images are
 * stored column by column (column · height + row), and only interior pixels of detail are written.
 */
#include "plainfilter.h"

#include "dynarray.h"
#include "rtnumeric.h"
#include "selection.h"

#include <vector>

namespace {

const double Kernel[5][5] = {
    {0.06550353376542978, 0.06659919769606894, 0.07300247386252601, 0.06659919769606894, 0.06550353376542978},
    {0.06659919769606894, 0.3158266646416672, 0.8336399056187824, 0.3158266646416672, 0.06659919769606894},
    {0.07300247386252601, 0.8336399056187824, -5.684683893122173, 0.8336399056187824, 0.07300247386252601},
    {0.06659919769606894, 0.3158266646416672, 0.8336399056187824, 0.3158266646416672, 0.06659919769606894},
    {0.06550353376542978, 0.06659919769606894, 0.07300247386252601, 0.06659919769606894, 0.06550353376542978},
};

uint saturatingSub(uint a, uint b) { return a > b ? a - b : 0; }
uint saturatingMul(uint a, uint b)
{
    const quint64 p = quint64(a) * b;
    return p > 0xFFFFFFFFull ? 0xFFFFFFFFu : uint(p);
}
// Rounding unsigned division; a zero divisor gives the largest value for a
// positive dividend and 0 otherwise.
uint roundingDiv(uint n, uint d)
{
    // The quotient rises when the remainder is at least half the divisor, rounded up: 7 / 2 gives
    // 4, 5 / 4 gives 1.
    if (d == 0)
        return n == 0 ? 0 : 0xFFFFFFFFu;
    uint q = n / d;
    const uint r = n - q * d;
    if (r > 0 && r >= (d >> 1) + (d & 1))
        ++q;
    return q;
}

} // namespace

quint8 plainEightBit(uint x, uint rawMax, uint rawMin)
{
    const uint width = saturatingSub(rawMax, rawMin);
    // With rawMin 1000, rawMax 2000 and x 1500, 127500 / 1000 is 127 remainder 500, rounded to
    // 128; counts below rawMin give 0, and those above rawMax clamp to 255.
    const uint v = roundingDiv(saturatingMul(saturatingSub(x, rawMin), 255), width);
    return quint8(v > 255 ? 255 : v);
}

void plainFilter(const quint16 *raw, int width, int height, uint rawMax, uint rawMin,
                 float *detail)
{
    const int h = height;
    std::vector<quint8> g(std::size_t(width) * h);
    for (int i = 0; i < width * h; ++i) {
        double quotient = double(i) / width;
        const int row = int(rtTruncTowardZero(&quotient));
        const int column = i - row * width;
        g[std::size_t(column) * h + row] = plainEightBit(raw[i], rawMax, rawMin);
    }

    std::vector<double> median(std::size_t(width) * h, 1.0);
    for (int column = 4; column <= width - 5; ++column) {
        for (int row = 4; row <= h - 5; ++row) {
            double v[30];
            int n = 0;
            // Six columns (column − 3 .. column + 2) by five rows give 30 values, whose median is
            // the mean of the 15th and 16th smallest.
            for (int x = column - 3; x <= column + 2; ++x)
                for (int y = row - 2; y <= row + 2; ++y)
                    v[n++] = g[std::size_t(x) * h + y];
            double m16 = 0.0;
            double m15 = 0.0;
            int first = 0;
            int last = 0;
            selectKthSmallest(v, 16, 30, &m16, &first, &last);
            // A first position at or below 15 is taken to mean the 15th smallest equals the 16th,
            // which spares the second selection.
            if (first <= 15)
                m15 = m16;
            else
                selectKthSmallest(v, 15, 30, &m15, &first, &last);
            median[std::size_t(column) * h + row] = m15 + (m16 - m15) / 2.0;
        }
    }

    const int ph = h + 4;
    std::vector<double> padded(std::size_t(width + 4) * ph, 0.0);
    for (int column = 0; column < width; ++column)
        for (int row = 0; row < h; ++row)
            padded[std::size_t(column + 2) * ph + row + 2] = median[std::size_t(column) * h + row];

    for (int column = 5; column <= width - 7; ++column) {
        for (int row = 5; row <= h - 7; ++row) {
            dynArray_T *block = nullptr;
            dynArray_init2(&block);
            const int oldCount = block->extents[0] * block->extents[1];
            block->extents[0] = 5;
            block->extents[1] = 5;
            dynArray_ensureCapacity(block, oldCount, int(sizeof(double)));
            auto *b = static_cast<double *>(block->data);
            // Column-ordered block: b[j * 5 + i] is M(row - 2 + i, column - 2 + j).
            for (int j = 0; j < 5; ++j)
                for (int i = 0; i < 5; ++i)
                    b[j * 5 + i] = padded[std::size_t(column - 2 + j + 2) * ph + row - 2 + i + 2];
            double columnSums[5];
            // Summing each column and then the column sums in a fixed order fixes the order of
            // floating-point additions, which a bit-for-bit match depends on.
            for (int j = 0; j < 5; ++j) {
                double s = Kernel[0][j] * b[j * 5];
                for (int i = 1; i < 5; ++i)
                    s += Kernel[i][j] * b[j * 5 + i];
                columnSums[j] = s;
            }
            double c = columnSums[0];
            for (int j = 1; j < 5; ++j)
                c += columnSums[j];
            // Sums below 4 give 0; others are scaled by 1.5, rounded half away from zero and
            // capped at 255, e.g. 10.3 gives 15.45, then 15.
            const double d = rtRoundHalfAway(c < 4.0 ? 0.0 : 1.5 * c);
            detail[std::size_t(column) * h + row] = float(d < 256.0 ? d : 255.0);
            dynArray_free(&block);
        }
    }
}
