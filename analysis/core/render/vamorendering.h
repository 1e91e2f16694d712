#pragma once

#include "rendertypes.h"

#include <QtGlobal>

// Renders a 384 × 288 frame as the 384 × 288 camera's library does: the
// reference statistics with the centre at column 191, row 144; colour-scale
// modes 0 and 1 by the blended gain control (imageAGCBlended, with the
// profile's plateau line) on the input (the grey frame), modes 2 .. 5 by the
// reference isotherm bands on it (the raw frame); no detail layer; every
// index faded towards the palette's middle below the profile's fade span. Palettes are numbered 0 WhiteHot, 1 BlackHot, 2 Iron, 3 Lava,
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
    // The fade U = (S − span) / S below the profile's fade span S, else 0.
    static float fade(float span);
    // The gain control's plateau on the profile's line and within its limits.
    static double plateau(float span);

    static void imageConversion(quint16 *input, float *temperatures, imageType_real_T *out,
                                irTempType_real_T *stats, convertType_real_T *settings);
};
