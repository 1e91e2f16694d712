/*
 * Checks CF's settings helpers, unit conversions, language files and lookups. init gives every
 * test a fresh home, so SaveInfoINIT finds either no settings file or one the test has just
 * written. The first tests trace how SaveInfoINIT fills the GRTE_ getters and the file's "setting"
 * group. They also show that the SRTE_ writers change the value in memory but reach the disk only
 * while the file exists. Data-driven pairs then pin the temperature conversions, unit codes and
 * language suffixes against Qt's own translations, and the last two tests check the main-window
 * lookup and the device table.
 */
#include "cf.h"
#include "languagefiles.h"
#include "testenvironment.h"

#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QSettings>
#include <QTest>
#include <QTranslator>

class TestCF : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void firstStartWritesAllDefaults();
    void storedValueKeptAndMissingOnesAdded();
    void writersGoThroughOnlyToExistingFile();
    void settingsTextsAreUtf8_data();
    void settingsTextsAreUtf8();
    void toUnitCode_data();
    void toUnitCode();
    void toText_data();
    void toText();
    void unitCodeOfText_data();
    void unitCodeOfText();
    void qtTranslationOfLanguage_data();
    void qtTranslationOfLanguage();
    void mainWindowIsFirstQMainWindow();
    void deviceTable();
};

void TestCF::init()
{
    // Runs before each test, so firstStartWritesAllDefaults can rely on there being no settings
    // file left over from an earlier test.
    TestEnvironment::useFreshHome();
}

void TestCF::firstStartWritesAllDefaults()
{
    QVERIFY(!QFileInfo::exists(TestEnvironment::settingsFile()));
    // A null parent is passed; with no file present, every value comes from its default and the
    // file is expected to appear afterwards.
    CF::SaveInfoINIT(nullptr);

    const QString users = TestEnvironment::documentsFolder() + QStringLiteral("/Calorix/Users Files");
    QCOMPARE(*CF::GRTE_UnitTemp(), QStringLiteral("℃"));
    QCOMPARE(*CF::GRTE_UnitDistence(), QStringLiteral("m"));
    QCOMPARE(*CF::GRTE_pdfExcel(), QStringLiteral("PDF 1"));
    QCOMPARE(*CF::GRTE_language(), QStringLiteral("中文简体"));
    // Both path defaults point at the "Users Files" folder inside the documents folder.
    QCOMPARE(*CF::GRTE_folderPath(), users);
    QCOMPARE(*CF::GRTE_PDFPath(), users);

    QVERIFY(QFileInfo(TestEnvironment::settingsFile()).isFile());
    QSettings file(TestEnvironment::settingsFile(), QSettings::IniFormat);
    file.setIniCodec("UTF-8");
    // Only the "setting" group is written, holding exactly six keys, so adding a default key means
    // updating these counts.
    QCOMPARE(file.childGroups(), QStringList{"setting"});
    file.beginGroup("setting");
    QCOMPARE(file.childKeys().size(), 6);
    QCOMPARE(file.value("UnitTemp").toString(), QStringLiteral("℃"));
    QCOMPARE(file.value("language").toString(), QStringLiteral("中文简体"));
    QCOMPARE(file.value("PDFPath").toString(), users);
}

void TestCF::storedValueKeptAndMissingOnesAdded()
{
    // QSettings does not create the folder, so it is made first; only UnitTemp is stored, leaving
    // the other five keys missing.
    QDir().mkpath(QFileInfo(TestEnvironment::settingsFile()).absolutePath());
    {
        QSettings file(TestEnvironment::settingsFile(), QSettings::IniFormat);
        file.setIniCodec("UTF-8");
        file.setValue("setting/UnitTemp", QStringLiteral("℉"));
    }
    CF::SaveInfoINIT(nullptr);
    // The stored Fahrenheit unit beats its default, while pdfExcel, absent from the file, gets its
    // default.
    QCOMPARE(*CF::GRTE_UnitTemp(), QStringLiteral("℉"));
    QCOMPARE(*CF::GRTE_pdfExcel(), QStringLiteral("PDF 1"));

    QSettings file(TestEnvironment::settingsFile(), QSettings::IniFormat);

    file.setIniCodec("UTF-8");
    file.beginGroup("setting");
    // The five missing keys are added beside the stored one, giving six again.
    QCOMPARE(file.childKeys().size(), 6);
    QCOMPARE(file.value("UnitTemp").toString(), QStringLiteral("℉"));
    QCOMPARE(file.value("UnitDistence").toString(), QStringLiteral("m"));
}

void TestCF::writersGoThroughOnlyToExistingFile()
{
    CF::SaveInfoINIT(nullptr);
    // With the file present, the writer updates both the value in memory and the file.
    CF::SRTE_language(QStringLiteral("Russian"));
    QCOMPARE(*CF::GRTE_language(), QStringLiteral("Russian"));
    {
        QSettings file(TestEnvironment::settingsFile(), QSettings::IniFormat);
        file.setIniCodec("UTF-8");
        QCOMPARE(file.value("setting/language").toString(), QStringLiteral("Russian"));
    }

    // Once the file is gone, the writer still changes the value in memory but does not create the
    // file again.
    QVERIFY(QFile::remove(TestEnvironment::settingsFile()));
    CF::SRTE_UnitTemp(QStringLiteral("K"));
    QCOMPARE(*CF::GRTE_UnitTemp(), QStringLiteral("K"));
    QVERIFY(!QFileInfo::exists(TestEnvironment::settingsFile()));
}

void TestCF::settingsTextsAreUtf8_data()
{
    QTest::addColumn<QByteArray>("content");
    // Written by hand (or by another program) in UTF-8, and as Qt escapes it.
    QTest::newRow("UTF-8") << QByteArray("[setting]\nUnitTemp=\xe2\x84\x83\nlanguage=\xe4\xb8\xad\xe6\x96\x87\xe7\xae\x80\xe4\xbd\x93\n");
    QTest::newRow("escaped") << QByteArray("[setting]\nUnitTemp=\\x2103\nlanguage=\\x4e2d\\x6587\\x7b80\\x4f53\n");
}

// Read as Latin-1, a hand-written "℃" came back as "â" plus two control
// characters: values showed "55.0â", the bar switched to Kelvin and the text
// went back into the file garbled.
void TestCF::settingsTextsAreUtf8()
{
    QFETCH(QByteArray, content);
    QDir().mkpath(QFileInfo(TestEnvironment::settingsFile()).absolutePath());
    {
        QFile f(TestEnvironment::settingsFile());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    // The missing keys are added, so the file is written again.
    CF::SaveInfoINIT(nullptr);
    // Both rows must give the same texts whichever way the file stored them.
    QCOMPARE(*CF::GRTE_UnitTemp(), QStringLiteral("℃"));
    QCOMPARE(*CF::GRTE_language(), QStringLiteral("中文简体"));
    // The unit must resolve to code 0, Celsius, and not to Kelvin's 2.
    QCOMPARE(int(CF::TempConversion_S2f(*CF::GRTE_UnitTemp())), 0);

    QFile f(TestEnvironment::settingsFile());
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray written = f.readAll();
    // The rewritten file may hold the unit raw or escaped, but never the garbled form described
    // above.
    QVERIFY2(!written.contains("\xc3\xa2"), written.constData());
    QVERIFY2(written.contains("UnitTemp=\xe2\x84\x83\n") || written.contains("UnitTemp=\\x2103\n"),
             written.constData());
    // A second start reads back the file just written, so the rewrite itself must keep the texts
    // intact.
    CF::SaveInfoINIT(nullptr);
    QCOMPARE(*CF::GRTE_UnitTemp(), QStringLiteral("℃"));
    QCOMPARE(*CF::GRTE_language(), QStringLiteral("中文简体"));
}

void TestCF::toUnitCode_data()
{
    QTest::addColumn<float>("celsius");
    QTest::addColumn<int>("code");
    QTest::addColumn<float>("expected");

    // Fahrenheit is C * 9 / 5 + 32 (25 gives 77) and Kelvin is C + 273.15 (25 gives 298.15).
    QTest::newRow("25 C to F") << 25.0f << 1 << 77.0f;
    QTest::newRow("25 C to K") << 25.0f << 2 << 298.15f;
    // Code 7 names no unit, and the Celsius value comes back unchanged.
    QTest::newRow("unknown code keeps C") << 25.0f << 7 << 25.0f;
    QTest::newRow("C stays C") << -12.5f << 0 << -12.5f;
    // -40 is where the Celsius and Fahrenheit scales meet, so the value does not change.
    QTest::newRow("-40 is -40 F") << -40.0f << 1 << -40.0f;
}

void TestCF::toUnitCode()
{
    QFETCH(float, celsius);
    QFETCH(int, code);
    QFETCH(float, expected);
    // Exact: the conversion is defined in single precision.
    QCOMPARE(CF::TempConversion_C2FK_f2f(celsius, static_cast<signed char>(code)), expected);
}

void TestCF::toText_data()
{
    QTest::addColumn<float>("celsius");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("expected");

    // 36.6 * 1.8 + 32 is 97.88, shown with one decimal as "97.9".
    QTest::newRow("36.6 F") << 36.6f << QStringLiteral("℉") << "97.9";
    // 273.15 in single precision is 273.149994.
    QTest::newRow("0 K") << 0.0f << "K" << "273.1";
    QTest::newRow("37 F") << 37.0f << QStringLiteral("℉") << "98.6";
    QTest::newRow("-40 C") << -40.0f << QStringLiteral("℃") << "-40.0";
    // A unit text that is not recognised is treated as Celsius, and 21.24 is shown as "21.2".
    QTest::newRow("unknown unit as C") << 21.24f << "Celsius" << "21.2";
}

void TestCF::toText()
{
    QFETCH(float, celsius);
    QFETCH(QString, unit);
    QFETCH(QString, expected);
    // Numbers are never localised: a German UI still gets "97.9".
    QLocale::setDefault(QLocale(QLocale::German));
    QCOMPARE(CF::TempConversion_C2FK_fs2s(celsius, unit), expected);
    // Restores the C locale so that later rows and tests do not inherit German.
    QLocale::setDefault(QLocale::c());
}

void TestCF::unitCodeOfText_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("code");

    QTest::newRow("C") << QStringLiteral("℃") << 0;
    QTest::newRow("F") << QStringLiteral("℉") << 1;
    QTest::newRow("K") << "K" << 2;
    // Matching is case-sensitive; lowercase k and an empty text both fall back to code 0.
    QTest::newRow("k is not K") << "k" << 0;
    QTest::newRow("empty") << QString() << 0;
}

void TestCF::unitCodeOfText()
{
    QFETCH(QString, unit);
    QFETCH(int, code);
    QCOMPARE(int(CF::TempConversion_S2f(unit)), code);
}

void TestCF::qtTranslationOfLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("yes"); // Qt's text of a standard button
    // The context and source text of Qt's standard Yes button, as Qt's translation files hold
    // them.
    QTest::newRow("Chinese") << "中文简体" << "zh" << "是(&Y)";
    QTest::newRow("English") << "English" << "en" << "&Yes";
    QTest::newRow("German") << "German" << "de" << "&Ja";
    QTest::newRow("French") << "French" << "fr" << "&Oui";
    QTest::newRow("Russian") << "Russian" << "ru" << "&Да";
    QTest::newRow("Spanish") << "Spanish" << "es" << "&Sí";
    // "xGerman" still maps to "de", so the suffix is found when a language name is contained in
    // the text, not only when it equals it.
    QTest::newRow("contained") << "xGerman" << "de" << "&Ja";
}

// Qt's own texts for each language of the settings, from Qt's translations
// folder (Debian's qttranslations5-l10n).
void TestCF::qtTranslationOfLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, suffix);
    QFETCH(QString, yes);
    QCOMPARE(LanguageFiles::suffixOf(language), suffix);
    QTranslator translator;
    QVERIFY2(LanguageFiles::loadQtTranslation(&translator, suffix), qPrintable(LanguageFiles::qtTranslationFile(suffix)));
    const QString translated = translator.translate("QPlatformTheme", "&Yes");
    // translate returns an empty string when there is no translation, so the English row compares
    // against the source text.
    QCOMPARE(translated.isEmpty() ? QStringLiteral("&Yes") : translated, yes);
}

void TestCF::mainWindowIsFirstQMainWindow()
{
    QCOMPARE(CF::getMainWindow(), nullptr);
    // A plain widget created first is skipped; only a QMainWindow is returned.
    QWidget plain;
    QMainWindow main;
    QCOMPARE(CF::getMainWindow(), &main);
}

void TestCF::deviceTable()
{
    const auto table = CF::getIrvoDeviceInfo();
    // One entry for each of the five camera models.
    QCOMPARE(table.size(), 5);
    // All models share the same software and hardware versions and a 640 x 480 display.
    for (const IrvoDeviceInfo &info : table) {
        QCOMPARE(info.swVersion, QStringLiteral("1.2"));
        QCOMPARE(info.hwVersion, QStringLiteral("1.2.2"));
        QCOMPARE(info.displayWidth, 640);
        QCOMPARE(info.displayHeight, 480);
    }
    // Sensor sizes differ by model: 256 x 192 for IrvoBrel, and IrvoVamo is 384 wide.
    QCOMPARE(table.value("IrvoBrel").senserWidth, 256);
    QCOMPARE(table.value("IrvoBrel").senserHeight, 192);
    QCOMPARE(table.value("IrvoVamo").senserWidth, 384);
    QCOMPARE(IrvoDeviceInfo::irvoDecviceKey, QStringLiteral("device"));
}

QTEST_MAIN(TestCF)
#include "tst_cf.moc"
