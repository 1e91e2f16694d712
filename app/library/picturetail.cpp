#include "picturetail.h"

#include "vamopicturelayout.h"

#include <QIODevice>
#include <QtEndian>

#include <cstring>
#include <limits>

namespace PictureTail {

namespace {

// The BMP picture's fields are read where the picture codec puts them.
using Vamo = VamoPictureLayout;
static_assert(Vamo::FieldsEnd - Vamo::EditBlock - Vamo::ModelText == modelDistance, "model text");
static_assert(Vamo::FieldsEnd - Vamo::EditBlock - Vamo::CaptureTime == timeDistance, "capture time");
static_assert(Vamo::FieldsEnd - Vamo::EditBlock - Vamo::QrText == qrDistance, "QR text");
static_assert(Vamo::TextBytes == modelLength && Vamo::QrBytes == qrLength, "field lengths");

// Reads exactly length bytes at pos into out; false when they are not all
// inside the device.
bool readAt(QIODevice *file, qint64 pos, char *out, qint64 length)
{
    if (!file || pos < 0 || length < 0 || pos > file->size() - length)
        return false;
    return file->seek(pos) && file->read(out, length) == length;
}

// The file's last word, big-endian: the camera block's length N; false when
// the file is shorter than a word.
bool lastWord(QIODevice *file, qint32 *n)
{
    uchar word[4];
    if (!readAt(file, file->size() - 4, reinterpret_cast<char *>(word), 4))
        return false;
    *n = qFromBigEndian<qint32>(word);
    return true;
}

// The camera block's length N (mode 0), or −1 when the file has no room for
// it or it does not fit between the start of the file and the length word.
qint64 cameraBlockLength(QIODevice *file)
{
    qint32 n = 0;
    if (!lastWord(file, &n) || n < 0 || n > file->size() - 4)
        return -1;
    return n;
}

// Trailer end E, or −1.
qint64 trailerEnd(QIODevice *file, qint8 mode)
{
    if (!file)
        return -1;
    switch (mode) {
    case Jpeg: {
        const qint64 n = cameraBlockLength(file);
        return n < 0 ? -1 : file->size() - n - 4;
    }
    case Bmp: {
        // As the picture codec finds it: a file it would refuse has no fields.
        qint32 n = 0;
        if (!lastWord(file, &n))
            return -1;
        const qint64 trailer = Vamo::trailerStart(file->size(), n);
        return trailer < 0 ? -1 : trailer + Vamo::FieldsEnd;
    }
    case Video:
        return file->size();
    default:
        return -1;
    }
}

QString textAt(QIODevice *file, qint64 distance, qint64 length, qint8 mode)
{
    const qint64 pos = tailOffset(file, distance, mode);
    if (pos < 0 || pos > file->size() - length)
        return QString();
    QByteArray bytes(int(length), '\0');
    if (!readAt(file, pos, bytes.data(), length))
        return QString();
    const int end = bytes.indexOf('\0');
    return QString::fromUtf8(bytes.constData(), end < 0 ? bytes.size() : end);
}

// Seconds from the camera; a value this large cannot be a time and would
// overflow when turned into milliseconds.
qint64 secondsToMilliseconds(qint64 seconds)
{
    if (seconds > std::numeric_limits<qint64>::max() / 1000 || seconds < std::numeric_limits<qint64>::min() / 1000)
        return 0;
    return seconds * 1000;
}

} // namespace

Kind kindOfName(const QString &fileName)
{
    if (fileName.contains(QLatin1String(".avi")))
        return Video;
    if (fileName.contains(QLatin1String(".jpg")))
        return Jpeg;
    if (fileName.contains(QLatin1String(".bmp")))
        return Bmp;
    return NoKind;
}

qint64 tailOffset(QIODevice *file, qint64 distance, qint8 mode)
{
    const qint64 end = trailerEnd(file, mode);
    if (end < 0 || distance < 0 || distance > end)
        return -1;
    return end - distance;
}

qint64 readShotTime(QIODevice *file, qint8 mode)
{
    uchar word[8];
    if (mode == Jpeg) {
        const qint64 pos = tailOffset(file, timeDistance, mode);
        if (pos < 0 || !readAt(file, pos, reinterpret_cast<char *>(word), 8))
            return 0;
        return qFromBigEndian<qint64>(word);
    }
    if (mode == Bmp) {
        const qint64 pos = tailOffset(file, timeDistance, mode);
        if (pos < 0 || !readAt(file, pos, reinterpret_cast<char *>(word), 8))
            return 0;
        return secondsToMilliseconds(qFromLittleEndian<qint64>(word));
    }
    return 0;
}

QString readModelName(QIODevice *file, qint8 mode)
{
    return textAt(file, modelDistance, modelLength, mode);
}

QString readQrText(QIODevice *file, qint8 mode)
{
    return textAt(file, qrDistance, qrLength, mode);
}

ListFields readListFields(QIODevice *file, qint8 mode)
{
    ListFields fields;
    const qint64 start = tailOffset(file, qrDistance, mode);
    if (start < 0 || (mode != Jpeg && mode != Bmp && mode != Video)) {
        // Too small for the whole block: the fields one by one.
        fields.model = readModelName(file, mode);
        fields.shotTime = readShotTime(file, mode);
        fields.qrText = readQrText(file, mode);
        return fields;
    }
    // [E − 2,058, E): QR text, then the trailer fields up to E.
    char block[qrDistance];
    if (!readAt(file, start, block, qrDistance))
        return fields;
    const auto text = [&block](qint64 offset, qint64 length) {
        const char *begin = block + offset;
        const char *nul = static_cast<const char *>(memchr(begin, '\0', size_t(length)));
        return QString::fromUtf8(begin, int(nul ? nul - begin : length));
    };
    fields.qrText = text(0, qrLength);
    fields.model = text(qrDistance - modelDistance, modelLength);
    if (mode == Jpeg) {
        fields.shotTime = qFromBigEndian<qint64>(block + qrDistance - timeDistance);
    } else if (mode == Bmp) {
        fields.shotTime = secondsToMilliseconds(qFromLittleEndian<qint64>(block + qrDistance - timeDistance));
    }
    return fields;
}

bool hasVoiceNote(QIODevice *file)
{
    const qint64 n = cameraBlockLength(file);
    if (n <= 0)
        return false;
    uchar word[4];
    if (!readAt(file, file->size() - 4 - n, reinterpret_cast<char *>(word), 4))
        return false;
    return qint64(qFromBigEndian<qint32>(word)) + 4 == n;
}

} // namespace PictureTail
