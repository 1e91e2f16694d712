/*
 * Writes fixture pictures to temporary files and loads them with LoadedPicture::load. A successful
 * load fills the raw frame, the base frame, emissivity, photo, edit state and its offset; a photo
 * that does not decode leaves only the photo null; a refused file leaves every field of the target
 * as it was before the call. unitCode maps a unit text to 0, 1 or 2, with 0 for any text it does
 * not know.
 */
#include "picturefixture.h"
#include "pictureloader.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Opening a picture for the analysis thread: all of it, or nothing of it.
class TestPictureLoader : public QObject
{
    Q_OBJECT

private slots:
    void loadsFramesPhotoAndEditState();
    void undecodablePhotoLeavesOnlyThePhotoEmpty();
    void refusedFileLoadsNothing_data();
    void refusedFileLoadsNothing();
    void unitCode_data();
    void unitCode();
};

namespace {
constexpr int Pixels = 320 * 240;
}

void TestPictureLoader::loadsFramesPhotoAndEditState()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.jpg"));
    PictureFixture fixture;
    // A 100-byte camera block makes N nonzero, so the edit state offset checked below has to
    // account for it.
    fixture.cameraBlock = PictureFixture::voiceNoteBlock(100);
    QVERIFY(fixture.writeTo(path));

    LoadedPicture picture;
    const PictureStatus status = LoadedPicture::load(path, Pixels, &picture);
    QVERIFY2(status.ok(), qPrintable(status.message()));
    QCOMPARE(picture.raw, fixture.raw);
    // The file holds base / √0.95, so the loaded base is compared with a relative tolerance of
    // 1e-5 rather than exactly.
    const QVector<float> expected = PictureFixture::warmObjectFrame(320, 240);
    for (int k = 0; k < Pixels; ++k)
        QVERIFY(qAbs(picture.base[k] - expected[k]) <= 1e-5f * qAbs(expected[k]));
    QCOMPARE(picture.emissivity, 0.95);
    // 64 × 48 is the size of the fixture's photo, so the photo was decoded from the file.
    QCOMPARE(picture.photo.size(), QSize(64, 48));
    const QString difference = PictureFixture::editStateDifference(picture.editState, fixture.editState);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    // The edit state starts 2,586 bytes before the start of the N-byte camera block: S − 100 −
    // 2,586 here.
    QCOMPARE(qint64(picture.editStateOffset), QFile(path).size() - 100 - 2586);
}

void TestPictureLoader::undecodablePhotoLeavesOnlyThePhotoEmpty()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.jpg"));
    PictureFixture fixture;
    // It starts with the JPEG start-of-image marker yet does not decode, so the reader has to get
    // past the photo to the frames and edit state.
    fixture.photo = QByteArray("\xff\xd8 not really a JPEG");
    QVERIFY(fixture.writeTo(path));
    LoadedPicture picture;
    QVERIFY(LoadedPicture::load(path, Pixels, &picture).ok());
    QVERIFY(picture.photo.isNull());
    QCOMPARE(picture.raw, fixture.raw);
    // 4 is the fixture's palette value, so the edit state was still read despite the bad photo.
    QCOMPARE(picture.editState.palette, 4);
}

void TestPictureLoader::refusedFileLoadsNothing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("code");
    QByteArray negativeN = PictureFixture().build();
    // The last word becomes 0xFFFFFFFE, which reads as N = −2 when taken as a signed 32-bit
    // number.
    negativeN.replace(negativeN.size() - 4, 4, QByteArray("\xff\xff\xff\xfe", 4));
    QTest::newRow("zero-length file") << QByteArray() << int(PictureStatus::TooShort);
    QTest::newRow("N negative") << negativeN << int(PictureStatus::BadCameraBlock);
}

void TestPictureLoader::refusedFileLoadsNothing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, code);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.jpg"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();

    LoadedPicture picture;
    // Values no load would produce, so any field written by a refused load shows up in the
    // comparisons below.
    picture.raw = {1, 2, 3};
    picture.editState.palette = 9;
    picture.editStateOffset = 77;
    const PictureStatus status = LoadedPicture::load(path, Pixels, &picture);
    QCOMPARE(int(status.code()), code);
    QVERIFY(!status.message().isEmpty());
    QCOMPARE(picture.raw, QVector<quint16>({1, 2, 3}));
    QVERIFY(picture.base.isEmpty());
    QCOMPARE(picture.editState.palette, 9);
    QCOMPARE(picture.editStateOffset, 77u);
}

void TestPictureLoader::unitCode_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("code");
    QTest::newRow("℃") << QString::fromUtf8("℃") << 0;
    QTest::newRow("℉") << QString::fromUtf8("℉") << 1;
    QTest::newRow("K") << QStringLiteral("K") << 2;
    // Unknown texts are ℃, as everywhere else: one unit on bar and markers.
    QTest::newRow("C spelled out") << QStringLiteral("C") << 0;
    QTest::newRow("empty") << QString() << 0;
    // A text decoded with the wrong codec is just another unknown text and falls back to 0.
    QTest::newRow("read as Latin-1") << QString::fromLatin1("\xe2\x84\x83") << 0;
    // Matching is case-sensitive: only the upper-case K gives 2.
    QTest::newRow("lower-case k") << QStringLiteral("k") << 0;
}

void TestPictureLoader::unitCode()
{
    QFETCH(QString, unit);
    QFETCH(int, code);
    QCOMPARE(int(LoadedPicture::unitCode(unit)), code);
}

QTEST_GUILESS_MAIN(TestPictureLoader)
#include "tst_pictureloader.moc"
