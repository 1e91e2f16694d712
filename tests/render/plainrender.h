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

// Statistics alone, by the same definition.
void plainStatistics(const quint16 *raw, const float *temperatures, int width, int height,
                     irTempType_real_T *stats);
