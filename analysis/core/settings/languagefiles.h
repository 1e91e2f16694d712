#pragma once

#include <QString>

class QTranslator;

// The translation files of the "language" setting: its file suffix, and Qt's
// own texts for it (standard buttons, file dialogs), which the program and
// each analysis library install beside their own.
namespace LanguageFiles {

// "en", "de", "fr", "ru", "es" when the setting contains "English", "German",
// "French", "Russian" or "Spanish" (tested in this order, so "xEnglish" is
// English); otherwise "zh", the source language.
QString suffixOf(const QString &languageSetting);

// Where Qt's translation for the suffix lies: qtbase_<suffix>.qm ("zh" as
// zh_CN) in Qt's translations folder.
QString qtTranslationFile(const QString &suffix);

// Loads Qt's translation for the suffix into translator; false when the file
// is missing (Qt's texts then stay English).
bool loadQtTranslation(QTranslator *translator, const QString &suffix);

} // namespace LanguageFiles
