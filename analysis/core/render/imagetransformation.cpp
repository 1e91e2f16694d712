#include "imagetransformation.h"

#include "filterquen.h"
#include "imageagc.h"
#include "imageagcblended.h"
#include "modelprofile.h"
#include "palettes.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>
#include <vector>

namespace {

// The gain control works on bins 10 percent of the range wide; the fade,
// floor and plateau lines are the model's (RenderRules).
constexpr float AgcBinWidth = 10.0f;
constexpr float WideningSpan = 2.0f;
constexpr float WideningCounts = 250.0f;

typedef float Floats __attribute__((vector_size(16)));
typedef qint32 Ints __attribute__((vector_size(16)));
constexpr int FloatLanes = int(sizeof(Floats) / sizeof(float));

// Mode 5 paints beyond its band in these, unfaded.
constexpr imageType_real_T AboveBand = {240, 248, 240};
constexpr imageType_real_T BelowBand = {0, 0, 0};

// Colour sources of a pixel, in the order of the colour table rows.
enum Source { FromPalette = 0, FromWhiteHot = 1, FixedAbove = 2, FixedBelow = 3 };

quint16 toCount(float value)
{
    const float whole = std::trunc(value);
    if (std::isnan(whole) || whole <= 0.0f)
        return 0;
    return whole >= 65535.0f ? 65535 : quint16(whole);
}

qint32 toInt32(float value)
{
    const float whole = std::trunc(value);
    if (std::isnan(whole))
        return 0;
    if (whole <= -2147483648.0f)
        return std::numeric_limits<qint32>::min();
    if (whole >= 2147483648.0f)
        return std::numeric_limits<qint32>::max();
    return qint32(whole);
}

// trunc(rawMax - R x (max - threshold) / span): the threshold's place on the
// line through (min, rawMin) and (max, rawMax). At span 0 the quotient is
// infinite (taken at its limit) or, for a threshold equal to max, 0 / 0,
// where the line puts it at rawMax.
qint32 thresholdRaw(const irTempType_real_T &s, float threshold)
{
    const float span = s.max - s.min;
    const int window = int(s.rawMax) - int(s.rawMin);
    float offset = float(window) * (s.max - threshold) / span;
    if (std::isnan(offset))
        offset = 0.0f;
    return toInt32(float(s.rawMax) - offset);
}

// Base value 0 .. 255 of a gain-control output; a constant frame leaves its
// counts there, which count as the top of the scale.
int baseOf(float agc)
{
    if (!(agc > 0.0f))
        return 0;
    return agc >= 255.0f ? 255 : int(agc);
}

// Colours by source and by base value less detail (the fade is in the
// index), each a word whose first three bytes in memory are r, g, b.
struct ColourTable
{
    quint32 colour[4][256];

    ColourTable(const quint16 *palette, float fade)
    {
        // Outside 0 .. 1 the fade would index beyond the palette: a frame
        // without any finite temperature renders as a flat one.
        if (!(fade <= 1.0f))
            fade = 1.0f;
        if (!(fade >= 0.0f))
            fade = 0.0f;
        for (int b = 0; b < 256; ++b) {
            const float mixed = float(b) * (1.0f - fade) + 127.5f * fade;
            const int index = std::clamp(int(mixed), 0, 255);
            colour[FromPalette][b] = word(expand(palette[index]));
            colour[FromWhiteHot][b] = word(expand(colormap_WhiteHot[index]));
            colour[FixedAbove][b] = word(AboveBand);
            colour[FixedBelow][b] = word(BelowBand);
        }
    }

    static imageType_real_T expand(quint16 w)
    {
        return {paletteRed(w), paletteGreen(w), paletteBlue(w)};
    }
    static quint32 word(imageType_real_T pixel)
    {
        quint32 w = 0;
        std::memcpy(&w, &pixel, sizeof pixel);
        return w;
    }
};

// Per raw count: the source in the high byte, the base value in the low one.
struct CountTable
{
    int lowest = 0;
    std::vector<quint16> entry;
};

// The equalised gain control's floor works out its line in double, the
// blended one's plateau in single precision; both are clamped as floats.
float plateauOf(float span, const RenderRules &rules)
{
    float plateau = rules.gainControl == GainControl::Blended
                        ? float(rules.plateauAtZeroSpan) - float(rules.plateauPerDegree) * span
                        : float(rules.plateauAtZeroSpan - rules.plateauPerDegree * double(span));
    if (plateau > rules.plateauHighest)
        plateau = rules.plateauHighest;
    if (plateau < rules.plateauLowest)
        plateau = rules.plateauLowest;
    return plateau;
}

CountTable gainControlTable(const quint16 *raw, int n, float span, const RenderRules &rules)
{
    const float floor = plateauOf(span, rules);
    const AgcCountTable agc = imageAGCCountTable(raw, n, floor, AgcBinWidth);
    CountTable table;
    table.lowest = agc.lowest;
    table.entry.resize(agc.value.size());
    for (std::size_t i = 0; i < agc.value.size(); ++i)
        table.entry[i] = quint16(baseOf(agc.value[i]));
    return table;
}

// The blended gain control with the fade worked into the index: the integer
// part of B / 255 · (255 − 255 · U) + 127.5 · U, the two products with U and
// the difference in single precision, the rest in double.
CountTable blendedGainControlTable(const quint16 *raw, int n, float span, float fade,
                                   const RenderRules &rules)
{
    const float plateau = plateauOf(span, rules);
    // Outside 0 .. 1 (a frame without finite temperatures) the index would
    // leave the palette: such a frame renders as a flat one.
    if (!(fade <= 1.0f))
        fade = 1.0f;
    if (!(fade >= 0.0f))
        fade = 0.0f;
    const float scale = 255.0f - 255.0f * fade;
    const float middle = 127.5f * fade;
    const AgcBlendedTable agc = imageAGCBlendedCountTable(raw, n, double(plateau), double(AgcBinWidth));
    CountTable table;
    table.lowest = agc.lowest;
    table.entry.resize(agc.value.size());
    for (std::size_t i = 0; i < agc.value.size(); ++i) {
        const double index = agc.value[i] / 255.0 * double(scale) + double(middle);
        table.entry[i] = quint16(std::clamp(int(index), 0, 255));
    }
    return table;
}

CountTable linearTable(std::pair<quint16, quint16> range, const irTempType_real_T &s,
                       const convertType_real_T &settings)
{
    const int rawMin = s.rawMin;
    const int rawMax = s.rawMax;
    const int window = rawMax - rawMin;
    const int divisor = window == 0 ? 1 : window; // an empty window counts as one count
    int mode = settings.mode;
    if (mode < 1 || mode > 5)
        mode = 1;
    const bool followUp = settings.enUp && mode != 4;
    const bool followDown = settings.enDown && mode != 4;
    const qint64 upperRaw = followUp ? rawMax : thresholdRaw(s, settings.max);
    const qint64 lowerRaw = followDown ? rawMin : thresholdRaw(s, settings.min);
    const qint64 upperIndex = (upperRaw - rawMin) * 255 / divisor;
    qint64 lowerIndex = (lowerRaw - rawMin) * 255 / divisor;
    if (mode == 3 && lowerRaw < rawMin)
        lowerIndex = 0;
    const bool equalThresholds = settings.max == settings.min;
    const qint64 band = upperRaw - lowerRaw == 0 ? 1 : upperRaw - lowerRaw;

    // v is a count clamped to the raw window.
    auto entryOf = [&](int v) {
        const int p = (v - rawMin) * 255 / divisor;
        int source = FromPalette;
        int base = p;
        switch (mode) {
        case 2:
            source = p <= upperIndex ? FromPalette : FromWhiteHot;
            break;
        case 3:
            source = p < lowerIndex ? FromWhiteHot : FromPalette;
            break;
        case 4:
            source = !equalThresholds && lowerIndex <= p && p <= upperIndex ? FromPalette
                                                                               : FromWhiteHot;
            break;
        case 5:
            if (!equalThresholds) {
                const qint64 q = (v - lowerRaw) * 255 / band;
                source = q > 255 ? FixedAbove : q < 0 ? FixedBelow : FromPalette;
                base = q > 255 || q < 0 ? 0 : int(q);
            }
            break;
        default:
            break;
        }
        return quint16(source << 8 | std::clamp(base, 0, 255));
    };

    CountTable table;
    table.lowest = range.first;
    table.entry.resize(std::size_t(range.second - range.first + 1));
    const quint16 below = entryOf(rawMin);
    const quint16 above = entryOf(rawMax);
    for (int count = range.first; count <= range.second; ++count) {
        table.entry[std::size_t(count - table.lowest)] =
                count < rawMin ? below : count > rawMax ? above : entryOf(count);
    }
    return table;
}

} // namespace

ImageTransFormation::ImageTransFormation(QObject *parent)
    : QObject(parent)
{
}

ImageTransFormation::~ImageTransFormation() = default;

double ImageTransFormation::gainControlPlateau(float span)
{
    return double(plateauOf(span, *modelProfile().render));
}

void ImageTransFormation::imageProcessRotate2(quint16 *raw, float *temperatures,
                                              irTempType_real_T *stats)
{
    const ModelProfile &profile = modelProfile();
    const int width = profile.sensorWidth;
    const int n = profile.framePixels();
    irTempType_real_T s = *stats;
    auto search = [&](int from, int to) {
        for (int i = from; i < to; ++i) {
            const float t = temperatures[i];
            if (t > s.max) {
                if (raw[i] > s.rawMax)
                    s.rawMax = raw[i];
                s.max = t;
                s.maxRow = quint16(i / width);
                s.maxCol = quint16(i % width);
            }
            if (t < s.min) {
                if (raw[i] < s.rawMin)
                    s.rawMin = raw[i];
                s.minRow = quint16(i / width);
                s.minCol = quint16(i % width);
                s.min = t;
            }
        }
    };
    // A block whose temperatures neither exceed the running maximum nor fall
    // below the running minimum changes nothing, and after the first rows
    // hardly any block does; not-a-number passes every block unnoticed, as it
    // passes the search.
    constexpr int Block = 64;
    int i = 0;
    for (; i + Block <= n; i += Block) {
        Floats high = Floats{} + s.max;
        Floats low = Floats{} + s.min;
        for (int k = i; k < i + Block; k += FloatLanes) {
            Floats t;
            std::memcpy(&t, temperatures + k, sizeof t);
            high = t > high ? t : high;
            low = t < low ? t : low;
        }
        Ints reaches = (high > s.max) | (low < s.min);
        quint64 any[2];
        std::memcpy(any, &reaches, sizeof any);
        if (any[0] | any[1])
            search(i, i + Block);
    }
    search(i, n);
    s.centre = temperatures[(profile.sensorHeight / 2) * width + width / 2];
    const float span = s.max - s.min;
    if (span < WideningSpan) {
        const float c = WideningCounts * (1.0f - span * 0.5f);
        s.rawMin = toCount(float(s.rawMin) - c);
        s.rawMax = toCount(float(s.rawMax) + c);
    }
    *stats = s;
}

void ImageTransFormation::linearConversion(const quint16 *raw, int n, const irTempType_real_T &stats,
                                           const convertType_real_T &settings, const quint16 *palette, float fade,
                                           imageType_real_T *out)
{
    if (n <= 0)
        return;
    const ColourTable colours(palette, fade);
    const CountTable table = linearTable(countRange(raw, n), stats, settings);
    const quint32 *colour = colours.colour[0];
    for (int i = 0; i < n; ++i) {
        const quint32 pixel = colour[table.entry[std::size_t(raw[i] - table.lowest)]];
        std::memcpy(out + i, &pixel, sizeof(imageType_real_T));
    }
}

void ImageTransFormation::imageConversion(quint16 *raw, float *temperatures, imageType_real_T *out,
                                          irTempType_real_T *stats, convertType_real_T *settings)
{
    imageProcessRotate2(raw, temperatures, stats);
    const irTempType_real_T s = *stats;
    const convertType_real_T options = *settings;
    const ModelProfile &profile = modelProfile();
    const int width = profile.sensorWidth;
    const int height = profile.sensorHeight;
    const int n = profile.framePixels();

    const RenderRules &rules = *profile.render;
    const float span = s.max - s.min;
    const float fade = span < rules.fadeSpan ? (rules.fadeSpan - span) / rules.fadeSpan : 0.0f;
    const bool blended = options.mode == 0 && rules.gainControl == GainControl::Blended;
    const bool fadeColours = options.mode == 0 ? !blended : rules.fadeInIsothermModes;
    const ColourTable colours(paletteTable(options.colorIndex), fadeColours ? fade : 0.0f);
    const CountTable table = blended           ? blendedGainControlTable(raw, n, span, fade, rules)
                             : options.mode == 0 ? gainControlTable(raw, n, span, rules)
                                                 : linearTable(countRange(raw, n), s, options);

    // The detail layer as bytes in row order: whole numbers 0 .. 255, the
    // border 0. Kept per thread: a fresh frame-sized block per call costs
    // more than clearing it. Models without it subtract nothing.
    thread_local std::vector<quint8> layer;
    if (rules.detailLayer) {
        layer.resize(std::size_t(n));
        std::memset(layer.data(), 0, layer.size());
        filterQuenRowBytes(raw, width, height, s.rawMax, s.rawMin, layer.data());
    }

    const quint8 *detail = layer.data();
    const quint16 *entries = table.entry.data();
    const quint32 *colour = colours.colour[0];
    auto *bytes = reinterpret_cast<quint8 *>(out);
    // One loop per case, so that the test stays out of the pixel loop.
    auto paint = [&](auto withDetail) {
        auto colourAt = [&](int i) {
            const quint16 entry = entries[raw[i] - table.lowest];
            int b = entry & 0xFF;
            if constexpr (decltype(withDetail)::value)
                b = std::max(b - int(detail[i]), 0);
            return colour[(entry & 0xFF00) + b];
        };
        // Four bytes at once; the fourth is the next pixel's first and is
        // written again with it. The last pixel has no next one.
#pragma GCC unroll 4
        for (int i = 0; i + 1 < n; ++i) {
            const quint32 pixel = colourAt(i);
            std::memcpy(bytes + 3 * std::size_t(i), &pixel, 4);
        }
        if (n > 0) {
            const quint32 pixel = colourAt(n - 1);
            std::memcpy(bytes + 3 * std::size_t(n - 1), &pixel, 3);
        }
    };
    if (rules.detailLayer)
        paint(std::true_type());
    else
        paint(std::false_type());
}
