/*
 * Renders one frame at this class's fixed sensor size: imageConversion gathers statistics through
 * ImageTransFormation, derives a fade from the span and picks a palette by its own index order.
 * Modes 0 and 1 colour pixels through the blended gain-control table, modes 2 .. 5 through the
 * shared linear conversion; any other mode writes nothing.
 */
#include "vamorendering.h"

#include "imageagcblended.h"
#include "imagetransformation.h"
#include "modelprofile.h"
#include "palettes.h"

#include <vector>

namespace {

constexpr double BinWidth = 10.0;

imageType_real_T expand(quint16 w)
{
    return {paletteRed(w), paletteGreen(w), paletteBlue(w)};
}

void renderGainControl(const quint16 *input, int n, float span, float u, const quint16 *palette,
                       imageType_real_T *out)
{
    const AgcBlendedTable table = imageAGCBlendedCountTable(input, n, VamoRendering::plateau(span), BinWidth);
    const float scale = 255.0f - 255.0f * u;
    const float middle = 127.5f * u;
    std::vector<imageType_real_T> colour(table.value.size());
    for (std::size_t v = 0; v < colour.size(); ++v) {
        const double x = table.value[v] / 255.0 * double(scale) + double(middle);
        // Truncated and kept within 0 .. 255; with u 0.5, scale is 127.5 and middle 63.75, so a
        // value of 255 gives 191.25, index 191.
        const int index = x >= 0.0 ? (x < 256.0 ? int(x) : 255) : 0;
        colour[v] = expand(palette[index]);
    }
    for (int i = 0; i < n; ++i)
        out[i] = colour[std::size_t(input[i] - table.lowest)];
}

} // namespace

const quint16 *VamoRendering::paletteTable(int colorIndex)
{
    // This order differs from the shared paletteTable: here 0 is WhiteHot, 1 BlackHot, and 2 or
    // any unlisted index gives Iron.
    switch (colorIndex) {
    case 0:
        return colormap_WhiteHot;
    case 1:
        return colormap_BlackHot;
    case 3:
        return colormap_Lava;
    case 4:
        return colormap_RedHot;
    case 5:
        return colormap_RainBow;
    case 6:
        return colormap_RainBowHC;
    default:
        return colormap_Iron;
    }
}

float VamoRendering::fade(float span)
{
    const float fadeSpan = modelProfile().render->fadeSpan;
    // With a positive fadeSpan, span 0 gives 1 and a span of fadeSpan or more gives 0.
    return span < fadeSpan ? (fadeSpan - span) / fadeSpan : 0.0f;
}

double VamoRendering::plateau(float span)
{
    return ImageTransFormation::gainControlPlateau(span);
}

void VamoRendering::imageConversion(quint16 *input, float *temperatures, imageType_real_T *out,
                                    irTempType_real_T *stats, convertType_real_T *settings)
{
    ImageTransFormation::imageProcessRotate2(input, temperatures, stats);
    // Replaces the centre the shared search found with this class's own centre pixel.
    stats->centre = temperatures[CentreRow * Width + CentreColumn];
    const irTempType_real_T s = *stats;
    const float span = s.max - s.min;
    float u = fade(span);
    // A frame without finite temperatures renders as a flat one.
    if (!(u <= 1.0f))
        u = 1.0f;
    if (!(u >= 0.0f))
        u = 0.0f;
    const quint16 *palette = paletteTable(settings->colorIndex);
    const int mode = settings->mode;
    if (mode == 0 || mode == 1)
        renderGainControl(input, Pixels, span, u, palette, out);
    else if (mode >= 2 && mode <= 5)
        ImageTransFormation::linearConversion(input, Pixels, s, *settings, palette, u, out);
}
