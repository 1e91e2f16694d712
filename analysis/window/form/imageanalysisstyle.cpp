/*
 * Defines the font style sheets once, at static initialisation; each Ru sheet is made from its
 * plain sheet by text replacement.
 */
#include "imageanalysisstyle.h"

namespace {

QString toArial(const QString &style)
{
    QString ru = style;
    // Only this exact text, semicolon included, is replaced; a sheet spelled otherwise keeps its
    // font.
    ru.replace(QStringLiteral("font-family: PingFang SC;"), QStringLiteral("font-family: Arial;"));
    return ru;
}

} // namespace

const QString alytitleBtnStyle = QStringLiteral(
    "\tbackground-color: rgba(0, 0, 0,00%);\n"
    "\tborder: 0px ;\n"
    "\tfont-size: 16px;\n"
    "\tfont-family: PingFang SC;\n"
    "\tfont-weight: 500;\n"
    "\tcolor: #333333;\n"
    "\tline-height: 43px;\n"
    "   outline: 0px;");
// Defined after its plain sheet in the same file, so that sheet is already built when this one is
// initialised.
const QString alytitleBtnStyleRu = toArial(alytitleBtnStyle);

const QString infolabelStyle = QStringLiteral(
    "font-size: 16px;\n"
    "font-family: PingFang SC;\n"
    "font-weight: 500;\n"
    "color: #999999;\n"
    "line-height: 43px;");
const QString infolabelStyleRu = toArial(infolabelStyle);

const QString subTitleStyle = QStringLiteral(
    "font-size: 16px;\n"
    "font-family: PingFang SC;\n"
    "font-weight: 500;\n"
    "color: #333333;\n"
    "line-height: 43px;");
const QString subTitleStyleRu = toArial(subTitleStyle);
