#include "picturefolder.h"

#include "picturefixture.h"
#include "vamopicturefixture.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QtEndian>

#include <cmath>

namespace PictureFolder {

namespace {

void putField(QByteArray *out, int offset, const QByteArray &text, int size)
{
    const QByteArray cut = text.left(size);
    out->replace(offset, cut.size(), cut);
}

// Iron-like false colours: black, purple, red, orange, yellow, white.
QRgb falseColour(double t)
{
    static const QColor stops[] = {QColor(0, 0, 10), QColor(90, 10, 140), QColor(200, 30, 60),
                                   QColor(240, 120, 20), QColor(255, 220, 60), QColor(255, 255, 235)};
    t = qBound(0.0, t, 1.0) * 5;
    const int i = qMin(int(t), 4);
    const double f = t - i;
    const QColor &a = stops[i];
    const QColor &b = stops[i + 1];
    return qRgb(int(a.red() + (b.red() - a.red()) * f), int(a.green() + (b.green() - a.green()) * f),
                int(a.blue() + (b.blue() - a.blue()) * f));
}

} // namespace

QImage thermalHead(int width, int height, int variant)
{
    QImage image(width, height, QImage::Format_RGB32);
    const double cx = width * (0.35 + 0.1 * (variant % 4));
    const double cy = height * (0.4 + 0.05 * (variant % 3));
    const double radius = qMin(width, height) * (0.18 + 0.03 * (variant % 5));
    for (int y = 0; y < height; ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const double d = std::hypot(x - cx, y - cy) / radius;
            const double warm = std::exp(-d * d);
            const double background = 0.25 + 0.1 * x / width + 0.05 * std::sin(y * 0.05 + variant);
            line[x] = falseColour(background + 0.65 * warm);
        }
    }
    return image;
}

QByteArray encodeJpeg(const QImage &image, int quality)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", quality);
    return buffer.data();
}

QByteArray claimingSize(const QByteArray &jpeg, const QSize &size)
{
    // Segments after the start marker: 0xff, a marker byte, a big-endian
    // length that counts itself. A frame header (SOF0 .. SOF15 without DHT,
    // JPG and DAC) holds the precision, then height and width.
    int at = 2;
    while (at + 9 <= jpeg.size() && uchar(jpeg[at]) == 0xff) {
        const uchar marker = uchar(jpeg[at + 1]);
        const int length = (uchar(jpeg[at + 2]) << 8) | uchar(jpeg[at + 3]);
        if (marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc) {
            QByteArray out = jpeg;
            out[at + 5] = char((size.height() >> 8) & 0xff);
            out[at + 6] = char(size.height() & 0xff);
            out[at + 7] = char((size.width() >> 8) & 0xff);
            out[at + 8] = char(size.width() & 0xff);
            return out;
        }
        if (marker == 0xda) // start of scan: no frame header before it
            break;
        at += 2 + length;
    }
    return QByteArray();
}

namespace {

const PictureFixture &smallTemplate()
{
    static const PictureFixture fixture = [] {
        PictureFixture f(8, 6);
        f.note.clear();
        return f;
    }();
    return fixture;
}

} // namespace

QByteArray jpegPicture(const Picture &picture, const QByteArray &head)
{
    PictureFixture f = smallTemplate();
    f.head = head;
    f.modelText = picture.model;
    f.captureTime = picture.captureTime;
    f.qrText = picture.qrText;
    f.cameraBlock = picture.voiceNoteBytes > 0 ? PictureFixture::voiceNoteBlock(picture.voiceNoteBytes)
                                               : QByteArray();
    return f.build();
}

QByteArray bmpPicture(const Picture &picture, const QImage &head)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    head.convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP");
    QByteArray out = buffer.data();
    // A trailer of full length, so that the codec finds it, all zeros but for
    // the fields the list reads in the edit block at its end (2,494 bytes
    // with N).
    out.append(int(VamoPictureFixture::TrailerBytes) - 2494, '\0');
    QByteArray block(2494, '\0');
    putField(&block, 432, picture.qrText, 1970);
    putField(&block, 2422, picture.model, 10);
    uchar seconds[8];
    qToLittleEndian<qint64>(picture.captureTime / 1000, seconds);
    block.replace(2442, 8, reinterpret_cast<const char *>(seconds), 8);
    out.append(block);
    return out;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QStringList writeFolder(const QString &folder, int count)
{
    if (!QDir().mkpath(folder))
        return {};
    static const char *const models[] = {"IrvoQuen", "IrvoTovi", "IrvoBrel", "IrvoDask"};
    const QByteArray head = encodeJpeg(thermalHead(320, 240));
    const qint64 start = Q_INT64_C(1709251200000); // 2024-03-01 00:00 UTC
    QStringList names;
    for (int i = 0; i < count; ++i) {
        Picture p;
        p.name = QStringLiteral("pic_%1.jpg").arg(i, 5, 10, QLatin1Char('0'));
        p.model = models[i % 4];
        p.captureTime = start - qint64(i) * 60000;
        if (i % 7 == 3)
            p.qrText = "V11";
        if (i % 11 == 5)
            p.voiceNoteBytes = 64;
        if (!writeFile(folder + QLatin1Char('/') + p.name, jpegPicture(p, head)))
            return {};
        names << p.name;
    }
    return names;
}

QStringList writeSamples(const QString &folder)
{
    if (!QDir().mkpath(folder))
        return {};
    struct Sample
    {
        const char *name;
        const char *model;
        int width, height;
        const char *qr;
        int voice;
        int minutesBack;
    };
    const Sample samples[] = {
        {"quen_pump.jpg", "IrvoQuen", 320, 240, "", 0, 10},
        {"quen_motor.jpg", "IrvoQuen", 320, 240, "V11", 0, 250},
        {"tovi_panel.jpg", "IrvoTovi", 320, 240, "", 4000, 60},
        {"tovi_valve.jpg", "IrvoTovi", 320, 240, "V12", 0, 600},
        {"brel_board.jpg", "IrvoBrel", 256, 192, "", 0, 30},
        {"brel_fuse.jpg", "IrvoBrel", 256, 192, "V11", 4000, 1440},
        {"dask_roof.jpg", "IrvoDask", 256, 192, "", 0, 120},
        {"dask_pipe.jpg", "IrvoDask", 256, 192, "", 4000, 2880},
    };
    const qint64 now = Q_INT64_C(1733000000000); // 2024-11-30 UTC
    QStringList names;
    int variant = 0;
    for (const Sample &s : samples) {
        PictureFixture f(s.width, s.height);
        f.modelText = s.model;
        f.captureTime = now - qint64(s.minutesBack) * 60000;
        f.qrText = s.qr;
        f.note.clear();
        f.head = encodeJpeg(thermalHead(640, 480, variant++), 90);
        f.cameraBlock = s.voice > 0 ? PictureFixture::voiceNoteBlock(s.voice) : QByteArray();
        if (!f.writeTo(folder + QLatin1Char('/') + QLatin1String(s.name)))
            return {};
        names << QLatin1String(s.name);
    }
    return names;
}

} // namespace PictureFolder
