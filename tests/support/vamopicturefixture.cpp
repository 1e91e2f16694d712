/*
 * Builds the camera's picture file: a main BMP, then a trailer of fixed size and a camera block
 * followed by its length. The trailer holds the photo area, the pixel records, the note, the raw
 * counts, the thermal BMP and the edit block. The constructor fills every field, build() writes
 * them in that order with little-endian helpers, and blocks() repeats build()'s offsets as
 * constants, so the two must change together.
 */
#include "vamopicturefixture.h"

#include "picturefixture.h"

#include <QFile>
#include <QtEndian>

#include <cstring>

namespace {

void putLe32(QByteArray *out, quint32 value)
{
    for (int k = 0; k < 4; ++k)
        out->append(char((value >> (8 * k)) & 0xff));
}

void putLe16(QByteArray *out, quint16 value)
{
    out->append(char(value & 0xff));
    out->append(char(value >> 8));
}

void putFloat(QByteArray *out, float value)
{
    quint32 bits;
    std::memcpy(&bits, &value, 4);
    putLe32(out, bits);
}

// Cuts bytes to size or pads them with NULs, so a value of exactly size bytes gets no terminator:
// "SN12345678" fills all ten bytes.
void putField(QByteArray *out, const QByteArray &bytes, int size)
{
    const QByteArray cut = bytes.left(size);
    out->append(cut);
    out->append(size - cut.size(), '\0');
}

void putZeros(QByteArray *out, int count)
{
    out->append(count, '\0');
}

} // namespace

VamoPictureFixture::VamoPictureFixture()
    : view(pattern(640, 480, qRgb(200, 90, 30))),
      photo(pattern(640, 480, qRgb(40, 120, 200))),
      thermal(pattern(Width, Height, qRgb(250, 200, 20))),
      note(QByteArrayLiteral("Motor housing, east bay \xe7\x94\xb5\xe6\x9c\xba")),
      keptWord(QByteArray::fromHex("a1b2c3d4")),
      markerFlags(0x10101),
      palette(2),
      scaleMode(1),
      reserved(0),
      colourMode(1),
      keptUpValue(61.5f),
      keptDownValue(19.25f),
      upperThreshold(55.0f),
      lowerThreshold(25.0f),
      imageMode(1),
      pip{160, 120, 320, 240},
      distance(1.5f),
      fusionRatio(50.0f),
      fusionX(12),
      fusionY(-7),
      zoom(1.25f),
      qrText(QByteArrayLiteral("QR-LINE-4/MOTOR-9")),
      firstText(QByteArrayLiteral("SN12345678")),
      secondText(QByteArrayLiteral("FW1.2.3-ab")),
      modelText(QByteArrayLiteral("IrvoVamo")),
      emissivity(0.95f),
      captureTime(1700000000),
      firstKept(QByteArray::fromHex("01020304")),
      secondKept(QByteArray::fromHex("11121314")),
      thirdKept(QByteArray::fromHex("21222324")),
      resolution(QByteArrayLiteral("384x288"))
{
    const QVector<float> base = PictureFixture::warmObjectFrame(Width, Height);
    temperatures = PictureFixture::storedFrame(base, 0.95);
    raw = PictureFixture::rawFrameFor(base);
    // The camera's words follow the scene in their middle byte, with a fine
    // texture in the other two, so that all three bytes carry something.
    pixelWords.resize(Pixels);
    // Packs a 24-bit word for each pixel from the warm-object frame.
    for (int i = 0; i < Pixels; ++i) {
        const int x = i % Width;
        const int y = i / Width;
        // The scene sets the middle byte: 30 ℃ gives (30 − 20) × 6 = 60. Values below 20 ℃ clamp
        // to 0, and values from about 62.5 ℃ up clamp to 255.
        const quint32 middle = quint32(qBound(0, int((base[i] - 20.0f) * 6.0f), 255));
        const quint32 low = quint32((x + 2 * y) & 0x07);
        const quint32 high = quint32((x ^ y) & 0x07);
        pixelWords[i] = low | middle << 8 | high << 16;
    }
    header = {36.5f, 240.0f, 132.0f, 62.0f, 3.0f, 280.0f, 21.0f, 7.5f, -3.25f, 1234.0f};
    tools[0] = {QByteArrayLiteral("R1"), 100, 80, 120, 90, QByteArrayLiteral("S2")};
    tools[1] = {QByteArrayLiteral("S2"), 300, 200, 20, 20, QByteArray()};
    tools[2] = {QByteArrayLiteral("C3"), 400, 300, 80, 60, QByteArray()};
    for (std::size_t k = 3; k < tools.size(); ++k)
        tools[k] = {QByteArray(), 0, 0, 0, 0, QByteArray()};
}

// Weights the middle byte by 70, the low byte by 20 and the high byte by 10; the maximum of 100 ×
// 255 = 25,500 fits in 16 bits.
quint16 VamoPictureFixture::grey(quint32 word)
{
    return quint16(70 * ((word >> 8) & 0xff) + 20 * (word & 0xff) + 10 * ((word >> 16) & 0xff));
}

// Pixels with |x − y| < 6 form the white stripe. Elsewhere red grows with x, green grows with y,
// and blue stays constant.
QImage VamoPictureFixture::pattern(int width, int height, QRgb colour)
{
    QImage image(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool stripe = std::abs(x - y) < 6;
            image.setPixel(x, y, stripe ? qRgb(255, 255, 255)
                                        : qRgb(qRed(colour) * x / width, qGreen(colour) * y / height,
                                               qBlue(colour)));
        }
    }
    return image;
}

QByteArray VamoPictureFixture::bmp(const QImage &source)
{
    const QImage image = source.convertToFormat(QImage::Format_RGB888);
    const int w = image.width();
    const int h = image.height();
    // Pads each row to a multiple of 4 bytes. A width of 5 gives 15 bytes of data, written as 16.
    const int row = (3 * w + 3) / 4 * 4;
    QByteArray out;
    out.append("BM", 2);
    putLe32(&out, quint32(54 + row * h));
    putLe32(&out, 0);
    putLe32(&out, 54);
    putLe32(&out, 40);
    putLe32(&out, quint32(w));
    // A positive height marks the rows as bottom-up, which matches the loop below. The value 2835
    // pixels per metre is about 72 dpi.
    putLe32(&out, quint32(h));
    putLe16(&out, 1);
    putLe16(&out, 24);
    putLe32(&out, 0);
    putLe32(&out, quint32(row * h));
    putLe32(&out, 2835);
    putLe32(&out, 2835);
    putLe32(&out, 0);
    putLe32(&out, 0);
    for (int y = h - 1; y >= 0; --y) {
        const uchar *line = image.constScanLine(y);
        for (int x = 0; x < w; ++x) {
            // RGB888 stores red, green, blue; a BMP wants blue, green, red.
            out.append(char(line[3 * x + 2]));
            out.append(char(line[3 * x + 1]));
            out.append(char(line[3 * x]));
        }
        putZeros(&out, row - 3 * w);
    }
    return out;
}

// The offsets follow build(). After the 4-byte length word, the photo area of 1,228,800 bytes ends
// at records. The records take (10 + 110,592) × 8 = 884,816 bytes, and 12,208 zeros bring the note
// to 2,125,828. After 1,476 note bytes and 221,184 raw bytes comes the thermal BMP at 2,348,488.
// That BMP takes 54 + 1,152 × 288 bytes, and with 110,534 zeros the edit block starts at
// 2,790,852. The edit block is 2,490 bytes long.
VamoPictureFixture::Blocks VamoPictureFixture::blocks() const
{
    Blocks b;
    const qint64 head = bmp(view).size();
    b.trailer = head;
    b.photo = head;
    b.records = head + 1228804;
    b.note = head + 2125828;
    b.raw = head + 2127304;
    b.thermal = head + 2348488;
    b.editBlock = head + 2790852;
    b.cameraBlock = head + 2790852 + 2490;
    // TrailerBytes is the camera block offset, 2,793,342, plus 4 bytes for the final length.
    b.size = head + TrailerBytes + cameraBlock.size();
    return b;
}

QByteArray VamoPictureFixture::build() const
{
    QByteArray out = bmp(view);
    // Reserves exactly the final size that blocks() reports.
    out.reserve(out.size() + int(TrailerBytes) + cameraBlock.size());

    // Visible photo block and its length word.
    const QByteArray photoBmp = bmp(photo);
    out += photoBmp;
    putZeros(&out, 1228800 - photoBmp.size());
    // 921,654 is the BMP size of the default 640 × 480 photo: 54 + 1,920 × 480.
    putLe32(&out, 921654);

    // Pixel records: header values, then temperatures; the pixel words ride
    // three bytes per pixel in the second halves of the first 82,944.
    QByteArray stream;
    for (quint32 w : pixelWords) {
        stream.append(char(w & 0xff));
        stream.append(char((w >> 8) & 0xff));
        stream.append(char((w >> 16) & 0xff));
    }
    // Each record is 8 bytes: a float followed by 4 bytes of the word stream. The stream holds
    // 110,592 × 3 = 331,776 bytes, so only records with j < 82,944 carry any of it, and the later
    // records get zeros.
    for (int j = 0; j < 10 + Pixels; ++j) {
        putFloat(&out, j < 10 ? header[std::size_t(j)] : temperatures[j - 10]);
        if (4 * j < stream.size())
            out.append(stream.mid(4 * j, 4));
        else
            putZeros(&out, 4);
    }
    putZeros(&out, 12208);
    putField(&out, note, 1476);
    for (quint16 r : raw)
        putLe16(&out, r);
    out += bmp(thermal);
    // Zeros fill the thermal area up to the edit block.
    putZeros(&out, 110534);

    // Edit block.
    putField(&out, keptWord, 4);
    putLe32(&out, quint32(markerFlags));
    putLe32(&out, quint32(palette));
    putLe32(&out, quint32(scaleMode));
    putLe32(&out, quint32(reserved));
    putLe32(&out, quint32(colourMode));
    putZeros(&out, 112);
    putFloat(&out, keptUpValue);
    putFloat(&out, keptDownValue);
    putFloat(&out, upperThreshold);
    putFloat(&out, lowerThreshold);
    putLe32(&out, quint32(imageMode));
    for (qint32 v : pip)
        putLe32(&out, quint32(v));
    putFloat(&out, distance);
    putFloat(&out, fusionRatio);
    putLe32(&out, quint32(fusionX));
    putLe32(&out, quint32(fusionY));
    putFloat(&out, zoom);
    // Each of the six tools takes 40 bytes, and blank tools are written as zeros.
    for (const Tool &tool : tools) {
        putField(&out, tool.name, 12);
        for (qint32 v : {tool.x, tool.y, tool.width, tool.height})
            putLe32(&out, quint32(v));
        putField(&out, tool.partner, 12);
    }
    putField(&out, qrText, 1970);
    putField(&out, firstText, 10);
    putField(&out, secondText, 10);
    putField(&out, modelText, 10);
    putFloat(&out, emissivity);
    putZeros(&out, 6);
    // Writes the 64-bit time as its low word, then its high word.
    putLe32(&out, quint32(quint64(captureTime) & 0xffffffffu));
    putLe32(&out, quint32(quint64(captureTime) >> 32));
    for (const QByteArray *kept : {&firstKept, &secondKept, &thirdKept}) {
        putField(&out, *kept, 4);
        putZeros(&out, 6);
    }
    putField(&out, resolution, 10);
    out += cameraBlock;
    // N, big-endian.
    uchar n[4];
    qToBigEndian(quint32(cameraBlock.size()), n);
    out.append(reinterpret_cast<const char *>(n), 4);
    return out;
}

bool VamoPictureFixture::writeTo(const QString &path) const
{
    QFile file(path);
    const QByteArray bytes = build();
    // Returns false when the file fails to open, takes a short write or fails to flush.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}
