/*
 * Checks the decoding limit: the size a JPEG is decoded at when scaled in eighths toward a target,
 * whether a picture's header allows decoding for a target, and how many coefficient bytes a JPEG
 * needs when its whole picture must be held. The allowed rows fill in a header's size, format and
 * coefficient byte count by hand. The last group encodes real JPEGs, alters or cuts some of them,
 * and reads the count from inside a larger buffer.
 */
#include "decodelimit.h"
#include "picturefolder.h"

#include <QBuffer>
#include <QTest>

using DecodeLimit::Header;

class TestDecodeLimit : public QObject
{
    Q_OBJECT

private slots:
    void jpegDecodedSizes_data();
    void jpegDecodedSizes();
    void allowed_data();
    void allowed();
    void wholePictureCoefficients_data();
    void wholePictureCoefficients();
};

void TestDecodeLimit::jpegDecodedSizes_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("target");
    QTest::addColumn<QSize>("decoded");
    // M/8 with the smallest M that keeps the target on both sides; each side
    // rounded up.
    QTest::newRow("6000 × 4000 to a thumbnail, 1/8") << QSize(6000, 4000) << QSize(160, 106) << QSize(750, 500);
    QTest::newRow("6000 × 4000 to the preview, 1/8") << QSize(6000, 4000) << QSize(200, 133) << QSize(750, 500);
    // 4097 / 8 = 512.125, rounded up to 513; 480 / 8 = 60.
    QTest::newRow("4097 × 480, 1/8 rounded up") << QSize(4097, 480) << QSize(160, 18) << QSize(513, 60);
    // 3/8 gives 375, short of 400, so 4/8 gives 500.
    QTest::newRow("1000 × 1000 to 400 × 400, 4/8") << QSize(1000, 1000) << QSize(400, 400) << QSize(500, 500);
    QTest::newRow("1000 × 1000 to 250 × 250, 2/8") << QSize(1000, 1000) << QSize(250, 250) << QSize(250, 250);
    // 2/8 gives 250, one short across, so 3/8 gives 375.
    QTest::newRow("1000 × 1000 to 251 × 250, 3/8") << QSize(1000, 1000) << QSize(251, 250) << QSize(375, 375);
    // Across, 1/8 would do; down, 2/8 is needed.
    QTest::newRow("the side needing more decides") << QSize(1000, 8000) << QSize(100, 2000) << QSize(250, 2000);
    QTest::newRow("as large, 8/8") << QSize(1000, 750) << QSize(1000, 750) << QSize(1000, 750);
    QTest::newRow("enlarged: never beyond 8/8") << QSize(64, 48) << QSize(200, 150) << QSize(64, 48);
    // 9 / 8 rounds up to 2 on each side, even for a one-pixel target.
    QTest::newRow("9 × 9 to 1 × 1") << QSize(9, 9) << QSize(1, 1) << QSize(2, 2);
    // 65500 / 8 = 8187.5, rounded up to 8188.
    QTest::newRow("65500 × 65500") << QSize(65500, 65500) << QSize(120, 120) << QSize(8188, 8188);
    // A null target, or one with an empty side, decodes at full size.
    QTest::newRow("no target: whole") << QSize(6000, 4000) << QSize() << QSize(6000, 4000);
    QTest::newRow("empty target: whole") << QSize(40000, 1) << QSize(160, 0) << QSize(40000, 1);
}

void TestDecodeLimit::jpegDecodedSizes()
{
    QFETCH(QSize, size);
    QFETCH(QSize, target);
    QFETCH(QSize, decoded);
    QCOMPARE(DecodeLimit::jpegDecodedSize(size, target), decoded);
}

void TestDecodeLimit::allowed_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<qint64>("coefficients");
    QTest::addColumn<QSize>("target");
    QTest::addColumn<bool>("allowed");
    // Most rows aim at a 160 × 120 thumbnail, which any JPEG here reaches at 1/8.
    const QSize thumb(160, 120);
    QTest::newRow("640 × 480 jpeg") << QSize(640, 480) << QByteArray("jpeg") << qint64(0) << thumb << true;
    QTest::newRow("4096 × 4096 png") << QSize(4096, 4096) << QByteArray("png") << qint64(0) << thumb << true;
    QTest::newRow("4096 × 4096 bmp, whole") << QSize(4096, 4096) << QByteArray("bmp") << qint64(0) << QSize() << true;
    // Decoded at 1/8, 512 × 512 × 4 = 1,048,576 bytes, plus 50,331,648 coefficient bytes, stays
    // under the 67,108,864-byte limit named below.
    QTest::newRow("4096 × 4096 progressive jpeg")
        << QSize(4096, 4096) << QByteArray("jpeg") << qint64(50331648) << thumb << true;
    // Formats other than JPEG are not scaled in eighths: a side above 4096 refuses them while 4096
    // × 4096 passes, yet the same 4097 × 480 as a JPEG passes at 1/8.
    QTest::newRow("4097 × 480 png") << QSize(4097, 480) << QByteArray("png") << qint64(0) << thumb << false;
    QTest::newRow("480 × 4097 bmp") << QSize(480, 4097) << QByteArray("bmp") << qint64(0) << thumb << false;
    QTest::newRow("4097 × 480 jpeg") << QSize(4097, 480) << QByteArray("jpeg") << qint64(0) << thumb << true;
    // The format matches whether it is named "jpeg" or "JPG".
    QTest::newRow("4097 × 480 as the panel names it")
        << QSize(4097, 480) << QByteArray("JPG") << qint64(0) << thumb << true;
    // 750 × 500 × 4 = 1,500,000 bytes out of the decoder.
    QTest::newRow("6000 × 4000 jpeg") << QSize(6000, 4000) << QByteArray("jpeg") << qint64(0) << thumb << true;
    // 72,000,000 bytes of coefficients besides.
    QTest::newRow("6000 × 4000 progressive jpeg")
        << QSize(6000, 4000) << QByteArray("jpeg") << qint64(72000000) << thumb << false;
    // Out of the decoder 4096 × 4096 × 4 = 67,108,864 bytes: the limit itself.
    QTest::newRow("32768 × 32768 jpeg") << QSize(32768, 32768) << QByteArray("jpeg") << qint64(0) << thumb << true;
    // One coefficient byte on top of the 67,108,864 bytes out of the decoder goes over the limit.
    QTest::newRow("32768 × 32768 jpeg, 1 coefficient byte")
        << QSize(32768, 32768) << QByteArray("jpeg") << qint64(1) << thumb << false;
    // 4097 × 4096 out of the decoder.
    QTest::newRow("32776 × 32768 jpeg") << QSize(32776, 32768) << QByteArray("jpeg") << qint64(0) << thumb << false;
    // At 1/8 this is 8188 × 8188 × 4 = 268,173,376 bytes out of the decoder.
    QTest::newRow("65500 × 65500 jpeg") << QSize(65500, 65500) << QByteArray("jpeg") << qint64(0) << thumb << false;
    // A count of -1 means the headers could not be walked, and the picture is refused.
    QTest::newRow("jpeg headers not walked") << QSize(6000, 4000) << QByteArray("jpeg") << qint64(-1) << thumb << false;
    // Without a target the whole 6000 × 4000 is decoded: 6000 × 4000 × 4 = 96,000,000 bytes, over
    // the limit.
    QTest::newRow("6000 × 4000 jpeg, whole") << QSize(6000, 4000) << QByteArray("jpeg") << qint64(0) << QSize() << false;
    // An unreadable size, a zero side or a missing format is refused.
    QTest::newRow("size unreadable") << QSize() << QByteArray("jpeg") << qint64(0) << thumb << false;
    QTest::newRow("no width") << QSize(0, 480) << QByteArray("jpeg") << qint64(0) << thumb << false;
    QTest::newRow("no format") << QSize(6000, 4000) << QByteArray() << qint64(0) << thumb << false;
}

void TestDecodeLimit::allowed()
{
    QFETCH(QSize, size);
    QFETCH(QByteArray, format);
    QFETCH(qint64, coefficients);
    QFETCH(QSize, target);
    QFETCH(bool, allowed);
    Header header;
    header.size = size;
    header.format = format;
    header.wholePictureCoefficientBytes = coefficients;
    QCOMPARE(DecodeLimit::allows(header, target), allowed);
}

void TestDecodeLimit::wholePictureCoefficients_data()
{
    QTest::addColumn<QByteArray>("jpeg");
    QTest::addColumn<qint64>("bytes");
    // 100 × 60 is not a multiple of the block size, so the counts below show sides rounded up to
    // whole blocks.
    QImage colour(100, 60, QImage::Format_RGB32);
    colour.fill(qRgb(200, 80, 40));
    QImage grey(100, 60, QImage::Format_Grayscale8);
    grey.fill(90);
    const QByteArray baseline = PictureFolder::encodeJpeg(colour);
    // A baseline picture with a single scan needs no whole-picture coefficients, so the count is
    // 0.
    QTest::newRow("one scan") << baseline << qint64(0);
    // Luma sampled 2 × 2: 13 → 14 blocks across, 8 down; each chroma 7 × 4.
    // (112 + 2 × 28) blocks of 128 bytes.
    QTest::newRow("progressive, colour") << PictureFolder::encodeJpeg(colour, 85, true) << qint64(21504);
    // One component: 13 × 8 blocks.
    QTest::newRow("progressive, grey") << PictureFolder::encodeJpeg(grey, 85, true) << qint64(13312);
    // The first scan's component count (after its marker and length) cut to
    // one: the decoder gathers the scans first.
    QByteArray oneComponent = baseline;
    // The first scan's position; it must lie past the start, because the cut below keeps only what
    // comes before it.
    const int scan = oneComponent.indexOf(QByteArray("\xff\xda", 2));
    QVERIFY(scan > 0);
    // The first scan now covers fewer components than the frame, so the picture needs its
    // coefficients gathered and counts the same 21504 as progressive colour.
    oneComponent[scan + 4] = 1;
    QTest::newRow("first scan of one component") << oneComponent << qint64(21504);
    // Bytes that do not begin as a JPEG give -1.
    QTest::newRow("not a jpeg") << QByteArray(600, 'x') << qint64(-1);
    // The headers end without any scan, so the walk fails with -1.
    QTest::newRow("cut before its scan") << baseline.left(scan) << qint64(-1);
    QTest::newRow("empty") << QByteArray() << qint64(-1);
}

void TestDecodeLimit::wholePictureCoefficients()
{
    QFETCH(QByteArray, jpeg);
    QFETCH(qint64, bytes);
    // Walked from where the picture starts inside a larger file; the
    // position is left there.
    QByteArray file = QByteArray(37, '\x5a') + jpeg;
    // The count is read through a QIODevice, here a buffer already positioned past the leading
    // filler.
    QBuffer buffer(&file);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    QVERIFY(buffer.seek(37));
    QCOMPARE(DecodeLimit::wholePictureCoefficientBytes(&buffer), bytes);
    // The walk puts the device back where it started, so the caller can decode from that same
    // position afterwards.
    QCOMPARE(buffer.pos(), qint64(37));
}

QTEST_GUILESS_MAIN(TestDecodeLimit)
#include "tst_decodelimit.moc"
