/*
 * Builds a synthetic picture file byte by byte for tests, along with the values and offsets that
 * tests check a reader's results against. The constructor fills every field with sample values and
 * derives the stored temperatures and raw counts from one generated scene. build() appends the
 * parts in a fixed order as big-endian words, blocks() recomputes each part's offset by walking
 * that same order, and writeTo() saves the bytes to disk. Any change to the layout in build() or
 * putEditState() must be matched by the sizes in blocks(). editStateDifference() reports the first
 * field in which two edit states differ.
 */
#include "picturefixture.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QtEndian>

#include <cmath>
#include <cstring>

namespace {

void putWord(QByteArray *out, quint32 value)
{
    // Most significant byte first: 0x01020304 is appended as 01 02 03 04.
    uchar bytes[4];
    qToBigEndian(value, bytes);
    out->append(reinterpret_cast<const char *>(bytes), 4);
}

// Stores the float's bit pattern unchanged, so a reader must reinterpret the word rather than
// convert it; 1.0f goes out as 3F 80 00 00.
void putReal(QByteArray *out, float value)
{
    quint32 bits;
    std::memcpy(&bits, &value, 4);
    putWord(out, bits);
}

// Written as x, y, width, height; QRect(5, 40, 20, 16) has right() 24, so its width comes out as
// 24 - 5 + 1 = 20.
void putRect(QByteArray *out, const QRect &r)
{
    putWord(out, quint32(r.x()));
    putWord(out, quint32(r.y()));
    // Wrapping, as a damaged file may hold a width that overflows an int.
    putWord(out, quint32(r.right()) - quint32(r.left()) + 1u);
    putWord(out, quint32(r.bottom()) - quint32(r.top()) + 1u);
}

// A fixed-size field: "P1" in 12 bytes becomes 2 bytes and 10 zeros. Longer text is cut at size,
// leaving no terminator and possibly a split UTF-8 character.
void putField(QByteArray *out, const QByteArray &text, int size)
{
    const QByteArray cut = text.left(size);
    out->append(cut);
    out->append(size - cut.size(), '\0');
}

// Always 524 bytes, which blocks() relies on: 4 words (16), a mode word and seven rects (116),
// four reals (16), a mode word, a rect and two reals (28), x, y and zoom (12), and six slots of 12
// + 16 + 16 + 12 = 56 bytes (336).
void putEditState(QByteArray *out, const ImageRedackState &s)
{
    putWord(out, quint32(s.markerFlags));
    putWord(out, quint32(s.imageMode));
    putWord(out, quint32(s.palette));
    putWord(out, quint32(s.scaleMode));
    const auto &c = s.colorScaleState;
    // The mode takes a full four-byte word, but only its low 8 bits are kept.
    putWord(out, quint8(c.mode));
    for (const QRect &r : {c.upperArrow, c.upperArrowText, c.upperShade, c.lowerArrow, c.lowerArrowText,
                           c.lowerShade, c.colorBar})
        putRect(out, r);
    for (float v : {c.upperThreshold, c.lowerThreshold, c.scaleBottom, c.scaleTop})
        putReal(out, v);
    const auto &i = s.imageState;
    putWord(out, quint8(i.mode));
    putRect(out, i.pipRect);
    putReal(out, i.distance);
    putReal(out, i.fusionRatio);
    putWord(out, quint32(i.x));
    putWord(out, quint32(i.y));
    putReal(out, i.zoom);
    const auto &t = s.customTempMenuState;
    // Always writes six slots; slots the state leaves unset still take their 56 bytes.
    for (int k = 0; k < 6; ++k) {
        putField(out, t.name[k].toUtf8(), 12);
        putRect(out, t.frame[k]);
        putRect(out, t.nameLabel[k]);
        putField(out, t.difference[k].toUtf8(), 12);
    }
}

} // namespace

PictureFixture::PictureFixture(int w, int h)
    : width(w),
      height(h),
      editState(sampleEditState()),
      note(QByteArrayLiteral("Pump bearing, north side")),
      qrText(QByteArrayLiteral("QR-PLANT-7/PUMP-12")),
      firstText(QByteArrayLiteral("FW2.4.1")),
      secondText(QByteArrayLiteral("SN04411")),
      modelText(QByteArrayLiteral("IrvoQuen")),
      emissivityText(QByteArrayLiteral("0.95")),
      captureTime(Q_INT64_C(1700000000123)), // 2023-11-14 22:13:20.123 UTC
      thirdText(QByteArrayLiteral("LENS25")),
      fourthText(QByteArrayLiteral("GAIN_H")),
      unitText(QByteArrayLiteral("TEMP_0")),
      resolutionText(QByteArray::number(w) + 'x' + QByteArray::number(h)),
      photo(jpeg(QSize(64, 48), QColor(40, 110, 170))),
      head(jpeg(QSize(160, 120), QColor(200, 80, 30)))
{
    const QVector<float> base = warmObjectFrame(width, height);
    temperatures = storedFrame(base, 0.95);
    raw = rawFrameFor(base);
}

QByteArray PictureFixture::build() const
{
    const int pixels = width * height;
    QByteArray out;
    // The reservation only saves reallocations; the final size depends on the appends alone.
    out.reserve(head.size() + photo.size() + 8 * pixels + 4100 + cameraBlock.size());
    out.append(head);
    // The photo's length is written both before and after it, so a reader can find the photo from
    // either side.
    putWord(&out, quint32(photo.size()));
    out.append(photo);
    putWord(&out, quint32(photo.size()));
    // Each pixel takes 8 bytes: the temperature as a float, then its raw count widened to a word.
    // Missing entries are written as zero, so the record block always holds width * height pixels.
    for (int k = 0; k < pixels; ++k) {
        putReal(&out, k < temperatures.size() ? temperatures[k] : 0.0f);
        putWord(&out, k < raw.size() ? raw[k] : 0u);
    }
    putField(&out, note, 1476);
    putEditState(&out, editState);
    putField(&out, qrText, 1970);
    putField(&out, firstText, 10);
    putField(&out, secondText, 10);
    putField(&out, modelText, 10);
    putField(&out, emissivityText, 10);
    // The 64-bit capture time is split into its high word followed by its low word.
    putWord(&out, quint32(quint64(captureTime) >> 32));
    putWord(&out, quint32(quint64(captureTime) & 0xffffffffu));
    putField(&out, thirdText, 10);
    putField(&out, fourthText, 10);
    putField(&out, unitText, 10);
    putField(&out, resolutionText, 10);
    out.append(cameraBlock);
    // The camera block's length comes last, so a reader can find that block by counting back from
    // the end of the file.
    putWord(&out, quint32(cameraBlock.size()));
    return out;
}

PictureFixture::Blocks PictureFixture::blocks() const
{
    // Counted forward from the start, as build() appends.
    Blocks b{};
    // For example, a 5000-byte head and a 2000-byte photo put the photo at 5000, its copy's length
    // word at 7004 and the records at 7008.
    b.photo = head.size();
    b.photoCopy = b.photo + 4 + photo.size();
    b.records = b.photoCopy + 4;
    // 8LL keeps the product in 64 bits, since 8 * width * height can overflow an int for large
    // frames.
    b.note = b.records + 8LL * width * height;
    b.editState = b.note + 1476;
    b.qrText = b.editState + 524;
    // 88 bytes: eight 10-byte text fields plus the two capture-time words.
    b.trailer = b.qrText + 1970;
    b.cameraBlock = b.trailer + 88;
    b.cameraLength = b.cameraBlock + cameraBlock.size();
    b.size = b.cameraLength + 4;
    return b;
}

bool PictureFixture::writeTo(const QString &path) const
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray bytes = build();
    // Succeeds only if every byte was written and the flush succeeded; a partial write returns
    // false.
    return file.write(bytes) == bytes.size() && file.flush();
}

// A background running from 22.5 on the left to 24.5 on the right, with a disc of radius 40
// centred at (5w/8, 11h/24). The disc is 61 at its centre and 57.8 at r = 40. Between r = 40 and r
// = 50 the value blends back to the background: at r = 45 it lies halfway between the background
// and 57.8. For 640x480 the centre is (400, 220). max(1, w - 1) avoids dividing by zero when w is
// 1.
QVector<float> PictureFixture::warmObjectFrame(int w, int h)
{
    QVector<float> frame(w * h);
    const double cx = w * 5.0 / 8.0;
    const double cy = h * 11.0 / 24.0;
    for (int row = 0; row < h; ++row) {
        for (int col = 0; col < w; ++col) {
            double t = 22.5 + 2.0 * col / std::max(1, w - 1);
            const double r = std::hypot(col - cx, row - cy);
            if (r <= 40.0)
                t = 61.0 - 0.002 * r * r; // a little cooler towards its rim
            else if (r < 50.0)
                t += (61.0 - 3.2 - t) * (50.0 - r) / 10.0;
            frame[row * w + col] = float(t);
        }
    }
    return frame;
}

// Divides by sqrt(emissivity): with 0.95 the root is about 0.9747, so 61 is stored as about 62.58.
QVector<float> PictureFixture::storedFrame(const QVector<float> &base, double emissivity)
{
    QVector<float> stored(base.size());
    const double root = std::sqrt(emissivity);
    for (int k = 0; k < base.size(); ++k)
        stored[k] = float(base[k] / root);
    return stored;
}

// Maps temperature linearly to counts, clamped before truncation: 22.5 gives 8350 and 61 gives
// 10660.
QVector<quint16> PictureFixture::rawFrameFor(const QVector<float> &base)
{
    QVector<quint16> counts(base.size());
    for (int k = 0; k < base.size(); ++k)
        counts[k] = quint16(qBound(0.0, 7000.0 + 60.0 * base[k], 65535.0));
    return counts;
}

// A solid colour crossed by a lighter diagonal line, encoded at quality 90. If encoding fails, the
// bytes returned are empty.
QByteArray PictureFixture::jpeg(const QSize &size, const QColor &colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QPainter painter(&image);
    painter.setPen(QPen(colour.lighter(170), 3));
    painter.drawLine(QPoint(0, 0), QPoint(size.width(), size.height()));
    painter.end();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 90);
    return buffer.data();
}

// Returns exactly n bytes, or none when n is zero or negative. When n is at least 4, a leading
// word holds n - 4, the length of the rest. The remaining bytes follow a sine wave around 128,
// ranging from 28 to 228; n = 10 gives the word 6 and then six wave bytes, starting at k = 4.
QByteArray PictureFixture::voiceNoteBlock(int n)
{
    QByteArray block;
    if (n >= 4)
        putWord(&block, quint32(n - 4));
    for (int k = block.size(); k < n; ++k)
        block.append(char(128 + int(100 * std::sin(k * 0.3))));
    return block.left(n);
}

ImageRedackState PictureFixture::sampleEditState()
{
    ImageRedackState s;
    // 0b1101 is 13.
    s.markerFlags = 0b1101;
    s.imageMode = 3;
    s.palette = 4;
    s.scaleMode = 2;
    auto &c = s.colorScaleState;
    c.mode = 2;
    c.upperArrow = QRect(5, 40, 20, 16);
    c.upperArrowText = QRect(26, 40, 40, 16);
    c.upperShade = QRect(8, 10, 30, 30);
    c.lowerArrow = QRect(5, 300, 20, 16);
    c.lowerArrowText = QRect(26, 300, 40, 16);
    c.lowerShade = QRect(8, 316, 30, 60);
    c.colorBar = QRect(8, 10, 30, 366);
    c.upperThreshold = 48.5f;
    c.lowerThreshold = 21.25f;
    c.scaleBottom = 20.0f;
    c.scaleTop = 65.75f;
    auto &i = s.imageState;
    i.mode = 3;
    i.pipRect = QRect(160, 120, 320, 240);
    i.distance = 150.0f;
    i.fusionRatio = 0.6f;
    i.x = -12;
    i.y = 7;
    i.zoom = 1.25f;
    auto &t = s.customTempMenuState;
    t.name[0] = QStringLiteral("P1");
    t.frame[0] = QRect(300, 200, 21, 21);
    t.nameLabel[0] = QRect(322, 190, 30, 16);
    t.name[1] = QStringLiteral("R1");
    t.frame[1] = QRect(100, 80, 120, 90);
    t.nameLabel[1] = QRect(100, 64, 30, 16);
    // Four UTF-8 bytes fit the 12-byte name field, so this name survives a round trip.
    t.name[2] = QString::fromUtf8("圆1"); // 4 UTF-8 bytes
    t.frame[2] = QRect(400, 250, 81, 81);
    t.nameLabel[2] = QRect(400, 234, 30, 16);
    // Slots 3 to 5 and every difference except the first keep their default values.
    t.difference[0] = QStringLiteral("R1-P1");
    return s;
}

namespace {

QString show(const QRect &r)
{
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Keeps only the first mismatch; once m_first is set, every later check does nothing, so the
// report names the earliest differing field in check order.
class Differ
{
public:
    void check(const char *field, int a, int b)
    {
        if (m_first.isEmpty() && a != b)
            m_first = QStringLiteral("%1: %2 != %3").arg(QLatin1String(field)).arg(a).arg(b);
    }
    // Compares floats by their bits, so NaN matches an identical NaN, while 0.0 and -0.0 count as
    // different.
    void check(const char *field, float a, float b)
    {
        if (m_first.isEmpty() && std::memcmp(&a, &b, sizeof a) != 0)
            m_first = QStringLiteral("%1: %2 != %3").arg(QLatin1String(field)).arg(a).arg(b);
    }
    void check(const char *field, const QRect &a, const QRect &b)
    {
        if (m_first.isEmpty() && a != b)
            m_first = QStringLiteral("%1: %2 != %3").arg(QLatin1String(field), show(a), show(b));
    }
    void check(const char *field, const QString &a, const QString &b)
    {
        if (m_first.isEmpty() && a != b)
            m_first = QStringLiteral("%1: \"%2\" != \"%3\"").arg(QLatin1String(field), a, b);
    }
    QString m_first;
};

} // namespace

// Returns an empty string when all fields match. A slot field's name does not say which slot
// differed.
QString PictureFixture::editStateDifference(const ImageRedackState &a, const ImageRedackState &b)
{
    Differ d;
    d.check("markerFlags", a.markerFlags, b.markerFlags);
    d.check("imageMode", a.imageMode, b.imageMode);
    d.check("palette", a.palette, b.palette);
    d.check("scaleMode", a.scaleMode, b.scaleMode);
    const auto &ac = a.colorScaleState;
    const auto &bc = b.colorScaleState;
    d.check("colorScaleState.mode", ac.mode, bc.mode);
    d.check("upperArrow", ac.upperArrow, bc.upperArrow);
    d.check("upperArrowText", ac.upperArrowText, bc.upperArrowText);
    d.check("upperShade", ac.upperShade, bc.upperShade);
    d.check("lowerArrow", ac.lowerArrow, bc.lowerArrow);
    d.check("lowerArrowText", ac.lowerArrowText, bc.lowerArrowText);
    d.check("lowerShade", ac.lowerShade, bc.lowerShade);
    d.check("colorBar", ac.colorBar, bc.colorBar);
    d.check("upperThreshold", ac.upperThreshold, bc.upperThreshold);
    d.check("lowerThreshold", ac.lowerThreshold, bc.lowerThreshold);
    d.check("scaleBottom", ac.scaleBottom, bc.scaleBottom);
    d.check("scaleTop", ac.scaleTop, bc.scaleTop);
    const auto &ai = a.imageState;
    const auto &bi = b.imageState;
    d.check("imageState.mode", ai.mode, bi.mode);
    d.check("pipRect", ai.pipRect, bi.pipRect);
    d.check("distance", ai.distance, bi.distance);
    d.check("fusionRatio", ai.fusionRatio, bi.fusionRatio);
    d.check("x", ai.x, bi.x);
    d.check("y", ai.y, bi.y);
    d.check("zoom", ai.zoom, bi.zoom);
    const auto &at = a.customTempMenuState;
    const auto &bt = b.customTempMenuState;
    for (int k = 0; k < StateMachine::_CustomTempMenuState::Slots; ++k) {
        d.check("name", at.name[k], bt.name[k]);
        d.check("frame", at.frame[k], bt.frame[k]);
        d.check("nameLabel", at.nameLabel[k], bt.nameLabel[k]);
        d.check("difference", at.difference[k], bt.difference[k]);
    }
    return d.m_first;
}
