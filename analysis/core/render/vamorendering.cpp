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

void renderGainControl(const quint16 *input, int n, float span, float u, const quint16 *palette,
                       imageType_real_T *out)
{
    std::vector<double> a(static_cast<std::size_t>(n));
    std::vector<double> b(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        a[std::size_t(i)] = input[i];
    imageAGCDouble(a.data(), a.data(), n, VamoRendering::plateau(span), BinWidth, b.data());
    const float scale = 255.0f - 255.0f * u;
    const float middle = 127.5f * u;
    for (int i = 0; i < n; ++i) {
        const double v = b[std::size_t(i)] / 255.0 * double(scale) + double(middle);
        const int index = v >= 0.0 ? (v < 256.0 ? int(v) : 255) : 0; // not-a-number gives 0
        out[i] = expand(palette[index]);
    }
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

    for (int i = 0; i < n; ++i) {
        // Clamped as a value: the frame itself is shared and stays as it is.
        const int v = std::clamp(int(input[i]), rawMin, rawMax);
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
                if (q > 255) {
                    out[i] = AboveBand;
                    continue;
                }
                if (q < 0) {
                    out[i] = BelowBand;
                    continue;
                }
                index = int(q);
            }
            break;
        default:
            break;
        }
        out[i] = expand(table[fadedIndex(index, u)]);
    }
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
