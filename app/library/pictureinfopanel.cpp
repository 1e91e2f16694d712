#include "pictureinfopanel.h"

#include "decodelimit.h"
#include "picturetail.h"
#include "vamopicturelayout.h"

#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <limits>

namespace PictureInfoPanel {

namespace {

// JPEG layout, counted back from E (the start of the camera block): the note
// field and the edit state (2,000 bytes read as the note), the QR text and the
// identification fields. The records and the photo lie before the note.
constexpr qint64 jpegTextsDistance = 4058;
constexpr qint64 jpegNoteLength = 2000;
constexpr qint64 jpegResolutionDistance = 10;
constexpr qint64 jpegResolutionLength = 10;

// BMP trailer of the 384 × 288 camera, located and laid out as the picture
// codec does; the sizes read for the photo and the records are the model's.
using Vamo = VamoPictureLayout;
// The photo's pixel rows, past its BMP headers.
constexpr qint64 bmpPhotoRows = Vamo::Photo + Vamo::PhotoBmpBytes - 3 * Vamo::PhotoWidth * Vamo::PhotoHeight;
// From the end of the sensor's records to the note.
constexpr qint64 bmpNoteGap = Vamo::Note - Vamo::Records - qint64(Vamo::RecordBytes) * Vamo::Pixels;
constexpr int bmpThermalWidth = Vamo::Width;
constexpr int bmpThermalHeight = Vamo::Height;
constexpr qint64 bmpThermalBytes = Vamo::WordStreamBytes;

// Exactly length bytes at pos, or false when any of them lies outside the file.
bool readAt(QFile &file, qint64 pos, qint64 length, QByteArray *out)
{
    if (pos < 0 || length < 0 || length > std::numeric_limits<int>::max() || pos > file.size() - length)
        return false;
    out->resize(int(length));
    return file.seek(pos) && file.read(out->data(), length) == length;
}

QString textUpToNul(const QByteArray &bytes, int offset, int length)
{
    const char *begin = bytes.constData() + offset;
    const char *nul = static_cast<const char *>(memchr(begin, '\0', size_t(length)));
    return QString::fromUtf8(begin, nul ? int(nul - begin) : length);
}

// The label shows the photo no larger than the preview, so it is decoded no
// larger: a photo of thousands of pixels a side is never held whole.
QSize photoPreviewSize(const QSize &size)
{
    if (size.width() <= previewWidth && size.height() <= previewHeight)
        return size;
    return size.scaled(previewWidth, previewHeight, Qt::KeepAspectRatio);
}

qint64 sensorPixels(const IrvoDeviceInfo &model)
{
    if (model.senserWidth <= 0 || model.senserHeight <= 0)
        return 0;
    return qint64(model.senserWidth) * model.senserHeight;
}

void readJpeg(QFile &file, const IrvoDeviceInfo &model, PictureInfo *info)
{
    const qint64 size = file.size();
    QByteArray word;
    if (!readAt(file, size - 4, 4, &word))
        return;
    const qint32 n = qFromBigEndian<qint32>(word.constData());
    if (n < 0 || n > size - 4)
        return;
    const qint64 end = size - 4 - n;

    const qint64 pixels = sensorPixels(model);
    if (pixels > 0) {
        // L, then P records of a temperature and a raw count.
        const qint64 lengthPos = end - jpegTextsDistance - 4 - 8 * pixels;
        QByteArray records;
        if (!readAt(file, lengthPos, 4 + 8 * pixels, &records))
            return;
        const qint32 photoLength = qFromBigEndian<qint32>(records.constData());
        QVector<quint16> counts(static_cast<int>(pixels));
        const char *record = records.constData() + 4;
        for (qint64 k = 0; k < pixels; ++k, record += 8)
            counts[int(k)] = quint16(qFromBigEndian<quint32>(record + 4) & 0xffffu);
        info->thermal = greyPreview(counts, model.senserWidth, model.senserHeight);
        if (info->thermal.isNull() || photoLength < 0)
            return;

        const qint64 photoPos = lengthPos - 4 - photoLength;
        if (!readAt(file, photoPos, 4, &word))
            return;
        const quint32 stored = qFromBigEndian<quint32>(word.constData());
        QByteArray bytes;
        if (!readAt(file, photoPos + 4, qint64(stored), &bytes))
            return;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        bool refused = false;
        const QImage photo = DecodeLimit::readScaled(&buffer, "JPG", photoPreviewSize, &refused);
        if (photo.isNull())
            return;
        info->photo = photo;
    }

    const qint64 textsPos = end - jpegTextsDistance;
    QByteArray texts;
    if (!readAt(file, textsPos, jpegTextsDistance, &texts))
        return;
    info->resolution = textUpToNul(texts, int(jpegTextsDistance - jpegResolutionDistance), int(jpegResolutionLength));
    info->captureTime = timeText(
        QDateTime::fromMSecsSinceEpoch(PictureTail::readShotTime(&file, PictureTail::Jpeg), Qt::UTC));
    info->captureTimeTip = true;
    info->qrText = PictureTail::readQrText(&file, PictureTail::Jpeg);
    info->hasQrText = true;
    info->note = textUpToNul(texts, 0, int(jpegNoteLength));
    info->hasNote = true;
}

// The photo rows are stored bottom row first, blue, green, red per pixel.
QImage bmpRowsToImage(const QByteArray &rows, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB888);
    const int stride = width * 3;
    for (int row = 0; row < height; ++row) {
        const uchar *src = reinterpret_cast<const uchar *>(rows.constData()) + qint64(height - 1 - row) * stride;
        uchar *dst = image.scanLine(row);
        for (int col = 0; col < width; ++col, src += 3, dst += 3) {
            dst[0] = src[2];
            dst[1] = src[1];
            dst[2] = src[0];
        }
    }
    return image;
}

void readBmp(QFile &file, const IrvoDeviceInfo &model, PictureInfo *info)
{
    const qint64 pixels = sensorPixels(model);
    QByteArray bytes;

    if (!readAt(file, file.size() - Vamo::WordBytes, Vamo::WordBytes, &bytes))
        return;
    const qint64 trailer = Vamo::trailerStart(file.size(), qFromBigEndian<qint32>(bytes.constData()));
    if (trailer < 0)
        return;
    const qint64 fields = trailer + Vamo::EditBlock;

    if (model.displayWidth > 0 && model.displayHeight > 0) {
        const qint64 displayPixels = qint64(model.displayWidth) * model.displayHeight;
        if (!readAt(file, trailer + bmpPhotoRows, 3 * displayPixels, &bytes))
            return;
        info->photo = bmpRowsToImage(bytes, model.displayWidth, model.displayHeight);
    }

    if (pixels > 0) {
        const qint64 records = trailer + Vamo::Records;
        if (!readAt(file, records, 8 * pixels, &bytes))
            return;
        // The second halves of the records form the camera's pixel-word stream;
        // a sensor too small to fill the 384 × 288 picture gets none.
        if (4 * pixels >= bmpThermalBytes) {
            QImage thermal(bmpThermalWidth, bmpThermalHeight, QImage::Format_RGB888);
            const char *record = bytes.constData();
            qint64 filled = 0;
            for (int row = 0; row < bmpThermalHeight; ++row) {
                uchar *line = thermal.scanLine(row);
                for (int k = 0; k < bmpThermalWidth * 3; ++k, ++filled)
                    line[k] = uchar(record[(filled / 4) * 8 + 4 + filled % 4]);
            }
            info->thermal = thermal;
        }
        if (!readAt(file, records + 8 * pixels + bmpNoteGap, Vamo::NoteBytes, &bytes))
            return;
        info->note = textUpToNul(bytes, 0, Vamo::NoteBytes);
        info->hasNote = true;
    }

    if (!readAt(file, fields + Vamo::QrText, Vamo::QrBytes, &bytes))
        return;
    info->qrText = textUpToNul(bytes, 0, Vamo::QrBytes);
    info->hasQrText = true;

    if (!readAt(file, fields + Vamo::CaptureTime, 8, &bytes))
        return;
    const qint64 seconds = qFromLittleEndian<qint64>(bytes.constData());
    // Seconds this large cannot be a time and would overflow in milliseconds.
    if (seconds <= std::numeric_limits<qint64>::max() / 1000 && seconds >= std::numeric_limits<qint64>::min() / 1000)
        info->captureTime = timeText(QDateTime::fromMSecsSinceEpoch(seconds * 1000, Qt::UTC));

    if (!readAt(file, fields + Vamo::Resolution, Vamo::TextBytes, &bytes))
        return;
    info->resolution = textUpToNul(bytes, 0, Vamo::TextBytes);
}

} // namespace

PictureInfo read(const QString &path, const QString &name, const IrvoDeviceInfo &model)
{
    PictureInfo info;
    const QFileInfo fileInfo(path);
    if (!fileInfo.isFile())
        return info;
    info.exists = true;
    info.modificationTime = timeText(fileInfo.lastModified());
    info.name = name;
    info.sizeText = QString::number(fileInfo.size() / 1024) + QLatin1String("KB");

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return info;
    if (name.contains(QLatin1String(".jpg")))
        readJpeg(file, model, &info);
    else
        readBmp(file, model, &info);
    return info;
}

QString shortened(const QString &text)
{
    if (text.size() < 13)
        return text;
    return QStringLiteral("%1...").arg(text.left(12));
}

QImage greyPreview(const QVector<quint16> &counts, int width, int height)
{
    if (width <= 0 || height <= 0 || qint64(width) * height != counts.size())
        return QImage();
    const auto [low, high] = std::minmax_element(counts.cbegin(), counts.cend());
    const quint32 smallest = *low;
    const quint32 range = quint32(*high) - smallest;
    QImage image(width, height, QImage::Format_RGB888);
    for (int row = 0; row < height; ++row) {
        uchar *line = image.scanLine(row);
        const quint16 *count = counts.constData() + qint64(row) * width;
        for (int col = 0; col < width; ++col) {
            // A uniform frame has no spread to stretch: mid-grey.
            const uchar grey = range == 0 ? 128 : uchar((quint32(count[col]) - smallest) * 255u / range);
            line[3 * col] = line[3 * col + 1] = line[3 * col + 2] = grey;
        }
    }
    return image;
}

QString timeText(const QDateTime &time)
{
    return time.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

} // namespace PictureInfoPanel
