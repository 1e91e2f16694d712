#pragma once

#include <QString>

// Style sheets of the colour-scale bar's children: the palette bar pictures,
// the isotherm arrows in their normal and grabbed look, the panels and labels.
namespace ScaleStyles {

// Palette bar for a palette index (0 Iron, 1 RainBow, 2 WhiteHot, 3 RedHot,
// 4 BlackHot, 5 Lava, 6 RainBowHC); any other index has no picture (empty sheet).
QString colorBar(uint paletteIndex);
// The bar as a new colour scale shows it, before any palette is chosen.
QString initialColorBar();

QString upperArrow(bool grabbed);
QString lowerArrow(bool grabbed);

QString scaleColumn();
QString upperShade();
QString lowerShade();
QString endText();
QString arrowText();

} // namespace ScaleStyles
