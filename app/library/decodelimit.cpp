#include "decodelimit.h"

#include <QIODevice>
#include <QImageReader>
#include <QVector>
#include <QtMath>

#include <memory>

namespace DecodeLimit {

namespace {

bool isJpeg(const QByteArray &format)
{
    const QByteArray name = format.toLower();
    return name == "jpeg" || name == "jpg";
}

bool withinSides(const QSize &size)
{
    return size.width() > 0 && size.height() > 0 && size.width() <= maxSide && size.height() <= maxSide;
}

struct Sampling
{
    int across;
    int down;
};

qint64 roundedUp(qint64 value, qint64 step)
{
    return (value + step - 1) / step * step;
}

// The decoder's whole-picture buffer: for each component its 8 × 8 blocks
// across and down, rounded up to whole sampling units, 64 coefficients of
// two bytes a block.
qint64 coefficientBytes(const QSize &size, const QVector<Sampling> &components)
{
    int acrossMax = 1;
    int downMax = 1;
    for (const Sampling &c : components) {
        acrossMax = qMax(acrossMax, c.across);
        downMax = qMax(downMax, c.down);
    }
    qint64 blocks = 0;
    for (const Sampling &c : components) {
        const qint64 across = roundedUp((qint64(size.width()) * c.across + acrossMax * 8 - 1) / (acrossMax * 8), c.across);
        const qint64 down = roundedUp((qint64(size.height()) * c.down + downMax * 8 - 1) / (downMax * 8), c.down);
        blocks += across * down;
    }
    return blocks * 64 * 2;
}

qint64 walkToFirstScan(QIODevice *device)
{
    const QByteArray start = device->read(2);
    if (start != QByteArray("\xff\xd8", 2))
        return -1;
    QSize size;
    bool progressive = false;
    QVector<Sampling> components;
    for (;;) {
        // A marker: 0xff, any fill bytes 0xff, its code. The decoder passes
        // over stray bytes before one, and so does this walk.
        char c = 0;
        do {
            if (!device->getChar(&c))
                return -1;
        } while (uchar(c) != 0xff);
        do {
            if (!device->getChar(&c))
                return -1;
        } while (uchar(c) == 0xff);
        const uchar marker = uchar(c);
        if (marker == 0x00 || marker == 0x01 || (marker >= 0xd0 && marker <= 0xd8))
            continue; // not a marker, or one without a segment
        if (marker == 0xd9)
            return -1; // the end, before any scan
        const QByteArray lengthBytes = device->read(2);
        if (lengthBytes.size() != 2)
            return -1;
        const int body = ((uchar(lengthBytes[0]) << 8) | uchar(lengthBytes[1])) - 2;
        if (body < 0)
            return -1;
        const bool frame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (!frame && marker != 0xda) {
            if (!device->seek(device->pos() + body))
                return -1;
            continue;
        }
        const QByteArray segment = device->read(body);
        if (segment.size() != body)
            return -1;
        const auto at = [&segment](int k) { return int(uchar(segment[k])); };
        if (frame) {
            // Precision, height, width, the number of components, then three
            // bytes for each: its id, its sampling across and down, its table.
            if (!components.isEmpty() || body < 6)
                return -1;
            const int count = at(5);
            if (count == 0 || body < 6 + 3 * count)
                return -1;
            size = QSize((at(3) << 8) | at(4), (at(1) << 8) | at(2));
            progressive = marker == 0xc2 || marker == 0xc6 || marker == 0xca || marker == 0xce;
            for (int k = 0; k < count; ++k) {
                const Sampling c{at(7 + 3 * k) >> 4, at(7 + 3 * k) & 0x0f};
                if (c.across < 1 || c.across > 4 || c.down < 1 || c.down > 4)
                    return -1;
                components.append(c);
            }
            continue;
        }
        // The first scan: a progressive file, or one whose first scan holds
        // fewer components than the picture, is put together in the whole-
        // picture buffer before any row comes out.
        if (components.isEmpty() || body < 1)
            return -1;
        if (!progressive && at(0) >= components.size())
            return 0;
        return coefficientBytes(size, components);
    }
}

} // namespace

QSize jpegDecodedSize(const QSize &size, const QSize &target)
{
    if (target.isEmpty() || size.isEmpty())
        return size;
    // The reader's own choice of M (Qt 5's JPEG plugin), in its arithmetic.
    const double f = qMin(double(size.width()) / target.width(), double(size.height()) / target.height());
    const int m = qBound(1, qCeil(8 / f), 8);
    return QSize(int((qint64(size.width()) * m + 7) / 8), int((qint64(size.height()) * m + 7) / 8));
}

bool allows(const Header &header, const QSize &target)
{
    if (withinSides(header.size))
        return true;
    if (header.size.width() <= 0 || header.size.height() <= 0 || !isJpeg(header.format)
        || header.wholePictureCoefficientBytes < 0)
        return false;
    const QSize decoded = jpegDecodedSize(header.size, target);
    return qint64(decoded.width()) * decoded.height() * 4 + header.wholePictureCoefficientBytes <= maxBytes;
}

qint64 wholePictureCoefficientBytes(QIODevice *device)
{
    const qint64 start = device->pos();
    const qint64 bytes = walkToFirstScan(device);
    device->seek(start);
    return bytes;
}

QImage readScaled(QIODevice *device, const QByteArray &format, QSize (*fitted)(const QSize &), bool *refused)
{
    const qint64 start = device->pos();
    const auto readerAtStart = [&] {
        auto reader = std::make_unique<QImageReader>(device, format);
        reader->setDecideFormatFromContent(format.isEmpty());
        return reader;
    };
    auto reader = readerAtStart();
    Header header;
    header.format = reader->format();
    header.size = reader->size();
    const QSize target = header.size.isValid() ? fitted(header.size) : QSize();
    if (header.size.isValid() && !withinSides(header.size) && isJpeg(header.format)) {
        // The reader has taken in the headers: the walk starts from the
        // picture's start, and the decode too.
        reader.reset();
        if (!device->seek(start)) {
            *refused = true;
            return QImage();
        }
        header.wholePictureCoefficientBytes = wholePictureCoefficientBytes(device);
        reader = readerAtStart();
    }
    if (!allows(header, target)) {
        *refused = true;
        return QImage();
    }
    reader->setScaledSize(target);
    return reader->read();
}

} // namespace DecodeLimit
