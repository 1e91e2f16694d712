/*
 * Builds synthetic frames for the render and filter tests. Each builder fills the row-major raw
 * counts and then calls temperaturesFromRaw. That call converts each count to (count − 7000) / 40
 * ℃, so it must come after the counts are final.
 */
#include "syntheticframe.h"

#include <cmath>
#include <random>

void SyntheticFrame::temperaturesFromRaw()
{
    temperatures.resize(raw.size());
    // 7880 counts gives 22 ℃.
    for (std::size_t i = 0; i < raw.size(); ++i)
        temperatures[i] = (float(raw[i]) - 7000.0f) / 40.0f;
}

SyntheticFrame warmObjectFrame(int width, int height, quint32 seed)
{
    SyntheticFrame f;
    f.width = width;
    f.height = height;
    f.raw.resize(std::size_t(width) * height);
    std::mt19937 random(seed);
    std::normal_distribution<double> noise(0.0, 0.15);
    const double cx = width * 0.55, cy = height * 0.45;
    const double rx = width * 0.18, ry = height * 0.28;
    for (int r = 0; r < height; ++r) {
        for (int c = 0; c < width; ++c) {
            const double background = 22.0 + 1.5 * r / height;
            const double d = std::hypot((c - cx) / rx, (r - cy) / ry);
            // A logistic bump of height 14: it is about 14 at the centre, 7 on the ellipse d = 1,
            // and near 0 outside; the factor 12 sets how sharp the edge is.
            const double object = 14.0 / (1.0 + std::exp((d - 1.0) * 12.0));
            const double t = background + object + noise(random);
            // Inverse of the temperature rule, rounded to the nearest count: 22 ℃ gives 7880.
            f.raw[std::size_t(r) * width + c] = quint16(std::lround(7000.0 + 40.0 * t));
        }
    }
    f.temperaturesFromRaw();
    return f;
}

SyntheticFrame randomFrame(int width, int height, quint32 seed, quint16 lowest, quint16 highest)
{
    SyntheticFrame f;
    f.width = width;
    f.height = height;
    f.raw.resize(std::size_t(width) * height);
    std::mt19937 random(seed);
    // Both ends are inclusive.
    std::uniform_int_distribution<int> count(lowest, highest);
    for (auto &v : f.raw)
        v = quint16(count(random));
    f.temperaturesFromRaw();
    return f;
}

SyntheticFrame flatFrame(int width, int height, quint16 count)
{
    SyntheticFrame f;
    f.width = width;
    f.height = height;
    f.raw.assign(std::size_t(width) * height, count);
    f.temperaturesFromRaw();
    return f;
}
