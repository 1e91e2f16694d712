#include "vamorendering.h"

#include "imagetransformation.h"
#include "palettes.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr float FadeSpan = 7.0f;
constexpr double BinWidth = 10.0;
constexpr int MaxEdges = 101;

constexpr imageType_real_T AboveBand = {240, 248, 240};
constexpr imageType_real_T BelowBand = {0, 0, 0};

imageType_real_T expand(quint16 w)
{
    return {paletteRed(w), paletteGreen(w), paletteBlue(w)};
}

// Integer part of a float within qint32, not-a-number as 0.
qint64 toInt(float value)
{
    const float whole = std::trunc(value);
    if (std::isnan(whole))
        return 0;
    if (whole <= -2147483648.0f)
        return std::numeric_limits<qint32>::min();
    if (whole >= 2147483648.0f)
        return std::numeric_limits<qint32>::max();
    return qint64(whole);
}

// rawMax − R × (max − threshold) / span: the threshold's place on the line
// through (min, rawMin) and (max, rawMax); 0 / 0 lies at rawMax.
qint64 thresholdRaw(const irTempType_real_T &s, float threshold)
{
    const float span = s.max - s.min;
    const int window = int(s.rawMax) - int(s.rawMin);
    float offset = float(window) * (s.max - threshold) / span;
    if (std::isnan(offset))
        offset = 0.0f;
    return toInt(float(s.rawMax) - offset);
}

// The faded index of a band value 0 .. 255.
int fadedIndex(int band, float u)
{
    const float mixed = float(band) * (1.0f - u) + 127.5f * u;
    return std::clamp(int(mixed), 0, 255);
}

// The gain control of whole counts with one array as state and input, as a
// table by count: the blend leaves whole numbers as they are, so every step
// depends on the count alone, and the work grows with the count range rather
// than with pixels × bins. Gives exactly what imageAGCDouble gives.
struct CountTable
{
    int lowest = 0;
    std::vector<double> value; // for the counts lowest .. highest
};

CountTable gainControlTable(const quint16 *counts, int n, double plateau, double binWidth)
{
    CountTable table;
    if (n <= 0)
        return table;
    const auto range = std::minmax_element(counts, counts + n);
    const int lowest = *range.first;
    const int highest = *range.second;
    std::vector<int> histogram(std::size_t(highest - lowest + 1), 0);
    for (int i = 0; i < n; ++i)
        ++histogram[std::size_t(counts[i] - lowest)];

    const double c = highest;
    const double d = lowest;
    const double bins = 100.0 / binWidth;
    double edges[MaxEdges] = {};
    for (int k = 0; k < MaxEdges; ++k) {
        edges[k] = (c - d) / bins * k + d;
        if (edges[k] >= c)
            break;
    }
    const int b = std::clamp(int(bins), 1, MaxEdges - 1);
    // The bin of each count, -1 for none.
    auto binOf = [&](double x) {
        for (int j = 0; j < b; ++j) {
            if (edges[j] <= x && x < edges[j + 1])
                return j;
        }
        return -1;
    };
    std::vector<double> h(std::size_t(b), 0.0);
    std::vector<int> binByCount(histogram.size(), -1);
    for (std::size_t v = 0; v < histogram.size(); ++v) {
        if (histogram[v] == 0)
            continue;
        binByCount[v] = binOf(double(lowest + int(v)));
        if (binByCount[v] >= 0)
            h[std::size_t(binByCount[v])] += histogram[v];
    }
    h[std::size_t(b - 1)] += histogram.back();

    std::vector<double> p(static_cast<std::size_t>(b));
    double sum = 0.0;
    for (int j = 0; j < b; ++j) {
        p[std::size_t(j)] = std::max(h[std::size_t(j)] / n, plateau / 100.0);
        sum += p[std::size_t(j)];
    }
    for (int j = 0; j < b; ++j)
        p[std::size_t(j)] = std::floor(p[std::size_t(j)] / sum * 255.0);
    std::vector<double> t(std::size_t(b) + 1, 0.0);
    double running = 0.0;
    for (int j = 0; j < b; ++j) {
        running += p[std::size_t(j)];
        t[std::size_t(j) + 1] = running;
    }
    if (t[std::size_t(b)] != 255.0)
        t[std::size_t(b)] = 255.0;

    table.lowest = lowest;
    table.value.resize(histogram.size());
    for (std::size_t v = 0; v < histogram.size(); ++v) {
        if (histogram[v] == 0)
            continue; // no pixel looks it up
        const double x = double(lowest + int(v));
        double out = x;
        const int j = binByCount[v];
        if (j >= 0)
            out = std::floor((x - edges[j]) / (edges[j + 1] - edges[j]) * (t[std::size_t(j) + 1] - t[std::size_t(j)])
                             + t[std::size_t(j)]);
        else if (x == edges[b])
            out = 255.0;
        table.value[v] = std::round(std::min(std::max(out, 0.0), 255.0));
    }
    return table;
}

void renderGainControl(const quint16 *input, int n, float span, float u, const quint16 *palette,
                       imageType_real_T *out)
{
    const CountTable table = gainControlTable(input, n, VamoRendering::plateau(span), BinWidth);
    const float scale = 255.0f - 255.0f * u;
    const float middle = 127.5f * u;
    std::vector<imageType_real_T> colour(table.value.size());
    for (std::size_t v = 0; v < colour.size(); ++v) {
        const double x = table.value[v] / 255.0 * double(scale) + double(middle);
        const int index = x >= 0.0 ? (x < 256.0 ? int(x) : 255) : 0;
        colour[v] = expand(palette[index]);
    }
    for (int i = 0; i < n; ++i)
        out[i] = colour[std::size_t(input[i] - table.lowest)];
}

void renderBands(const quint16 *input, int n, const irTempType_real_T &s, const convertType_real_T &settings,
                 float u, const quint16 *palette, imageType_real_T *out)
{
    const int mode = settings.mode;
    const int rawMin = s.rawMin;
    const int rawMax = s.rawMax;
    // An empty window counts as one count wide, so that every pixel has a band.
    const int window = rawMax - rawMin == 0 ? 1 : rawMax - rawMin;
    const bool followUp = settings.enUp && mode != 4;
    const bool followDown = settings.enDown && mode != 4;
    const qint64 upperRaw = followUp ? rawMax : thresholdRaw(s, settings.max);
    const qint64 lowerRaw = followDown ? rawMin : thresholdRaw(s, settings.min);
    const qint64 upperIndex = (upperRaw - rawMin) * 255 / window;
    qint64 lowerIndex = (lowerRaw - rawMin) * 255 / window;
    if (mode == 3 && lowerRaw < rawMin)
        lowerIndex = 0;
    const bool equalThresholds = settings.max == settings.min;
    const qint64 band = upperRaw - lowerRaw == 0 ? 1 : upperRaw - lowerRaw;

    // The colour of a count, clamped to the raw window as a value: the frame
    // itself is shared and stays as it is.
    auto colourOf = [&](int count) -> imageType_real_T {
        const int v = std::clamp(count, rawMin, rawMax);
        const int p = (v - rawMin) * 255 / window;
        const quint16 *table = palette;
        int index = p;
        switch (mode) {
        case 2:
            if (p > upperIndex)
                table = colormap_WhiteHot;
            break;
        case 3:
            if (p < lowerIndex)
                table = colormap_WhiteHot;
            break;
        case 4:
            if (equalThresholds || p < lowerIndex || p > upperIndex)
                table = colormap_WhiteHot;
            break;
        case 5:
            if (!equalThresholds) {
                const qint64 q = (v - lowerRaw) * 255 / band;
                if (q > 255)
                    return AboveBand;
                if (q < 0)
                    return BelowBand;
                index = int(q);
            }
            break;
        default:
            break;
        }
        return expand(table[fadedIndex(index, u)]);
    };
    // Looked up by count: the colour depends on the count alone.
    const auto range = std::minmax_element(input, input + n);
    const int lowest = *range.first;
    std::vector<imageType_real_T> colour(std::size_t(*range.second - lowest + 1));
    for (std::size_t k = 0; k < colour.size(); ++k)
        colour[k] = colourOf(lowest + int(k));
    for (int i = 0; i < n; ++i)
        out[i] = colour[std::size_t(input[i] - lowest)];
}

} // namespace

void imageAGCDouble(double *state, const double *in, int n, double plateau, double binWidth, double *out)
{
    // 1. Blend into the state; with one array as both, only the rounding acts.
    std::vector<double> previous(state, state + n);
    for (int i = 0; i < n; ++i)
        state[i] = std::round(0.8 * in[i] + (1.0 - 0.8) * previous[std::size_t(i)]);

    // 2. Extremes, not-a-number skipped; the first number seeds them.
    double c = 0.0;
    double d = 0.0;
    bool seeded = false;
    for (int i = 0; i < n; ++i) {
        const double x = state[i];
        if (std::isnan(x))
            continue;
        if (!seeded) {
            c = d = x;
            seeded = true;
        } else {
            c = std::max(c, x);
            d = std::min(d, x);
        }
    }

    // 3. The output starts as the state.
    std::copy(state, state + n, out);

    // 4. Edges, each stored before the test that ends the series.
    const double bins = 100.0 / binWidth;
    double edges[MaxEdges] = {};
    for (int k = 0; k < MaxEdges; ++k) {
        edges[k] = (c - d) / bins * k + d;
        if (edges[k] >= c)
            break;
    }
    const int b = std::clamp(int(bins), 1, MaxEdges - 1);

    // 5. Histogram, the maximum counted into the last bin.
    std::vector<double> h(std::size_t(b), 0.0);
    for (int i = 0; i < n; ++i) {
        const double x = state[i];
        for (int j = 0; j < b; ++j) {
            if (edges[j] <= x && x < edges[j + 1]) {
                h[std::size_t(j)] += 1.0;
                break;
            }
        }
    }
    double atMax = 0.0;
    for (int i = 0; i < n; ++i) {
        if (state[i] == c)
            atMax += 1.0;
    }
    h[std::size_t(b - 1)] += atMax;

    // 6. Shares with the plateau as their floor, in levels of 255.
    std::vector<double> p(static_cast<std::size_t>(b));
    double sum = 0.0;
    for (int j = 0; j < b; ++j) {
        p[std::size_t(j)] = std::max(h[std::size_t(j)] / n, plateau / 100.0);
        sum += p[std::size_t(j)];
    }
    for (int j = 0; j < b; ++j)
        p[std::size_t(j)] = std::floor(p[std::size_t(j)] / sum * 255.0);

    // 7. The mapping table.
    std::vector<double> t(std::size_t(b) + 1, 0.0);
    double running = 0.0;
    for (int j = 0; j < b; ++j) {
        running += p[std::size_t(j)];
        t[std::size_t(j) + 1] = running;
    }
    if (t[std::size_t(b)] != 255.0)
        t[std::size_t(b)] = 255.0;

    // 8. Interpolation inside the bin; the top edge itself is 255.
    for (int i = 0; i < n; ++i) {
        const double x = state[i];
        for (int j = 0; j < b; ++j) {
            if (edges[j] <= x && x < edges[j + 1]) {
                out[i] = std::floor((x - edges[j]) / (edges[j + 1] - edges[j])
                                            * (t[std::size_t(j) + 1] - t[std::size_t(j)])
                                    + t[std::size_t(j)]);
            } else if (x == edges[b]) {
                out[i] = 255.0;
            }
        }
    }

    // 9. Clamp to 0 .. 255 and round.
    for (int i = 0; i < n; ++i)
        out[i] = std::round(std::min(std::max(state[i] - std::round(state[i]) + out[i], 0.0), 255.0));
}

void imageAGCVamo(double *state, const double *in, double plateau, double binWidth, double *out)
{
    imageAGCDouble(state, in, VamoRendering::Pixels, plateau, binWidth, out);
}

const quint16 *VamoRendering::paletteTable(int colorIndex)
{
    switch (colorIndex) {
    case 0:
        return colormap_WhiteHot;
    case 1:
        return colormap_BlackHot;
    case 3:
        return colormap_Lava;
    case 4:
        return colormap_RedHot;
    case 5:
        return colormap_RainBow;
    case 6:
        return colormap_RainBowHC;
    default:
        return colormap_Iron;
    }
}

float VamoRendering::fade(float span)
{
    return span < FadeSpan ? (FadeSpan - span) / FadeSpan : 0.0f;
}

double VamoRendering::plateau(float span)
{
    float value = 80.0f - 6.0f * span;
    if (value > 20.0f)
        value = 20.0f;
    if (value < 5.0f)
        value = 5.0f;
    return double(value);
}

void VamoRendering::imageConversion(quint16 *input, float *temperatures, imageType_real_T *out,
                                    irTempType_real_T *stats, convertType_real_T *settings)
{
    ImageTransFormation::imageProcessRotate2(input, temperatures, stats);
    stats->centre = temperatures[CentreRow * Width + CentreColumn];
    const irTempType_real_T s = *stats;
    const float span = s.max - s.min;
    float u = fade(span);
    // A frame without finite temperatures renders as a flat one.
    if (!(u <= 1.0f))
        u = 1.0f;
    if (!(u >= 0.0f))
        u = 0.0f;
    const quint16 *palette = paletteTable(settings->colorIndex);
    const int mode = settings->mode;
    if (mode == 0 || mode == 1)
        renderGainControl(input, Pixels, span, u, palette, out);
    else if (mode >= 2 && mode <= 5)
        renderBands(input, Pixels, s, *settings, u, palette, out);
}
