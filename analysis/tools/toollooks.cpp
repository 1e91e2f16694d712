/*
 * Builds Qt style sheet strings for the tool widgets. Callers pass the selected flag and, for
 * circles, the frame size or the current sheet, and get back text to set on the widget. Circles
 * are bordered frames rounded by border-radius, and the handles are fixed round dots.
 */
#include "toollooks.h"

#include <QStringList>

namespace ToolLooks {

namespace {
QString circleSheet(const QString &radius, bool selected)
{
    // The radius text is inserted as given, so circleKeepingRadius can hand back an old sheet's
    // radius unchanged.
    return QStringLiteral("border-radius: ") + radius + QStringLiteral(";")
        + QStringLiteral("border-left: 2px solid;") + QStringLiteral("border-right: 2px solid;")
        + QStringLiteral("border-top: 2px solid;") + QStringLiteral("border-bottom: 2px solid;")
        + (selected ? QStringLiteral("border-color: rgb(0, 255,0);")
                    : QStringLiteral("border-color: rgb(255, 255,0);"))
        + QStringLiteral("background-color: transparent;\n");
}

QString handle(const char *colour)
{
    // A minimum and maximum of 8 pixels with a radius of 4 draw each handle as a circle inside its
    // 10 × 10 geometry.
    return QStringLiteral("min-width: 8px; min-height: 8px;max-width:8px; max-height: 8px;"
                          "border-radius: 4px;  border:1px solid black;background:")
        + QLatin1String(colour);
}
}

QString rectangle(bool selected)
{
    return QStringLiteral("border-left: 2px solid;\nborder-right: 2px solid;\nborder-top: 2px solid;\n"
                          "border-bottom: 2px solid;\nborder-radius:3px 3px bold bold;\nborder-color: ")
        + (selected ? QStringLiteral("rgba(0, 255,0, 100%)") : QStringLiteral("rgba(255, 255,0, 100%)"))
        + QStringLiteral(";background-color: transparent;\n");
}

QString newCircle()
{
    return QStringLiteral("border-radius: 50px 50px;border-left: 2px solid;border-right: 2px solid;"
                          "border-top: 2px solid;border-bottom: 2px solid;border-color: rgb(0, 255,0);"
                          "background-color: transparent;\n");
}

QString circle(int width, int height, bool selected)
{
    // Integer halves: a 101 × 60 frame gives radii 50px 30px.
    return circleSheet(QString::number(width / 2) + QStringLiteral("px ") + QString::number(height / 2)
                           + QStringLiteral("px"),
                       selected);
}

QString circleKeepingRadius(const QString &currentSheet, bool selected)
{
    // A sheet beginning "border-radius: 50px 30px;border-left..." yields " 50px 30px"; a sheet
    // with no colon yields an empty radius.
    const QStringList pieces = currentSheet.split(QLatin1Char(':'));
    const QString radius = pieces.size() > 1 ? pieces.at(1).split(QLatin1Char(';')).first() : QString();
    return circleSheet(radius, selected);
}

QString maxMarker()
{
    return QStringLiteral("image: url(:/images/custom_max.png);color: rgb(170, 0, 0);background-color: transparent;\n");
}

QString minMarker()
{
    return QStringLiteral("image: url(:/images/custom_min.png);color: rgb(170, 0, 0);background-color: transparent;\n");
}

QString nameLabel()
{
    return QStringLiteral("font: 9pt bold;background-color: rgba(180, 180, 180,60%);");
}

QString dot()
{
    return QStringLiteral("image: url(:/images/dot.png);background-color: transparent;\n");
}

QString selectHandle()
{
    return handle("rgba(0, 255,0, 100%)");
}

// Same fixed-size round look as selectHandle, differing only in colour: blue instead of green.
QString diffHandle()
{
    return handle("rgba(0, 0,255, 100%)");
}

} // namespace ToolLooks
