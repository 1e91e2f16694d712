#pragma once

#include <QString>

// Style sheets of the tool widgets. Selected tools are green, the others
// yellow; a circle's radii are half its frame so that it draws the ellipse
// inscribed in the frame.
namespace ToolLooks {

QString rectangle(bool selected);
// The look of a circle just created (fixed radii, green).
QString newCircle();
// Radii from the frame size, integer halves.
QString circle(int width, int height, bool selected);
// Keeps the radius text of the current sheet: what follows the first ":" up to
// the next ";", with its leading blank.
QString circleKeepingRadius(const QString &currentSheet, bool selected);

QString maxMarker();
QString minMarker();
QString nameLabel();
QString dot();
QString selectHandle();
QString diffHandle();

} // namespace ToolLooks
