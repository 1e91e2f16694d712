/*
 * Tests TemperatureCsv, which writes a temperature frame as comma-separated text. Each value has
 * one decimal, every value is followed by a comma, and each row ends with a newline. format builds
 * the text for any width and height. write takes a frame of the model profile's size and must
 * produce ℃ values with decimal points whatever the default locale. Failure tests check that a
 * failed write leaves existing files unchanged and creates no new file.
 */
#include "cf.h"
#include "filesizelimit.h"
#include "modelprofile.h"
#include "temperaturecsv.h"
#include "testenvironment.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <vector>

#ifndef FRAME_WIDTH
// Falls back to a 320 × 240 sensor when the build does not define the frame size.
#define FRAME_WIDTH 320
#define FRAME_HEIGHT 240
#endif

class TestTemperatureCsv : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void format_data();
    void format();
    void wholeFrameInCelsius();
    void failureKeepsOldFile_data();
    void failureKeepsOldFile();
    void fullDiskLeavesNoPartialFile();

private:
    std::unique_ptr<QTemporaryDir> dir;
    QString file(const QString &name) const { return dir->filePath(name); }
};

void TestTemperatureCsv::init()
{
    // Runs before each test, together with a fresh temporary folder.
    TestEnvironment::useFreshHome();
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
}

void TestTemperatureCsv::format_data()
{
    QTest::addColumn<std::vector<float>>("values");
    QTest::addColumn<int>("width");
    QTest::addColumn<QByteArray>("csv");

    // Values are rounded to one decimal: -12.34 gives -12.3 and 100.06 gives 100.1. Width 3 makes
    // two rows, each ending with a comma and a newline.
    QTest::newRow("3 x 2") << std::vector<float>{36.3f, -12.34f, 0.0f, 100.06f, 7.0f, -40.0f} << 3
                           << QByteArray("36.3,-12.3,0.0,\n100.1,7.0,-40.0,\n");
    QTest::newRow("one column") << std::vector<float>{21.96f, 399.94f} << 1
                                << QByteArray("22.0,\n399.9,\n");
}

void TestTemperatureCsv::format()
{
    QFETCH(std::vector<float>, values);
    QFETCH(int, width);
    QFETCH(QByteArray, csv);

    // The height is derived from the value count, 6 / 3 = 2 in the first row.
    QCOMPARE(TemperatureCsv::format(values.data(), width, int(values.size()) / width), csv);
}

void TestTemperatureCsv::wholeFrameInCelsius()
{
    // A user reading in ℉ with a decimal comma still gets ℃ with points.
    *CF::GRTE_UnitTemp() = QStringLiteral("℉");
    // The German locale uses a decimal comma; the output must still use points.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));

    // Built for 320 × 240 and for 256 × 192 frames.
    const ModelProfile &profile = modelProfile();
    const int width = FRAME_WIDTH;
    const int height = FRAME_HEIGHT;
    QCOMPARE(profile.sensorWidth, width);
    QCOMPARE(profile.sensorHeight, height);
    std::vector<float> frame(size_t(profile.framePixels()));
    for (size_t i = 0; i < frame.size(); ++i)
        frame[i] = 20.0f + float(i % size_t(width)) / 10.0f; // 20.0 .. along each row
    // The last pixel of the last row gets 36.3, which the final check finds at the end of the
    // file.
    frame[size_t(width * height - 1)] = 36.3f;

    const QString path = file(QStringLiteral("frame.CSV"));
    QString error;
    QVERIFY2(TemperatureCsv::write(path, frame.data(), &error), qPrintable(error));
    // The default locale is restored once the write is done, so the read-back below and later
    // tests use the C locale.
    QLocale::setDefault(QLocale::c());

    QFile in(path);
    QVERIFY(in.open(QIODevice::ReadOnly));
    const QByteArray content = in.readAll();
    QVERIFY(!content.contains('\r'));
    QVERIFY(content.endsWith(",\n"));
    // Dropping the final newline before splitting gives exactly one piece per row.
    const QList<QByteArray> lines = content.left(content.size() - 1).split('\n');
    QCOMPARE(lines.size(), height);
    for (const QByteArray &line : lines) {
        QCOMPARE(line.count(','), width);
        QCOMPARE(line.split(',').size(), width + 1); // the last piece is empty
        QVERIFY(line.endsWith(','));
    }
    // For width 320 the second-last value is 20 + 318 / 10 = 51.8; for 256 it is 20 + 254 / 10 =
    // 45.4.
    QVERIFY(lines.first().startsWith("20.0,20.1,20.2,"));
    // The row's second-last value: 20 + (width − 2) / 10.
    QVERIFY(lines.last().endsWith(width == 256 ? ",45.4,36.3," : ",51.8,36.3,"));
}

void TestTemperatureCsv::failureKeepsOldFile_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("target is a folder") << "folder";
    QTest::newRow("folder missing") << "missing/frame.CSV";
    QTest::newRow("parent is a file") << "plain.txt/frame.CSV";
}

void TestTemperatureCsv::failureKeepsOldFile()
{
    QFETCH(QString, target);
    QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("folder")));
    QFile plain(file(QStringLiteral("plain.txt")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.write("keep");
    plain.close();

    // A full-size frame, so only the unusable target can make the write fail.
    std::vector<float> frame(size_t(modelProfile().framePixels()), 30.0f);
    QString error;
    QVERIFY(!TemperatureCsv::write(file(target), frame.data(), &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(QFileInfo(file(QStringLiteral("folder"))).isDir());
    QVERIFY(plain.open(QIODevice::ReadOnly));
    QCOMPARE(plain.readAll(), QByteArray("keep"));
    // Only the folder and plain.txt remain: no temporary or partial file is left behind.
    QCOMPARE(QDir(dir->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size(), 2);

    // A null frame is refused without creating the file.
    QVERIFY(!TemperatureCsv::write(file(QStringLiteral("no frame.CSV")), nullptr));
    QVERIFY(!QFile::exists(file(QStringLiteral("no frame.CSV"))));
}

void TestTemperatureCsv::fullDiskLeavesNoPartialFile()
{
    const QString path = file(QStringLiteral("frame.CSV"));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old table\n");
    old.close();

    std::vector<float> frame(size_t(modelProfile().framePixels()), -12.5f);
    {
        // Every value is written as "-12.5,", 6 bytes. A 320 × 240 frame needs 76800 × 6 = 460800
        // bytes, and a 256 × 192 frame 294912, both far above 64 KiB, so the write cannot
        // complete.
        FileSizeLimit limit(64 * 1024);
        QVERIFY(limit.active);
        QVERIFY(!TemperatureCsv::write(path, frame.data()));
    }
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("old table\n"));
    QCOMPARE(QDir(dir->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList{QStringLiteral("frame.CSV")});
}

QTEST_GUILESS_MAIN(TestTemperatureCsv)
#include "tst_temperaturecsv.moc"
