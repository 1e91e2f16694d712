#pragma once

#include <QtGlobal>

#include <utility>
#include <vector>

// Histogram-based automatic gain control: maps a frame to whole numbers
// 0 .. 255. The value range [lowest, highest] is cut into 100 / binWidth bins
// of equal width; each bin gets a share of the 255 output levels in
// proportion to its pixel count, but never less than floor percent of the
// frame, and values are interpolated linearly inside their bin.
//
// Each value is treated alone and not-a-number is skipped. A frame whose
// values are all equal falls into no bin: its values keep their input (or
// become 255 when that input is 0), so callers that need 0 .. 255 clamp.
// binWidth must lie in 1 .. 100 (it is cut to 1 .. 100 bins).

// Over the model's sensor frame (width x height values).
void imageAGC(const float *in, float floor, float binWidth, float *out);

// The same over n values.
void imageAGCSized(const float *in, int n, float floor, float binWidth, float *out);

// imageAGC of whole 16-bit counts, as a table by count: out = value[count - lowest]
// gives exactly what imageAGC gives for the counts converted to floats, but
// the work grows with the count range instead of bins x pixels.
// Lowest and highest of n >= 1 counts.
std::pair<quint16, quint16> countRange(const quint16 *counts, int n);

struct AgcCountTable
{
    quint16 lowest = 0;
    std::vector<float> value; // for the counts lowest .. highest
};
AgcCountTable imageAGCCountTable(const quint16 *counts, int n, float floor, float binWidth);
