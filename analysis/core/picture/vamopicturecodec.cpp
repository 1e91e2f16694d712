/*
 * Reads and writes the trailer of the 384 × 288 camera's picture file. read takes the big-endian
 * camera length N from the last word and locates the trailer from it and the file size. It reads
 * the edit block together with the camera block, then the note, and with Everything also the
 * records, the raw frame and both BMPs. Everything is gathered in a local content that is copied
 * to out only at the end. write appends the trailer behind a given main BMP through a
 * little-endian, single-precision QDataStream, switching to big-endian only for the final N. The
 * file-scope helpers decode and encode fields at fixed offsets taken from VamoPictureLayout.
 */
#include "vamopicturecodec.h"

#include "picturefields.h"
#include "vamopicturelayout.h"

#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <cstring>

namespace {

using L = VamoPictureLayout;

// A short read, such as one past the end, counts as failure, which callers report as ReadFailed.
bool readAt(QIODevice *device, qint64 position, qint64 length, QByteArray *bytes)
{
    if (!device->seek(position))
        return false;
    *bytes = device->read(length);
    return bytes->size() == length;
}

qint32 int32At(const char *bytes)
{
    return qFromLittleEndian<qint32>(bytes);
}

// memcpy takes the float's bits unchanged.
float floatAt(const char *bytes)
{
    const quint32 bits = qFromLittleEndian<quint32>(bytes);
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// A BMP that does not decode yields a null image; read does not fail on it.
QImage decodeBmp(const QByteArray &bytes)
{
    QImage image;
    if (!image.loadFromData(bytes, "BMP"))
        return QImage();
    return image;
}

// The camera data length N from the file's last word, or false when it
// cannot be read.
bool readCameraLength(QIODevice *device, qint32 *n)
{
    QByteArray word;
    // Callers first check that the size is at least TrailerBytes, so the position is never
    // negative.
    if (!readAt(device, device->size() - L::WordBytes, L::WordBytes, &word))
        return false;
    *n = qFromBigEndian<qint32>(word.constData());
    return true;
}

// b must hold EditBlockBytes. Kept fields and the three leading texts are copied raw, so
// writeEditBlock gives them back byte for byte.
void decodeEditBlock(const char *b, VamoEditBlock *e)
{
    e->keptWord = QByteArray(b + L::KeptWord, L::KeptBytes);
    e->markerFlags = int32At(b + L::MarkerFlags);
    e->palette = int32At(b + L::Palette);
    e->scaleMode = int32At(b + L::ScaleMode);
    e->colourMode = int32At(b + L::ColourMode);
    e->keptUpValue = floatAt(b + L::KeptUpValue);
    e->keptDownValue = floatAt(b + L::KeptDownValue);
    e->upperThreshold = floatAt(b + L::UpperThreshold);
    e->lowerThreshold = floatAt(b + L::LowerThreshold);
    e->imageMode = int32At(b + L::ImageMode);
    for (int k = 0; k < 4; ++k)
        e->pip[k] = int32At(b + L::PipRect + 4 * k);
    e->distance = floatAt(b + L::Distance);
    e->fusionRatio = floatAt(b + L::FusionRatio);
    e->fusionX = int32At(b + L::FusionX);
    e->fusionY = int32At(b + L::FusionY);
    e->zoom = floatAt(b + L::Zoom);
    // Each tool entry holds a name at offset 0, four int32 values at offsets 12 to 24, and a
    // partner name at offset 28.
    for (int t = 0; t < L::ToolEntries; ++t) {
        const char *entry = b + L::Tools + t * L::ToolEntryBytes;
        VamoToolEntry &tool = e->tools[std::size_t(t)];
        tool.name = PictureFields::fieldBytes(entry, L::ToolNameBytes);
        tool.x = int32At(entry + 12);
        tool.y = int32At(entry + 16);
        tool.width = int32At(entry + 20);
        tool.height = int32At(entry + 24);
        tool.partner = PictureFields::fieldBytes(entry + 28, L::ToolNameBytes);
    }
    e->qrText = PictureFields::fieldText(b + L::QrText, L::QrBytes);
    e->firstText = QByteArray(b + L::FirstText, L::TextBytes);
    e->secondText = QByteArray(b + L::SecondText, L::TextBytes);
    e->modelText = QByteArray(b + L::ModelText, L::TextBytes);
    e->emissivity = floatAt(b + L::Emissivity);
    e->captureTime = qFromLittleEndian<qint64>(b + L::CaptureTime);
    e->firstKept = QByteArray(b + L::FirstKept, L::KeptBytes);
    e->secondKept = QByteArray(b + L::SecondKept, L::KeptBytes);
    e->thirdKept = QByteArray(b + L::ThirdKept, L::KeptBytes);
    e->resolution = PictureFields::fieldBytes(b + L::Resolution, L::TextBytes);
}

// Record k carries its float in its first 4 bytes: the first HeaderValues records hold the header,
// and the Pixels records after them hold the temperatures.
void decodeRecords(const QByteArray &block, VamoPictureContent *content)
{
    const char *at = block.constData();
    for (int k = 0; k < L::HeaderValues; ++k)
        content->header[std::size_t(k)] = floatAt(at + k * L::RecordBytes);
    content->temperatures.resize(L::Pixels);
    float *t = content->temperatures.data();
    for (int i = 0; i < L::Pixels; ++i)
        t[i] = floatAt(at + (i + L::HeaderValues) * L::RecordBytes);

    // The pixel-word stream: the second halves of the first records, in order.
    QByteArray stream(L::WordStreamBytes, Qt::Uninitialized);
    for (int j = 0; j < L::WordRecords; ++j)
        std::memcpy(stream.data() + 4 * j, at + j * L::RecordBytes + 4, 4);
    content->pixelWords.resize(L::Pixels);
    const auto *s = reinterpret_cast<const uchar *>(stream.constData());
    quint32 *words = content->pixelWords.data();
    // Each pixel word is three stream bytes, low byte first, so pixel 1 takes stream bytes 3 to 5.
    // Bytes 0x34 0x12 0x00 give 0x001234.
    for (int i = 0; i < L::Pixels; ++i)
        words[i] = quint32(s[3 * i]) | quint32(s[3 * i + 1]) << 8 | quint32(s[3 * i + 2]) << 16;
}

// Writers of the fixed-size fields.
void writeZeros(QDataStream &out, int count)
{
    // count must not exceed PhotoBlockBytes, the size of this shared zero buffer.
    static const QByteArray zeros(L::PhotoBlockBytes, '\0');
    out.writeRawData(zeros.constData(), count);
}

void writeBytes(QDataStream &out, const QByteArray &bytes, int size)
{
    // Kept fields travel as read; anything else is padded or cut to the field.
    QByteArray field = bytes.left(size);
    // With size 10, a 3-byte value gets 7 NULs added and a 12-byte value keeps its first 10 bytes.
    field.append(size - field.size(), '\0');
    out.writeRawData(field.constData(), size);
}

void writeText(QDataStream &out, const QByteArray &utf8, int size)
{
    const QByteArray field = PictureFields::textField(utf8, size);
    out.writeRawData(field.constData(), size);
}

// Writes the fields in order, so their sizes must add up to the offsets that decodeEditBlock
// reads. The word after scaleMode and the span from ColourRectangles up to KeptUpValue are not
// decoded, and are written as zeros.
void writeEditBlock(QDataStream &out, const VamoEditBlock &e)
{
    writeBytes(out, e.keptWord, L::KeptBytes);
    out << e.markerFlags << e.palette << e.scaleMode << qint32(0);
    out << e.colourMode;
    writeZeros(out, L::KeptUpValue - L::ColourRectangles);
    out << e.keptUpValue << e.keptDownValue << e.upperThreshold << e.lowerThreshold;
    out << e.imageMode << e.pip[0] << e.pip[1] << e.pip[2] << e.pip[3];
    out << e.distance << e.fusionRatio << e.fusionX << e.fusionY << e.zoom;
    for (const VamoToolEntry &tool : e.tools) {
        writeText(out, tool.name, L::ToolNameBytes);
        out << tool.x << tool.y << tool.width << tool.height;
        writeText(out, tool.partner, L::ToolNameBytes);
    }
    writeText(out, e.qrText.toUtf8(), L::QrBytes);
    writeBytes(out, e.firstText, L::TextBytes);
    writeBytes(out, e.secondText, L::TextBytes);
    writeBytes(out, e.modelText, L::TextBytes);
    out << e.emissivity;
    // Six zero bytes separate the emissivity from the 8-byte capture time.
    writeZeros(out, 6);
    out << e.captureTime;
    for (const QByteArray *kept : {&e.firstKept, &e.secondKept, &e.thirdKept}) {
        writeBytes(out, *kept, L::KeptBytes);
        writeZeros(out, 6);
    }
    writeText(out, e.resolution, L::TextBytes);
}

} // namespace

PictureStatus VamoPictureCodec::read(QIODevice *device, VamoPictureContent *out, Parts parts)
{
    // Sequential devices are refused because every block is reached by seeking.
    if (!device || !device->isReadable() || device->isSequential())
        return PictureStatus::CannotOpen;
    const qint64 size = device->size();
    if (size < L::TrailerBytes)
        return PictureStatus::TooShort;
    qint32 n = 0;
    if (!readCameraLength(device, &n))
        return PictureStatus::ReadFailed;
    // trailerStart is negative when N is negative, too large, or places the trailer before the
    // file's start.
    const qint64 t = L::trailerStart(size, n);
    if (t < 0)
        return PictureStatus::BadCameraBlock;

    VamoPictureContent content;
    QByteArray block;
    // The camera block directly follows the edit block, so one read takes both, and mid splits off
    // the N camera bytes.
    if (!readAt(device, t + L::EditBlock, L::EditBlockBytes + qint64(n), &block))
        return PictureStatus::ReadFailed;
    decodeEditBlock(block.constData(), &content.edit);
    content.cameraBlock = block.mid(L::EditBlockBytes);

    if (!readAt(device, t + L::Note, L::NoteBytes, &block))
        return PictureStatus::ReadFailed;
    content.note = PictureFields::fieldText(block.constData(), L::NoteBytes);

    // With FieldsOnly the frames stay empty and the pictures null.
    if (parts == Everything) {
        if (!readAt(device, t + L::Records, L::RecordBlockBytes, &block))
            return PictureStatus::ReadFailed;
        decodeRecords(block, &content);

        if (!readAt(device, t + L::Raw, L::RawBytes, &block))
            return PictureStatus::ReadFailed;
        content.raw.resize(L::Pixels);
        qFromLittleEndian<quint16>(block.constData(), L::Pixels, content.raw.data());

        if (!readAt(device, t + L::Thermal, L::ThermalBmpBytes, &block))
            return PictureStatus::ReadFailed;
        content.thermal = decodeBmp(block);
        if (!readAt(device, t + L::Photo, L::PhotoBmpBytes, &block))
            return PictureStatus::ReadFailed;
        content.photo = decodeBmp(block);
    }

    *out = content;
    return PictureStatus::Ok;
}

PictureStatus VamoPictureCodec::readFile(const QString &path, VamoPictureContent *out, Parts parts)
{
    // Only regular files: a FIFO or device would block or never end.
    if (!QFileInfo(path).isFile())
        return PictureStatus::CannotOpen;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return PictureStatus(PictureStatus::CannotOpen, file.errorString());
    return read(&file, out, parts);
}

// The buffer supports random access, so read can seek through it like a file.
PictureStatus VamoPictureCodec::readBytes(const QByteArray &bytes, VamoPictureContent *out, Parts parts)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return read(&buffer, out, parts);
}

// Runs the same checks as read but reads only the model field; any failure gives an empty string
// instead of a status.
QString VamoPictureCodec::modelText(QIODevice *device)
{
    if (!device || !device->isReadable() || device->isSequential())
        return QString();
    qint32 n = 0;
    if (device->size() < L::TrailerBytes || !readCameraLength(device, &n))
        return QString();
    const qint64 t = L::trailerStart(device->size(), n);
    if (t < 0)
        return QString();
    QByteArray field;
    if (!readAt(device, t + L::EditBlock + L::ModelText, L::TextBytes, &field))
        return QString();
    return PictureFields::fieldText(field.constData(), L::TextBytes);
}

// A null image becomes a black image at size. Any other image is scaled to size without keeping
// its aspect ratio, and converted to RGB888 so that it encodes as 24-bit.
QByteArray VamoPictureCodec::bmp(const QImage &image, const QSize &size)
{
    QImage picture;
    if (image.isNull()) {
        picture = QImage(size, QImage::Format_RGB888);
        picture.fill(Qt::black);
    } else {
        picture = image.size() == size ? image : image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        picture = picture.convertToFormat(QImage::Format_RGB888);
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (picture.isNull() || !picture.save(&buffer, "BMP"))
        return QByteArray();
    return buffer.data();
}

bool VamoPictureCodec::write(QIODevice *device, const VamoPictureContent &content, const QByteArray &mainBmp)
{
    if (!device || !device->isWritable() || content.temperatures.size() != L::Pixels
        || content.raw.size() != L::Pixels || content.pixelWords.size() != L::Pixels)
        return false;
    const QByteArray photo = bmp(content.photo, QSize(L::PhotoWidth, L::PhotoHeight));
    const QByteArray thermal = bmp(content.thermal, QSize(L::Width, L::Height));
    // Both encoded sizes must match the layout exactly, or every later block would shift. This is
    // checked before anything is written.
    if (photo.size() != L::PhotoBmpBytes || thermal.size() != L::ThermalBmpBytes)
        return false;

    QDataStream out(device);
    out.setByteOrder(QDataStream::LittleEndian);
    // The default writes a float as 8 bytes.
    out.setFloatingPointPrecision(QDataStream::SinglePrecision);

    out.writeRawData(mainBmp.constData(), mainBmp.size());
    out.writeRawData(photo.constData(), photo.size());
    // The photo block is padded to PhotoBlockBytes and followed by the length word of the BMP
    // alone.
    writeZeros(out, L::PhotoBlockBytes - L::PhotoBmpBytes);
    out << qint32(L::PhotoBmpBytes);

    // The pixel words packed into one stream, which the first records carry.
    QByteArray stream(L::WordStreamBytes, Qt::Uninitialized);
    auto *s = reinterpret_cast<uchar *>(stream.data());
    // This is the inverse of decodeRecords. The word 0x00ABCDEF is stored as EF CD AB, and any
    // bits above the low 24 are dropped.
    for (int i = 0; i < L::Pixels; ++i) {
        const quint32 word = content.pixelWords[i];
        s[3 * i] = uchar(word & 0xff);
        s[3 * i + 1] = uchar((word >> 8) & 0xff);
        s[3 * i + 2] = uchar((word >> 16) & 0xff);
    }
    // The first WordRecords records carry the stream in their second halves; all later records
    // carry zero there.
    for (int j = 0; j < L::RecordCount; ++j) {
        out << (j < L::HeaderValues ? content.header[std::size_t(j)] : content.temperatures[j - L::HeaderValues]);
        if (j < L::WordRecords)
            out.writeRawData(stream.constData() + 4 * j, 4);
        else
            out << quint32(0);
    }
    writeZeros(out, L::GapAfterRecordsBytes);
    writeText(out, content.note.toUtf8(), L::NoteBytes);
    QByteArray raw(L::RawBytes, Qt::Uninitialized);
    qToLittleEndian<quint16>(content.raw.constData(), L::Pixels, raw.data());
    out.writeRawData(raw.constData(), raw.size());
    out.writeRawData(thermal.constData(), thermal.size());
    writeZeros(out, L::GapAfterThermalBytes);
    writeEditBlock(out, content.edit);
    out.writeRawData(content.cameraBlock.constData(), content.cameraBlock.size());
    // N is the one word taken big-endian.
    out.setByteOrder(QDataStream::BigEndian);
    out << qint32(content.cameraBlock.size());
    // QDataStream marks a failed device write in its status, so a single check covers every write
    // above.
    return out.status() == QDataStream::Ok;
}

// Returns an empty array when write fails.
QByteArray VamoPictureCodec::serialise(const VamoPictureContent &content, const QByteArray &mainBmp)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!write(&buffer, content, mainBmp))
        return QByteArray();
    return buffer.data();
}
