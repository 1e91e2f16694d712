#pragma once

#include <QtGlobal>

#include <vector>

// Histogram gain control in double precision, with a blend of the input into
// a state frame before and a clamp-and-round after the equalisation: maps a
// frame to whole numbers 0 .. 255.
//
//  1. state = round(0.8 · in + (1 − 0.8) · state) (half away from zero);
//  2. the range [lowest, highest] of the state, not-a-number skipped;
//  3. 100 / binWidth bins of equal width, edges e_k stored until one reaches
//     the highest value (at most 101);
//  4. each bin's share of the 255 output levels in proportion to its pixel
//     count, but never less than plateau percent of the frame, floored;
//  5. values interpolated linearly inside their bin and floored, a value on
//     the last edge 255, a value in no bin keeping its state;
//  6. out = round(clamp(state − round(state) + equalised, 0, 255)).
//
// state and in may be the same frame (the renderer passes one buffer for
// both: the blend then only rounds). A value that is not a number ends at 0.
// binWidth must lie in 1 .. 100.

// Over the model's sensor frame (width x height values).
void imageAGC(double *state, const double *in, double plateau, double binWidth, double *out);

// The same over n values.
void imageAGCBlendedSized(double *state, const double *in, int n, double plateau, double binWidth,
                          double *out);

// The same for a frame of whole 16-bit counts passed as state and input, as
// a table by count: out = value[count - lowest] is exactly what
// imageAGCBlendedSized gives for the counts converted to doubles, but the work
// grows with the count range instead of bins x pixels. n >= 1.
struct AgcBlendedTable
{
    quint16 lowest = 0;
    std::vector<double> value; // for the counts lowest .. highest
};
AgcBlendedTable imageAGCBlendedCountTable(const quint16 *counts, int n, double plateau, double binWidth);
