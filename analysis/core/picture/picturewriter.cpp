/*
 * Turns a PictureContent into the file layout, in this order: the head JPEG, then a photo block
 * framed by its length word on both sides, then the pixel records, then a tail. The tail holds the
 * note, the encoded edit state, the QR text, the trailer fields and the camera block with its
 * length word. Helpers build each piece in memory. write checks the frames, then sends four pieces
 * and checks every write. serialise runs write into a QBuffer.
 */
#include "picturewriter.h"

#include "editstatecodec.h"
#include "picturefields.h"
#include "picturelayout.h"

#include <QBuffer>

#include <cstring>

namespace {

// The byte order is whatever PictureFields::int2ch4 produces, the same as every other word in the
// file.
void appendWord(QByteArray *bytes, qint32 value)
{
    char word[4];
    PictureFields::int2ch4(value, word);
    bytes->append(word, 4);
}

// Each record holds the temperature's float bit pattern followed by the raw value at offset 4. The
// size is multiplied as qsizetype, and write has already checked that both frames hold pixels
// values.
QByteArray records(const PictureContent &content, int pixels)
{
    QByteArray block(qsizetype(PictureLayout::RecordBytes) * pixels, Qt::Uninitialized);
    char *at = block.data();
    for (int k = 0; k < pixels; ++k, at += PictureLayout::RecordBytes) {
        quint32 bits;
        // memcpy takes the float's bits unchanged, so every value, NaN included, survives the
        // round trip.
        std::memcpy(&bits, &content.temperatures[k], sizeof bits);
        PictureFields::int2ch4(qint32(bits), at);
        PictureFields::int2ch4(content.raw[k], at + 4);
    }
    return block;
}

// Builds the fixed-size trailer; the assertion catches, in debug builds, any field whose size no
// longer adds up to TrailerBytes.
QByteArray trailer(const PictureTrailer &fields)
{
    const int size = PictureLayout::TrailerTextBytes;
    QByteArray bytes;
    bytes.reserve(PictureLayout::TrailerBytes);
    bytes += PictureFields::copiedField(fields.firstText, size);
    bytes += PictureFields::copiedField(fields.secondText, size);
    bytes += PictureFields::copiedField(fields.modelText, size);
    // Kept as read while the user leaves the emissivity, so a camera's text
    // that fills its field ("0.95000000") keeps its last byte too.
    bytes += PictureFields::copiedField(fields.emissivityText, size);
    const quint64 time = quint64(fields.captureTime);
    // The time is split into a high word and then a low word: 0x0000018F12345678 gives 0x0000018F
    // followed by 0x12345678.
    appendWord(&bytes, qint32(quint32(time >> 32)));
    appendWord(&bytes, qint32(quint32(time & 0xffffffffu)));
    bytes += PictureFields::copiedField(fields.thirdText, size);
    bytes += PictureFields::copiedField(fields.fourthText, size);
    bytes += PictureFields::copiedField(fields.unitText, size);
    // The resolution goes through textField, which cuts at a character boundary, while the texts
    // above use copiedField and are kept as read.
    bytes += PictureFields::textField(fields.resolutionText, size);
    Q_ASSERT(bytes.size() == PictureLayout::TrailerBytes);
    return bytes;
}

} // namespace

bool PictureWriter::write(QIODevice *device, const PictureContent &content, const QByteArray &headJpeg, int pixels)
{
    // These checks fail before anything is written, so the device is untouched.
    if (!device || !device->isWritable() || pixels <= 0 || content.temperatures.size() != pixels
        || content.raw.size() != pixels)
        return false;

    // Written in a few large pieces; each write is checked so that a full disk
    // is noticed before the file is put in place.
    QByteArray photo;
    photo.reserve(content.photo.size() + 2 * PictureLayout::WordBytes);
    appendWord(&photo, content.photo.size());
    photo += content.photo;
    appendWord(&photo, content.photo.size());

    QByteArray tail;
    tail.reserve(PictureLayout::TailBytes + content.cameraBlock.size() + PictureLayout::WordBytes);
    tail += PictureFields::textField(content.note, PictureLayout::NoteBytes);
    tail += EditStateCodec::encode(content.editState);
    tail += PictureFields::textField(content.qrText, PictureLayout::QrBytes);
    tail += trailer(content.trailer);
    tail += content.cameraBlock;
    appendWord(&tail, content.cameraBlock.size());

    // A failure after the first piece leaves a partial file on the device; PictureSaver then
    // cancels its QSaveFile.
    for (const QByteArray &piece : {headJpeg, photo, records(content, pixels), tail}) {
        if (device->write(piece) != piece.size())
            return false;
    }
    return true;
}

// Returns an empty array when write fails.
QByteArray PictureWriter::serialise(const PictureContent &content, const QByteArray &headJpeg, int pixels)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!write(&buffer, content, headJpeg, pixels))
        return QByteArray();
    return buffer.data();
}
