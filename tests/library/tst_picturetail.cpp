/*
 * Checks the reader of the fields that cameras append to pictures and videos: the kind a file name
 * gives, and the model name, shot time, QR text and voice-note flag read from a file's last bytes.
 * Fixtures build JPEG, BMP and 384 × 288 camera files in memory. withLastWord then overwrites the
 * trailing 4-byte word N, which gives the length of the camera block before it, to feed the reader
 * damaged lengths. Each row is read through one QBuffer by the three single-field readers and by
 * readListFields, and the two must agree. As the rows pair them, mode 0 goes with JPEG, 1 with
 * video and 2 with BMP.
 */
#include "picturefixture.h"
#include "picturefolder.h"
#include "picturetail.h"
#include "vamopicturefixture.h"

#include <QBuffer>
#include <QTest>
#include <QtEndian>

namespace {

// Writes n big-endian over the last four bytes and keeps the size, so n = 256 gives 00 00 01 00.
// The bytes must hold at least four bytes.
QByteArray withLastWord(QByteArray bytes, qint32 n)
{
    uchar word[4];
    qToBigEndian<qint32>(n, word);
    bytes.replace(bytes.size() - 4, 4, reinterpret_cast<const char *>(word), 4);
    return bytes;
}

// One small encoded head is shared by every JPEG row, so the rows differ only in their tail
// fields.
const QByteArray smallHead = PictureFolder::encodeJpeg(PictureFolder::thermalHead(16, 12));

QByteArray jpeg(const QByteArray &model, qint64 time, const QByteArray &qr, int voice = 0)
{
    PictureFolder::Picture p;
    p.model = model;
    p.captureTime = time;
    p.qrText = qr;
    p.voiceNoteBytes = voice;
    return PictureFolder::jpegPicture(p, smallHead);
}

// A video has no trailer: the QR text, when a camera wrote one, sits in the
// last 2,058 bytes.
QByteArray video(const QByteArray &qr)
{
    // 5,000 filler bytes come first, then the 1,970-byte NUL-padded QR field and 88 NULs. That
    // makes 1,970 + 88 = 2,058 bytes of tail, so the field starts at size − 2,058.
    QByteArray bytes(5000, 'x');
    QByteArray field(1970, '\0');
    field.replace(0, qr.size(), qr);
    bytes.append(field);
    bytes.append(QByteArray(88, '\0'));
    return bytes;
}

} // namespace

class TestPictureTail : public QObject
{
    Q_OBJECT

private slots:
    void kinds_data();
    void kinds();
    void fields_data();
    void fields();
    void fullQrFieldStopsAtItsEnd();
    void offsetsStayInsideTheFile();
};

void TestPictureTail::kinds_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("kind");
    QTest::newRow("jpg") << "a.jpg" << int(PictureTail::Jpeg);
    QTest::newRow("bmp") << "a.bmp" << int(PictureTail::Bmp);
    QTest::newRow("avi") << "a.avi" << int(PictureTail::Video);
    // Suffixes are matched by case, so upper-case names get no kind. The two-suffix rows fix which
    // suffix decides.
    QTest::newRow("capitals have no kind") << "PIC.JPG" << int(PictureTail::NoKind);
    QTest::newRow("avi wins over jpg") << "clip.jpg.avi" << int(PictureTail::Video);
    QTest::newRow("jpg wins over bmp") << "x.bmp.jpg" << int(PictureTail::Jpeg);
    QTest::newRow("png") << "a.png" << int(PictureTail::NoKind);
}

void TestPictureTail::kinds()
{
    QFETCH(QString, name);
    QFETCH(int, kind);
    QCOMPARE(int(PictureTail::kindOfName(name)), kind);
}

void TestPictureTail::fields_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("model");
    QTest::addColumn<qint64>("time");
    QTest::addColumn<QString>("qr");
    QTest::addColumn<bool>("voice");

    const qint64 t = Q_INT64_C(1709251234567);
    QTest::newRow("jpeg, N = 0") << jpeg("IrvoQuen", t, "V11") << 0 << "IrvoQuen" << t << "V11" << false;
    QTest::newRow("jpeg, voice note") << jpeg("IrvoBrel", t, "", 4000) << 0 << "IrvoBrel" << t << "" << true;
    QTest::newRow("jpeg, Chinese QR text") << jpeg("IrvoTovi", 5, "泵站一号") << 0 << "IrvoTovi" << qint64(5)
                                           << QString("泵站一号") << false;
    QTest::newRow("jpeg, negative time") << jpeg("IrvoDask", -1000, "") << 0 << "IrvoDask" << qint64(-1000)
                                         << "" << false;

    // A camera block whose first word is not N − 4 is no voice note.
    QByteArray notVoice = jpeg("IrvoQuen", t, "", 100);
    // With a 100-byte block, the block's first byte is at size − 4 − 100. Setting it to 0x7f moves
    // the first word far from 100 − 4 = 96.
    notVoice[notVoice.size() - 104] = 0x7f;
    QTest::newRow("jpeg, camera block without voice") << notVoice << 0 << "IrvoQuen" << t << "" << false;

    const QByteArray plain = jpeg("IrvoQuen", t, "V11");
    // N equal to the file size puts the block's start before the file, so every field must read
    // empty and the time must be 0.
    QTest::newRow("jpeg, N beyond the file") << withLastWord(plain, plain.size()) << 0 << "" << qint64(0) << ""
                                             << false;
    QTest::newRow("jpeg, N negative") << withLastWord(plain, -8) << 0 << "" << qint64(0) << "" << false;
    QTest::newRow("jpeg, N huge") << withLastWord(plain, 0x7fffffff) << 0 << "" << qint64(0) << "" << false;
    // N inside the file but leaving too little room before it for the fields.
    QTest::newRow("jpeg, N leaves no room") << withLastWord(plain, plain.size() - 40) << 0 << "" << qint64(0)
                                            << "" << false;

    PictureFolder::Picture vamo;
    vamo.model = "IrvoVamo";
    vamo.captureTime = Q_INT64_C(1709251234000);
    vamo.qrText = "V13";
    const QByteArray bmp = PictureFolder::bmpPicture(vamo, PictureFolder::thermalHead(12, 9));
    QTest::newRow("bmp") << bmp << 2 << "IrvoVamo" << Q_INT64_C(1709251234000) << "V13" << false;

    // As the 384 × 288 camera writes them: the trailer's fields lie before
    // the camera block of N bytes, where the picture codec reads them.
    VamoPictureFixture camera;
    // The fixture keeps its capture time in seconds, and the reader is expected to return
    // milliseconds.
    const qint64 cameraTime = camera.captureTime * 1000;
    QTest::newRow("vamo, N = 0") << camera.build() << 2 << "IrvoVamo" << cameraTime << "QR-LINE-4/MOTOR-9" << false;
    // The first word 0xfc = 252 = 256 − 4 is followed by 252 bytes, giving a 256-byte block shaped
    // like a voice note. The voice flag is only checked for mode 0, so these rows expect false.
    camera.cameraBlock = QByteArray::fromHex("000000fc") + QByteArray(252, 'v');
    const QByteArray withBlock = camera.build();
    QTest::newRow("vamo, camera block of 256 bytes") << withBlock << 2 << "IrvoVamo" << cameraTime
                                                     << "QR-LINE-4/MOTOR-9" << false;
    camera.cameraBlock = PictureFixture::voiceNoteBlock(3000);
    QTest::newRow("vamo, voice note") << camera.build() << 2 << "IrvoVamo" << cameraTime << "QR-LINE-4/MOTOR-9"
                                      << false;
    // N that the codec refuses: no trailer, so no fields.
    const qint32 beyond = qint32(withBlock.size() - VamoPictureFixture::TrailerBytes + 1);
    QTest::newRow("vamo, N past the trailer") << withLastWord(withBlock, beyond) << 2 << "" << qint64(0) << ""
                                              << false;
    QTest::newRow("vamo, N negative") << withLastWord(withBlock, -256) << 2 << "" << qint64(0) << "" << false;
    // Keeps 255 bytes beyond a trailer, fewer than a trailer plus the 256-byte camera block needs.
    QTest::newRow("vamo, shorter than a trailer") << withBlock.right(int(VamoPictureFixture::TrailerBytes) + 255)
                                                  << 2 << "" << qint64(0) << "" << false;

    QTest::newRow("video") << video("V14") << 1 << "" << qint64(0) << "V14" << false;
    // Too small for the QR block, yet long enough for the model text.
    QByteArray shortVideo(100, '\0');
    // The model text takes 8 bytes at size − 68. The QR block would need 2,058 bytes, more than
    // the 100 here.
    shortVideo.replace(100 - 68, 8, "IrvoQuen");
    QTest::newRow("short video") << shortVideo << 1 << "IrvoQuen" << qint64(0) << "" << false;
    PictureFolder::Picture farFuture;
    farFuture.model = "IrvoVamo";
    QByteArray hugeSeconds = PictureFolder::bmpPicture(farFuture, PictureFolder::thermalHead(4, 3));
    // Overwrites the 8 bytes at size − 52 with seven 0xff and one 0x7f. The row expects time 0
    // while the model still reads.
    hugeSeconds.replace(hugeSeconds.size() - 52, 8, QByteArray(7, '\xff') + '\x7f');
    QTest::newRow("bmp, seconds beyond any time") << hugeSeconds << 2 << "IrvoVamo" << qint64(0) << "" << false;
    QTest::newRow("three bytes") << QByteArray("abc") << 0 << "" << qint64(0) << "" << false;
    QTest::newRow("empty file, bmp") << QByteArray() << 2 << "" << qint64(0) << "" << false;
}

void TestPictureTail::fields()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, mode);
    QFETCH(QString, model);
    QFETCH(qint64, time);
    QFETCH(QString, qr);
    QFETCH(bool, voice);

    // One open buffer goes to every reader in turn, so no result may depend on where the previous
    // reader left the position.
    QBuffer file(&bytes);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(PictureTail::readModelName(&file, qint8(mode)), model);
    QCOMPARE(PictureTail::readShotTime(&file, qint8(mode)), time);
    QCOMPARE(PictureTail::readQrText(&file, qint8(mode)), qr);
    // Only JPEG rows check the voice flag, so the voice column of BMP and video rows is not read.
    if (mode == 0)
        QCOMPARE(PictureTail::hasVoiceNote(&file), voice);

    // The list's one-access reader agrees with the three readers.
    const PictureTail::ListFields fields = PictureTail::readListFields(&file, qint8(mode));
    QCOMPARE(fields.model, model);
    QCOMPARE(fields.shotTime, time);
    QCOMPARE(fields.qrText, qr);
}

void TestPictureTail::fullQrFieldStopsAtItsEnd()
{
    // 1,970 bytes without a NUL: the text is the whole field and not one byte
    // of the trailer fields after it.
    QByteArray bytes = jpeg("IrvoQuen", 1, QByteArray(1970, 'Q'));
    QBuffer file(&bytes);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(PictureTail::readQrText(&file, 0), QString(1970, QLatin1Char('Q')));
    QCOMPARE(PictureTail::readModelName(&file, 0), QStringLiteral("IrvoQuen"));
}

void TestPictureTail::offsetsStayInsideTheFile()
{
    QByteArray bytes = jpeg("IrvoQuen", 1, "", 64);
    QBuffer file(&bytes);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const qint64 size = bytes.size();
    // For JPEG, the 68-byte field ends where the 64-byte block and its 4-byte word begin. A
    // 1,000-byte file would give 1,000 − 64 − 4 − 68 = 864.
    QCOMPARE(PictureTail::tailOffset(&file, 68, 0), size - 64 - 4 - 68);
    // Far too short for the BMP trailer.
    QCOMPARE(PictureTail::tailOffset(&file, 68, 2), qint64(-1));
    // A video has no block, so the field is simply the last 68 bytes. A length past the size, or
    // an unknown mode such as 5, gives −1.
    QCOMPARE(PictureTail::tailOffset(&file, 68, 1), size - 68);
    QCOMPARE(PictureTail::tailOffset(&file, size + 1, 1), qint64(-1));
    QCOMPARE(PictureTail::tailOffset(&file, 0, 5), qint64(-1));

    VamoPictureFixture camera;
    camera.cameraBlock = QByteArray(64, 'v');
    QByteArray picture = camera.build();
    QBuffer bmp(&picture);
    QVERIFY(bmp.open(QIODevice::ReadOnly));
    QCOMPARE(PictureTail::tailOffset(&bmp, 68, 2), picture.size() - 64 - 4 - 68);
    // The same offset lies 2,422 bytes after the start of the fixture's edit block.
    QCOMPARE(PictureTail::tailOffset(&bmp, 68, 2), camera.blocks().editBlock + 2422);
}

// Runs without a GUI application, since only bytes held in memory are read.
QTEST_GUILESS_MAIN(TestPictureTail)
#include "tst_picturetail.moc"
