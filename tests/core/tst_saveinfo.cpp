/*
 * Exercises SaveInfo, a store bound to one INI path and built here with a null parent. init gives
 * each test a fresh "ini" folder under a new home, and writeText puts exact bytes there. The tests
 * show that readInfo returns a stored value or stores the given default, that writeInfo changes
 * only a file that already exists, that readGroups returns sorted group names by index, and that
 * non-ASCII text survives a round trip. Files are checked afterwards with a separate UTF-8
 * QSettings.
 */
#include "saveinfo.h"
#include "testenvironment.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTest>

class TestSaveInfo : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void readInfo_storesDefaultOfMissingKey();
    void readInfo_missingFileCreatesIt();
    void writeInfo_onlyIntoExistingFile();
    void readGroups_data();
    void readGroups();
    void nonAsciiSurvivesWriteAndRead();

private:
    QString m_dir;
    QString file(const QString &name) const { return m_dir + QLatin1Char('/') + name; }
    static void writeText(const QString &path, const QByteArray &text);
};

void TestSaveInfo::init()
{
    m_dir = TestEnvironment::useFreshHome() + QStringLiteral("/ini");
    QDir().mkpath(m_dir);
}

void TestSaveInfo::writeText(const QString &path, const QByteArray &text)
{
    // Truncates any existing file; the QFile closes as it leaves scope, before SaveInfo opens the
    // path.
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text);
}

void TestSaveInfo::readInfo_storesDefaultOfMissingKey()
{
    const QString path = file(QStringLiteral("a.ini"));
    writeText(path, "[setting]\nlanguage=English\n");
    {
        // Scoped so that this SaveInfo is gone, and its default written, before QSettings checks
        // the file.
        SaveInfo info(nullptr, path);
        QCOMPARE(info.readInfo("setting", "UnitTemp", QStringLiteral("℃")), QStringLiteral("℃"));
        // A stored value wins over the default given.
        QCOMPARE(info.readInfo("setting", "language", "Chinese"), QStringLiteral("English"));
        // Keys are case-sensitive: "unittemp" is another key.
        QCOMPARE(info.readInfo("setting", "unittemp", "x"), QStringLiteral("x"));
    }
    QSettings check(path, QSettings::IniFormat);
    check.setIniCodec("UTF-8");
    QCOMPARE(check.value("setting/UnitTemp").toString(), QStringLiteral("℃"));
    QCOMPARE(check.value("setting/language").toString(), QStringLiteral("English"));

    // A second instance reads the default stored by the first, so "K" is ignored.
    SaveInfo again(nullptr, path);
    QCOMPARE(again.readInfo("setting", "UnitTemp", "K"), QStringLiteral("℃"));
}

void TestSaveInfo::readInfo_missingFileCreatesIt()
{
    // The file does not exist yet, and readInfo is expected to lead to its creation.
    const QString path = file(QStringLiteral("new.ini"));
    auto *info = new SaveInfo(nullptr, path);
    QCOMPARE(info->readInfo("setting", "UnitDistence", "m"), QStringLiteral("m"));
    info->delectTool(); // flushes at once
    QVERIFY(QFileInfo(path).isFile());
    QSettings check(path, QSettings::IniFormat);
    check.setIniCodec("UTF-8");
    QCOMPARE(check.value("setting/UnitDistence").toString(), QStringLiteral("m"));
}

void TestSaveInfo::writeInfo_onlyIntoExistingFile()
{
    const QString missing = file(QStringLiteral("missing.ini"));
    {
        SaveInfo info(nullptr, missing);
        // Unlike readInfo, writeInfo on a missing file leaves no file behind.
        info.writeInfo("setting", "UnitTemp", "K");
    }
    QVERIFY(!QFileInfo::exists(missing));

    const QString path = file(QStringLiteral("b.ini"));
    writeText(path, "[setting]\nUnitTemp=K\n");
    {
        SaveInfo info(nullptr, path);
        info.writeInfo("setting", "UnitTemp", QStringLiteral("℉"));
        // With no value given, the key is still written, holding an empty string.
        info.writeInfo("setting", "pdfExcel");
    }
    QSettings check(path, QSettings::IniFormat);
    check.setIniCodec("UTF-8");
    QCOMPARE(check.value("setting/UnitTemp").toString(), QStringLiteral("℉"));
    QVERIFY(check.contains("setting/pdfExcel"));
    QCOMPARE(check.value("setting/pdfExcel").toString(), QString());
}

void TestSaveInfo::readGroups_data()
{
    QTest::addColumn<QByteArray>("content"); // null: no file at all
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("expected");

    // A missing file and an empty one both give an empty name for index 0.
    QTest::newRow("missing file") << QByteArray() << 0 << QString();
    QTest::newRow("empty file") << QByteArray("") << 0 << QString();
    // The store lists groups sorted: "device" before "setting".
    QTest::newRow("two groups") << QByteArray("[setting]\na=1\n[device]\nb=2\n") << 0 << "device";
    QTest::newRow("second group") << QByteArray("[setting]\na=1\n[device]\nb=2\n") << 1 << "setting";
    // An index past the last group gives an empty name.
    QTest::newRow("past the end") << QByteArray("[setting]\na=1\n") << 3 << QString();
}

void TestSaveInfo::readGroups()
{
    QFETCH(QByteArray, content);
    QFETCH(int, index);
    QFETCH(QString, expected);

    const QString path = file(QStringLiteral("groups.ini"));
    // A null array means no file at all, while an empty but non-null one writes a zero-byte file.
    if (!content.isNull())
        writeText(path, content);
    SaveInfo info(nullptr, path);
    // The index is passed as a uchar, so only 0 to 255 can be asked for.
    QCOMPARE(info.readGroups(uchar(index)), expected);
}

void TestSaveInfo::nonAsciiSurvivesWriteAndRead()
{
    const QString path = file(QStringLiteral("utf.ini"));
    // Created empty first, since writeInfo writes only into a file that already exists.
    writeText(path, "");
    {
        SaveInfo info(nullptr, path);
        info.writeInfo("setting", "UnitTemp", QStringLiteral("℃"));
        info.writeInfo("setting", "language", QStringLiteral("中文简体"));
        info.writeInfo("setting", "folderPath", QStringLiteral("/home/测试/Users Files"));
    }
    SaveInfo info(nullptr, path);
    QCOMPARE(info.readInfo("setting", "UnitTemp", "x"), QStringLiteral("℃"));
    QCOMPARE(info.readInfo("setting", "language", "x"), QStringLiteral("中文简体"));
    QCOMPARE(info.readInfo("setting", "folderPath", "x"), QStringLiteral("/home/测试/Users Files"));
}

QTEST_GUILESS_MAIN(TestSaveInfo)
#include "tst_saveinfo.moc"
