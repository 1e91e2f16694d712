#pragma once

#include "rendertypes.h"

// The 384 × 288 camera's renderer written pixel by pixel as its definition
// reads: the blended gain control (plainBlendedAgc), the isotherm bands with
// per-pixel integer divisions, the fade of every index.
// Palettes in that camera's order. Defined where the definition is: a raw
// window and a band of some width, a span above 0 where thresholds are
// computed, finite temperatures.
void plainVamoRender(const quint16 *input, const float *temperatures, imageType_real_T *out,
                     irTempType_real_T *stats, const convertType_real_T &settings);
