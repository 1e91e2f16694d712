/*
 * Builds the strip's tool-button style sheet twice, once for each font family, and picks one of
 * the two by the language setting text.
 */
#include "menustyle.h"

namespace {

QString stripStyle(const char *fontFamily)
{
    // The font-family text is spliced in between the font size and the font weight, so it must end
    // with its own semicolon, as both callers' texts do.
    return QLatin1String("QToolButton{background-color: rgba(248,248, 248,0%);border: 0px ;"
                         "font-size: 14px;")
        + QLatin1String(fontFamily)
        + QLatin1String("font-weight: 500;color: rgba(248,248, 248,100%);line-height: 43px;"
                        "outline: 0px;}"
                        "QToolButton:checked{background-color: rgba(150, 150, 150, 66%);}"
                        "QToolButton::focus{background-color: rgba(150, 150, 150, 66%);}"
                        "QToolButton::pressed{background-color: rgba(0, 0, 255, 60%);}"
                        "QToolButton::menu-indicator{image: none;}");
}

} // namespace

const QString menuCStyle = stripStyle("font-family: PingFang SC;");
const QString menuCStyleRu = stripStyle("font-family: Arial;");

const QString &menuStyleForLanguage(const QString &language)
{
    // Returns a reference to a file-level constant, which lives as long as the program.
    return language == QLatin1String("Russian") ? menuCStyleRu : menuCStyle;
}
