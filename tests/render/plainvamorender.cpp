/*
 * Renders one 384 × 288 frame to RGB, pixel by pixel. It fills the statistics first, with the
 * centre temperature taken from one fixed pixel. Modes 0 and 1 then map each pixel through
 * plainBlendedAgc. Modes 2 to 5 instead place each clamped raw count in a 0..255 band and choose
 * the palette per pixel. In every mode except the two fixed colours of mode 5, the index is faded
 * toward the middle entry when the temperature span is below 7.
 */
#include "plainvamorender.h"

#include "palettes.h"
#include "plainrender.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int W = 384;
constexpr int H = 288;
constexpr int N = W * H;

// Indexes 0 to 6 pick a table in this order; any other index falls back to colormap_Iron.
const quint16 *vamoPalette(int index)
{
    const quint16 *tables[] = {colormap_WhiteHot, colormap_BlackHot, colormap_Iron, colormap_Lava,
                               colormap_RedHot, colormap_RainBow, colormap_RainBowHC};
    return index >= 0 && index < 7 ? tables[index] : colormap_Iron;
}

imageType_real_T rgb(quint16 c)
{
    // Unpacks a 5-6-5 colour word into bytes: 0xFFFF gives 248, 252, 248.
    return {quint8((c >> 8) & 0xF8), quint8((c >> 3) & 0xFC), quint8((c << 3) & 0xFF)};
}

} // namespace

void plainVamoRender(const quint16 *input, const float *temperatures, imageType_real_T *out,
                     irTempType_real_T *stats, const convertType_real_T &settings)
{
    plainStatistics(input, temperatures, W, H, stats);
    // Row 144, column 191.
    stats->centre = temperatures[144 * W + 191];
    const irTempType_real_T s = *stats;
    const quint16 *palette = vamoPalette(settings.colorIndex);
    const float span = s.max - s.min;
    // The fade weight grows as the span shrinks: span 3.5 gives U = 0.5, and any span of 7 or more
    // gives 0.
    const float U = span < 7 ? (7 - span) / 7 : 0.0f;
    if (settings.mode <= 1) {
        // Span 10 gives 20, span 11 gives 14, and span 12.5 or more is clamped to 5.
        float plateau = 80 - 6 * span;
        plateau = std::min(std::max(plateau, 5.0f), 20.0f);
        std::vector<double> a(input, input + N), b(N);
        plainBlendedAgc(a.data(), a.data(), N, plateau, 10.0, b.data());
        for (int i = 0; i < N; ++i)
            out[i] = rgb(palette[int(b[i] / 255 * double(255 - 255 * U) + double(127.5f * U))]);
        return;
    }
    const int rawMin = s.rawMin, rawMax = s.rawMax;
    const int R = rawMax - rawMin;
    const int mode = settings.mode;
    int hi = rawMax, lo = rawMin;
    // Maps a temperature bound onto the raw range by linear interpolation: with rawMax 7200, R
    // 200, span 5, max 27 and settings.max 26, hi is 7160.
    if (!settings.enUp || mode == 4)
        hi = int(float(rawMax) - (s.max - settings.max) * float(R) / span);
    if (!settings.enDown || mode == 4)
        lo = int(float(rawMax) - (s.max - settings.min) * float(R) / span);
    // Integer division puts raw counts on 0..255: with rawMin 7000 and R 200, 7100 gives 127.
    auto th = [&](int r) { return (r - rawMin) * 255 / R; };
    auto faded = [&](int b) { return int(float(b) * (1 - U) + 127.5f * U); };
    for (int i = 0; i < N; ++i) {
        // Below rawMin it becomes rawMin, else above rawMax it becomes rawMax.
        int raw = input[i];
        if (raw < rawMin)
            raw = rawMin;
        else if (raw > rawMax)
            raw = rawMax;
        const int band = th(raw);
        const quint16 *table = palette;
        int value = band;
        if (mode == 2 && band > th(hi))
            table = colormap_WhiteHot;
        if (mode == 3 && band < (lo < rawMin ? 0 : th(lo)))
            table = colormap_WhiteHot;
        if (mode == 4 && (settings.max == settings.min || band < th(lo) || band > th(hi)))
            table = colormap_WhiteHot;
        if (mode == 5 && settings.max != settings.min) {
            // Rescales into the lo..hi window. Results past 255 or below 0 get fixed colours that
            // skip the palette and the fade.
            value = (raw - lo) * 255 / (hi - lo);
            if (value > 255) {
                out[i] = {240, 248, 240};
                continue;
            }
            if (value < 0) {
                out[i] = {0, 0, 0};
                continue;
            }
        }
        out[i] = rgb(table[faded(value)]);
    }
}
