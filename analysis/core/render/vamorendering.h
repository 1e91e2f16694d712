#pragma once

#include "rendertypes.h"

#include <QtGlobal>

// Double-precision histogram gain control over n values, all steps in
// double: a blend of the input into the state (0.8 × in + (1 − 0.8) × state,
// rounded half away from zero), 100 / binWidth bins over [min, max] with a
// share of at least plateau percent each, linear interpolation inside a bin,
// and a final clamp to 0 .. 255 with rounding. Not-a-number is skipped by the
// extremes. state and in may be the same array; the result is then the
// histogram equalisation of its whole numbers.
void imageAGCDouble(double *state, const double *in, int n, double plateau, double binWidth, double *out);

// The same over the 384 × 288 frame (110,592 values).
void imageAGCVamo(double *state, const double *in, double plateau, double binWidth, double *out);

// Renders a 384 × 288 frame as the 384 × 288 camera's library does: the
// reference statistics with the centre at column 191, row 144; colour-scale
// modes 0 and 1 by the gain control above on the input (the grey frame), modes
// 2 .. 5 by the reference isotherm bands on it (the raw frame); no detail
// layer; every index faded towards the palette's middle below a span of
// 7 degrees. Palettes are numbered 0 WhiteHot, 1 BlackHot, 2 Iron, 3 Lava,
// 4 RedHot, 5 RainBow, 6 RainBowHC, any other Iron. input and temperatures
// are only read; any other mode leaves out as it is.
class VamoRendering
{
public:
    VamoRendering() = delete;

    static constexpr int Width = 384;
    static constexpr int Height = 288;
    static constexpr int Pixels = Width * Height;
    static constexpr int CentreColumn = 191;
    static constexpr int CentreRow = 144;

    static const quint16 *paletteTable(int colorIndex);
    // The fade U = (7 − span) / 7 below a span of 7, else 0.
    static float fade(float span);
    // clamp(80 − 6 × span, 5, 20), single precision.
    static double plateau(float span);

    static void imageConversion(quint16 *input, float *temperatures, imageType_real_T *out,
                                irTempType_real_T *stats, convertType_real_T *settings);
};
