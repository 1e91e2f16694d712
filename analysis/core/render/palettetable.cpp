/*
 * Maps a stored palette index to its table, giving Iron for any index outside the seven listed.
 */
#include "palettes.h"

const quint16 *paletteTable(int colorIndex)
{
    static const quint16 *const tables[] = {
        colormap_Iron, colormap_RainBow, colormap_WhiteHot, colormap_RedHot,
        colormap_BlackHot, colormap_Lava, colormap_RainBowHC,
    };
    if (colorIndex < 0 || colorIndex >= int(sizeof tables / sizeof tables[0]))
        return colormap_Iron;
    return tables[colorIndex];
}
