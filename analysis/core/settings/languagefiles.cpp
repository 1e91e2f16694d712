/*
 * Maps the language setting to a translation suffix, and finds and loads Qt's own translation file
 * for that suffix.
 */
#include "languagefiles.h"

#include <QLibraryInfo>
#include <QTranslator>

namespace LanguageFiles {

QString suffixOf(const QString &languageSetting)
{
    static const struct
    {
        const char *word;
        const char *suffix;
    } languages[] = {
        {"English", "en"}, {"German", "de"}, {"French", "fr"}, {"Russian", "ru"}, {"Spanish", "es"},
    };
    // The first entry whose word appears anywhere in the setting wins, case-sensitively: "English
    // (US)" gives "en", "english" gives "zh".
    for (const auto &entry : languages) {
        if (languageSetting.contains(QLatin1String(entry.word)))
            return QLatin1String(entry.suffix);
    }
    // This also covers an empty setting.
    return QStringLiteral("zh");
}

QString qtTranslationFile(const QString &suffix)
{
    // Only the Chinese suffix is widened, to zh_CN; every other suffix is used as is.
    const QString locale = suffix == QLatin1String("zh") ? QStringLiteral("zh_CN") : suffix;
    return QLibraryInfo::location(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_") + locale
        + QStringLiteral(".qm");
}

bool loadQtTranslation(QTranslator *translator, const QString &suffix)
{
    return translator->load(qtTranslationFile(suffix));
}

} // namespace LanguageFiles
