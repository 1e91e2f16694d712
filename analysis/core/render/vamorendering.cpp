#include "vamorendering.h"

#include "imageagcblended.h"
#include "imagetransformation.h"
#include "modelprofile.h"
#include "palettes.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr double BinWidth = 10.0;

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
    const AgcBlendedTable table = imageAGCBlendedCountTable(input, n, VamoRendering::plateau(span), BinWidth);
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
    const float fadeSpan = modelProfile().render->fadeSpan;
    return span < fadeSpan ? (fadeSpan - span) / fadeSpan : 0.0f;
}

double VamoRendering::plateau(float span)
{
    return ImageTransFormation::gainControlPlateau(span);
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
