/*
 * Builds the page's language-dependent style sheets. Each public function holds two function-local
 * statics, one for PingFang SC and one for Arial, built on its first call. It returns a reference
 * to whichever one useArial picks, so the returned string stays valid for the rest of the run.
 */
#include "imagesysstyles.h"

namespace ImageSysStyles {

namespace {

bool useArial(const QString &language)
{
    // The comparison is exact and case-sensitive; any other value, an empty one included, selects
    // PingFang SC.
    return language == QLatin1String("Russian");
}

QString toolButton(const char *family, const char *colour)
{
    // %1 takes the font family and %2 the text colour; the rgba value with 00% alpha keeps the
    // tool button background transparent.
    return QStringLiteral("QToolButton{background-color: rgba(0, 0, 0,00%);\nborder: 0px ;\nfont-size: 18px;\n"
                          "font-family: %1;\nfont-weight: 500;\ncolor: %2;\nline-height: 43px;\noutline: 0px;}")
        .arg(QLatin1String(family), QLatin1String(colour));
}

QString nameLabel(const char *family)
{
    return QStringLiteral("font-size: 15px;\nfont-family: %1;\nfont-weight: 500;\ncolor: #999999;\nline-height: 43px;")
        .arg(QLatin1String(family));
}

} // namespace

const QString &usableToolButton(const QString &language)
{
    static const QString pingFang = toolButton("PingFang SC", "#333333");
    static const QString arial = toolButton("Arial", "#333333");
    return useArial(language) ? arial : pingFang;
}

const QString &greyedToolButton(const QString &language)
{
    static const QString pingFang = toolButton("PingFang SC", "#aaaaaa");
    static const QString arial = toolButton("Arial", "#aaaaaa");
    return useArial(language) ? arial : pingFang;
}

const QString &infoNameLabel(const QString &language)
{
    static const QString pingFang = nameLabel("PingFang SC");
    static const QString arial = nameLabel("Arial");
    return useArial(language) ? arial : pingFang;
}

} // namespace ImageSysStyles
