/*
 * Tests PictureInfoPanel::read and its text helpers by writing picture bytes into one temporary
 * folder and reading them back with the device table's entry for a model name. PictureFixture
 * builds the JPEG layouts and VamoPictureFixture the BMP ones. Each _data table feeds rows to the
 * slot of the same name, which fetches its columns. The rows cover whole files, camera blocks
 * behind the trailer, unknown or altered models, files cut short or with length words overwritten,
 * and photos that claim various sizes. initTestCase must run first: it checks the folder and sets
 * the time zone that the expected time strings depend on.
 */
#include "cf.h"
#include "picturefixture.h"
#include "picturefolder.h"
#include "pictureinfopanel.h"
#include "vamopicturefixture.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <ctime>

using PictureInfoPanel::PictureInfo;

namespace {

// Tests pass names the table lacks, such as the empty one, to get a model without sensor sizes, as
// the grey preview case notes.
IrvoDeviceInfo modelNamed(const QString &name)
{
    return CF::getIrvoDeviceInfo().value(name);
}

// Writes value as four big-endian bytes starting at pos, the way the damaged-file rows overwrite
// length words in place; pos + 4 must lie within bytes, since no bound is checked here.
void setWord(QByteArray *bytes, qint64 pos, quint32 value)
{
    qToBigEndian(value, reinterpret_cast<uchar *>(bytes->data() + pos));
}

// Reads bytes written to name in dir as the model's picture.
PictureInfo readBytes(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes, const QString &model)
{
    QFile file(dir.filePath(name));
    // A failed open or a short write gives a default-constructed PictureInfo and the file is not
    // read at all.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return PictureInfo();
    // Closed before reading, so every written byte is in the file when read opens it by path.
    file.close();
    return PictureInfoPanel::read(dir.filePath(name), name, modelNamed(model));
}

} // namespace

// Every case shares the one dir, so rows that reuse a name such as a.jpg overwrite the earlier
// file through Truncate.
class TestPictureInfoPanel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void shortened_data();
    void shortened();
    void sizeInWholeKilobytes_data();
    void sizeInWholeKilobytes();
    void jpegPicture();
    void greyPreviewStretchesCounts_data();
    void greyPreviewStretchesCounts();
    void uniformFrameIsMidGrey();
    void vamoBmpPicture_data();
    void vamoBmpPicture();
    void captureTimeZero_data();
    void captureTimeZero();
    void captureUtcModificationLocal();
    void unknownModel_data();
    void unknownModel();
    void smallSensorBmpHasNoThermalPreview();
    void damagedFiles_data();
    void damagedFiles();
    void photoDecodedAtPreviewSize_data();
    void photoDecodedAtPreviewSize();
    void missingFile();

private:
    // Created with the test object and, by QTemporaryDir's default, removed with it.
    QTemporaryDir dir;
};

void TestPictureInfoPanel::initTestCase()
{
    QVERIFY(dir.isValid());
    // Nine hours east of UTC, no daylight saving: local and UTC times differ
    // on every date.
    qputenv("TZ", "JST-9");
    // tzset makes the C library reread TZ, so later local-time conversions in this process use the
    // nine-hour offset that captureUtcModificationLocal expects.
    tzset();
}

// Up to 12 characters are shown whole; longer texts keep their first 12 and gain three dots.
// Characters are counted, not bytes, so the 15-character Chinese row keeps 12.
void TestPictureInfoPanel::shortened_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("12 characters") << "abcdefghijkl" << "abcdefghijkl";
    QTest::newRow("13 characters") << "abcdefghijklm" << "abcdefghijkl...";
    QTest::newRow("20-character note") << "Pump bearing north 7" << "Pump bearing...";
    QTest::newRow("Chinese") << QString::fromUtf8("电机外壳东侧第三号轴承温度偏高") << QString::fromUtf8("电机外壳东侧第三号轴承温...");
}

void TestPictureInfoPanel::shortened()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(PictureInfoPanel::shortened(text), shown);
}

// A kilobyte is 1,024 bytes and the quotient is truncated: 1,500,000 ÷ 1,024 is 1,464.8, shown as
// 1464KB; 2,047 gives 1KB and 1,023 gives 0KB.
void TestPictureInfoPanel::sizeInWholeKilobytes_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("shown");
    QTest::newRow("1,500,000 bytes") << qint64(1500000) << "1464KB";
    QTest::newRow("2,047 bytes") << qint64(2047) << "1KB";
    QTest::newRow("1,023 bytes") << qint64(1023) << "0KB";
    QTest::newRow("1,024 bytes") << qint64(1024) << "1KB";
}

void TestPictureInfoPanel::sizeInWholeKilobytes()
{
    QFETCH(qint64, size);
    QFETCH(QString, shown);
    PictureFixture fixture;
    fixture.note = "Pump bearing north 7";
    // Longer sizes are padded in front with 0xff bytes; shorter ones keep only the last size
    // bytes. Either way the file length is exactly size.
    QByteArray bytes = fixture.build();
    // The layout is counted from the end, so bytes before it change nothing.
    if (bytes.size() <= size)
        bytes.prepend(QByteArray(int(size - bytes.size()), '\xff'));
    else
        bytes = bytes.right(int(size));
    const PictureInfo info = readBytes(dir, "ab.jpg", bytes, "IrvoQuen");
    QVERIFY(info.exists);
    QCOMPARE(info.name, QStringLiteral("ab.jpg"));
    QCOMPARE(info.sizeText, shown);
    // The short rows keep only the file's tail, so only the padded row is checked for the note and
    // its shortened form.
    if (size == 1500000) {
        QCOMPARE(info.note, QStringLiteral("Pump bearing north 7"));
        QCOMPARE(PictureInfoPanel::shortened(info.note), QStringLiteral("Pump bearing..."));
    }
}

void TestPictureInfoPanel::jpegPicture()
{
    PictureFixture fixture;
    fixture.cameraBlock = PictureFixture::voiceNoteBlock(3000);
    // The QR bytes go on past a zero byte, and the text shown stops at that zero.
    fixture.qrText = QByteArray("QR-PLANT-7/PUMP-12\0tail", 23);
    const PictureInfo info = readBytes(dir, "pump.jpg", fixture.build(), "IrvoQuen");
    QVERIFY(info.exists);
    QCOMPARE(info.thermal.size(), QSize(320, 240));
    QCOMPARE(info.photo.size(), QSize(64, 48));
    QCOMPARE(info.resolution, QStringLiteral("320x240"));
    // Shown as UTC: in the zone set by initTestCase, local time would read 2023-11-15 07:13:20.
    QCOMPARE(info.captureTime, QStringLiteral("2023-11-14 22:13:20"));
    QVERIFY(info.captureTimeTip);
    QVERIFY(info.hasQrText);
    QCOMPARE(info.qrText, QStringLiteral("QR-PLANT-7/PUMP-12"));
    QVERIFY(info.hasNote);
    QCOMPARE(info.note, QStringLiteral("Pump bearing, north side"));

    // The warm object is the brightest part, the cool left edge the darkest.
    const QImage grey = info.thermal;
    QCOMPARE(qGray(grey.pixel(200, 110)), 255);
    QVERIFY(qGray(grey.pixel(0, 0)) < 10);
    // Red equal to blue at a middle pixel shows that the preview is grey, not coloured.
    QCOMPARE(qRed(grey.pixel(100, 50)), qBlue(grey.pixel(100, 50)));
}

// Each grey is 255 × (count − lowest) ÷ (highest − lowest), truncated, with lowest and highest
// taken over the whole frame: 1500 between 1000 and 2000 gives 127.5, shown as 127, and 1001 gives
// 0.255, shown as 0.
void TestPictureInfoPanel::greyPreviewStretchesCounts_data()
{
    QTest::addColumn<QVector<quint16>>("counts");
    QTest::addColumn<QVector<int>>("greys");
    QTest::newRow("1000 to 2000") << QVector<quint16>{1000, 2000, 1500, 1001}
                                  << QVector<int>{0, 255, 127, 0};
    // 255 × 999 ÷ 1000 is 254.745: truncated.
    QTest::newRow("truncated") << QVector<quint16>{1000, 2000, 1999, 1004}
                               << QVector<int>{0, 255, 254, 1};
    // Over 0 to 65535, 32768 gives 127.5, shown as 127, and 257 gives exactly 1.
    QTest::newRow("full 16 bits") << QVector<quint16>{0, 65535, 32768, 257}
                                  << QVector<int>{0, 255, 127, 1};
}

void TestPictureInfoPanel::greyPreviewStretchesCounts()
{
    QFETCH(QVector<quint16>, counts);
    QFETCH(QVector<int>, greys);
    // Through a whole file: the counts are the first pixels of the frame, the
    // rest lies inside their range.
    PictureFixture fixture(8, 6);
    // Every pixel starts at the first count, which is the lowest in each row, so no pixel adds a
    // new extreme and the last pixel must show the first grey, as checked below.
    fixture.raw.fill(counts.at(0));
    for (int k = 0; k < counts.size(); ++k)
        fixture.raw[k] = counts[k];
    const PictureInfo info = readBytes(dir, "grey.jpg", fixture.build(), "");
    QVERIFY(info.thermal.isNull()); // no model sizes: no preview

    // A model built by hand with only the 8 × 6 sensor size is enough for a preview. The same file
    // is read again by path, not rewritten.
    IrvoDeviceInfo model;
    model.senserWidth = 8;
    model.senserHeight = 6;
    const QString path = dir.filePath("grey.jpg");
    const QImage grey = PictureInfoPanel::read(path, "grey.jpg", model).thermal;
    QCOMPARE(grey.size(), QSize(8, 6));
    for (int k = 0; k < greys.size(); ++k)
        QCOMPARE(grey.pixel(k, 0), qRgb(greys[k], greys[k], greys[k]));
    QCOMPARE(grey.pixel(7, 5), qRgb(greys[0], greys[0], greys[0]));
}

// When all counts are equal there is no range to stretch, and every pixel shows 128. The reading
// still goes on to the photo and the note.
void TestPictureInfoPanel::uniformFrameIsMidGrey()
{
    PictureFixture fixture;
    fixture.raw.fill(7000);
    const PictureInfo info = readBytes(dir, "flat.jpg", fixture.build(), "IrvoQuen");
    QCOMPARE(info.thermal.size(), QSize(320, 240));
    QCOMPARE(info.thermal.pixel(0, 0), qRgb(128, 128, 128));
    QCOMPARE(info.thermal.pixel(319, 239), qRgb(128, 128, 128));
    // The reading went on past the preview.
    QCOMPARE(info.photo.size(), QSize(64, 48));
    QCOMPARE(info.note, QStringLiteral("Pump bearing, north side"));
}

// A BMP with no camera block, with a 256-byte block whose first big-endian word gives the 252
// bytes after it, and with a 3,000-byte voice note. The expected results are the same for all
// three rows.
void TestPictureInfoPanel::vamoBmpPicture_data()
{
    QTest::addColumn<QByteArray>("cameraBlock");
    QTest::newRow("N = 0") << QByteArray();
    // Behind the trailer: every block moves by N from the end of the file.
    QTest::newRow("camera block of 256 bytes") << QByteArray::fromHex("000000fc") + QByteArray(252, 'v');
    QTest::newRow("voice note of 3,000 bytes") << PictureFixture::voiceNoteBlock(3000);
}

void TestPictureInfoPanel::vamoBmpPicture()
{
    QFETCH(QByteArray, cameraBlock);
    VamoPictureFixture fixture;
    fixture.cameraBlock = cameraBlock;
    const PictureInfo info = readBytes(dir, "motor.bmp", fixture.build(), "IrvoVamo");
    QVERIFY(info.exists);
    // The camera's own thermal picture from the pixel words: low, middle and
    // high byte as red, green and blue, not a grey stretch of raw counts.
    QCOMPARE(info.thermal.size(), QSize(384, 288));
    // Corners and inner points, each compared with the word the fixture stored for it, row by row
    // with 384 words per row.
    for (const QPoint &at : {QPoint(0, 0), QPoint(383, 0), QPoint(240, 132), QPoint(17, 250), QPoint(383, 287)}) {
        const quint32 word = fixture.pixelWords[at.y() * 384 + at.x()];
        QCOMPARE(info.thermal.pixel(at), qRgb(word & 0xff, (word >> 8) & 0xff, (word >> 16) & 0xff));
    }
    QCOMPARE(info.photo.size(), QSize(640, 480));
    // Unlike the JPEG photo, which is scaled to at most 200 × 150, the BMP photo comes back at its
    // full 640 × 480 and equals the fixture's pixel for pixel once converted to 24-bit RGB.
    QCOMPARE(info.photo, fixture.photo.convertToFormat(QImage::Format_RGB888));
    QCOMPARE(info.note, QString::fromUtf8(fixture.note));
    QCOMPARE(info.qrText, QStringLiteral("QR-LINE-4/MOTOR-9"));
    QCOMPARE(info.captureTime, QStringLiteral("2023-11-14 22:13:20"));
    // jpegPicture expects captureTimeTip to be set for a JPEG picture; for this BMP it stays
    // unset.
    QVERIFY(!info.captureTimeTip);
    QCOMPARE(info.resolution, QStringLiteral("384x288"));
}

void TestPictureInfoPanel::captureTimeZero_data()
{
    QTest::addColumn<bool>("jpeg");
    QTest::newRow("jpeg") << true;
    QTest::newRow("bmp") << false;
}

// A capture time of zero is not treated as missing. Both kinds show it as the epoch in UTC.
void TestPictureInfoPanel::captureTimeZero()
{
    QFETCH(bool, jpeg);
    PictureInfo info;
    if (jpeg) {
        PictureFixture fixture;
        fixture.captureTime = 0;
        info = readBytes(dir, "zero.jpg", fixture.build(), "IrvoQuen");
    } else {
        VamoPictureFixture fixture;
        fixture.captureTime = 0;
        info = readBytes(dir, "zero.bmp", fixture.build(), "IrvoVamo");
    }
    QCOMPARE(info.captureTime, QStringLiteral("1970-01-01 00:00:00"));
}

// Capture time is shown in UTC but modification time in local time: 20:04:05 UTC on 2 January is
// 05:04:05 on 3 January, nine hours east.
void TestPictureInfoPanel::captureUtcModificationLocal()
{
    PictureFixture fixture;
    // The result is ignored: this call only writes the file, so its time can be set before the
    // read that is checked.
    readBytes(dir, "times.jpg", fixture.build(), "IrvoQuen");
    const QString path = dir.filePath("times.jpg");
    {
        // Scoped, so this QFile is closed before read opens the same path.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime(QDate(2024, 1, 2), QTime(20, 4, 5), Qt::UTC),
                                 QFileDevice::FileModificationTime));
    }
    const PictureInfo info = PictureInfoPanel::read(path, "times.jpg", modelNamed("IrvoQuen"));
    QCOMPARE(info.captureTime, QStringLiteral("2023-11-14 22:13:20"));
    QCOMPARE(info.modificationTime, QStringLiteral("2024-01-03 05:04:05"));
}

void TestPictureInfoPanel::unknownModel_data()
{
    QTest::addColumn<bool>("jpeg");
    QTest::newRow("jpeg") << true;
    QTest::newRow("bmp") << false;
}

// Without a table entry, neither a preview nor a photo is made. Size, modification time, capture
// time, QR text and the resolution string are still read from the file itself.
void TestPictureInfoPanel::unknownModel()
{
    QFETCH(bool, jpeg);
    const QByteArray bytes = jpeg ? PictureFixture().build() : VamoPictureFixture().build();
    const QString name = jpeg ? "other.jpg" : "other.bmp";
    const PictureInfo info = readBytes(dir, name, bytes, "IrvoNova");
    QVERIFY(info.exists);
    QCOMPARE(info.name, name);
    QCOMPARE(info.sizeText, QString::number(bytes.size() / 1024) + "KB");
    QVERIFY(!info.modificationTime.isEmpty());
    QVERIFY(info.thermal.isNull());
    QVERIFY(info.photo.isNull());
    QCOMPARE(info.captureTime, QStringLiteral("2023-11-14 22:13:20"));
    QCOMPARE(info.qrText, jpeg ? QStringLiteral("QR-PLANT-7/PUMP-12") : QStringLiteral("QR-LINE-4/MOTOR-9"));
    QCOMPARE(info.resolution, jpeg ? QStringLiteral("320x240") : QStringLiteral("384x288"));
    // The BMP note lies behind the sensor's records: without the sensor size
    // it cannot be found.
    QCOMPARE(info.hasNote, jpeg);
    if (jpeg)
        QCOMPARE(info.note, QStringLiteral("Pump bearing, north side"));
}

// The sensor size is changed to 256 × 192, while the file holds 384 × 288. The thermal preview is
// dropped, but the photo, note and QR text are still read.
void TestPictureInfoPanel::smallSensorBmpHasNoThermalPreview()
{
    IrvoDeviceInfo model = modelNamed("IrvoVamo");
    model.senserWidth = 256;
    model.senserHeight = 192;
    const QString path = dir.filePath("small.bmp");
    readBytes(dir, "small.bmp", VamoPictureFixture().build(), "IrvoVamo");
    const PictureInfo info = PictureInfoPanel::read(path, "small.bmp", model);
    QVERIFY(info.thermal.isNull());
    QCOMPARE(info.photo.size(), QSize(640, 480));
    QVERIFY(info.hasNote);
    QCOMPARE(info.qrText, QStringLiteral("QR-LINE-4/MOTOR-9"));
}

// What a damaged file still shows: everything read before the first field
// outside the file, nothing after it.
void TestPictureInfoPanel::damagedFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    // The three booleans tell whether a thermal preview, a photo and the texts are expected. The
    // texts are the QR text, note, capture time and resolution, which appear or go missing
    // together.
    QTest::addColumn<bool>("thermal");
    QTest::addColumn<bool>("photo");
    QTest::addColumn<bool>("texts");

    PictureFixture jpeg;
    const QByteArray whole = jpeg.build();
    // Offsets of the length words and blocks in the built file, used with setWord to change one
    // field and keep the rest.
    const PictureFixture::Blocks b = jpeg.blocks();
    QTest::newRow("jpeg empty") << "a.jpg" << QByteArray() << false << false << false;
    QTest::newRow("jpeg 3 bytes") << "a.jpg" << QByteArray("abc") << false << false << false;
    // Cut in the QR text: N reads 0 from its padding and every position
    // lands 996 bytes late: a grey preview of shifted records, L read from
    // among them, and no photo.
    QTest::newRow("jpeg cut short") << "a.jpg" << whole.left(whole.size() - 1000) << true << false << false;
    // Cut inside the records: N reads a raw count, far more than is left.
    QTest::newRow("jpeg cut in the records") << "a.jpg" << whole.left(int(b.note) - 8) << false << false << false;
    // The records are where the end says, the photo before them is gone.
    QTest::newRow("jpeg start missing") << "a.jpg" << whole.mid(int(b.records) - 10) << true << false << false;
    QByteArray bytes = whole;
    setWord(&bytes, b.cameraLength, 0x7fffffff);
    QTest::newRow("jpeg N past the start") << "a.jpg" << bytes << false << false << false;
    // bytes still holds the previous overwrite, and this row replaces the same word again; later
    // rows first reset bytes from whole.
    setWord(&bytes, b.cameraLength, 0xfffffff0);
    QTest::newRow("jpeg N negative") << "a.jpg" << bytes << false << false << false;
    bytes = whole;
    setWord(&bytes, b.cameraLength, quint32(b.size - 4 - 3000));
    QTest::newRow("jpeg N near the start") << "a.jpg" << bytes << false << false << false;
    bytes = whole;
    // L is the stored photo copy's length. A wrong L keeps the preview but stops the reading at
    // the photo, so the photo and all texts are missing.
    setWord(&bytes, b.photoCopy, 0x7ffffff0);
    QTest::newRow("jpeg L too large") << "a.jpg" << bytes << true << false << false;
    setWord(&bytes, b.photoCopy, 0xffffff00);
    QTest::newRow("jpeg L negative") << "a.jpg" << bytes << true << false << false;
    bytes = whole;
    setWord(&bytes, b.photoCopy, quint32(jpeg.photo.size() - 8));
    QTest::newRow("jpeg L too small") << "a.jpg" << bytes << true << false << false;
    bytes = whole;
    setWord(&bytes, b.photo, 0xffffffff);
    QTest::newRow("jpeg photo length beyond the file") << "a.jpg" << bytes << true << false << false;
    bytes = whole;
    // Zeroes 64 bytes just after the photo's length word, so the stored photo no longer decodes.
    bytes.replace(int(b.photo) + 4, 64, QByteArray(64, '\0'));
    QTest::newRow("jpeg photo not decodable") << "a.jpg" << bytes << true << false << false;
    // Headers that claim more than the decoder may read even at an eighth
    // are not decoded: the photo ends the reading as one that does not
    // decode; the picture that viewers show is never read here.
    PictureFixture claiming;
    claiming.photo = PictureFolder::claimingSize(jpeg.photo, QSize(65500, 65500));
    QTest::newRow("jpeg photo claims 65500 × 65500") << "a.jpg" << claiming.build() << true << false << false;
    // Reset, so that only the head claims the huge size. The head is not read here, so all three
    // outcomes stay true.
    claiming = PictureFixture();
    claiming.head = PictureFolder::claimingSize(jpeg.head, QSize(65500, 65500));
    QTest::newRow("jpeg head claims 65500 × 65500") << "a.jpg" << claiming.build() << true << true << true;

    VamoPictureFixture vamo;
    const QByteArray bmp = vamo.build();
    QTest::newRow("bmp empty") << "a.bmp" << QByteArray() << false << false << false;
    QTest::newRow("bmp trailer only, cut") << "a.bmp" << bmp.right(2000000) << false << false << false;
    QTest::newRow("bmp 1 MB") << "a.bmp" << bmp.left(1000000) << false << false << false;
    // Only the trailer's bytes are kept, and preview, photo and texts are all still read from
    // them.
    QTest::newRow("bmp without its main picture") << "a.bmp" << bmp.right(int(VamoPictureFixture::TrailerBytes))
                                                  << true << true << true;
    // N as the codec refuses it: the trailer cannot be found.
    bytes = bmp;
    // The length word in the last four bytes is set one byte larger than the space in front of the
    // trailer.
    setWord(&bytes, bytes.size() - 4, quint32(bytes.size() - VamoPictureFixture::TrailerBytes + 1));
    QTest::newRow("bmp N past the start") << "a.bmp" << bytes << false << false << false;
    setWord(&bytes, bytes.size() - 4, 0xfffffff0);
    QTest::newRow("bmp N negative") << "a.bmp" << bytes << false << false << false;
}

void TestPictureInfoPanel::damagedFiles()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, thermal);
    QFETCH(bool, photo);
    QFETCH(bool, texts);
    // The model follows the suffix: IrvoQuen for .jpg names, IrvoVamo for all others.
    const PictureInfo info = readBytes(dir, name, bytes, name.endsWith(".jpg") ? "IrvoQuen" : "IrvoVamo");
    QVERIFY(info.exists);
    QCOMPARE(info.name, name);
    // Integer division, so a damaged file still reports its size in whole kilobytes, including 0KB
    // for an empty one.
    QCOMPARE(info.sizeText, QString::number(bytes.size() / 1024) + "KB");
    QVERIFY(!info.modificationTime.isEmpty());
    QCOMPARE(!info.thermal.isNull(), thermal);
    QCOMPARE(!info.photo.isNull(), photo);
    QCOMPARE(info.hasQrText, texts);
    QCOMPARE(info.hasNote, texts);
    QCOMPARE(!info.captureTime.isEmpty(), texts);
    QCOMPARE(!info.resolution.isEmpty(), texts);
}

void TestPictureInfoPanel::photoDecodedAtPreviewSize_data()
{
    QTest::addColumn<QByteArray>("photo");
    QTest::addColumn<QSize>("decoded"); // invalid: no photo, and the reading ends there

    // The photo is decoded at most at the preview's 200 × 150, the decoder
    // scaling while it reads; a smaller one keeps its own size.
    const QByteArray small = PictureFixture().photo;
    // A 4096 × 4096 JPEG at quality 50; 4096 × 4096 fits inside 200 × 150 as 150 × 150. Even cut
    // in half, it still gives a 150 × 150 photo.
    const QByteArray large = PictureFolder::encodeJpeg(PictureFolder::thermalHead(4096, 4096), 50);
    QTest::newRow("64 × 48, as stored") << small << QSize(64, 48);
    QTest::newRow("4096 × 4096") << large << QSize(150, 150);
    QTest::newRow("4096 × 4096, cut in half") << large.left(large.size() / 2) << QSize(150, 150);
    // Only the header claims 4096 × 4096, and the size it is decoded at follows that claim, not
    // the 32 × 24 pixels stored.
    QTest::newRow("32 × 24 claiming 4096 × 4096")
        << PictureFolder::claimingSize(PictureFolder::encodeJpeg(PictureFolder::thermalHead(32, 24)), QSize(4096, 4096))
        << QSize(150, 150);
    // Beyond 4096 on a side, the thumbnails' limit: read at an eighth
    // (750 × 500), then brought to the preview.
    QTest::newRow("claiming 6000 × 4000") << PictureFolder::claimingSize(small, QSize(6000, 4000)) << QSize(200, 133);
    // Too large even at an eighth: there is no photo, and since reading ends there, the note and
    // resolution are missing too.
    QTest::newRow("claiming 65500 × 65500") << PictureFolder::claimingSize(small, QSize(65500, 65500)) << QSize();
}

void TestPictureInfoPanel::photoDecodedAtPreviewSize()
{
    QFETCH(QByteArray, photo);
    QFETCH(QSize, decoded);
    QVERIFY(!photo.isEmpty());
    PictureFixture fixture;
    fixture.photo = photo;
    const PictureInfo info = readBytes(dir, "photo.jpg", fixture.build(), "IrvoQuen");
    // The preview comes before the photo, so it is present in every row.
    QCOMPARE(info.thermal.size(), QSize(320, 240));
    QCOMPARE(info.photo.isNull(), !decoded.isValid());
    if (decoded.isValid())
        QCOMPARE(info.photo.size(), decoded);
    // The note and the resolution are read after the photo, so they appear exactly when the photo
    // decodes.
    QCOMPARE(info.hasNote, decoded.isValid());
    QCOMPARE(info.resolution.isEmpty(), !decoded.isValid());
}

// Both a path that does not exist and a folder path give exists false. Name and size text stay
// empty even though a name was passed.
void TestPictureInfoPanel::missingFile()
{
    const PictureInfo info = PictureInfoPanel::read(dir.filePath("gone.jpg"), "gone.jpg", modelNamed("IrvoQuen"));
    QVERIFY(!info.exists);
    QVERIFY(info.name.isEmpty());
    QVERIFY(info.sizeText.isEmpty());
    QVERIFY(!PictureInfoPanel::read(dir.path(), "folder.jpg", modelNamed("IrvoQuen")).exists);
}

QTEST_GUILESS_MAIN(TestPictureInfoPanel)
#include "tst_pictureinfopanel.moc"
