#include "picturereader.h"

#include "editstatecodec.h"
#include "picturefields.h"
#include "picturelayout.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>

#include <cstring>

namespace {

bool readAt(QIODevice *device, qint64 position, qint64 length, QByteArray *bytes)
{
    if (!device->seek(position))
        return false;
    *bytes = device->read(length);
    return bytes->size() == length;
}

bool readWordAt(QIODevice *device, qint64 position, qint32 *value)
{
    QByteArray bytes;
    if (!readAt(device, position, PictureLayout::WordBytes, &bytes))
        return false;
    *value = PictureFields::ch42int(bytes.constData());
    return true;
}

qint64 readInt64(const char *bytes)
{
    const quint64 high = quint32(PictureFields::ch42int(bytes));
    const quint64 low = quint32(PictureFields::ch42int(bytes + 4));
    return qint64((high << 32) | low);
}

// Whether the file is a whole picture cut short by its last byte: with one
// byte more, its last word would be N with the lowest byte missing. Each value
// of that byte is tried; the two copies of the photo length must then agree,
// which a damaged file hardly ever shows by chance.
bool lacksItsLastByte(QIODevice *device, qint64 size, int pixels)
{
    const qint64 whole = size + 1;
    QByteArray high;
    if (!readAt(device, size - 3, 3, &high))
        return false;
    const quint32 top = (quint32(quint8(high[0])) << 24) | (quint32(quint8(high[1])) << 16)
        | (quint32(quint8(high[2])) << 8);
    for (quint32 low = 0; low < 256; ++low) {
        const qint64 n = qint32(top | low);
        if (n < 0 || n > whole - PictureLayout::minimumSize(pixels) || n > PictureReader::MaxCameraBlockBytes)
            continue;
        PictureLayout layout(whole, n, 0, pixels);
        qint32 l = 0;
        qint32 first = 0;
        if (!readWordAt(device, layout.photoCopy(), &l) || l < 0
            || l > layout.photoCopy() - PictureLayout::WordBytes)
            continue;
        layout.l = l;
        if (readWordAt(device, layout.photo(), &first) && first == l)
            return true;
    }
    return false;
}

void readRecords(const QByteArray &block, int pixels, PictureContent *content)
{
    content->temperatures.resize(pixels);
    content->raw.resize(pixels);
    const char *at = block.constData();
    for (int k = 0; k < pixels; ++k, at += PictureLayout::RecordBytes) {
        const quint32 bits = quint32(PictureFields::ch42int(at));
        std::memcpy(&content->temperatures[k], &bits, sizeof(float));
        content->raw[k] = quint16(quint32(PictureFields::ch42int(at + 4)) & 0xffffu);
    }
}

void readTrailer(const char *trailer, PictureTrailer *fields)
{
    // Fields are given as offsets back from the trailer's end.
    const char *end = trailer + PictureLayout::TrailerBytes;
    auto text = [end](PictureLayout::TrailerField field) {
        return PictureFields::fieldBytes(end - field, PictureLayout::TrailerTextBytes);
    };
    fields->firstText = text(PictureLayout::FirstText);
    fields->secondText = text(PictureLayout::SecondText);
    fields->modelText = text(PictureLayout::ModelText);
    fields->emissivityText = text(PictureLayout::EmissivityText);
    fields->captureTime = readInt64(end - PictureLayout::CaptureTime);
    fields->thirdText = text(PictureLayout::ThirdText);
    fields->fourthText = text(PictureLayout::FourthText);
    fields->unitText = text(PictureLayout::UnitText);
    fields->resolutionText = text(PictureLayout::ResolutionText);
}

} // namespace

PictureStatus PictureReader::read(QIODevice *device, int pixels, PictureContent *out)
{
    if (!device || !device->isReadable() || device->isSequential() || pixels <= 0)
        return PictureStatus::CannotOpen;

    const qint64 size = device->size();
    if (size < PictureLayout::minimumSize(pixels))
        return PictureStatus::TooShort;

    qint32 n = 0;
    if (!readWordAt(device, size - PictureLayout::WordBytes, &n))
        return PictureStatus::ReadFailed;
    if (n < 0 || n > size - PictureLayout::minimumSize(pixels) || n > MaxCameraBlockBytes)
        return lacksItsLastByte(device, size, pixels) ? PictureStatus::TooShort : PictureStatus::BadCameraBlock;

    // The photo's length word and its bytes must fit between the start of the
    // file and the copy of L.
    PictureLayout layout(size, n, 0, pixels);
    qint32 l = 0;
    if (!readWordAt(device, layout.photoCopy(), &l))
        return PictureStatus::ReadFailed;
    if (l < 0 || l > layout.photoCopy() - PictureLayout::WordBytes)
        return lacksItsLastByte(device, size, pixels) ? PictureStatus::TooShort : PictureStatus::BadPhotoLength;
    layout.l = l;

    PictureContent content;
    QByteArray block;
    if (!readAt(device, layout.records(), qint64(PictureLayout::RecordBytes) * pixels, &block))
        return PictureStatus::ReadFailed;
    readRecords(block, pixels, &content);

    if (!readAt(device, layout.note(), PictureLayout::TailBytes, &block))
        return PictureStatus::ReadFailed;
    const char *tail = block.constData();
    content.note = PictureFields::fieldText(tail, PictureLayout::NoteBytes);
    tail += PictureLayout::NoteBytes;
    content.editState = EditStateCodec::decode(tail);
    tail += PictureLayout::EditStateBytes;
    content.qrText = PictureFields::fieldText(tail, PictureLayout::QrBytes);
    tail += PictureLayout::QrBytes;
    readTrailer(tail, &content.trailer);
    content.editStateOffset = quint32(layout.editState());

    if (n > 0 && !readAt(device, layout.cameraBlock(), n, &content.cameraBlock))
        return PictureStatus::ReadFailed;

    // The photo is the only block found from its own length; when its length
    // word disagrees with the copy, the photo is unusable but the thermal data
    // (found from the end) is still sound.
    qint32 lengthWord = 0;
    if (l > 0 && l <= MaxPhotoBytes && readWordAt(device, layout.photo(), &lengthWord) && lengthWord == l) {
        if (!readAt(device, layout.photo() + PictureLayout::WordBytes, l, &content.photo))
            return PictureStatus::ReadFailed;
    }

    *out = content;
    return PictureStatus::Ok;
}

PictureStatus PictureReader::readFile(const QString &path, int pixels, PictureContent *out)
{
    // Only regular files: a FIFO or device would block or never end.
    if (!QFileInfo(path).isFile())
        return PictureStatus::CannotOpen;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return PictureStatus(PictureStatus::CannotOpen, file.errorString());
    return read(&file, pixels, out);
}

PictureStatus PictureReader::readBytes(const QByteArray &bytes, int pixels, PictureContent *out)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return read(&buffer, pixels, out);
}
