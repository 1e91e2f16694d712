#pragma once

#include <QFont>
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
// The value texts: the bar's two end values and the two arrows' values, in
// points; a value wider than its box at that size gets a smaller one.
constexpr int EndTextPoints = 14;
constexpr int ArrowTextPoints = 12;
QString endText(int points = EndTextPoints);
QString arrowText(int points = ArrowTextPoints);
// The largest size, at most largest and at least 6 points, at which text in
// font (whatever its size) is at most width pixels wide.
int fittingPoints(QFont font, const QString &text, int width, int largest);

} // namespace ScaleStyles
