// Times the renderer on a warm object over a cooler background with noise:
// colour-scale mode 0 (gain control and, where the model has one, detail
// filter) and mode 1, and the detail filter alone against the plain
// selection-based one. Prints the median time per frame over many frames.
// Built once per frame size, with the profile of a model of that size.
#include "imagetransformation.h"
#include "filterquen.h"
#include "modelprofile.h"
#include "plainfilter.h"
#include "plainrender.h"
#include "syntheticframe.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <vector>

namespace {

// Frame size comes from the linked model's profile, so one source builds a bench per frame size;
// Blended picks which plain renderer sameAsPlain compares against.
const int Width = modelProfile().sensorWidth;
const int Height = modelProfile().sensorHeight;
const bool Blended = modelProfile().render->gainControl == GainControl::Blended;

// Every render gets a fresh copy: min starts above any plausible temperature and max at the lowest
// float (raw bounds likewise at 65535 and 0), so the frame's first pixel replaces each bound and
// no extremes carry over from an earlier frame.
irTempType_real_T seededStatistics()
{
    irTempType_real_T s{};
    s.min = 10000.0f;
    s.max = std::numeric_limits<float>::lowest();
    s.rawMin = 65535;
    s.rawMax = 0;
    return s;
}

// One untimed run, then frames timed runs; nth_element only places the middle element, so for an
// even count the upper middle is taken without averaging (500 frames give index 250, 15 give index
// 7). frames must be positive, or the vector is empty when indexed.
double medianMilliseconds(int frames, const std::function<void()> &render)
{
    render(); // warm caches and allocator
    std::vector<double> times;
    times.reserve(std::size_t(frames));
    for (int i = 0; i < frames; ++i) {
        const auto start = std::chrono::steady_clock::now();
        render();
        const auto end = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    std::nth_element(times.begin(), times.begin() + frames / 2, times.end());
    return times[std::size_t(frames / 2)];
}

// Renders the same frame with the same settings through the fast and the plain renderer, each with
// its own statistics, and compares the output bytes, so any difference in any pixel counts as a
// mismatch.
bool sameAsPlain(SyntheticFrame &f, qint8 mode)
{
    convertType_real_T settings{40.0f, 25.0f, false, false, mode, 0};
    std::vector<imageType_real_T> fast(f.raw.size()), plain(f.raw.size());
    irTempType_real_T a = seededStatistics(), b = seededStatistics();
    ImageTransFormation::imageConversion(f.raw.data(), f.temperatures.data(), fast.data(), &a, &settings);
    (Blended ? plainBlendedRender : plainRender)(f.raw.data(), f.temperatures.data(), Width, Height,
                                                 plain.data(), &b, settings);
    return std::memcmp(fast.data(), plain.data(), fast.size() * sizeof(imageType_real_T)) == 0;
}

} // namespace

int main()
{
    SyntheticFrame f = warmObjectFrame(Width, Height, 2024);
    std::vector<imageType_real_T> out(f.raw.size());
    std::vector<float> detail(f.raw.size());

    // The inner closure copies mode but refers to f and out; settings and statistics are rebuilt
    // on each call, so every timed frame starts from the same state.
    auto renderMode = [&](qint8 mode) {
        return [&f, &out, mode] {
            convertType_real_T settings{40.0f, 25.0f, false, false, mode, 0};
            irTempType_real_T stats = seededStatistics();
            ImageTransFormation::imageConversion(f.raw.data(), f.temperatures.data(), out.data(),
                                                 &stats, &settings);
        };
    };
    const double mode0 = medianMilliseconds(500, renderMode(0));
    const double mode1 = medianMilliseconds(500, renderMode(1));
    std::printf("frame %d x %d, warm object on a cooler background with noise\n", Width, Height);
    // Only models with a detail layer time the filter; the plain filter gets 15 runs because each
    // is far slower.
    if (modelProfile().render->detailLayer) {
        const double filter = medianMilliseconds(500, [&] {
            filterQuen(f.raw.data(), 8900, 7800, detail.data());
        });
        const double plain = medianMilliseconds(15, [&] {
            plainFilter(f.raw.data(), Width, Height, 8900, 7800, detail.data());
        });
        std::printf("mode 0 (gain control + detail filter): %.3f ms per frame (median of 500)\n", mode0);
        std::printf("mode 1 (linear + detail filter):       %.3f ms per frame (median of 500)\n", mode1);
        std::printf("detail filter alone:                   %.3f ms\n", filter);
        std::printf("plain selection-based detail filter:   %.3f ms (median of 15)\n", plain);
    } else {
        std::printf("mode 0 (blended gain control):         %.3f ms per frame (median of 500)\n", mode0);
        std::printf("mode 1 (linear):                       %.3f ms per frame (median of 500)\n", mode1);
    }
    // Checked after the timings so the comparison does not warm the timed runs; a mismatch in
    // either mode makes the exit status 1.
    const bool same0 = sameAsPlain(f, 0);
    const bool same1 = sameAsPlain(f, 1);
    std::printf("pictures identical to the plain renderer: mode 0 %s, mode 1 %s\n",
                same0 ? "yes" : "NO", same1 ? "yes" : "NO");
    return same0 && same1 ? 0 : 1;
}
