/*
 * Tests the reader, writer and save paths for the 384 × 288 camera's picture files against
 * VamoPictureFixture, which builds the expected bytes block by block. Reading goes through
 * VamoPictureCodec::readBytes or readFile into a VamoPictureContent. Writing goes through
 * serialise, or through VamoPictureFormat's rewrite and saveAs, which take a PictureEdit like the
 * one editOf assembles from the content and a view image. compareOutsidePictures checks written
 * files byte for byte except inside the three embedded BMPs, which must decode to the same pixels.
 * Damaged inputs must fail with a given status code and leave the content untouched. Failed saves
 * must leave the folder exactly as snapshot recorded it before them.
 */
#include "unprivileged.h"
#include "vamopicturecodec.h"
#include "vamopicturefixture.h"
#include "vamopictureformat.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <cmath>
#include <cstring>
#include <limits>

// The 384 × 288 camera's BMP picture file: the codec against the test's own
// byte-level writer, the kept fields through open and save, damaged files,
// and saves that fail.
class TestVamoPicture : public QObject
{
    Q_OBJECT

private slots:
    void fixtureHasTheFileSize();
    void readsEveryBlockAtItsPlace();
    void writesTheFixtureBack();
    void saveWithoutChangesKeepsEveryField_data();
    void saveWithoutChangesKeepsEveryField();
    void noteIsCutAtACharacterBoundary_data();
    void noteIsCutAtACharacterBoundary();
    void cameraBlockShiftsNothingAndIsKept();
    void damagedFiles_data();
    void damagedFiles();
    void unusableEmissivityCountsAsOne_data();
    void unusableEmissivityCountsAsOne();
    void emissivityStaysUnlessChanged_data();
    void emissivityStaysUnlessChanged();
    void brokenPicturesOnlyLeaveThemEmpty();
    void informationPanel();
    void fullNoteStaysInItsField();
    void modelTextFollowsTheCameraBlock();
    void toolsTravelWithTheirPartners();
    void releasedThresholdIsTheScaleEnd_data();
    void releasedThresholdIsTheScaleEnd();
    void markerCellRoundsHalfAwayFromZero_data();
    void markerCellRoundsHalfAwayFromZero();
    void labelValue_data();
    void labelValue();
    void failedSaveKeepsEveryFile_data();
    void failedSaveKeepsEveryFile();
};

namespace {

// Bytes from the end of the main BMP to the end of the file when there is no camera block:
// 3,715,000 − 921,654 = 2,793,346.
constexpr qint64 Trailer = 2793346;
// 384 × 288 = 110,592 pixels, the length of every frame.
constexpr int Pixels = 384 * 288;

// A file that cannot be opened reads as empty, so a missing file fails the caller's comparison
// rather than this helper.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Copies the float's bits into an integer to store them little-endian at byte offset at; the
// caller must keep at + 4 within the array.
void putFloat(QByteArray *bytes, qint64 at, float value)
{
    quint32 bits;
    std::memcpy(&bits, &value, 4);
    qToLittleEndian(bits, bytes->data() + at);
}

// What the window hands over for a picture it opened and left as it was.
PictureEdit editOf(const VamoPictureContent &content, const QImage &view)
{
    // Everything comes from the content as read, so saving this edit should reproduce the file;
    // header entries 1, 2 and 4, 5 become the maximum and minimum cells.
    PictureEdit edit;
    edit.editState = VamoPictureFormat::editState(content);
    edit.temperatures = content.temperatures;
    edit.raw = content.raw;
    edit.pixelWords = content.pixelWords;
    edit.photo = content.photo;
    edit.view = view;
    edit.emissivity = content.edit.emissivity;
    edit.note = content.note;
    edit.qrText = content.edit.qrText;
    edit.centreValue = content.header[0];
    edit.maxCell = QPoint(int(content.header[1]), int(content.header[2]));
    edit.minCell = QPoint(int(content.header[4]), int(content.header[5]));
    return edit;
}

// Every byte of the two files equal outside the three BMPs, which must have
// their sizes and decode to the same pixels (the main one only where the
// view was not scaled).
void compareOutsidePictures(const QByteArray &actual, const QByteArray &expected, qint64 head,
                            bool sameView = true)
{
    // Files of different lengths fail at once, before any block offsets are used.
    QCOMPARE(actual.size(), expected.size());
    struct Picture { qint64 at; int size; };
    // The main BMP of length head at 0, a 921,654-byte BMP right after it, and the 331,830-byte
    // thermal one 2,348,488 bytes after that; for head 921,654 they start at 0, 921,654 and
    // 3,270,142.
    const Picture pictures[] = {{0, int(head)}, {head, 921654}, {head + 2348488, 331830}};
    qint64 from = 0;
    for (const Picture &p : pictures) {
        // Bytes between the previous picture's end and this picture's start must match exactly;
        // there is no gap before the first picture.
        if (p.at > from)
            QVERIFY2(actual.mid(from, p.at - from) == expected.mid(from, p.at - from),
                     qPrintable(QStringLiteral("bytes %1 .. %2 differ").arg(from).arg(p.at)));
        // Both sides are converted to one format, so only the decoded pixels count, not how each
        // BMP stores them.
        const QImage a = QImage::fromData(actual.mid(p.at, p.size), "BMP").convertToFormat(QImage::Format_RGB888);
        const QImage e = QImage::fromData(expected.mid(p.at, p.size), "BMP").convertToFormat(QImage::Format_RGB888);
        QVERIFY(!a.isNull());
        QCOMPARE(a.size(), e.size());
        // The main picture at offset 0 is compared by pixels only when the view was not scaled;
        // its size is checked either way.
        if (p.at > 0 || sameView)
            QCOMPARE(a, e);
        from = p.at + p.size;
    }
    // Everything after the thermal picture, including any camera block, must match exactly.
    QVERIFY2(actual.mid(from) == expected.mid(from), "bytes after the thermal picture differ");
}

QMap<QString, QByteArray> snapshot(const QString &folder)
{
    // Maps every path under the folder, hidden ones and subfolders included, to its bytes or to
    // "<dir>", so two snapshots differ when any entry is created, removed or changed.
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(path, QFileInfo(path).isDir() ? QByteArray("<dir>") : readAll(path));
    }
    return files;
}

} // namespace

void TestVamoPicture::fixtureHasTheFileSize()
{
    const VamoPictureFixture fixture;
    const QByteArray bytes = fixture.build();
    // 921,654 = 54-byte header + 640 × 480 × 3, and 331,830 = 54 + 384 × 288 × 3.
    QCOMPARE(VamoPictureFixture::bmp(fixture.view).size(), 921654);
    QCOMPARE(VamoPictureFixture::bmp(fixture.thermal).size(), 331830);
    // 921,654 + 2,793,346 = 3,715,000 with no camera block.
    QCOMPARE(bytes.size(), 3715000);
    QCOMPARE(fixture.blocks().size, qint64(bytes.size()));
}

void TestVamoPicture::readsEveryBlockAtItsPlace()
{
    VamoPictureFixture fixture;
    // Distinct values at both ends of the pixel-word block show that it is read from its first
    // entry to its last.
    fixture.pixelWords[0] = 0x123456;
    fixture.pixelWords[Pixels - 1] = 0xff00ff;
    QByteArray bytes = fixture.build();
    const VamoPictureFixture::Blocks at = fixture.blocks();
    // The first pixel's temperature is record 10, the last one record 110,601.
    putFloat(&bytes, at.records + 10 * 8, 25.0f);
    putFloat(&bytes, at.records + 110601 * 8, -12.5f);
    // Raw counts are little-endian: bytes 0x34 0x12 give 0x1234.
    bytes[int(at.raw)] = 0x34;
    bytes[int(at.raw) + 1] = 0x12;

    VamoPictureContent content;
    QVERIFY(VamoPictureCodec::readBytes(bytes, &content).ok());
    QCOMPARE(content.temperatures.size(), Pixels);
    QCOMPARE(content.temperatures[0], 25.0f);
    QCOMPARE(content.temperatures[Pixels - 1], -12.5f);
    // An untouched pixel keeps the fixture's value, so the overwrites did not shift the block.
    QCOMPARE(content.temperatures[1000], fixture.temperatures[1000]);
    QCOMPARE(content.header[0], 36.5f);
    QCOMPARE(content.header[9], 1234.0f);
    QCOMPARE(content.pixelWords[0], 0x123456u);
    QCOMPARE(content.pixelWords[Pixels - 1], 0xff00ffu);
    QCOMPARE(content.pixelWords[777], fixture.pixelWords[777]);
    // 70 × 0x34 + 20 × 0x56 + 10 × 0x12 = 3,640 + 1,720 + 180.
    QCOMPARE(VamoPictureContent::grey(content.pixelWords[0]), quint16(5540));
    // 70 × 0 + 20 × 255 + 10 × 255.
    QCOMPARE(VamoPictureContent::grey(content.pixelWords[Pixels - 1]), quint16(7650));
    QCOMPARE(content.raw[0], quint16(0x1234));
    QCOMPARE(content.raw[5000], fixture.raw[5000]);
    // The note, photo and thermal picture read back as the fixture wrote them; the pictures are
    // converted to RGB888 because the decoder's format can differ.
    QCOMPARE(content.note, QString::fromUtf8(fixture.note));
    QCOMPARE(content.photo.convertToFormat(QImage::Format_RGB888), fixture.photo);
    QCOMPARE(content.thermal.convertToFormat(QImage::Format_RGB888), fixture.thermal);

    const VamoEditBlock &e = content.edit;
    QCOMPARE(e.keptWord, fixture.keptWord);
    QCOMPARE(e.markerFlags, 0x10101);
    QCOMPARE(e.palette, 2);
    QCOMPARE(e.keptUpValue, 61.5f);
    QCOMPARE(e.lowerThreshold, 25.0f);
    QCOMPARE(e.pip[2], 320);
    QCOMPARE(e.fusionY, -7);
    QCOMPARE(e.zoom, 1.25f);
    QCOMPARE(e.tools[0].name, QByteArray("R1"));
    QCOMPARE(e.tools[0].partner, QByteArray("S2"));
    QCOMPARE(e.tools[2].height, 60);
    QCOMPARE(e.qrText, QString::fromUtf8(fixture.qrText));
    QCOMPARE(e.firstText, QByteArray("SN12345678"));
    // The model text keeps its trailing NUL bytes; it is not trimmed.
    QCOMPARE(e.modelText, QByteArray("IrvoVamo\0\0", 10));
    QCOMPARE(e.emissivity, 0.95f);
    QCOMPARE(e.captureTime, qint64(1700000000));
    QCOMPARE(e.thirdKept, QByteArray::fromHex("21222324"));
    QCOMPARE(e.resolution, QByteArray("384x288"));

    // Base = √e × t, e = 0.95f.
    QCOMPARE(content.baseFrame()[0], float(std::sqrt(double(0.95f)) * 25.0));

    // The edit state the window restores: metres to centimetres, the ratio
    // out of 100, frames as x, y, width, height.
    const ImageRedackState state = VamoPictureFormat::editState(content);
    QCOMPARE(state.imageState.distance, 150.0f);
    QCOMPARE(state.imageState.fusionRatio, 0.5f);
    // The rectangle's width of 320 matches pip[2] read above.
    QCOMPARE(state.imageState.pipRect, QRect(160, 120, 320, 240));
    QCOMPARE(state.customTempMenuState.frame[0], QRect(100, 80, 120, 90));
    // Scale top and bottom come from header entries 3 and 6, the same ends the threshold test
    // below relies on.
    QCOMPARE(state.colorScaleState.scaleTop, 62.0f);
    QCOMPARE(state.colorScaleState.scaleBottom, 21.0f);
}

void TestVamoPicture::writesTheFixtureBack()
{
    VamoPictureFixture fixture;
    // A 16-byte camera block is added, so the written file must also carry it after the thermal
    // picture.
    fixture.cameraBlock = QByteArray::fromHex("00000010") + QByteArray(12, 'v');
    const QByteArray expected = fixture.build();
    VamoPictureContent content;
    QVERIFY(VamoPictureCodec::readBytes(expected, &content).ok());
    // serialise takes the main picture as encoded BMP bytes, here the fixture's own view, so every
    // block can match.
    const QByteArray written = VamoPictureCodec::serialise(content, VamoPictureFixture::bmp(fixture.view));
    compareOutsidePictures(written, expected, 921654);
}

void TestVamoPicture::saveWithoutChangesKeepsEveryField_data()
{
    QTest::addColumn<bool>("saveAs");
    QTest::addColumn<QSize>("view");
    // Each row saves the file unchanged; only the way it is saved and the size of the view the
    // window grabbed differ.
    QTest::newRow("rewrite, 640 × 480 view") << false << QSize(640, 480);
    QTest::newRow("save as, 640 × 480 view") << true << QSize(640, 480);
    // A 1024 × 768 view is scaled to 640 × 480 on save, so its pixels are not compared but every
    // other byte is.
    QTest::newRow("rewrite, larger 4:3 view") << false << QSize(1024, 768);
}

void TestVamoPicture::saveWithoutChangesKeepsEveryField()
{
    QFETCH(bool, saveAs);
    QFETCH(QSize, view);
    QTemporaryDir dir;
    const QString open = dir.filePath(QStringLiteral("IR_0001.bmp"));
    const QString target = saveAs ? dir.filePath(QStringLiteral("copy.bmp")) : open;
    const VamoPictureFixture fixture;
    QVERIFY(fixture.writeTo(open));
    const QByteArray expected = fixture.build();

    VamoPictureContent content;
    QVERIFY(VamoPictureCodec::readFile(open, &content).ok());
    // The view the window would grab, at the row's size.
    const QImage grab = fixture.view.scaled(view);
    const VamoPictureFormat format;
    const PictureStatus status = saveAs ? format.saveAs(open, target, editOf(content, grab))
                                        : format.rewrite(open, editOf(content, grab));
    QVERIFY2(status.ok(), qPrintable(status.message()));
    const QByteArray written = readAll(target);
    // S = main BMP + 2,793,346; the view is scaled to 640 × 480.
    QCOMPARE(written.size(), 921654 + int(Trailer));
    compareOutsidePictures(written, expected, 921654, view == QSize(640, 480));
    // Save as writes only the target; the opened file must still be the fixture, byte for byte.
    if (saveAs)
        QCOMPARE(readAll(open), expected);
}

void TestVamoPicture::noteIsCutAtACharacterBoundary_data()
{
    QTest::addColumn<QByteArray>("note");
    QTest::addColumn<QByteArray>("stored");
    const QByteArray chinese = QByteArrayLiteral("\xe7\x94\xb5"); // 3 bytes
    // The note field is 1,476 bytes, of which the writer fills at most 1,475 here, leaving at
    // least one NUL at its end.
    QTest::newRow("1,475 bytes fit") << QByteArray(1475, 'a') << QByteArray(1475, 'a');
    QTest::newRow("1,476 bytes lose one") << QByteArray(1476, 'a') << QByteArray(1475, 'a');
    // 1,473 + 3 = 1,476 bytes: the three-byte character would cross the limit, so it is dropped
    // whole rather than split.
    QTest::newRow("a character across byte 1,475")
        << QByteArray(1473, 'a') + chinese << QByteArray(1473, 'a');
    // 1,472 + 3 = 1,475 bytes fit exactly, so only the trailing b is cut.
    QTest::newRow("a character ending at byte 1,475")
        << QByteArray(1472, 'a') + chinese + "b" << QByteArray(1472, 'a') + chinese;
}

void TestVamoPicture::noteIsCutAtACharacterBoundary()
{
    QFETCH(QByteArray, note);
    QFETCH(QByteArray, stored);
    const VamoPictureFixture fixture;
    VamoPictureContent content;
    QVERIFY(VamoPictureCodec::readBytes(fixture.build(), &content).ok());
    content.note = QString::fromUtf8(note);
    const QByteArray written = VamoPictureCodec::serialise(content, VamoPictureFixture::bmp(fixture.view));
    // The whole 1,476-byte field at the note's offset, which must hold the stored bytes padded
    // with NULs.
    const QByteArray field = written.mid(fixture.blocks().note, 1476);
    QCOMPARE(field, stored + QByteArray(1476 - stored.size(), '\0'));
    VamoPictureContent back;
    QVERIFY(VamoPictureCodec::readBytes(written, &back).ok());
    // Reading back gives the cut note, so no partial UTF-8 sequence reaches the reader.
    QCOMPARE(back.note, QString::fromUtf8(stored));
}

void TestVamoPicture::cameraBlockShiftsNothingAndIsKept()
{
    QTemporaryDir dir;
    VamoPictureFixture plain;
    VamoPictureFixture voice;
    // A 1,000-byte camera block: four leading bytes and then 996 bytes of 0x5a.
    voice.cameraBlock = QByteArray::fromHex("000003e4") + QByteArray(996, '\x5a');
    const QString path = dir.filePath(QStringLiteral("voice.bmp"));
    QVERIFY(voice.writeTo(path));

    VamoPictureContent a;
    VamoPictureContent b;
    QVERIFY(VamoPictureCodec::readBytes(plain.build(), &a).ok());
    QVERIFY(VamoPictureCodec::readFile(path, &b).ok());
    // Every field reads as it does in the file without a block, so a block at the end moves no
    // offset the reader uses.
    QCOMPARE(b.temperatures, a.temperatures);
    QCOMPARE(b.raw, a.raw);
    QCOMPARE(b.pixelWords, a.pixelWords);
    QCOMPARE(b.header, a.header);
    QCOMPARE(b.note, a.note);
    QCOMPARE(b.edit.modelText, a.edit.modelText);
    QCOMPARE(b.cameraBlock, voice.cameraBlock);

    QVERIFY(VamoPictureFormat().rewrite(path, editOf(b, voice.view)).ok());
    const QByteArray written = readAll(path);
    // Rewriting keeps the block: the file grows by exactly its 1,000 bytes.
    QCOMPARE(written.size(), 921654 + int(Trailer) + 1000);
    // The file ends with the block followed by the big-endian value 0x3e8 = 1,000, the block's
    // length.
    QCOMPARE(written.right(1004), voice.cameraBlock + QByteArray::fromHex("000003e8"));
    compareOutsidePictures(written, voice.build(), 921654);
}

void TestVamoPicture::damagedFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("code");
    const QByteArray whole = VamoPictureFixture().build();
    // Copies the whole file and replaces its last four bytes with n, big-endian; the row names
    // call this value N.
    auto withN = [&](quint32 n) {
        QByteArray b = whole;
        qToBigEndian(n, b.data() + b.size() - 4);
        return b;
    };
    QTest::newRow("empty") << QByteArray() << int(PictureStatus::TooShort);
    QTest::newRow("a BMP header only") << whole.left(54) << int(PictureStatus::TooShort);
    // 2,793,345 bytes, one fewer than a file holding the trailer only, which is the smallest
    // accepted.
    QTest::newRow("one byte short of a trailer") << whole.right(int(Trailer) - 1) << int(PictureStatus::TooShort);
    // Cutting 10 bytes brings other bytes into the last four, and the value they form is rejected.
    QTest::newRow("end cut off (N from the resolution text)")
        << whole.left(whole.size() - 10) << int(PictureStatus::BadCameraBlock);
    QTest::newRow("N larger than the file") << withN(quint32(whole.size())) << int(PictureStatus::BadCameraBlock);
    // 921,654 is accepted below and 921,655 is rejected, so 921,654 is the largest N this file
    // takes.
    QTest::newRow("N one byte too large") << withN(921655) << int(PictureStatus::BadCameraBlock);
    // 0xfffffff0 is −16 as a signed 32-bit value.
    QTest::newRow("N negative") << withN(0xfffffff0u) << int(PictureStatus::BadCameraBlock);
    QTest::newRow("N = the whole main BMP") << withN(921654) << int(PictureStatus::Ok);
    // The 2,793,346-byte trailer still reads with no main BMP in front of it.
    QTest::newRow("trailer alone") << whole.right(int(Trailer)) << int(PictureStatus::Ok);
}

void TestVamoPicture::damagedFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, code);
    VamoPictureContent content;
    // A sentinel note: a failing read must leave the content as it was.
    content.note = QStringLiteral("untouched");
    const PictureStatus status = VamoPictureCodec::readBytes(bytes, &content);
    QCOMPARE(int(status.code()), code);
    if (code != PictureStatus::Ok) {
        QCOMPARE(content.note, QStringLiteral("untouched"));
        QVERIFY(!status.message().isEmpty());
        // No frame is filled on failure; on success a full frame is.
        QVERIFY(content.temperatures.isEmpty());
    } else {
        QCOMPARE(content.temperatures.size(), Pixels);
    }
    // The same through a file and the model check, which never crash.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("damaged.bmp"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    // check and load must return the codec's status code for the same bytes.
    QCOMPARE(int(VamoPictureFormat().check(path).code()), code);
    LoadedPicture loaded;
    QCOMPARE(int(VamoPictureFormat().load(path, &loaded).code()), code);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The result of modelText is not checked; the call only has to return on damaged input.
    VamoPictureFormat().modelText(&file);
}

void TestVamoPicture::unusableEmissivityCountsAsOne_data()
{
    QTest::addColumn<float>("stored");
    QTest::addColumn<double>("used");
    // Stored values in (0, 1] are used as stored, widened to double; NaN, infinity, 0, negatives
    // and values above 1 count as 1.
    QTest::newRow("0.95") << 0.95f << double(0.95f);
    QTest::newRow("0.01") << 0.01f << double(0.01f);
    QTest::newRow("1") << 1.0f << 1.0;
    QTest::newRow("not a number") << std::numeric_limits<float>::quiet_NaN() << 1.0;
    QTest::newRow("infinite") << std::numeric_limits<float>::infinity() << 1.0;
    QTest::newRow("0") << 0.0f << 1.0;
    QTest::newRow("negative") << -0.5f << 1.0;
    QTest::newRow("above 1") << 1.5f << 1.0;
}

void TestVamoPicture::unusableEmissivityCountsAsOne()
{
    QFETCH(float, stored);
    QFETCH(double, used);
    VamoPictureFixture fixture;
    fixture.emissivity = stored;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("e.bmp"));
    QVERIFY(fixture.writeTo(path));
    LoadedPicture loaded;
    QVERIFY(VamoPictureFormat().load(path, &loaded).ok());
    QCOMPARE(loaded.emissivity, used);
    // The base frame is built with the emissivity in use, for example √1 × t when the stored one
    // is unusable.
    QCOMPARE(loaded.base[500], float(std::sqrt(used) * fixture.temperatures[500]));
    // info also reports the emissivity in use, not the stored one.
    QCOMPARE(VamoPictureFormat().info(path).emissivity, used);
}

// The window hands over the emissivity the reader made of the stored one
// until the user changes it; until then the stored value stays, bit for bit.
void TestVamoPicture::emissivityStaysUnlessChanged_data()
{
    QTest::addColumn<float>("stored");
    QTest::addColumn<double>("emissivity"); // 0: as read
    QTest::addColumn<float>("written");
    QTest::newRow("0.955, left") << 0.955f << 0.0 << 0.955f;
    QTest::newRow("not a number, left") << std::numeric_limits<float>::quiet_NaN() << 0.0
                                        << std::numeric_limits<float>::quiet_NaN();
    QTest::newRow("above 1, left") << 1.5f << 0.0 << 1.5f;
    QTest::newRow("0.955, changed") << 0.955f << 0.8 << 0.8f;
    QTest::newRow("above 1, changed") << 1.5f << 0.5 << 0.5f;
}

void TestVamoPicture::emissivityStaysUnlessChanged()
{
    QFETCH(float, stored);
    QFETCH(double, emissivity);
    QFETCH(float, written);
    VamoPictureFixture fixture;
    fixture.emissivity = stored;
    QTemporaryDir dir;
    const QString open = dir.filePath(QStringLiteral("e.bmp"));
    const QString target = dir.filePath(QStringLiteral("copy.bmp"));
    QVERIFY(fixture.writeTo(open));
    VamoPictureContent content;
    QVERIFY(VamoPictureCodec::readFile(open, &content).ok());
    PictureEdit edit = editOf(content, fixture.view);
    // Unchanged rows hand over content.emissivity(), which is 1 for NaN or 1.5, yet the file must
    // still get the stored bits back.
    edit.emissivity = emissivity != 0.0 ? emissivity : content.emissivity();
    QVERIFY(VamoPictureFormat().saveAs(open, target, edit).ok());
    VamoPictureContent saved;
    QVERIFY(VamoPictureCodec::readFile(target, &saved).ok());
    // Compared as hex bytes, so the bit pattern must match exactly, NaN included.
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(&saved.edit.emissivity), 4).toHex(),
             QByteArray(reinterpret_cast<const char *>(&written), 4).toHex());
}

void TestVamoPicture::brokenPicturesOnlyLeaveThemEmpty()
{
    VamoPictureFixture fixture;
    QByteArray bytes = fixture.build();
    const VamoPictureFixture::Blocks at = fixture.blocks();
    // The first 54 bytes of the photo are overwritten with 0x77 and those of the thermal picture
    // with zeros, so neither BMP decodes.
    bytes.replace(int(at.photo), 54, QByteArray(54, '\x77'));
    bytes.replace(int(at.thermal), 54, QByteArray(54, '\x00'));
    VamoPictureContent content;
    // Undecodable pictures do not fail the read.
    QVERIFY(VamoPictureCodec::readBytes(bytes, &content).ok());
    QVERIFY(content.photo.isNull());
    QVERIFY(content.thermal.isNull());
    // The frames still read in full.
    QCOMPARE(content.temperatures, fixture.temperatures);
    // Saved again, both blocks keep their sizes (black pictures).
    const QByteArray written = VamoPictureCodec::serialise(content, VamoPictureFixture::bmp(fixture.view));
    // Null pictures are written as blocks of the same size, so no later offset moves.
    QCOMPARE(written.size(), bytes.size());
    QVERIFY(!QImage::fromData(written.mid(int(at.thermal), 331830), "BMP").isNull());
}

void TestVamoPicture::informationPanel()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("IR_0007.bmp"));
    VamoPictureFixture fixture;
    // A 40-byte camera block makes the file 3,715,040 bytes.
    fixture.cameraBlock = QByteArray(40, 'c');
    QVERIFY(fixture.writeTo(path));
    const PictureInfo info = VamoPictureFormat().info(path);
    QCOMPARE(info.fileName, QStringLiteral("IR_0007.bmp"));
    QVERIFY(info.readable);
    // 3,715,040 bytes / 1024 = 3,627.96...
    QCOMPARE(info.sizeText, QStringLiteral("3627KB"));
    QCOMPARE(info.resolution, QStringLiteral("384x288"));
    QCOMPARE(info.captureTime, QStringLiteral("2023-11-14 22:13:20"));
    // An emissivity of 0.95 reads as the float widened to double.
    QCOMPARE(info.emissivity, double(0.95f));
    QCOMPARE(info.qrText, QString::fromUtf8(fixture.qrText));
    QCOMPARE(info.note, QString::fromUtf8(fixture.note));

    // Opening reads the file once for the frames and the same information.
    LoadedPicture loaded;
    PictureInfo opened;
    QVERIFY(VamoPictureFormat().open(path, &loaded, &opened).ok());
    QCOMPARE(loaded.pixelWords, fixture.pixelWords);
    // Each string field that open returns must equal the one from info, compared through member
    // pointers.
    for (const auto &field : {&PictureInfo::fileName, &PictureInfo::sizeText, &PictureInfo::resolution,
                              &PictureInfo::captureTime, &PictureInfo::qrText, &PictureInfo::note})
        QCOMPARE(opened.*field, info.*field);
    // The emissivity is a double, so it is compared outside the string loop.
    QCOMPARE(opened.emissivity, info.emissivity);

    // Cut to 1,000 bytes, the file still opens but cannot be read as a picture.
    QFile::resize(path, 1000);
    const PictureInfo shortInfo = VamoPictureFormat().info(path);
    QVERIFY(shortInfo.opened);
    QVERIFY(!shortInfo.readable);
}

void TestVamoPicture::fullNoteStaysInItsField()
{
    // A note filling all 1,476 bytes has no NUL; the raw frame follows it.
    VamoPictureFixture fixture;
    fixture.note = QByteArray(1476, 'n');
    // 0x41 is 'A', so a note read past its field would end in A characters.
    fixture.raw.fill(0x4141);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("note.bmp"));
    QVERIFY(fixture.writeTo(path));
    // The note is exactly 1,476 characters, with nothing taken from the raw frame.
    QCOMPARE(VamoPictureFormat().info(path).note, QString(1476, QLatin1Char('n')));
}

void TestVamoPicture::modelTextFollowsTheCameraBlock()
{
    VamoPictureFixture fixture;
    // The model text must be found even with 333 bytes of camera block at the end of the file.
    fixture.modelText = "IrvoQuen";
    fixture.cameraBlock = QByteArray(333, 'x');
    QBuffer buffer;
    buffer.setData(fixture.build());
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    QCOMPARE(VamoPictureFormat().modelText(&buffer), QStringLiteral("IrvoQuen"));
    QBuffer tiny;
    tiny.setData(QByteArray(10, 'x'));
    QVERIFY(tiny.open(QIODevice::ReadOnly));
    // Ten bytes hold no model text, so the result is an empty string.
    QCOMPARE(VamoPictureFormat().modelText(&tiny), QString());
}

void TestVamoPicture::toolsTravelWithTheirPartners()
{
    VamoPictureContent source;
    QVERIFY(VamoPictureCodec::readBytes(VamoPictureFixture().build(), &source).ok());
    PictureEdit edit = editOf(source, QImage(640, 480, QImage::Format_RGB888));
    // As the tools hold them after restoring: differences as "first&second".
    StateMachine::CustomTempMenuState &tools = edit.editState.customTempMenuState;
    // All restored differences are cleared, so only the one set below counts.
    for (QString &difference : tools.difference)
        difference.clear();
    // The item's partner lands on a single tool's entry: below, tool 0 gets none and tool 2 gets
    // R1.
    tools.difference[0] = QStringLiteral("C3&R1");
    tools.name[3] = QStringLiteral("R4");
    // The frame's width and height become the tool's width and height; its x and y are not
    // checked.
    tools.frame[3] = QRect(5, 6, 70, 80);
    const VamoPictureContent content = VamoPictureFormat::contentFor(edit, source);
    QCOMPARE(content.edit.tools[0].partner, QByteArray());
    QCOMPARE(content.edit.tools[2].partner, QByteArray("R1"));
    QCOMPARE(content.edit.tools[3].name, QByteArray("R4"));
    QCOMPARE(content.edit.tools[3].width, 70);
    QCOMPARE(content.edit.tools[3].height, 80);
    // A tool with no name in the edit state is written with an empty name.
    QCOMPARE(content.edit.tools[4].name, QByteArray());
}

void TestVamoPicture::releasedThresholdIsTheScaleEnd_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<float>("upper");
    QTest::addColumn<float>("lower");
    // Fixture: thresholds 55 and 25, scale top (header 3) 62, bottom (header 6) 21.
    QTest::newRow("auto") << 1 << 55.0f << 25.0f;
    // Mode 2 replaces the lower threshold with the scale bottom, 21.
    QTest::newRow("down: lower at the bottom") << 2 << 55.0f << 21.0f;
    // Mode 3 replaces the upper threshold with the scale top, 62.
    QTest::newRow("up: upper at the top") << 3 << 62.0f << 25.0f;
    QTest::newRow("interval") << 4 << 55.0f << 25.0f;
    // The word is kept whole: 261 is no manual mode.
    QTest::newRow("beyond a byte") << 261 << 55.0f << 25.0f;
}

void TestVamoPicture::releasedThresholdIsTheScaleEnd()
{
    QFETCH(int, mode);
    QFETCH(float, upper);
    QFETCH(float, lower);
    VamoPictureFixture fixture;
    fixture.colourMode = mode;
    VamoPictureContent content;
    QVERIFY(VamoPictureCodec::readBytes(fixture.build(), &content).ok());
    const StateMachine::ColorScaleState scale = VamoPictureFormat::editState(content).colorScaleState;
    // The mode comes back whole, 261 included.
    QCOMPARE(int(scale.mode), mode);
    QCOMPARE(scale.upperThreshold, upper);
    QCOMPARE(scale.lowerThreshold, lower);
    QCOMPARE(scale.scaleTop, 62.0f);
    QCOMPARE(scale.scaleBottom, 21.0f);
}

void TestVamoPicture::markerCellRoundsHalfAwayFromZero_data()
{
    QTest::addColumn<QRect>("icon");
    QTest::addColumn<QSize>("image");
    QTest::addColumn<QPoint>("cell");
    // Centre (10.5, 21.5) on a 384 × 288 area: both halves go up.
    QTest::newRow("halves") << QRect(10, 20, 1, 3) << QSize(384, 288) << QPoint(11, 22);
    // Centre (8, 8) on 640 × 480: 8 / 640 × 384 = 4.8, 8 / 480 × 288 = 4.8.
    QTest::newRow("scaled") << QRect(0, 0, 16, 16) << QSize(640, 480) << QPoint(5, 5);
    // Centre (639.5, 479.5) on 640 × 480: 383.7, 287.7.
    QTest::newRow("far corner") << QRect(632, 472, 15, 15) << QSize(640, 480) << QPoint(384, 288);
    // An empty image area gives cell (0, 0).
    QTest::newRow("no area") << QRect(0, 0, 16, 16) << QSize(0, 0) << QPoint(0, 0);
}

void TestVamoPicture::markerCellRoundsHalfAwayFromZero()
{
    QFETCH(QRect, icon);
    QFETCH(QSize, image);
    QFETCH(QPoint, cell);
    // The icon's centre is scaled from the image size to 384 × 288 and rounded half away from
    // zero.
    QCOMPARE(VamoPictureFormat::markerCell(icon, image), cell);
}

void TestVamoPicture::labelValue_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<float>("value");
    // The number before the unit suffix is read; the suffix may be ℃, ℉ or K.
    QTest::newRow("celsius") << QString::fromUtf8("23.5℃") << 23.5f;
    QTest::newRow("negative") << QString::fromUtf8("-12.0℉") << -12.0f;
    QTest::newRow("kelvin") << QStringLiteral("300.2K") << 300.2f;
    // Empty text, or text without a number, gives 0.
    QTest::newRow("empty") << QString() << 0.0f;
    QTest::newRow("no number") << QStringLiteral("--") << 0.0f;
}

void TestVamoPicture::labelValue()
{
    QFETCH(QString, text);
    QFETCH(float, value);
    QCOMPARE(VamoPictureFormat::labelValue(text), value);
}

void TestVamoPicture::failedSaveKeepsEveryFile_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<int>("code");
    // The code column is the status each failure must return; the failure string picks how the
    // test breaks the save.
    QTest::newRow("rewrite: open picture vanished") << "vanished" << int(PictureStatus::SourceUnreadable);
    QTest::newRow("save as: open picture vanished") << "vanished-as" << int(PictureStatus::SourceUnreadable);
    QTest::newRow("rewrite: open picture damaged") << "damaged" << int(PictureStatus::SourceUnreadable);
    QTest::newRow("save as: read-only folder") << "read-only" << int(PictureStatus::CannotWrite);
    QTest::newRow("rewrite: read-only folder") << "read-only-rewrite" << int(PictureStatus::CannotWrite);
    QTest::newRow("frames missing") << "frames" << int(PictureStatus::MissingFrames);
    QTest::newRow("no pixel words") << "words" << int(PictureStatus::MissingFrames);
    QTest::newRow("no view") << "view" << int(PictureStatus::CannotEncodeImage);
}

void TestVamoPicture::failedSaveKeepsEveryFile()
{
    QFETCH(QString, failure);
    QFETCH(int, code);
    // Reachable by the unprivileged user of the read-only cases.
    UnprivilegedFolder dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("pictures"));
    QVERIFY(QDir().mkpath(folder));
    const QString open = folder + QStringLiteral("/IR_0001.bmp");
    const VamoPictureFixture fixture;
    QVERIFY(fixture.writeTo(open));
    VamoPictureContent content;
    QVERIFY(VamoPictureCodec::readFile(open, &content).ok());
    PictureEdit edit = editOf(content, fixture.view);
    edit.note = QStringLiteral("changed");
    // Save as is used for names ending in -as and for plain read-only; read-only-rewrite goes
    // through rewrite.
    bool saveAs = failure.endsWith(QLatin1String("-as")) || failure == QLatin1String("read-only");
    if (failure.startsWith(QLatin1String("vanished")))
        QVERIFY(QFile::remove(open));
    else if (failure == QLatin1String("damaged"))
        QVERIFY(QFile::resize(open, 5000));
    else if (failure.startsWith(QLatin1String("read-only")))
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther
                                                  | QFile::ExeOther));
    else if (failure == QLatin1String("frames"))
        edit.temperatures.removeLast();
    else if (failure == QLatin1String("words"))
        edit.pixelWords.clear();
    else if (failure == QLatin1String("view"))
        edit.view = QImage();

    // Taken after the breaking step, so only what the save itself does is compared.
    const QMap<QString, QByteArray> before = snapshot(dir.path());
    PictureStatus status;
    {
        const bool readOnly = failure.startsWith(QLatin1String("read-only"));
        Unprivileged user(readOnly);
        if (readOnly) {
            QVERIFY(user.effective());
            // In the read-only rows, unreachable must return an empty string for the opened
            // picture and the folder.
            QCOMPARE(Unprivileged::unreachable({open, folder}), QString());
        }
        const VamoPictureFormat format;
        status = saveAs ? format.saveAs(open, folder + QStringLiteral("/new.bmp"), edit)
                        : format.rewrite(open, edit);
    }
    QCOMPARE(int(status.code()), code);
    QVERIFY(!status.message().isEmpty());
    // The failed save created, removed and changed no file or folder.
    QCOMPARE(snapshot(dir.path()), before);
}

QTEST_GUILESS_MAIN(TestVamoPicture)
#include "tst_vamopicture.moc"
