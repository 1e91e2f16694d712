#include "imageagcblended.h"

#include "imageagc.h"
#include "modelprofile.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int MaxEdges = 101;

// The second weight is the double 1 − 0.8, a hair below 0.2.
constexpr double BlendWeight = 0.8;

double blend(double in, double previous)
{
    return std::round(BlendWeight * in + (1.0 - BlendWeight) * previous);
}

// Edges and mapping levels of one frame. Edges past the last computed one
// stay 0, so a frame whose values are all equal has no ascending edges.
struct BlendedBins
{
    int count = 1;              // int(b)
    double edges[MaxEdges] = {}; // e_0 .. e_100
    double levels[MaxEdges] = {}; // T_0 .. T_count
};

BlendedBins makeBins(double lowest, double highest, double binWidth)
{
    BlendedBins b;
    const double bins = 100.0 / binWidth;
    // Kept within the edge table whatever the caller passes.
    b.count = !(bins >= 1.0) ? 1 : bins > double(MaxEdges - 1) ? MaxEdges - 1 : int(bins);
    for (int k = 0; k < MaxEdges; ++k) {
        b.edges[k] = (highest - lowest) / bins * double(k) + lowest;
        if (b.edges[k] >= highest)
            break;
    }
    return b;
}

bool inBin(const BlendedBins &b, int j, double x)
{
    return b.edges[j] <= x && x < b.edges[j + 1];
}

// histogram[j]: pixels of bin j, those equal to the highest value included in the last.
void makeLevels(BlendedBins &b, const double *histogram, double pixels, double plateau)
{
    double share[MaxEdges];
    double sum = 0.0;
    for (int j = 0; j < b.count; ++j) {
        share[j] = std::max(histogram[j] / pixels, plateau / 100.0);
        sum += share[j];
    }
    for (int j = 0; j < b.count; ++j)
        share[j] = std::floor(share[j] / sum * 255.0);
    b.levels[0] = 0.0;
    double running = 0.0;
    for (int j = 0; j < b.count; ++j) {
        running += share[j];
        b.levels[j + 1] = running;
    }
    if (b.levels[b.count] != 255.0)
        b.levels[b.count] = 255.0;
}

// Every bin in turn; the last one that decides wins. start is the value
// copied into out before the equalisation.
double equalise(const BlendedBins &b, double x, double start)
{
    double out = start;
    for (int j = 0; j < b.count; ++j) {
        if (inBin(b, j, x)) {
            out = std::floor((x - b.edges[j]) / (b.edges[j + 1] - b.edges[j])
                                 * (b.levels[j + 1] - b.levels[j])
                             + b.levels[j]);
        } else if (x == b.edges[b.count]) {
            out = 255.0;
        }
    }
    return out;
}

double finish(double state, double equalised)
{
    const double v = state - std::round(state) + equalised;
    // Not-a-number fails both tests and ends at 0.
    const double clamped = v > 0.0 ? (v < 255.0 ? v : 255.0) : 0.0;
    return std::round(clamped);
}

} // namespace

void imageAGC(double *state, const double *in, double plateau, double binWidth, double *out)
{
    imageAGCBlendedSized(state, in, modelProfile().framePixels(), plateau, binWidth, out);
}

void imageAGCBlendedSized(double *state, const double *in, int n, double plateau, double binWidth,
                          double *out)
{
    if (n <= 0)
        return;
    // The previous state, read before any of it is overwritten (in may be state).
    const std::vector<double> previous(state, state + n);
    for (int i = 0; i < n; ++i)
        state[i] = blend(in[i], previous[std::size_t(i)]);

    int first = 0;
    while (first < n && std::isnan(state[first]))
        ++first;
    double highest = first < n ? state[first] : state[0];
    double lowest = highest;
    for (int i = first + 1; i < n; ++i) {
        if (state[i] > highest)
            highest = state[i];
        if (state[i] < lowest)
            lowest = state[i];
    }
    std::copy(state, state + n, out);

    BlendedBins b = makeBins(lowest, highest, binWidth);
    double histogram[MaxEdges] = {};
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < b.count; ++j) {
            if (inBin(b, j, state[i]))
                histogram[j] += 1.0;
        }
    }
    for (int i = 0; i < n; ++i) {
        if (state[i] == highest)
            histogram[b.count - 1] += 1.0;
    }
    makeLevels(b, histogram, double(n), plateau);
    for (int i = 0; i < n; ++i)
        out[i] = finish(state[i], equalise(b, state[i], out[i]));
}

AgcBlendedTable imageAGCBlendedCountTable(const quint16 *counts, int n, double plateau, double binWidth)
{
    AgcBlendedTable table;
    if (n <= 0)
        return table;
    const auto range = countRange(counts, n);
    const int lowest = range.first;
    const std::size_t size = std::size_t(range.second - range.first + 1);
    // Four partial histograms: neighbouring pixels often share a count, and
    // one histogram would make each increment wait for the one before.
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

    // With one buffer as state and input every count blends with itself.
    std::vector<quint32> pixels(size);
    std::vector<double> state(size);
    double highest = 0.0, low = 0.0;
    bool seen = false;
    for (std::size_t v = 0; v < size; ++v) {
        pixels[v] = partial[v] + partial[size + v] + partial[2 * size + v] + partial[3 * size + v];
        const double count = double(lowest + int(v));
        state[v] = blend(count, count);
        if (pixels[v] == 0)
            continue;
        if (!seen || state[v] > highest)
            highest = state[v];
        if (!seen || state[v] < low)
            low = state[v];
        seen = true;
    }

    BlendedBins b = makeBins(low, highest, binWidth);
    double histogram[MaxEdges] = {};
    double atHighest = 0.0;
    for (std::size_t v = 0; v < size; ++v) {
        if (pixels[v] == 0)
            continue;
        for (int j = 0; j < b.count; ++j) {
            if (inBin(b, j, state[v]))
                histogram[j] += double(pixels[v]);
        }
        if (state[v] == highest)
            atHighest += double(pixels[v]);
    }
    histogram[b.count - 1] += atHighest;
    makeLevels(b, histogram, double(n), plateau);

    table.lowest = quint16(lowest);
    table.value.resize(size);
    for (std::size_t v = 0; v < size; ++v)
        table.value[v] = finish(state[v], equalise(b, state[v], state[v]));
    return table;
}
