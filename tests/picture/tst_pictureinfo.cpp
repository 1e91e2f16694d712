/*
 * Writes fixture pictures or plain byte files into temporary folders and checks what
 * PictureInfo::read reports. The file name and modification time come from the file system, the
 * size text appears once the file opens, and capture time, resolution, emissivity, QR text and
 * note appear only when the picture is readable. An emissivity text that does not parse to a
 * usable number is reported as 1.
 */
#include "picturefixture.h"
#include "pictureinfo.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The information panel's values: from the file system always, the size when
// the file opens, and the rest only from a sound picture.
class TestPictureInfo : public QObject
{
    Q_OBJECT

private slots:
    void readsTheFixture();
    void sizeInKilobytes_data();
    void sizeInKilobytes();
    void unusableEmissivityShowsOne_data();
    void unusableEmissivityShowsOne();
    void missingFileGivesNameOnly();
};

namespace {

constexpr int Pixels = 320 * 240;

void setModified(const QString &path, const QDateTime &time)
{
    // setFileTime works on an open file, so the file is opened read-write first.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(time, QFileDevice::FileModificationTime));
}

} // namespace

void TestPictureInfo::readsTheFixture()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("IR_0042.jpg"));
    PictureFixture fixture;
    fixture.note = QString::fromUtf8("中文简体备注").toUtf8();
    QVERIFY(fixture.writeTo(path));
    // A local time: the expected modifiedTime text below shows the same wall-clock value, whereas
    // captureTime is shown in UTC.
    const QDateTime modified(QDate(2024, 3, 9), QTime(7, 5, 4), Qt::LocalTime);
    setModified(path, modified);

    const PictureInfo info = PictureInfo::read(path, Pixels);
    QCOMPARE(info.fileName, QStringLiteral("IR_0042.jpg"));
    QCOMPARE(info.modifiedTime, QStringLiteral("2024-03-09 07:05:04"));
    QVERIFY(info.opened);
    QVERIFY(info.readable);
    // Whole kilobytes rounded down, by integer division of the size by 1,024.
    QCOMPARE(info.sizeText, QString::number(QFile(path).size() / 1024) + QStringLiteral("KB"));
    QCOMPARE(info.resolution, QStringLiteral("320x240"));
    // 1,700,000,000,123 ms after the epoch is 2023-11-14 22:13:20.123 UTC.
    QCOMPARE(info.captureTime, QStringLiteral("2023-11-14 22:13:20"));
    QCOMPARE(info.emissivity, 0.95);
    QCOMPARE(info.qrText, QStringLiteral("QR-PLANT-7/PUMP-12"));
    QCOMPARE(info.note, QString::fromUtf8("中文简体备注"));
}

void TestPictureInfo::sizeInKilobytes_data()
{
    QTest::addColumn<int>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << 0 << QStringLiteral("0KB");
    QTest::newRow("1,023 bytes") << 1023 << QStringLiteral("0KB");
    QTest::newRow("1,024 bytes") << 1024 << QStringLiteral("1KB");
    QTest::newRow("2,048 bytes") << 2048 << QStringLiteral("2KB");
    // 3,071 / 1,024 is 2.999…, shown as 2KB; 1,023 bytes give 0KB.
    QTest::newRow("3,071 bytes") << 3071 << QStringLiteral("2KB");
}

void TestPictureInfo::sizeInKilobytes()
{
    QFETCH(int, bytes);
    QFETCH(QString, text);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("short.jpg"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Filled with 'x' and far below any picture's minimum size, so the file opens but is not
    // readable.
    file.write(QByteArray(bytes, 'x'));
    file.close();

    // Too short to be a picture: it opens, so the size shows, and nothing else.
    const PictureInfo info = PictureInfo::read(path, Pixels);
    QVERIFY(info.opened);
    QCOMPARE(info.sizeText, text);
    QVERIFY(!info.readable);
    QVERIFY(info.note.isEmpty());
    QVERIFY(info.captureTime.isEmpty());
}

void TestPictureInfo::unusableEmissivityShowsOne_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<double>("emissivity");
    // Only this row parses; a prefix before the number, a zero value and a decimal comma all fall
    // back to 1.
    QTest::newRow("0.80") << QByteArray("0.80") << 0.80;
    QTest::newRow("not a number") << QByteArray("e=0.95") << 1.0;
    QTest::newRow("zero") << QByteArray("0.00") << 1.0;
    QTest::newRow("decimal comma") << QByteArray("0,95") << 1.0;
}

void TestPictureInfo::unusableEmissivityShowsOne()
{
    QFETCH(QByteArray, text);
    QFETCH(double, emissivity);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("e.jpg"));
    PictureFixture fixture;
    fixture.emissivityText = text;
    QVERIFY(fixture.writeTo(path));
    QCOMPARE(PictureInfo::read(path, Pixels).emissivity, emissivity);
}

void TestPictureInfo::missingFileGivesNameOnly()
{
    QTemporaryDir dir;
    // No file is written, so only the name is known: no time, no size text, not opened, not
    // readable.
    const PictureInfo info = PictureInfo::read(dir.filePath(QStringLiteral("gone.jpg")), Pixels);
    QCOMPARE(info.fileName, QStringLiteral("gone.jpg"));
    QVERIFY(info.modifiedTime.isEmpty());
    QVERIFY(!info.opened);
    QVERIFY(info.sizeText.isEmpty());
    QVERIFY(!info.readable);
}

QTEST_GUILESS_MAIN(TestPictureInfo)
#include "tst_pictureinfo.moc"
