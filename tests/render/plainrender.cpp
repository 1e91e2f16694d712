/*
 * Reference renderer. plainStatistics folds a frame's extremes into the stats record, and render
 * turns raw counts into RGB pixels by settings.mode. Mode 0 uses gain control; modes 1 to 5 use a
 * linear raw window with isotherm palettes. The optional plainFilter detail is subtracted from
 * each palette index, and a fade pulls indices toward the middle when the span is small. The two
 * public renderers differ only in the Rules they pass.
 */
#include "plainrender.h"

#include "imageagc.h"
#include "palettes.h"
#include "plainfilter.h"

#include <algorithm>
#include <cmath>
#include <vector>

void plainStatistics(const quint16 *raw, const float *temperatures, int width, int height,
                     irTempType_real_T *s)
{
    for (int i = 0; i < width * height; ++i) {
        const int column = i % width;
        const int row = i / width;
        const float t = temperatures[i];
        const quint16 r = raw[i];
        // Extremes are compared against what stats already holds, so the caller's values act as
        // seeds; rawMax is only raised at a pixel that also sets a new temperature maximum.
        if (t > s->max) {
            if (r > s->rawMax)
                s->rawMax = r;
            s->max = t;
            s->maxRow = quint16(row);
            s->maxCol = quint16(column);
        }
        if (t < s->min) {
            if (r < s->rawMin)
                s->rawMin = r;
            s->minRow = quint16(row);
            s->minCol = quint16(column);
            s->min = t;
        }
        if (column == width / 2 && row == height / 2)
            s->centre = t;
    }
    const float span = s->max - s->min;
    // A span under 2 widens the raw window on each side by 250 · (1 − span / 2): 250 for a flat
    // frame, 125 for a span of 1.
    if (span < 2.0f) {
        const float c = 250.0f * (1.0f - span * 0.5f);
        s->rawMin = quint16(int(std::trunc(float(s->rawMin) - c)));
        s->rawMax = quint16(int(std::trunc(float(s->rawMax) + c)));
    }
}

namespace {

// Selects plainBlendedAgc in mode 0, the span below which fading starts, whether the detail filter
// runs, and whether fading applies outside mode 0.
struct Rules
{
    bool blended;
    float fadeSpan;
    bool detail;
    bool fadeInIsothermModes;
};

void render(const Rules &rules, const quint16 *raw, const float *temperatures, int width, int height,
            imageType_real_T *out, irTempType_real_T *stats, const convertType_real_T &settings)
{
    const int n = width * height;
    plainStatistics(raw, temperatures, width, height, stats);
    const irTempType_real_T s = *stats;
    std::vector<float> detail(std::size_t(n), 0.0f);
    const quint16 *table[] = {colormap_Iron, colormap_RainBow, colormap_WhiteHot, colormap_RedHot,
                              colormap_BlackHot, colormap_Lava, colormap_RainBowHC};
    const quint16 *p = settings.colorIndex < 7 ? table[settings.colorIndex] : colormap_Iron;
    const quint16 *w = colormap_WhiteHot;
    const float span = s.max - s.min;
    // The fade is 0 at or above fadeSpan and grows toward 1 as the span shrinks, e.g. (10 − 4) /
    // 10 = 0.6.
    const float fade = span < rules.fadeSpan ? (rules.fadeSpan - span) / rules.fadeSpan : 0.0f;
    const float u = settings.mode == 0 || rules.fadeInIsothermModes ? fade : 0.0f;
    auto pixelOf = [&](int i) {
        return std::pair<int, int>(i / width, i % width);
    };
    // Subtracts the truncated detail from b (0 when detail exceeds b), then mixes toward 127.5 by
    // u: b 200, detail 20, u 0.6 give 180 · 0.4 + 76.5 = 148.5, truncated to 148.
    auto index = [&](int b, int i) {
        const auto [row, column] = pixelOf(i);
        const int t = int(std::trunc(detail[std::size_t(column) * height + row]));
        const int bb = t <= b ? b - t : 0;
        return int(std::trunc(float(bb) * (1.0f - u) + 127.5f * u));
    };
    // Entries are packed 5-6-5, and each channel's bits move to the top of a byte, so 0xFFFF
    // paints 248, 252, 248.
    auto paint = [&](int i, const quint16 *palette, int idx) {
        const quint16 c = palette[idx];
        out[i] = {quint8((c >> 8) & 0xF8), quint8((c >> 3) & 0xFC), quint8((c << 3) & 0xF8)};
    };

    if (settings.mode == 0 && rules.blended) {
        std::vector<double> a(static_cast<std::size_t>(n)), b(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i)
            a[std::size_t(i)] = double(raw[i]);
        // Limited to 5..20, e.g. span 12 gives 8; the raw counts serve as both state and input.
        float plateau = 80.0f - 6.0f * span;
        plateau = plateau > 20.0f ? 20.0f : plateau < 5.0f ? 5.0f : plateau;
        plainBlendedAgc(a.data(), a.data(), n, double(plateau), 10.0, b.data());
        const float scale = 255.0f - 255.0f * u;
        const float middle = 127.5f * u;
        for (int i = 0; i < n; ++i)
            paint(i, p, int(b[std::size_t(i)] / 255.0 * double(scale) + double(middle)));
        return;
    }
    if (settings.mode == 0) {
        std::vector<float> in(static_cast<std::size_t>(n)), agc(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i)
            in[std::size_t(i)] = float(raw[i]);
        float floor = float(70.0 - 3.6 * double(span));
        if (floor > 30.0f)
            floor = 30.0f;
        if (floor < 5.0f)
            floor = 5.0f;
        imageAGCSized(in.data(), n, floor, 10.0f, agc.data());
        if (rules.detail)
            plainFilter(raw, width, height, s.rawMax, s.rawMin, detail.data());
        for (int i = 0; i < n; ++i)
            paint(i, p, index(int(agc[std::size_t(i)]), i));
        return;
    }

    const int rawMin = s.rawMin;
    const int rawMax = s.rawMax;
    const int r = rawMax - rawMin;
    const bool mode4 = settings.mode == 4;
    // Thresholds only where the mode uses them (mode 1 uses none).
    const bool needUpper = settings.mode == 2 || settings.mode >= 4;
    const bool needLower = settings.mode >= 3;
    int upper = rawMax;
    int lower = rawMin;
    // Unless enUp is set outside mode 4, settings.max is placed in the raw window by
    // interpolation: rawMin 1000, rawMax 2000, s.max 40, s.min 20, settings.max 35 give 2000 −
    // 1000 · 5 / 20 = 1750, and upperIndex is 191.
    if (needUpper && !(settings.enUp && !mode4))
        upper = int(std::trunc(float(rawMax) - float(r) * (s.max - settings.max) / span));
    if (needLower && !(settings.enDown && !mode4))
        lower = int(std::trunc(float(rawMax) - (s.max - settings.min) * float(r) / span));
    if (rules.detail)
        plainFilter(raw, width, height, s.rawMax, s.rawMin, detail.data());
    const int upperIndex = (upper - rawMin) * 255 / r;
    int lowerIndex = (lower - rawMin) * 255 / r;
    for (int i = 0; i < n; ++i) {
        int v = raw[i];
        if (v < rawMin)
            v = rawMin;
        else if (v > rawMax)
            v = rawMax;
        const int pv = (v - rawMin) * 255 / r;
        switch (settings.mode) {
        case 1:
            paint(i, p, index(pv, i));
            break;
        case 2:
            // Mode 2 paints indices above upperIndex white-hot, mode 3 those below lowerIndex, and
            // mode 4 those outside the band, or every pixel when settings.max equals settings.min.
            paint(i, pv <= upperIndex ? p : w, index(pv, i));
            break;
        case 3:
            if (lower < rawMin)
                lowerIndex = 0;
            paint(i, pv < lowerIndex ? w : p, index(pv, i));
            break;
        case 4:
            if (settings.max == settings.min)
                paint(i, w, index(pv, i));
            else
                paint(i, lowerIndex <= pv && pv <= upperIndex ? p : w, index(pv, i));
            break;
        case 5:
            if (settings.max == settings.min) {
                paint(i, p, index(pv, i));
            } else {
                // Mode 5 stretches lower..upper over all indices; values beyond get a fixed light
                // colour above and black below.
                const int q = (v - lower) * 255 / (upper - lower);
                if (q > 255)
                    out[i] = {240, 248, 240};
                else if (q < 0)
                    out[i] = {0, 0, 0};
                else
                    paint(i, p, index(q, i));
            }
            break;
        }
    }
}

} // namespace

void plainRender(const quint16 *raw, const float *temperatures, int width, int height,
                 imageType_real_T *out, irTempType_real_T *stats,
                 const convertType_real_T &settings)
{
    render({false, 10.0f, true, true}, raw, temperatures, width, height, out, stats, settings);
}

void plainBlendedRender(const quint16 *raw, const float *temperatures, int width, int height,
                        imageType_real_T *out, irTempType_real_T *stats,
                        const convertType_real_T &settings)
{
    render({true, 7.0f, false, false}, raw, temperatures, width, height, out, stats, settings);
}

void plainBlendedAgc(double *state, const double *in, int n, double plateau, double binWidth,
                     double *out)
{
    // 1. Blend into the state (a copy of the state taken first).
    std::vector<double> p(state, state + n);
    // The copy keeps the old state while state is rewritten, since render passes one array as both
    // state and input.
    for (int i = 0; i < n; ++i)
        state[i] = std::round(0.8 * in[i] + (1 - 0.8) * p[std::size_t(i)]);
    // 2. Maximum c and minimum d, not-a-number skipped.
    double c = 0, d = 0;
    bool seeded = false;
    for (int i = 0; i < n; ++i) {
        if (std::isnan(state[i]))
            continue;
        if (!seeded) {
            c = d = state[i];
            seeded = true;
        }
        if (state[i] > c)
            c = state[i];
        if (state[i] < d)
            d = state[i];
    }
    // 3. Copy.
    for (int i = 0; i < n; ++i)
        out[i] = state[i];
    // 4. Edges.
    const double b = 100 / binWidth;
    double e[101] = {};
    for (int k = 0; k <= 100; ++k) {
        // Edges step evenly from d and stop at the first that reaches c: d 0, c 100 and bin width
        // 10 give 0, 10, …, 100.
        e[k] = (c - d) / b * k + d;
        if (e[k] >= c)
            break;
    }
    const int bins = int(b);
    // 5. Histogram.
    std::vector<double> h(std::size_t(bins), 0.0);
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < bins; ++j) {
            if (e[j] <= state[i] && state[i] < e[j + 1])
                h[std::size_t(j)] += 1;
        }
    }
    // Bins are half-open, so values equal to c land in no bin above and are added to the last one
    // here.
    for (int i = 0; i < n; ++i) {
        if (state[i] == c)
            h[std::size_t(bins - 1)] += 1;
    }
    // 6. Shares.
    std::vector<double> q(static_cast<std::size_t>(bins), 0.0);
    double sum = 0;
    for (int j = 0; j < bins; ++j) {
        q[std::size_t(j)] = h[std::size_t(j)] / n;
        // Each share is raised to at least plateau / 100 (0.08 for a plateau of 8) before
        // normalising.
        if (q[std::size_t(j)] < plateau / 100)
            q[std::size_t(j)] = plateau / 100;
        sum += q[std::size_t(j)];
    }
    for (int j = 0; j < bins; ++j)
        q[std::size_t(j)] = std::floor(q[std::size_t(j)] / sum * 255);
    // 7. Mapping table.
    std::vector<double> t(std::size_t(bins) + 1, 0.0);
    for (int j = 0; j < bins; ++j)
        t[std::size_t(j) + 1] = t[std::size_t(j)] + q[std::size_t(j)];
    // Flooring the shares leaves the total at or below 255, so the last entry is forced to 255.
    if (t[std::size_t(bins)] != 255)
        t[std::size_t(bins)] = 255;
    // 8. Equalise.
    for (int i = 0; i < n; ++i) {
        const double x = state[i];
        for (int j = 0; j < bins; ++j) {
            if (e[j] <= x && x < e[j + 1])
                out[i] = std::floor((x - e[j]) / (e[j + 1] - e[j]) * (t[std::size_t(j) + 1] - t[std::size_t(j)])
                                    + t[std::size_t(j)]);
            else if (x == e[bins])
                out[i] = 255;
        }
    }
    // 9. Clamp and round.
    for (int i = 0; i < n; ++i)
        out[i] = std::round(std::min(std::max(state[i] - std::round(state[i]) + out[i], 0.0), 255.0));
}
