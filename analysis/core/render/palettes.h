#pragma once

#include <QtGlobal>

// The seven colour palettes: 256 colours each, index 0 for the lowest value
// and 255 for the highest, every entry an RGB 5-6-5 word (red in bits 15..11,
// green in 10..5, blue in 4..0). The tables are generated data
// (resources/palettes/make_palettes.py), as are the colour-bar pictures
// ":/images/ColorMap/colormap_<name>.png" that show them hottest at the top.
extern const quint16 colormap_Iron[256];
extern const quint16 colormap_RainBow[256];
extern const quint16 colormap_WhiteHot[256];
extern const quint16 colormap_RedHot[256];
extern const quint16 colormap_BlackHot[256];
extern const quint16 colormap_Lava[256];
extern const quint16 colormap_RainBowHC[256];

// The table of a palette index as stored in picture files: 0 Iron, 1 RainBow,
// 2 WhiteHot, 3 RedHot, 4 BlackHot, 5 Lava, 6 RainBowHC; any other gives Iron.
const quint16 *paletteTable(int colorIndex);

// 8-bit components of a palette word; the low bits of each are zero.
constexpr quint8 paletteRed(quint16 w) { return quint8((w >> 8) & 0xF8); }
constexpr quint8 paletteGreen(quint16 w) { return quint8((w >> 3) & 0xFC); }
constexpr quint8 paletteBlue(quint16 w) { return quint8((w << 3) & 0xF8); }
