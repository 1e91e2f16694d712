#include "picturefixture.h"

#include <QImage>
#include <QTest>
#include <QtEndian>

#include <cstring>

// The test-side picture writer is the oracle of the codec's tests, so its own
// layout is checked here against the byte ranges counted from the end of a
// 320 × 240 file (S bytes, camera block N, photo L), without the codec.
class TestPictureFixture : public QObject
{
    Q_OBJECT

private slots:
    void blocksLieWhereCountedFromTheEnd_data();
    void blocksLieWhereCountedFromTheEnd();
    void framesAreRealistic();
};

namespace {

quint32 wordAt(const QByteArray &bytes, qint64 at)
{
    return qFromBigEndian<quint32>(reinterpret_cast<const uchar *>(bytes.constData() + at));
}

quint32 floatBits(float value)
{
    quint32 bits;
    std::memcpy(&bits, &value, 4);
    return bits;
}

QByteArray padded(const QByteArray &text, int size)
{
    return text + QByteArray(size - text.size(), '\0');
}

} // namespace

void TestPictureFixture::blocksLieWhereCountedFromTheEnd_data()
{
    QTest::addColumn<int>("n");
    QTest::newRow("no camera block") << 0;
    QTest::newRow("voice note of 4,001 bytes") << 4001;
}

void TestPictureFixture::blocksLieWhereCountedFromTheEnd()
{
    QFETCH(int, n);
    PictureFixture fixture;
    fixture.cameraBlock = PictureFixture::voiceNoteBlock(n);
    const QByteArray file = fixture.build();
    const qint64 s = file.size();
    const qint64 l = fixture.photo.size();
    const qint64 end = s - n; // the N word follows the camera block; both end the file

    QCOMPARE(fixture.blocks().size, s);
    QCOMPARE(qint64(wordAt(file, s - 4)), qint64(n));
    if (n > 0) {
        QCOMPARE(file.mid(end - 4, n), fixture.cameraBlock);
        QCOMPARE(qint64(wordAt(file, end - 4)), qint64(n - 4)); // the voice note's own length
    }

    // Trailer: bytes end − 92 .. end − 5 (S − 92 .. S − 5 when N = 0).
    QCOMPARE(fixture.blocks().trailer, end - 92);
    QCOMPARE(fixture.blocks().cameraBlock - 1, end - 5);
    QCOMPARE(file.mid(end - 92, 10), padded("FW2.4.1", 10));
    QCOMPARE(file.mid(end - 82, 10), padded("SN04411", 10));
    QCOMPARE(file.mid(end - 72, 10), padded("IrvoQuen", 10));
    QCOMPARE(file.mid(end - 62, 10), padded("0.95", 10));
    QCOMPARE(wordAt(file, end - 52), 0x18Bu); // 1,700,000,000,123 = 0x18B_CFE5_687B
    QCOMPARE(wordAt(file, end - 48), 0xCFE5687Bu);
    QCOMPARE(file.mid(end - 44, 10), padded("LENS25", 10));
    QCOMPARE(file.mid(end - 34, 10), padded("GAIN_H", 10));
    QCOMPARE(file.mid(end - 24, 10), padded("TEMP_0", 10));
    QCOMPARE(file.mid(end - 14, 10), padded("320x240", 10));

    // QR text: end − 2,062 .. end − 93.
    QCOMPARE(fixture.blocks().qrText, end - 2062);
    QCOMPARE(file.mid(end - 2062, 1970), padded(fixture.qrText, 1970));

    // Edit state: end − 2,586 .. end − 2,063; words 0 .. 3, then the scale mode
    // and its first rectangle, and the last tool entry's difference name.
    QCOMPARE(fixture.blocks().editState, end - 2586);
    QCOMPARE(wordAt(file, end - 2586), 13u);
    QCOMPARE(wordAt(file, end - 2582), 3u);
    QCOMPARE(wordAt(file, end - 2578), 4u);
    QCOMPARE(wordAt(file, end - 2574), 2u);
    QCOMPARE(wordAt(file, end - 2570), 2u);
    QCOMPARE(wordAt(file, end - 2566), 5u);  // upper arrow x
    QCOMPARE(wordAt(file, end - 2562), 40u); // y
    QCOMPARE(wordAt(file, end - 2558), 20u); // width
    QCOMPARE(wordAt(file, end - 2554), 16u); // height
    QCOMPARE(wordAt(file, end - 2586 + 37 * 4), 3u);             // image mode
    QCOMPARE(file.mid(end - 2586 + 47 * 4, 12), padded("P1", 12)); // first tool name
    QCOMPARE(file.mid(end - 2586 + 47 * 4 + 44, 12), padded("R1-P1", 12));
    QCOMPARE(file.mid(end - 2586 + 47 * 4 + 2 * 56, 12), padded("\xe5\x9c\x86" "1", 12));

    // Note: end − 4,062 .. end − 2,587.
    QCOMPARE(fixture.blocks().note, end - 4062);
    QCOMPARE(file.mid(end - 4062, 1476), padded(fixture.note, 1476));

    // Pixel records: end − 618,462 .. end − 4,063; first and last record.
    QCOMPARE(fixture.blocks().records, end - 618462);
    QCOMPARE(wordAt(file, end - 618462), floatBits(fixture.temperatures.first()));
    QCOMPARE(wordAt(file, end - 618458), quint32(fixture.raw.first()));
    QCOMPARE(wordAt(file, end - 4070), floatBits(fixture.temperatures.last()));
    QCOMPARE(wordAt(file, end - 4066), quint32(fixture.raw.last()));

    // Copy of L: end − 618,466 .. end − 618,463; the photo before it.
    QCOMPARE(fixture.blocks().photoCopy, end - 618466);
    QCOMPARE(qint64(wordAt(file, end - 618466)), l);
    QCOMPARE(fixture.blocks().photo, end - l - 618470);
    QCOMPARE(qint64(wordAt(file, end - l - 618470)), l);
    QCOMPARE(file.mid(end - l - 618466, l), fixture.photo);

    // The head JPEG is the first end − L − 618,470 bytes, and a viewer shows it.
    QCOMPARE(file.left(end - l - 618470), fixture.head);
    QCOMPARE(QImage::fromData(file, "JPG").size(), QSize(160, 120));
}

void TestPictureFixture::framesAreRealistic()
{
    PictureFixture fixture;
    QCOMPARE(fixture.temperatures.size(), 76800);
    QCOMPARE(fixture.raw.size(), 76800);
    const QVector<float> base = PictureFixture::warmObjectFrame(320, 240);
    // Core of the object at (200, 110): 61 ℃; the background at the left edge
    // 22.5 ℃ and at the right edge 24.5 ℃.
    QCOMPARE(base[110 * 320 + 200], 61.0f);
    QCOMPARE(base[0], 22.5f);
    QCOMPARE(base[319], 24.5f);
    // Stored at emissivity 0.95: 61 / √0.95 = 62.58468…; raw 7,000 + 60 × 61.
    QVERIFY(qAbs(fixture.temperatures[110 * 320 + 200] - 62.58468f) < 1e-4f);
    QCOMPARE(fixture.raw[110 * 320 + 200], quint16(10660));
    QVERIFY(!QImage::fromData(fixture.photo, "JPG").isNull());
}

QTEST_GUILESS_MAIN(TestPictureFixture)
#include "tst_picturefixture.moc"
