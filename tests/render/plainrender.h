#pragma once

#include "rendertypes.h"

// The renderer written pixel by pixel as its definition reads (statistics,
// gain control of the float counts, the plain detail filter, integer
// divisions per pixel). It is only defined where the definition is: a raw
// window and an isotherm band of some width, a span above 0 where the
// thresholds are computed, and a frame with finite temperatures.
void plainRender(const quint16 *raw, const float *temperatures, int width, int height,
                 imageType_real_T *out, irTempType_real_T *stats,
                 const convertType_real_T &settings);

// The 256 × 192 cameras' rules: the gain control of plainBlendedAgc (plateau
// 80 − 6 · span in single precision within 5 .. 20), the fade below a span of
// 7 in the gain-control mode only, no detail layer.
void plainBlendedRender(const quint16 *raw, const float *temperatures, int width, int height,
                        imageType_real_T *out, irTempType_real_T *stats,
                        const convertType_real_T &settings);

// The double-precision gain control with its blend and final rounding, step
// by step as its definition reads, over n values.
void plainBlendedAgc(double *state, const double *in, int n, double plateau, double binWidth,
                     double *out);

// Statistics alone, by the same definition.
void plainStatistics(const quint16 *raw, const float *temperatures, int width, int height,
                     irTempType_real_T *stats);
