/*
 * Builds the Qt style-sheet strings for the bar's widgets: the colour bar picture for a palette,
 * the arrow images for the grabbed and released looks, the two shades and the text labels. It also
 * finds a point size at which a text fits a width.
 */
#include "scalestyles.h"

#include <QFontMetrics>

namespace ScaleStyles {

QString colorBar(uint paletteIndex)
{
    static const char *const pictures[] = {
        "colormap_Iron.png",  "colormap_RainBow.png", "colormap_whitehot.png",
        "colormap_redhot.png", "colormap_blackhot.png", "colormap_Lava.png",
        "colormap_RainBowHC.png",
    };
    // An index past the seven pictures returns an empty string.
    if (paletteIndex >= sizeof(pictures) / sizeof(pictures[0]))
        return QString();
    return QStringLiteral("border-image: url(:/images/ColorMap/") + QLatin1String(pictures[paletteIndex])
        + QStringLiteral(");");
}

QString initialColorBar()
{
    return QStringLiteral("border-image: url(:/images/ColorMap/colormap_Iron.png);\n");
}

QString upperArrow(bool grabbed)
{
    // A grabbed arrow shows image 1, a released one image 2.
    return grabbed ? QStringLiteral("border-image: url(:/images/MainMenu/scale/beaconUp1.png);\n"
                                    "background-color: transparent;\n")
                   : QStringLiteral("border-image: url(:/images/MainMenu/scale/beaconUp2.png);\n"
                                    "background-color: transparent;\n");
}

QString lowerArrow(bool grabbed)
{
    return grabbed ? QStringLiteral("border-image: url(:/images/MainMenu/scale/beaconDown1.png);\n"
                                    "background-color: transparent;\n")
                   : QStringLiteral("border-image: url(:/images/MainMenu/scale/beaconDown2.png);\n"
                                    "background-color: transparent;\n");
}

QString scaleColumn()
{
    return QStringLiteral("background:transparent;border:0px");
}

QString upperShade()
{
    return QStringLiteral("background-color: rgb(0, 61, 0);\n");
}

QString lowerShade()
{
    return QStringLiteral("background-color: rgb(61, 61, 61);\n");
}

static QString labelStyle(const QString &font)
{
    return QStringLiteral("color: rgb(51, 51, 51);") + font
        + QStringLiteral("\nbackground-color: rgba(51, 51, 51,10%);border-color: rgb(58, 58, 58);"
                         "border-left: 1px;border-right: 1px;border-top: 1px;border-bottom: 1px;"
                         "border-radius:2px 2px bold bold;padding: 0px 1px;");
}

QString endText(int points)
{
    return labelStyle(QStringLiteral("font: %1pt bold;").arg(points));
}

// Gives the same style as endText for the same size.
QString arrowText(int points)
{
    return labelStyle(QStringLiteral("font: %1pt bold;").arg(points));
}

int fittingPoints(QFont font, const QString &text, int width, int largest)
{
    constexpr int Smallest = 6;
    int points = largest;
    // Steps down from largest and stops at the first size whose advance fits. For example, largest
    // 12 with the text first fitting at 9 returns 9. The result never goes below 6, even when the
    // text is still too wide at 6. A largest of 6 or less is returned without measuring.
    for (; points > Smallest; --points) {
        // The font is taken by value, so the caller's font keeps its size.
        font.setPointSize(points);
        if (QFontMetrics(font).horizontalAdvance(text) <= width)
            break;
    }
    return points;
}

} // namespace ScaleStyles
