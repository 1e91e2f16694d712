#include "imageagc.h"

#include "modelprofile.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr int MaxBins = 100;

// Bin edges and output levels of one frame. Edges past the last computed
// one stay 0, so with a constant frame the edge list is not ascending.
struct AgcBins
{
    int count = 1;                    // N
    double edges[MaxBins + 1] = {};   // e_0 .. e_100
    double levels[MaxBins + 1] = {};  // L_0 .. L_N
    bool ascending = true;            // e_0 <= e_1 <= ... <= e_N
};

AgcBins makeBins(float lowest, float highest, float binWidth)
{
    AgcBins b;
    const float bins = 100.0f / binWidth;
    // Kept within the edge table whatever the caller passes.
    b.count = !(bins >= 1.0f) ? 1 : bins > float(MaxBins) ? MaxBins : int(bins);
    const float step = (highest - lowest) / bins;
    for (int i = 0; i <= MaxBins; ++i) {
        b.edges[i] = double(float(i) * step + lowest);
        if (!(b.edges[i] < highest))
            break;
    }
    for (int j = 1; j <= b.count; ++j)
        b.ascending = b.ascending && b.edges[j - 1] <= b.edges[j];
    return b;
}

// histogram[1 .. N] holds the pixel counts per bin, the maximum included.
void makeLevels(AgcBins &b, const double *histogram, double pixels, float floor)
{
    const int n = b.count;
    double weight[MaxBins + 1];
    const double floorWeight = double(floor / 100.0f);
    for (int j = 1; j <= n; ++j) {
        weight[j] = histogram[j] / pixels;
        if (!(floorWeight < weight[j]))
            weight[j] = floorWeight;
    }
    double sum = 0.0;
    for (int j = 1; j <= n; ++j)
        sum += weight[j];
    for (int j = 1; j <= n; ++j)
        weight[j] = std::floor(weight[j] / sum * 255.0);
    b.levels[0] = 0.0;
    for (int j = 1; j <= n; ++j)
        b.levels[j] = b.levels[j - 1] + weight[j];
    if (b.levels[n] != 255.0)
        b.levels[n] = 255.0;
}

float mapInBin(const AgcBins &b, int j, double x)
{
    const float offset = float(x - b.edges[j - 1]);
    const float width = float(b.edges[j] - b.edges[j - 1]);
    const float levels = float(b.levels[j] - b.levels[j - 1]);
    return std::floor(offset / width * levels + float(b.levels[j - 1]));
}

// Every bin in turn; the last one that decides wins.
float mapLiteral(const AgcBins &b, float in)
{
    const double x = in;
    float out = in;
    for (int j = 1; j <= b.count; ++j) {
        if (b.edges[j - 1] <= x && x < b.edges[j])
            out = mapInBin(b, j, x);
        else if (x == b.edges[b.count])
            out = 255.0f;
    }
    return out;
}

// With ascending edges a value lies in at most one bin, and one that lies in
// a bin is below e_N; for values met in rising order the bin only moves up.
struct AscendingSweep
{
    const AgcBins &b;
    int j = 1;

    int binOf(double x)
    {
        while (j <= b.count && !(x < b.edges[j]))
            ++j;
        return j <= b.count && b.edges[j - 1] <= x ? j : 0;
    }
};

typedef qint16 Signed __attribute__((vector_size(16)));
constexpr int CountLanes = int(sizeof(Signed) / sizeof(qint16));

} // namespace

std::pair<quint16, quint16> countRange(const quint16 *counts, int n)
{
    // Signed 16-bit lanes (counts offset by 0x8000) have a lane-wise minimum
    // and maximum on every x86-64; unsigned ones need SSE4.1.
    Signed low = Signed{} + qint16(counts[0] ^ 0x8000);
    Signed high = low;
    int i = 0;
    for (; i + CountLanes <= n; i += CountLanes) {
        Signed v;
        std::memcpy(&v, counts + i, sizeof v);
        v ^= qint16(-0x8000);
        low = v < low ? v : low;
        high = v > high ? v : high;
    }
    quint16 lowest = quint16(low[0]) ^ 0x8000, highest = quint16(high[0]) ^ 0x8000;
    for (int k = 1; k < CountLanes; ++k) {
        lowest = std::min(lowest, quint16(quint16(low[k]) ^ 0x8000));
        highest = std::max(highest, quint16(quint16(high[k]) ^ 0x8000));
    }
    for (; i < n; ++i) {
        lowest = std::min(lowest, counts[i]);
        highest = std::max(highest, counts[i]);
    }
    return {lowest, highest};
}

void imageAGC(const float *in, float floor, float binWidth, float *out)
{
    imageAGCSized(in, modelProfile().framePixels(), floor, binWidth, out);
}

void imageAGCSized(const float *in, int n, float floor, float binWidth, float *out)
{
    if (n <= 0)
        return;
    int first = 0;
    while (first < n && std::isnan(in[first]))
        ++first;
    float highest = first < n ? in[first] : in[0];
    float lowest = highest;
    for (int i = first + 1; i < n; ++i) {
        if (in[i] > highest)
            highest = in[i];
        if (in[i] < lowest)
            lowest = in[i];
    }
    std::copy(in, in + n, out);

    AgcBins b = makeBins(lowest, highest, binWidth);
    double histogram[MaxBins + 1] = {};
    for (int i = 0; i < n; ++i) {
        const double x = in[i];
        for (int j = 1; j <= b.count; ++j) {
            if (b.edges[j - 1] <= x && x < b.edges[j])
                histogram[j] += 1.0;
        }
    }
    for (int i = 0; i < n; ++i) {
        if (in[i] == highest)
            histogram[b.count] += 1.0;
    }
    makeLevels(b, histogram, double(n), floor);
    for (int i = 0; i < n; ++i)
        out[i] = mapLiteral(b, in[i]);
}

AgcCountTable imageAGCCountTable(const quint16 *counts, int n, float floor, float binWidth)
{
    AgcCountTable table;
    if (n <= 0)
        return table;
    const auto range = countRange(counts, n);
    const int lowest = range.first;
    const int highest = range.second;
    // Four partial histograms: neighbouring pixels often share a count, and
    // one histogram would make each increment wait for the one before.
    const std::size_t size = std::size_t(highest - lowest + 1);
    std::vector<quint32> partial(4 * size, 0);
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        ++partial[counts[i] - lowest];
        ++partial[size + counts[i + 1] - lowest];
        ++partial[2 * size + counts[i + 2] - lowest];
        ++partial[3 * size + counts[i + 3] - lowest];
    }
    for (; i < n; ++i)
        ++partial[counts[i] - lowest];
    std::vector<quint32> pixels(size);
    for (std::size_t v = 0; v < size; ++v)
        pixels[v] = partial[v] + partial[size + v] + partial[2 * size + v] + partial[3 * size + v];

    AgcBins b = makeBins(float(lowest), float(highest), binWidth);
    double histogram[MaxBins + 1] = {};
    AscendingSweep sweep{b};
    for (int v = lowest; v <= highest; ++v) {
        const quint32 count = pixels[v - lowest];
        if (count == 0)
            continue;
        if (b.ascending) {
            if (const int j = sweep.binOf(v))
                histogram[j] += double(count);
        } else {
            for (int j = 1; j <= b.count; ++j) {
                if (b.edges[j - 1] <= v && v < b.edges[j])
                    histogram[j] += double(count);
            }
        }
    }
    histogram[b.count] += double(pixels[highest - lowest]);
    makeLevels(b, histogram, double(n), floor);

    table.lowest = quint16(lowest);
    table.value.resize(pixels.size());
    AscendingSweep mapSweep{b};
    for (int v = lowest; v <= highest; ++v) {
        float &out = table.value[v - lowest];
        if (!b.ascending) {
            out = mapLiteral(b, float(v));
        } else if (const int j = mapSweep.binOf(v)) {
            out = mapInBin(b, j, v);
        } else {
            out = double(v) == b.edges[b.count] ? 255.0f : float(v);
        }
    }
    return table;
}
