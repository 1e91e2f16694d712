/*
 * Drives the settings page Setting through its caption, value and arrow buttons, with its dialogs
 * and desktop opener replaced by fakes that answer as the test sets and record every question.
 * init gives each test a fresh home and writes the defaults through CF. makePage then builds and
 * shows a page and hands it the fakes, which the page owns, while raw pointers to them stay behind
 * for the checks. Tests inspect the CF store, the settings file, button texts and styles, and the
 * page's signals. The last two tests check that a choice reaches an open analysis window and the
 * library page of a whole Calorix window.
 */
#include "setting.h"

#include "calorix.h"
#include "cf.h"
#include "desktopopener.h"
#include "imagesys.h"
#include "picturefixture.h"
#include "settingdialogs.h"
#include "shellprobe.h"
#include "testenvironment.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <memory>

namespace {

// Answers the page's dialogs as the test says and remembers what they asked.
class FakeDialogs : public SettingDialogs
{
public:
    // One chooseItem call as the page made it: title, label, the offered items and the preselected
    // index.
    struct Asked
    {
        QString title;
        QString label;
        QStringList items;
        int current;
    };

    // When false, chooseItem reports a cancel and chooseFolder returns an empty string.
    bool accept = true;
    // Returned as the chosen item or folder when accept is true. An empty answer stands for an
    // empty choice.
    QString answer;
    // Every chooseItem call in order. Tests check its size to see that exactly one dialog was
    // opened.
    QList<Asked> items;
    QStringList folderCaptions;
    QStringList folderStarts;
    QList<QPair<QString, QString>> notices;
    QList<QPair<QString, QString>> warnings;

    // The call is recorded even on cancel, so a cancelled dialog still shows what it asked.
    // *chosen is written only when accepting.
    bool chooseItem(const QString &title, const QString &label, const QStringList &list, int current,
                    QString *chosen) override
    {
        items << Asked{title, label, list, current};
        if (accept)
            *chosen = answer;
        return accept;
    }
    // No separate result: to the page, a cancel and an empty answer both look like an empty path.
    QString chooseFolder(QWidget *, const QString &caption, const QString &start) override
    {
        folderCaptions << caption;
        folderStarts << start;
        return accept ? answer : QString();
    }
    // Notices and warnings are kept apart, so tests can tell an information message from a
    // warning.
    void inform(QWidget *, const QString &title, const QString &text) override { notices << qMakePair(title, text); }
    void warn(QWidget *, const QString &title, const QString &text) override { warnings << qMakePair(title, text); }
};

// Records the paths the page asks to open. starts sets what open returns; false acts as if the
// opener could not start.
class FakeDesktop : public DesktopOpener
{
public:
    QStringList opened;
    bool starts = true;
    bool open(const QString &path) override
    {
        opened << path;
        return starts;
    }
    // As the desktop does when it finds no program for the file.
    void findNoProgram(const QString &path) const { answer(path, false); }
};

// Row name prefixes in the page's order. Each row has buttons named prefix+N (caption), prefix+V
// (value) and prefix+B (arrow).
const char *const Rows[] = {"tempUnit", "distenceUnit", "software", "language",
                            "pdfExcel", "About", "folderPath", "PDFPath"};

} // namespace

// The settings page writes every accepted choice through the store at once,
// announces the unit (0) and the picture folder (3), and changes nothing on
// a cancelled or empty choice.
class TestSettingsPage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void defaultLanguage();
    void manualFollowsTheInterfaceLanguage_data();
    void manualFollowsTheInterfaceLanguage();
    void manualThatCannotBeShownIsTold_data();
    void manualThatCannotBeShownIsTold();
    void languageDialogByLanguageSetting_data();
    void languageDialogByLanguageSetting();
    void choosingLanguage_data();
    void choosingLanguage();
    void unitDialogOpensOnCurrentUnit_data();
    void unitDialogOpensOnCurrentUnit();
    void wholeRowOpensItsDialog_data();
    void wholeRowOpensItsDialog();
    void sameUnitAgainWritesAndAnnounces();
    void sameFolderAgainWritesAndAnnounces();
    void reportFolderWritesWithoutNotice();
    void cancelOrEmptyChangesNothing_data();
    void cancelOrEmptyChangesNothing();
    void withoutSettingsFileOnlyTextsChange();
    void retranslatesOnLanguageChange();
    void unitChangeReachesOpenAnalysisWindow();
    void pictureFolderChangeRebuildsLibraryFolders();

private:
    // A shown page on the store's current texts.
    void makePage();
    // Looks up a button by object name anywhere under the page.
    QPushButton *button(const QString &name) const { return m_page->findChild<QPushButton *>(name); }
    // Reads through ShellProbe, the same route writeSetting uses to change the file behind the
    // store's back.
    QString stored(const char *key) const
    {
        return ShellProbe::storedSetting(QLatin1String(key));
    }
    // The eight value-button texts in Rows order; defaultLanguage shows the list after the
    // defaults.
    QStringList valueTexts() const
    {
        QStringList texts;
        for (const char *row : Rows)
            texts << button(QLatin1String(row) + QLatin1Char('V'))->text();
        return texts;
    }

    // Owns the fakes, so m_dialogs and m_desktop are valid only until cleanup resets this.
    std::unique_ptr<Setting> m_page;
    FakeDialogs *m_dialogs = nullptr;
    FakeDesktop *m_desktop = nullptr;
};

void TestSettingsPage::init()
{
    TestEnvironment::useFreshHome();
    CF::SaveInfoINIT(nullptr); // the six defaults, in the file too
}

void TestSettingsPage::cleanup()
{
    // Destroying the page destroys its fakes as well.
    m_page.reset();
}

void TestSettingsPage::makePage()
{
    // The page takes its texts from the store when it is built, so tests set values through CF
    // before calling makePage.
    m_page = std::make_unique<Setting>();
    auto dialogs = std::make_unique<FakeDialogs>();
    auto desktop = std::make_unique<FakeDesktop>();
    m_dialogs = dialogs.get();
    m_desktop = desktop.get();
    // Ownership moves to the page; the raw pointers taken above remain for the checks.
    m_page->setDialogs(std::move(dialogs));
    m_page->setDesktop(std::move(desktop));
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
}

void TestSettingsPage::defaultLanguage()
{
    QCOMPARE(*CF::GRTE_language(), QStringLiteral("中文简体"));
    makePage();

    const QString folder = TestEnvironment::documentsFolder() + QStringLiteral("/Calorix/Users Files");
    // The software row shows no value, About shows Norvane, and both folder rows show the default
    // user folder.
    QCOMPARE(valueTexts(), QStringList({"℃", "m", "", "中文", "PDF 1", "Norvane", folder, folder}));
    for (const char *row : Rows)
        QCOMPARE(button(QLatin1String(row) + QLatin1Char('N'))->styleSheet(), settingNameStyle);
    QCOMPARE(button("languageV")->styleSheet(), settingValueStyle);

    // Cancelling makes the click only record the dialog's question.
    m_dialogs->accept = false;
    QTest::mouseClick(button("languageV"), Qt::LeftButton);
    QCOMPARE(m_dialogs->items.size(), 1);
    const FakeDialogs::Asked asked = m_dialogs->items.first();
    QCOMPARE(asked.title, QStringLiteral("语言"));
    QCOMPARE(asked.label, QStringLiteral("语言:(重启软件生效!)"));
    // Six entries, each a native name followed by its name in Chinese. current 0 preselects the
    // Chinese entry.
    QCOMPARE(asked.items, QStringList({"中文简体(中文简体)", "English(英文)", "Deutsch(德语)", "Français(法语)",
                                       "Русский(俄语)", "Español(西班牙语)"}));
    QCOMPARE(asked.current, 0);

    // For the default language, the software row opens the Chinese manual from the program's
    // folder.
    QTest::mouseClick(button("softwareV"), Qt::LeftButton);
    QCOMPARE(m_desktop->opened, QStringList(QCoreApplication::applicationDirPath() + QStringLiteral("/软件手册.pdf")));
}

void TestSettingsPage::manualFollowsTheInterfaceLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("manual");

    QTest::newRow("Chinese") << "Chinese" << "软件手册.pdf";
    // A fresh settings file: the interface is Chinese, so is its manual.
    QTest::newRow("default text") << "中文简体" << "软件手册.pdf";
    // Unlike the translator's case-sensitive match, a lower-case "chinese" still gives the Chinese
    // manual.
    QTest::newRow("chinese") << "chinese" << "软件手册.pdf";
    QTest::newRow("English") << "English" << "Software Manuals.pdf";
    // Every language other than Chinese, Russian included, gets the one English-named manual.
    QTest::newRow("Russian") << "Russian" << "Software Manuals.pdf";
    QTest::newRow("xEnglishx") << "xEnglishx" << "Software Manuals.pdf";
}

void TestSettingsPage::manualFollowsTheInterfaceLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, manual);

    *CF::GRTE_language() = language;
    makePage();
    // The caption opens the manual too, just as the value button in defaultLanguage and the arrow
    // button in the next test do.
    QTest::mouseClick(button("softwareN"), Qt::LeftButton);
    QCOMPARE(m_desktop->opened, QStringList(QCoreApplication::applicationDirPath() + QLatin1Char('/') + manual));
    QVERIFY(m_dialogs->items.isEmpty());
    // The build puts both manuals beside the program.
    QVERIFY(m_dialogs->warnings.isEmpty());
}

void TestSettingsPage::manualThatCannotBeShownIsTold_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("present");
    QTest::addColumn<bool>("starts");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("text");

    // %1 receives the full manual path through arg when the warning is checked.
    const QString missing = QStringLiteral("找不到软件手册：\n%1");
    const QString unopened = QStringLiteral("无法打开软件手册：\n%1\n没有可以打开PDF文件的程序。");
    QTest::newRow("no file") << "English" << false << true << true << missing;
    QTest::newRow("no Chinese file") << "Chinese" << false << true << true << missing;
    // open returns false, as if the opener program itself had not started.
    QTest::newRow("xdg-open missing") << "English" << true << false << true << unopened;
    // open succeeds, but the desktop reports later that no program takes PDFs. The warning must
    // come only then.
    QTest::newRow("no PDF viewer") << "Chinese" << true << true << false << unopened;
}

void TestSettingsPage::manualThatCannotBeShownIsTold()
{
    QFETCH(QString, language);
    QFETCH(bool, present);
    QFETCH(bool, starts);
    QFETCH(bool, found);
    QFETCH(QString, text);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // Only "Chinese" selects the Chinese file name, which matches the languages these rows use.
    const QString name = language == QLatin1String("Chinese") ? QStringLiteral("软件手册.pdf")
                                                               : QStringLiteral("Software Manuals.pdf");
    const QString path = folder.filePath(name);
    // An empty file is enough, because the fake desktop never reads it.
    if (present) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    *CF::GRTE_language() = language;
    makePage();
    // Set after makePage; the lookup then uses the temporary folder instead of the program's
    // folder.
    m_page->setManualFolder(folder.path());
    m_desktop->starts = starts;

    QTest::mouseClick(button("softwareB"), Qt::LeftButton);
    // A missing file is never handed to the desktop.
    QCOMPARE(m_desktop->opened, present ? QStringList(path) : QStringList());
    // With found false there is no warning until the desktop answers; after findNoProgram there is
    // exactly one.
    if (!found) {
        QVERIFY(m_dialogs->warnings.isEmpty());
        m_desktop->findNoProgram(path);
    }
    // Every row ends with exactly one warning with the same title, and no notice.
    QCOMPARE(m_dialogs->warnings.size(), 1);
    QCOMPARE(m_dialogs->warnings.first().first, QStringLiteral("软件手册"));
    QCOMPARE(m_dialogs->warnings.first().second, text.arg(path));
    QVERIFY(m_dialogs->notices.isEmpty());
}

void TestSettingsPage::languageDialogByLanguageSetting_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("firstItem"); // names the table
    QTest::addColumn<int>("current");
    QTest::addColumn<QString>("valueText");
    QTest::addColumn<bool>("arial");

    // The dialog tests containment, the value button exact values.
    QTest::newRow("xEnglishx") << "xEnglishx" << "中文简体(Simplified Chinese)" << 1 << "中文" << false;
    QTest::newRow("English") << "English" << "中文简体(Simplified Chinese)" << 1 << "English" << false;
    QTest::newRow("German") << "German" << "中文简体(Chinesisch)" << 2 << "Deutsch" << false;
    QTest::newRow("French") << "French" << "中文简体(Chinois simplifié)" << 3 << "Français" << false;
    // In Russian, both the value and caption buttons take the Arial style variants.
    QTest::newRow("Russian") << "Russian" << "中文简体(Упрощенный китайский)" << 4 << "Русский" << true;
    QTest::newRow("Spanish") << "Spanish" << "中文简体(Chino simplificado)" << 5 << "Español" << false;
    // Only the exact text "Chinese" shows 中文简体; unknown or merely containing texts show 中文.
    QTest::newRow("Chinese") << "Chinese" << "中文简体(中文简体)" << 0 << "中文简体" << false;
    QTest::newRow("unknown") << "Klingon" << "中文简体(中文简体)" << 0 << "中文" << false;
}

void TestSettingsPage::languageDialogByLanguageSetting()
{
    QFETCH(QString, language);
    QFETCH(QString, firstItem);
    QFETCH(int, current);
    QFETCH(QString, valueText);
    QFETCH(bool, arial);

    *CF::GRTE_language() = language;
    makePage();
    QCOMPARE(button("languageV")->text(), valueText);
    // arial picks the Ru variant of each style.
    QCOMPARE(button("languageV")->styleSheet(), arial ? settingValueStyleRu : settingValueStyle);
    QCOMPARE(button("AboutN")->styleSheet(), arial ? settingNameStyleRu : settingNameStyle);

    m_dialogs->accept = false;
    QTest::mouseClick(button("languageB"), Qt::LeftButton);
    QCOMPARE(m_dialogs->items.size(), 1);
    // All six languages are always offered. The first item's gloss is in the current language, so
    // it shows which table was used.
    QCOMPARE(m_dialogs->items.first().items.size(), 6);
    QCOMPARE(m_dialogs->items.first().items.first(), firstItem);
    QCOMPARE(m_dialogs->items.first().current, current);
}

void TestSettingsPage::choosingLanguage_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("valueText");
    QTest::addColumn<bool>("arial");
    QTest::addColumn<QString>("noticeTitle");
    QTest::addColumn<QString>("noticeText");

    QTest::newRow("Русский") << "Русский(Русский)" << "Russian" << "Русский" << true << "Язык(语言)"
                             << "Перезапустите ПО!";
    QTest::newRow("English") << "English(英文)" << "English" << "English" << false << "Language(语言)"
                             << "Restart the software to take effect!";
    QTest::newRow("中文简体") << "中文简体(中文简体)" << "Chinese" << "中文简体" << false << "语言(Language)"
                          << "重启软件生效!";
    QTest::newRow("Deutsch") << "Deutsch(德语)" << "German" << "Deutsch" << false << "Sprache(语言)"
                             << "Inkrafttreten nach Neustart!";
    QTest::newRow("Français") << "Français(法语)" << "French" << "Français" << false << "Langue(语言)"
                              << "redémarrez le logiciel pour qu'il prenne effet!";
    QTest::newRow("Español") << "Español(西班牙语)" << "Spanish" << "Español" << false << "Idioma(语言)"
                             << "¡Reiniciar software para que surta efecto!";
}

void TestSettingsPage::choosingLanguage()
{
    QFETCH(QString, item);
    QFETCH(QString, value);
    QFETCH(QString, valueText);
    QFETCH(bool, arial);
    QFETCH(QString, noticeTitle);
    QFETCH(QString, noticeText);

    makePage();
    QSignalSpy languageSignal(m_page.get(), &Setting::changeLanguage);
    QSignalSpy configSignal(m_page.get(), &Setting::SignalsChangeConfig);
    // The answer is the full item text with its gloss, and the page must map it to the stored
    // value. For example, "English(英文)" is stored as "English".
    m_dialogs->answer = item;
    QTest::mouseClick(button("languageN"), Qt::LeftButton);

    // The store in memory and the settings file both change as soon as the choice is made.
    QCOMPARE(*CF::GRTE_language(), value);
    QCOMPARE(stored("language"), value);
    QCOMPARE(button("languageV")->text(), valueText);
    // For Russian, the value button switches to the Arial style at once.
    QCOMPARE(button("languageV")->styleSheet(), arial ? settingValueStyleRu : settingValueStyle);
    // The captions keep their style until the page is built again.
    QCOMPARE(button("tempUnitN")->styleSheet(), settingNameStyle);
    // Exactly one notice, written in the chosen language.
    QCOMPARE(m_dialogs->notices, (QList<QPair<QString, QString>>{{noticeTitle, noticeText}}));
    // The language changes at the next start.
    QCOMPARE(languageSignal.count(), 0);
    QCOMPARE(configSignal.count(), 0);
}

void TestSettingsPage::unitDialogOpensOnCurrentUnit_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("current");

    QTest::newRow("℃") << "℃" << 0;
    QTest::newRow("℉") << "℉" << 1;
    QTest::newRow("K") << "K" << 2;
    // A unit outside the list, such as "C", preselects the first entry.
    QTest::newRow("other") << "C" << 0;
}

void TestSettingsPage::unitDialogOpensOnCurrentUnit()
{
    QFETCH(QString, unit);
    QFETCH(int, current);

    *CF::GRTE_UnitTemp() = unit;
    makePage();
    m_dialogs->accept = false;
    QTest::mouseClick(button("tempUnitV"), Qt::LeftButton);
    QCOMPARE(m_dialogs->items.size(), 1);
    QCOMPARE(m_dialogs->items.first().title, QStringLiteral("温度单位"));
    QCOMPARE(m_dialogs->items.first().label, QStringLiteral("单位:"));
    // Three units in this order; current is the index of the stored unit.
    QCOMPARE(m_dialogs->items.first().items, QStringList({"℃", "℉", "K"}));
    QCOMPARE(m_dialogs->items.first().current, current);
}

void TestSettingsPage::wholeRowOpensItsDialog_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("title");

    QTest::newRow("caption") << "distenceUnitN" << "距离单位";
    QTest::newRow("value") << "distenceUnitV" << "距离单位";
    QTest::newRow("arrow") << "distenceUnitB" << "距离单位";
    QTest::newRow("template arrow") << "pdfExcelB" << "PDF/Excel";
}

void TestSettingsPage::wholeRowOpensItsDialog()
{
    QFETCH(QString, button);
    QFETCH(QString, title);

    makePage();
    m_dialogs->accept = false;
    // this-> is needed because the local QString named button hides the member function.
    QTest::mouseClick(this->button(button), Qt::LeftButton);
    QCOMPARE(m_dialogs->items.size(), 1);
    QCOMPARE(m_dialogs->items.first().title, title);
    // Both the distance-unit dialog and the template dialog offer exactly one item.
    QCOMPARE(m_dialogs->items.first().items.size(), 1);
}

void TestSettingsPage::sameUnitAgainWritesAndAnnounces()
{
    makePage();
    // Behind the store's back, so that the write shows.
    ShellProbe::writeSetting(QStringLiteral("UnitTemp"), QStringLiteral("K"));
    QSignalSpy announced(m_page.get(), &Setting::SignalsChangeConfig);
    m_dialogs->answer = QStringLiteral("℃");
    // ℃ is the store's current value; the page must still write it to the file and announce it.
    QTest::mouseClick(button("tempUnitV"), Qt::LeftButton);

    QCOMPARE(stored("UnitTemp"), QStringLiteral("℃"));
    QCOMPARE(button("tempUnitV")->text(), QStringLiteral("℃"));
    QCOMPARE(announced.count(), 1);
    // The announcement's first argument is the qint8 0 for a unit change.
    QCOMPARE(announced.first().first().value<qint8>(), qint8(0));
}

void TestSettingsPage::sameFolderAgainWritesAndAnnounces()
{
    makePage();
    const QString folder = *CF::GRTE_folderPath();
    ShellProbe::writeSetting(QStringLiteral("folderPath"), QStringLiteral("/elsewhere"));
    QSignalSpy announced(m_page.get(), &Setting::SignalsChangeConfig);
    // The same folder the store already holds.
    m_dialogs->answer = folder;
    QTest::mouseClick(button("folderPathB"), Qt::LeftButton);

    QCOMPARE(m_dialogs->folderCaptions, QStringList(QStringLiteral("选择文件夹")));
    // The folder dialog opens on the current picture folder.
    QCOMPARE(m_dialogs->folderStarts, QStringList(folder));
    QCOMPARE(stored("folderPath"), folder);
    QCOMPARE(announced.count(), 1);
    // The qint8 3 announces a picture-folder change.
    QCOMPARE(announced.first().first().value<qint8>(), qint8(3));
}

void TestSettingsPage::reportFolderWritesWithoutNotice()
{
    makePage();
    QSignalSpy announced(m_page.get(), &Setting::SignalsChangeConfig);
    m_dialogs->answer = QStringLiteral("/reports");
    QTest::mouseClick(button("PDFPathV"), Qt::LeftButton);

    QCOMPARE(stored("PDFPath"), QStringLiteral("/reports"));
    QCOMPARE(*CF::GRTE_PDFPath(), QStringLiteral("/reports"));
    QCOMPARE(button("PDFPathV")->text(), QStringLiteral("/reports"));
    // The report folder is never announced; only the unit (0) and the picture folder (3) are.
    QCOMPARE(announced.count(), 0);
}

void TestSettingsPage::cancelOrEmptyChangesNothing_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<bool>("accept");

    // The six rows that open a dialog; the software and About rows open none.
    for (const char *row : {"tempUnit", "distenceUnit", "language", "pdfExcel", "folderPath", "PDFPath"}) {
        // Two rows each: "cancelled" makes the fake cancel, "empty" accepts an empty answer,
        // giving twelve rows in all.
        QTest::addRow("%s cancelled", row) << QString::fromLatin1(row) << false;
        QTest::addRow("%s empty", row) << QString::fromLatin1(row) << true;
    }
}

void TestSettingsPage::cancelOrEmptyChangesNothing()
{
    QFETCH(QString, row);
    QFETCH(bool, accept);

    makePage();
    QFile file(TestEnvironment::settingsFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The raw bytes are kept so that any rewrite, even one of equal values, fails the comparison.
    const QByteArray before = file.readAll();
    file.close();
    const QStringList texts = valueTexts();
    const QString language = *CF::GRTE_language();
    QSignalSpy announced(m_page.get(), &Setting::SignalsChangeConfig);

    m_dialogs->accept = accept;
    m_dialogs->answer = QString();
    QTest::mouseClick(button(row + QLatin1Char('V')), Qt::LeftButton);

    // Exactly one dialog, item or folder, whichever this row uses.
    QCOMPARE(m_dialogs->items.size() + m_dialogs->folderCaptions.size(), 1);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
    QCOMPARE(valueTexts(), texts);
    // The in-memory language is unchanged too; an accepted language choice would change it at
    // once.
    QCOMPARE(*CF::GRTE_language(), language);
    QCOMPARE(announced.count(), 0);
    QVERIFY(m_dialogs->notices.isEmpty());
}

void TestSettingsPage::withoutSettingsFileOnlyTextsChange()
{
    makePage();
    // The file is removed after the page is built, so the page already holds the default texts.
    QVERIFY(QFile::remove(TestEnvironment::settingsFile()));
    QSignalSpy announced(m_page.get(), &Setting::SignalsChangeConfig);
    m_dialogs->answer = QStringLiteral("K");
    QTest::mouseClick(button("tempUnitV"), Qt::LeftButton);

    QCOMPARE(*CF::GRTE_UnitTemp(), QStringLiteral("K"));
    QCOMPARE(button("tempUnitV")->text(), QStringLiteral("K"));
    QCOMPARE(announced.count(), 1);
    // The choice does not create the file again, yet the store, the text and the signal all
    // change.
    QVERIFY(!QFileInfo::exists(TestEnvironment::settingsFile()));
}

void TestSettingsPage::retranslatesOnLanguageChange()
{
    *CF::GRTE_language() = QStringLiteral("Russian");
    makePage();
    // Before a translator is installed, the caption shows its Chinese source text even with a
    // Russian setting.
    QCOMPARE(button("tempUnitN")->text(), QStringLiteral("温度单位"));

    QTranslator russian;
    QVERIFY(russian.load(QCoreApplication::applicationDirPath() + QStringLiteral("/irvotranslation/main/Main_ru.qm")));
    QCoreApplication::installTranslator(&russian); // posts the language-change events

    // QTRY lets the event loop deliver the posted events before the new text is read.
    QTRY_COMPARE(button("tempUnitN")->text(), QStringLiteral("Единица температуры"));
    QCOMPARE(button("folderPathN")->text(), QStringLiteral("Папка снимков"));
    // The values come from the store again, not from the form's texts.
    QCOMPARE(button("languageV")->text(), QStringLiteral("Русский"));
    QCOMPARE(button("tempUnitV")->text(), QStringLiteral("℃"));
    QCOMPARE(button("AboutV")->text(), QStringLiteral("Norvane"));
    // Rebuilt under a Russian setting, the captions take the Arial style.
    QCOMPARE(button("tempUnitN")->styleSheet(), settingNameStyleRu);
    // Removed before the local translator goes out of scope.
    QCoreApplication::removeTranslator(&russian);
}

void TestSettingsPage::unitChangeReachesOpenAnalysisWindow()
{
    QTemporaryDir folder;
    const QString picture = folder.filePath(QStringLiteral("quen.jpg"));
    QVERIFY(PictureFixture().writeTo(picture));

    Calorix window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Opens an analysis window through the library page's signal, which needs no clicks.
    emit qobject_cast<ImageSys *>(ShellProbe::page(&window, "page_1"))->imageSysAnalysis(picture, "IrvoQuen");
    QCOMPARE(ShellProbe::analysisWindows(&window).size(), 1);
    QWidget *analysis = ShellProbe::analysisWindows(&window).first();
    QCOMPARE(analysis->property("unitSetting").toString(), QStringLiteral("℃"));

    auto *page = qobject_cast<Setting *>(ShellProbe::page(&window, "page_4"));
    auto dialogs = std::make_unique<FakeDialogs>();
    dialogs->answer = QStringLiteral("K");
    // Only the dialogs are replaced; this page keeps its own desktop opener.
    page->setDialogs(std::move(dialogs));
    QTest::mouseClick(page->findChild<QPushButton *>(QStringLiteral("tempUnitV")), Qt::LeftButton);

    // Read right after the click, so the unit must reach the analysis window synchronously.
    QCOMPARE(analysis->property("unitSetting").toString(), QStringLiteral("K"));
}

void TestSettingsPage::pictureFolderChangeRebuildsLibraryFolders()
{
    QTemporaryDir first, second;
    QVERIFY(QDir(first.path()).mkdir(QStringLiteral("one")));
    QVERIFY(QDir(second.path()).mkdir(QStringLiteral("two")));
    // Set in the store before the window is built, so the library starts from the first folder.
    CF::SRTE_folderPath(first.path());

    Calorix window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QWidget *library = ShellProbe::page(&window, "page_1");
    // The library names a widget "DataBaSe" followed by each subfolder's name. QTRY waits while it
    // fills in after construction.
    QTRY_VERIFY(library->findChild<QWidget *>(QStringLiteral("DataBaSeone")));

    auto *page = qobject_cast<Setting *>(ShellProbe::page(&window, "page_4"));
    auto dialogs = std::make_unique<FakeDialogs>();
    dialogs->answer = second.path();
    page->setDialogs(std::move(dialogs));
    QTest::mouseClick(page->findChild<QPushButton *>(QStringLiteral("folderPathV")), Qt::LeftButton);

    QTRY_VERIFY(library->findChild<QWidget *>(QStringLiteral("DataBaSetwo")));
    // The old folder's widget must also go, not merely the new one appear.
    QTRY_VERIFY(!library->findChild<QWidget *>(QStringLiteral("DataBaSeone")));
}

QTEST_MAIN(TestSettingsPage)
#include "tst_settingspage.moc"
