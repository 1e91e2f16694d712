/*
 * Checks the picture codec (PictureReader, PictureWriter, PictureFields and EditStateCodec)
 * against files built by PictureFixture for the build's frame size. Most tests are data-driven: a
 * _data slot fills rows that the test body fetches, and the damage rows carry a Damage function
 * that edits the fixture or the built bytes before reading. Reads expected to fail start from a
 * sentinel content, so the test can see the output was left alone. Accepted reads are compared
 * field by field with what the fixture wrote, and written files are compared with the fixture's
 * bytes.
 */
#include "editstatecodec.h"
#include "picturefields.h"
#include "picturefixture.h"
#include "picturelayout.h"
#include "picturereader.h"
#include "picturewriter.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <cmath>
#include <cstring>

// The codec against the independent test-side writer: it must read every
// field the fixture wrote, write the same bytes back, keep texts within their
// fields and refuse damaged files without reading past their end.
class TestPictureCodec : public QObject
{
    Q_OBJECT

private slots:
    void readsEveryField_data();
    void readsEveryField();
    void writesTheSameBytesBack_data();
    void writesTheSameBytesBack();
    void baseFrameIsReferredToEmissivityOne();
    void int2ch4StoresMostSignificantFirst_data();
    void int2ch4StoresMostSignificantFirst();
    void emissivityText_data();
    void emissivityText();
    void emissivityIsWrittenInTheCLocale();
    void textsAreCutAtACharacterBoundary_data();
    void textsAreCutAtACharacterBoundary();
    void textsAreReadUpToTheirFirstNul_data();
    void textsAreReadUpToTheirFirstNul();
    void editStateWordsAndRectangles();
    void damagedFiles_data();
    void damagedFiles();
    void filesThatCannotBeOpened_data();
    void filesThatCannotBeOpened();
};

using Damage = std::function<void(PictureFixture &, QByteArray &)>;
// Lets a std::function travel through a QTest data column and QFETCH.
Q_DECLARE_METATYPE(Damage)

namespace {

// The frame size is the build's: the same cases run for 320 × 240 and for
// 256 × 192 pictures.
#ifndef FRAME_WIDTH
#define FRAME_WIDTH 320
#define FRAME_HEIGHT 240
#endif
// FRAME_WIDTH and FRAME_HEIGHT may come from the build; without them both default to 320 × 240.
constexpr int FrameWidth = FRAME_WIDTH;
constexpr int FrameHeight = FRAME_HEIGHT;
// Pixels is the frame length given to every read and write. For 320 × 240, Core below is row 240 ×
// 11 / 24 = 110 and column 320 × 5 / 8 = 200, so 110 × 320 + 200 = 35,400.
constexpr int Pixels = FrameWidth * FrameHeight;
// The warm object's core: 5/8 of the width, 11/24 of the height.
constexpr int Core = FrameHeight * 11 / 24 * FrameWidth + FrameWidth * 5 / 8;

// Writes value as four big-endian bytes at offset at, with no bounds check; callers pass offsets
// that leave four bytes, such as file.size() − 4 for the last word.
void putWord(QByteArray &bytes, qint64 at, quint32 value)
{
    qToBigEndian(value, reinterpret_cast<uchar *>(bytes.data() + at));
}

// Reads the big-endian word at offset at, the reverse of putWord, with the same precondition.
quint32 wordAt(const QByteArray &bytes, qint64 at)
{
    return qFromBigEndian<quint32>(reinterpret_cast<const uchar *>(bytes.constData() + at));
}

// Compares frames bit for bit, so NaN matches itself and no tolerance can hide a changed value.
bool sameBits(const QVector<float> &a, const QVector<float> &b)
{
    return a.size() == b.size() && std::memcmp(a.constData(), b.constData(), sizeof(float) * a.size()) == 0;
}

// A content that is plainly not what any test file holds, to see that a
// refused read leaves its output alone.
PictureContent sentinel()
{
    PictureContent content;
    content.note = QStringLiteral("untouched");
    // Three raw values give damagedFiles a size to check after a refused read.
    content.raw = QVector<quint16>(3, 7);
    return content;
}

} // namespace

void TestPictureCodec::readsEveryField_data()
{
    // n is the camera block length in bytes; 0 builds a file with no camera block.
    QTest::addColumn<int>("n");
    QTest::newRow("no camera block") << 0;
    QTest::newRow("voice note") << 2053;
}

void TestPictureCodec::readsEveryField()
{
    QFETCH(int, n);
    PictureFixture fixture(FrameWidth, FrameHeight);
    fixture.cameraBlock = PictureFixture::voiceNoteBlock(n);
    const QByteArray file = fixture.build();

    PictureContent content;
    const PictureStatus status = PictureReader::readBytes(file, Pixels, &content);
    QVERIFY2(status.ok(), qPrintable(status.message()));
    QVERIFY(sameBits(content.temperatures, fixture.temperatures));
    QCOMPARE(content.raw, fixture.raw);
    QCOMPARE(content.photo, fixture.photo);
    QCOMPARE(content.note, QString::fromUtf8(fixture.note));
    QCOMPARE(content.qrText, QString::fromUtf8(fixture.qrText));
    const QString difference = PictureFixture::editStateDifference(content.editState, fixture.editState);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    QCOMPARE(content.trailer.firstText, fixture.firstText);
    QCOMPARE(content.trailer.secondText, fixture.secondText);
    // The model text, emissivity text and capture time are not set here, so the fixture's defaults
    // are compared with literals.
    QCOMPARE(content.trailer.modelText, QByteArray("IrvoQuen"));
    QCOMPARE(content.trailer.emissivityText, QByteArray("0.95"));
    QCOMPARE(content.trailer.captureTime, Q_INT64_C(1700000000123));
    QCOMPARE(content.trailer.thirdText, fixture.thirdText);
    QCOMPARE(content.trailer.fourthText, fixture.fourthText);
    QCOMPARE(content.trailer.unitText, fixture.unitText);
    // The resolution text follows the build's frame size, for example "320x240".
    QCOMPARE(content.trailer.resolutionText, QByteArray(QByteArray::number(FrameWidth) + "x" + QByteArray::number(FrameHeight)));
    QCOMPARE(content.cameraBlock, fixture.cameraBlock);
    // The edit state offset counts back from the end: for n = 2053 it lies 2053 + 2586 bytes
    // before the last byte of the file.
    QCOMPARE(qint64(content.editStateOffset), qint64(file.size() - n - 2586));
    QCOMPARE(content.emissivity(), 0.95);
}

void TestPictureCodec::writesTheSameBytesBack_data()
{
    // The same two rows, with and without a camera block.
    readsEveryField_data();
}

void TestPictureCodec::writesTheSameBytesBack()
{
    QFETCH(int, n);
    PictureFixture fixture(FrameWidth, FrameHeight);
    fixture.cameraBlock = PictureFixture::voiceNoteBlock(n);
    // A Chinese note checks that multi-byte UTF-8 survives a read and a write unchanged.
    fixture.note = QString::fromUtf8("北侧泵轴承，温度偏高").toUtf8();
    const QByteArray file = fixture.build();

    PictureContent content;
    QVERIFY(PictureReader::readBytes(file, Pixels, &content).ok());
    // serialise takes the head separately, so the fixture's head is passed in to rebuild the same
    // bytes.
    const QByteArray written = PictureWriter::serialise(content, fixture.head, Pixels);
    // Comparing sizes first gives a readable failure before the whole-file comparison.
    QCOMPARE(written.size(), file.size());
    QVERIFY(written == file);
}

void TestPictureCodec::baseFrameIsReferredToEmissivityOne()
{
    PictureFixture fixture(FrameWidth, FrameHeight);
    PictureContent content;
    QVERIFY(PictureReader::readBytes(fixture.build(), Pixels, &content).ok());
    // baseFrame refers each stored temperature to emissivity one, scaling it by √e; the fixture's
    // e of 0.95 gives √0.95 times the stored value.
    const QVector<float> base = content.baseFrame();
    const QVector<float> expected = PictureFixture::warmObjectFrame(FrameWidth, FrameHeight);
    QCOMPARE(base.size(), expected.size());
    for (int k = 0; k < base.size(); ++k)
        QVERIFY2(qAbs(base[k] - expected[k]) <= 1e-5f * qAbs(expected[k]), qPrintable(QString::number(k)));
    QCOMPARE(base[Core], 61.0f);
}

void TestPictureCodec::int2ch4StoresMostSignificantFirst_data()
{
    // int2ch4 writes four big-endian bytes in two's complement and ch42int reads them back: 300 is
    // 0x0000012c, −1 is all ones, and 0x80000000 is the most negative int.
    QTest::addColumn<int>("value");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("counting bytes") << 0x01020304 << QByteArray("\x01\x02\x03\x04", 4);
    QTest::newRow("300") << 300 << QByteArray("\x00\x00\x01\x2c", 4);
    QTest::newRow("-1") << -1 << QByteArray("\xff\xff\xff\xff", 4);
    QTest::newRow("most negative") << int(0x80000000) << QByteArray("\x80\x00\x00\x00", 4);
}

void TestPictureCodec::int2ch4StoresMostSignificantFirst()
{
    QFETCH(int, value);
    QFETCH(QByteArray, bytes);
    char out[4];
    PictureFields::int2ch4(value, out);
    QCOMPARE(QByteArray(out, 4), bytes);
    QCOMPARE(PictureFields::ch42int(bytes.constData()), value);
}

void TestPictureCodec::emissivityText_data()
{
    // Accepted are 0.01 .. 1 with a decimal dot and leading spaces; empty text, words, NaN, a
    // comma and anything out of range all give 1.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<double>("emissivity");
    QTest::newRow("0.95") << QByteArray("0.95") << 0.95;
    QTest::newRow("1") << QByteArray("1") << 1.0;
    QTest::newRow("lowest 0.01") << QByteArray("0.01") << 0.01;
    QTest::newRow("padded") << QByteArray(" 0.80") << 0.80;
    QTest::newRow("below 0.01") << QByteArray("0.009") << 1.0;
    QTest::newRow("zero") << QByteArray("0") << 1.0;
    QTest::newRow("negative") << QByteArray("-0.5") << 1.0;
    QTest::newRow("above 1") << QByteArray("1.01") << 1.0;
    QTest::newRow("decimal comma") << QByteArray("0,95") << 1.0;
    QTest::newRow("empty") << QByteArray() << 1.0;
    QTest::newRow("words") << QByteArray("high") << 1.0;
    QTest::newRow("nan") << QByteArray("nan") << 1.0;
}

void TestPictureCodec::emissivityText()
{
    QFETCH(QByteArray, text);
    QFETCH(double, emissivity);
    QCOMPARE(PictureFields::parseEmissivity(text), emissivity);

    // The frames follow the same value: base = √e × stored.
    PictureFixture fixture(FrameWidth, FrameHeight);
    // The same text in the trailer must drive content.emissivity() and the base frame; for example
    // 0.80 gives about 0.894 times the stored core temperature.
    fixture.emissivityText = text;
    PictureContent content;
    QVERIFY(PictureReader::readBytes(fixture.build(), Pixels, &content).ok());
    QCOMPARE(content.emissivity(), emissivity);
    const int core = Core;
    // Both sides compute the product in double and then round to float, so an exact comparison
    // holds.
    QCOMPARE(content.baseFrame()[core], float(std::sqrt(emissivity) * fixture.temperatures[core]));
}

void TestPictureCodec::emissivityIsWrittenInTheCLocale()
{
    // The current default locale, restored once the German calls are done.
    const QLocale saved;
    // The German locale uses a decimal comma, so a formatter that followed the default locale
    // would give "0,95".
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QByteArray text = PictureFields::emissivityText(0.95);
    const double parsed = PictureFields::parseEmissivity("0.95");
    // Restored before any QCOMPARE, because a failing QCOMPARE returns from the test and would
    // leave the German default in place for later tests.
    QLocale::setDefault(saved);
    QCOMPARE(text, QByteArray("0.95"));
    QCOMPARE(parsed, 0.95);
    // The emissivity is written with two decimals, so 1 becomes "1.00".
    QCOMPARE(PictureFields::emissivityText(1.0), QByteArray("1.00"));
    QCOMPARE(PictureFields::emissivityText(0.5), QByteArray("0.50"));
}

void TestPictureCodec::textsAreCutAtACharacterBoundary_data()
{
    QTest::addColumn<QString>("text");
    // stored is what the note must read back as after going through its 1,476-byte field.
    QTest::addColumn<QString>("stored");
    const QString chinese = QString::fromUtf8("温"); // 3 UTF-8 bytes
    QTest::newRow("short note") << QStringLiteral("ok") << QStringLiteral("ok");
    QTest::newRow("note of 1,475 bytes") << QString(1475, 'a') << QString(1475, 'a');
    // 1,476 bytes leave no room for the closing NUL, so the last byte is dropped.
    QTest::newRow("note of 1,476 bytes") << QString(1476, 'a') << QString(1475, 'a');
    QTest::newRow("note of 2,000 bytes") << QString(2000, 'a') << QString(1475, 'a');
    // 1,476 bytes of Chinese: 491 characters (1,473 bytes) leave room for a NUL.
    QTest::newRow("Chinese note of 1,476 bytes") << chinese.repeated(492) << chinese.repeated(491);
    QTest::newRow("Chinese note of 1,470 bytes") << chinese.repeated(490) << chinese.repeated(490);
    // 1,474 ASCII bytes and then a 3-byte character: the character goes whole.
    QTest::newRow("character across the end") << QString(1474, 'b') + chinese << QString(1474, 'b');
}

void TestPictureCodec::textsAreCutAtACharacterBoundary()
{
    QFETCH(QString, text);
    QFETCH(QString, stored);
    PictureFixture fixture(FrameWidth, FrameHeight);
    PictureContent content;
    QVERIFY(PictureReader::readBytes(fixture.build(), Pixels, &content).ok());
    content.note = text;
    content.qrText = text; // 1,970 bytes: all of these fit the QR field but the longest
    // Slot 5's name and difference are 12-byte fields: four Chinese characters take 12 bytes and
    // keep three, and five take 15 and also keep three.
    content.editState.customTempMenuState.name[5] = text.left(4);
    content.editState.customTempMenuState.difference[5] = text.right(5);
    // The 10-byte emissivity field keeps at most 9 bytes of any of these texts, none of which
    // parses as an emissivity.
    content.trailer.emissivityText = text.toUtf8();
    const QByteArray file = PictureWriter::serialise(content, fixture.head, Pixels);
    // Every field has a fixed size, so overlong texts never change the file's length.
    QCOMPARE(file.size(), fixture.build().size());

    // Every field ends with a NUL and holds valid UTF-8 that decodes whole.
    const PictureLayout layout(file.size(), 0, fixture.photo.size(), Pixels);
    QCOMPARE(file.at(layout.note() + PictureLayout::NoteBytes - 1), '\0');
    QCOMPARE(file.at(layout.qrText() + PictureLayout::QrBytes - 1), '\0');
    QCOMPARE(file.at(layout.trailer() + 39), '\0'); // emissivity field, E − 58 .. E − 49
    // The six 56-byte slots start at word 47, so slot 5 starts at 188 + 5 × 56 = 468 = 4 × 131 −
    // 56; its 12-byte name ends 11 bytes later, and its difference ends at the block's last byte.
    QCOMPARE(file.at(layout.editState() + 4 * 131 - 56 + 11), '\0'); // slot 5 name
    QCOMPARE(file.at(layout.editState() + 4 * 131 - 1), '\0');        // slot 5 difference

    // The longest whole-character prefix that leaves a NUL in the field.
    auto fitted = [](QString t, int field) {
        // field − 1 keeps one byte for the NUL; chopping whole characters keeps the UTF-8 valid.
        while (t.toUtf8().size() > field - 1)
            t.chop(1);
        return t;
    };
    PictureContent back;
    QVERIFY(PictureReader::readBytes(file, Pixels, &back).ok());
    QCOMPARE(back.note, stored);
    QCOMPARE(back.note, fitted(text, 1476));
    // Only the 2,000-character row exceeds the 1,970-byte QR field; it is cut to 1,969.
    QCOMPARE(back.qrText, fitted(text, 1970));
    QCOMPARE(back.editState.customTempMenuState.name[5], fitted(text.left(4), 12));
    QCOMPARE(back.editState.customTempMenuState.difference[5], fitted(text.right(5), 12));
    QCOMPARE(QString::fromUtf8(back.trailer.emissivityText), fitted(text, 10));
}

void TestPictureCodec::textsAreReadUpToTheirFirstNul_data()
{
    QTest::addColumn<QByteArray>("noteField");
    QTest::addColumn<QString>("note");
    // A field filled with no NUL is read whole, all 1,476 characters.
    QTest::newRow("full field without NUL") << QByteArray(1476, 'n') << QString(1476, 'n');
    // Bytes after the first NUL are ignored.
    QTest::newRow("NUL at byte 10") << QByteArray("0123456789\0tail", 15) << QStringLiteral("0123456789");
    QTest::newRow("Chinese") << QString::fromUtf8("中文简体备注").toUtf8() << QString::fromUtf8("中文简体备注");
    QTest::newRow("empty") << QByteArray() << QString();
}

void TestPictureCodec::textsAreReadUpToTheirFirstNul()
{
    QFETCH(QByteArray, noteField);
    QFETCH(QString, note);
    PictureFixture fixture(FrameWidth, FrameHeight);
    fixture.note = noteField;
    // A two-character tool name is its two bytes and ten NULs; a 12-byte name
    // without NUL is read whole.
    fixture.editState.customTempMenuState.name[3] = QStringLiteral("L1");
    // Twelve characters fill the name field and leave no room for a NUL.
    fixture.editState.customTempMenuState.name[4] = QStringLiteral("ABCDEFGHIJKL");
    const QByteArray file = fixture.build();
    const PictureLayout layout(file.size(), 0, fixture.photo.size(), Pixels);
    // Slot 3's name starts at byte 4 × 47 + 3 × 56 = 356: "L1" followed by ten NULs.
    QCOMPARE(file.mid(layout.editState() + 4 * 47 + 3 * 56, 12), QByteArray("L1\0\0\0\0\0\0\0\0\0\0", 12));

    PictureContent content;
    QVERIFY(PictureReader::readBytes(file, Pixels, &content).ok());
    QCOMPARE(content.note, note);
    QCOMPARE(content.editState.customTempMenuState.name[3], QStringLiteral("L1"));
    QCOMPARE(content.editState.customTempMenuState.name[4], QStringLiteral("ABCDEFGHIJKL"));
}

void TestPictureCodec::editStateWordsAndRectangles()
{
    // An empty slot: empty names, rectangles 0, 0, 0, 0, read back as null
    // rectangles; one-byte modes as 0 .. 255; x, y, width, height turned into
    // left, top, right, bottom.
    ImageRedackState state;
    // The mode −1 is stored as one byte, so word 4 holds 255, and it must read back as −1.
    state.colorScaleState.mode = -1;
    state.imageState.mode = 3;
    state.colorScaleState.colorBar = QRect(10, 20, 30, 40);
    // 524 bytes are 131 words: 47 words followed by six 56-byte slots.
    const QByteArray block = EditStateCodec::encode(state);
    QCOMPARE(block.size(), 524);
    QCOMPARE(wordAt(block, 4 * 4), 255u);
    QCOMPARE(wordAt(block, 37 * 4), 3u);
    // The colour bar is stored in words 29 .. 32 as x, y, width and height: 10, 20, 30, 40.
    QCOMPARE(block.mid(29 * 4, 16), QByteArray("\0\0\0\x0a\0\0\0\x14\0\0\0\x1e\0\0\0\x28", 16));
    // Slots left at their defaults encode as all zero bytes.
    QCOMPARE(block.mid(47 * 4), QByteArray(6 * 56, '\0'));

    const ImageRedackState back = EditStateCodec::decode(block.constData());
    QCOMPARE(back.colorScaleState.mode, qint32(-1));
    QCOMPARE(back.colorScaleState.colorBar.left(), 10);
    QCOMPARE(back.colorScaleState.colorBar.top(), 20);
    // QRect's right and bottom are inclusive, so right = 10 + 30 − 1 = 39 and bottom = 20 + 40 − 1
    // = 59.
    QCOMPARE(back.colorScaleState.colorBar.right(), 39);
    QCOMPARE(back.colorScaleState.colorBar.bottom(), 59);
    // An all-zero rectangle decodes to a null QRect, equal to QRect().
    QVERIFY(back.customTempMenuState.frame[0].isNull());
    QCOMPARE(back.customTempMenuState.frame[0], QRect());
    QVERIFY(back.customTempMenuState.name[0].isEmpty());

    // Nonsense from a damaged file wraps instead of overflowing, and comes
    // back to the same words.
    QByteArray wild = block;
    putWord(wild, 5 * 4, 0x7fffffff);
    putWord(wild, 7 * 4, 0x7fffffff);
    // Decoding then encoding must give back exactly the same 524 bytes, even with these values in
    // words 5 and 7.
    QCOMPARE(EditStateCodec::encode(EditStateCodec::decode(wild.constData())), wild);
}

void TestPictureCodec::damagedFiles_data()
{
    QTest::addColumn<Damage>("damage");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("photoKept");

    // Each Damage edits the fixture, the built bytes or both, before the file is read.
    auto truncateTo = [](qint64 size) {
        return Damage([size](PictureFixture &, QByteArray &file) { file.truncate(int(size)); });
    };
    // The smallest file the reader can accept for this frame size; one byte less must be refused.
    const qint64 minimum = PictureLayout::minimumSize(Pixels);
    QTest::newRow("zero length") << truncateTo(0) << int(PictureStatus::TooShort) << false;
    QTest::newRow("3 bytes") << truncateTo(3) << int(PictureStatus::TooShort) << false;
    QTest::newRow("head only") << truncateTo(5000) << int(PictureStatus::TooShort) << false;
    QTest::newRow("inside the records") << truncateTo(300000) << int(PictureStatus::TooShort) << false;
    QTest::newRow("one byte short of the smallest picture") << truncateTo(minimum - 1)
                                                          << int(PictureStatus::TooShort) << false;
    // Without its last word the file ends in the resolution field: N = "0\0\0\0".
    QTest::newRow("last word cut off")
        << Damage([](PictureFixture &, QByteArray &file) { file.chop(4); }) << int(PictureStatus::BadCameraBlock)
        << false;
    // A copy cut short by one byte is incomplete, not damaged: its last word
    // reads one byte early, with or without a camera block.
    QTest::newRow("last byte cut off")
        << Damage([](PictureFixture &, QByteArray &file) { file.chop(1); }) << int(PictureStatus::TooShort) << false;
    // The fixture is rebuilt with a 300-byte camera block before the last byte is cut.
    QTest::newRow("last byte cut off, with a camera block")
        << Damage([](PictureFixture &f, QByteArray &file) {
               f.cameraBlock = PictureFixture::voiceNoteBlock(300);
               file = f.build();
               file.chop(1);
           })
        << int(PictureStatus::TooShort) << false;
    // N, the file's last word, must be non-negative and leave room in the file; this row and the
    // next three break those rules.
    QTest::newRow("N negative")
        << Damage([](PictureFixture &, QByteArray &file) { putWord(file, file.size() - 4, quint32(-8)); })
        << int(PictureStatus::BadCameraBlock) << false;
    QTest::newRow("N larger than the file")
        << Damage([](PictureFixture &, QByteArray &file) { putWord(file, file.size() - 4, quint32(file.size() + 1)); })
        << int(PictureStatus::BadCameraBlock) << false;
    QTest::newRow("N equal to the file size")
        << Damage([](PictureFixture &, QByteArray &file) { putWord(file, file.size() - 4, quint32(file.size())); })
        << int(PictureStatus::BadCameraBlock) << false;
    QTest::newRow("N most positive")
        << Damage([](PictureFixture &, QByteArray &file) { putWord(file, file.size() - 4, 0x7fffffffu); })
        << int(PictureStatus::BadCameraBlock) << false;
    // L is the word at blocks().photoCopy; a negative value, or one that the bytes before it
    // cannot hold, is refused.
    QTest::newRow("L negative")
        << Damage([](PictureFixture &f, QByteArray &file) { putWord(file, f.blocks().photoCopy, quint32(-1)); })
        << int(PictureStatus::BadPhotoLength) << false;
    QTest::newRow("L larger than the file")
        << Damage([](PictureFixture &f, QByteArray &file) { putWord(file, f.blocks().photoCopy, quint32(file.size())); })
        << int(PictureStatus::BadPhotoLength) << false;
    QTest::newRow("L one byte too large")
        << Damage([](PictureFixture &f, QByteArray &file) {
               // photoCopy − 3 is one byte more than the front of the file can hold.
               putWord(file, f.blocks().photoCopy, quint32(f.blocks().photoCopy - 3));
           })
        << int(PictureStatus::BadPhotoLength) << false;
    // Removing the head and two bytes of the photo leaves L too long for what is now in front of
    // it.
    QTest::newRow("head and photo start cut off")
        << Damage([](PictureFixture &f, QByteArray &file) { file.remove(0, int(f.blocks().photo + 2)); })
        << int(PictureStatus::BadPhotoLength) << false;
    // The head is never parsed: a file without it still opens whole.
    QTest::newRow("head cut off")
        << Damage([](PictureFixture &f, QByteArray &file) { file.remove(0, int(f.blocks().photo)); })
        << int(PictureStatus::Ok) << true;
    // With an empty head the photo starts at offset 0 and L spans the whole front, which is still
    // accepted.
    QTest::newRow("L fills the whole front")
        << Damage([](PictureFixture &f, QByteArray &file) {
               f.head.clear();
               file = f.build();
           })
        << int(PictureStatus::Ok) << true;
    QTest::newRow("empty photo")
        << Damage([](PictureFixture &f, QByteArray &file) {
               f.photo.clear();
               file = f.build();
           })
        << int(PictureStatus::Ok) << true;
    QTest::newRow("garbage photo")
        << Damage([](PictureFixture &f, QByteArray &file) {
               // 777 bytes that are not a JPEG are kept as they are: the reader does not check the
               // photo's content.
               f.photo = QByteArray(777, '\x5a');
               file = f.build();
           })
        << int(PictureStatus::Ok) << true;
    // Changing the word at the photo's start makes it disagree with L; the file still reads, but
    // with an empty photo.
    QTest::newRow("photo length word disagrees")
        << Damage([](PictureFixture &f, QByteArray &file) { putWord(file, f.blocks().photo, 12); })
        << int(PictureStatus::Ok) << false;
    QTest::newRow("photo length word -1")
        << Damage([](PictureFixture &f, QByteArray &file) { putWord(file, f.blocks().photo, 0xffffffffu); })
        << int(PictureStatus::Ok) << false;
}

void TestPictureCodec::damagedFiles()
{
    QFETCH(Damage, damage);
    QFETCH(int, code);
    QFETCH(bool, photoKept);
    PictureFixture fixture(FrameWidth, FrameHeight);
    QByteArray file = fixture.build();
    // Some damages rebuild the file from a changed fixture, so later comparisons use the fixture
    // as damage left it.
    damage(fixture, file);

    PictureContent content = sentinel();
    const PictureStatus status = PictureReader::readBytes(file, Pixels, &content);
    QCOMPARE(int(status.code()), code);
    // A refusal must say why and leave every checked sentinel field as it was.
    if (!status.ok()) {
        QVERIFY(!status.message().isEmpty());
        QCOMPARE(content.note, QStringLiteral("untouched"));
        QCOMPARE(content.raw.size(), 3);
        QVERIFY(content.temperatures.isEmpty());
        return;
    }
    // The thermal data is sound whatever became of the photo.
    QVERIFY(sameBits(content.temperatures, fixture.temperatures));
    QCOMPARE(content.raw, fixture.raw);
    QCOMPARE(content.note, QString::fromUtf8(fixture.note));
    // A kept photo must come back byte for byte; otherwise the photo is empty.
    QCOMPARE(content.photo, photoKept ? fixture.photo : QByteArray());
    const bool decodes = !QImage::fromData(content.photo, "JPG").isNull();
    // Only a kept, non-empty photo that starts with the JPEG start-of-image marker FF D8 decodes;
    // the garbage and empty photos do not.
    QCOMPARE(decodes, photoKept && !fixture.photo.isEmpty() && fixture.photo.startsWith("\xff\xd8"));
}

void TestPictureCodec::filesThatCannotBeOpened_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("missing file") << QStringLiteral("missing.jpg");
    QTest::newRow("a folder") << QStringLiteral("folder.jpg");
}

void TestPictureCodec::filesThatCannotBeOpened()
{
    QFETCH(QString, name);
    QTemporaryDir dir;
    // The folder is made for every row, so the "a folder" row finds a directory, while
    // "missing.jpg" never exists.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.jpg")));
    PictureContent content = sentinel();
    const PictureStatus status = PictureReader::readFile(dir.filePath(name), Pixels, &content);
    QCOMPARE(status.code(), PictureStatus::CannotOpen);
    QVERIFY(!status.message().isEmpty());
    QCOMPARE(content.note, QStringLiteral("untouched"));
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestPictureCodec)
#include "tst_picturecodec.moc"
