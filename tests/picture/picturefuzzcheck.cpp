/*
 * Runs one input through the picture reader and checks the promises listed in the header,
 * returning the first one broken as text. A refused read must leave a marked content alone and
 * give a message. An accepted read is checked for whole frames and for blocks that fit the input.
 * It is then written with PictureWriter and read again, and a second write must equal the first
 * byte for byte.
 */
#include "picturefuzzcheck.h"

#include "picturelayout.h"
#include "picturereader.h"
#include "picturewriter.h"

#include <QImage>

#include <cstring>

namespace {

// Compares bit patterns rather than float values, so NaN temperatures from random input still
// count as equal to themselves.
bool sameBits(const QVector<float> &a, const QVector<float> &b)
{
    return a.size() == b.size() && std::memcmp(a.constData(), b.constData(), sizeof(float) * a.size()) == 0;
}

} // namespace

QString checkPictureBytes(const QByteArray &bytes, int pixels, bool *read)
{
    PictureContent first;
    // The marker note shows whether a refused read touched its output.
    first.note = QStringLiteral("untouched");
    const PictureStatus status = PictureReader::readBytes(bytes, pixels, &first);
    if (read)
        *read = status.ok();
    if (!status.ok()) {
        // A refusal is judged only by the marker note and the temperature frame; other fields are
        // not checked.
        if (first.note != QStringLiteral("untouched") || !first.temperatures.isEmpty())
            return QStringLiteral("a refused file changed the output");
        if (status.message().isEmpty())
            return QStringLiteral("a refusal without a message");
        return QString();
    }

    if (first.temperatures.size() != pixels || first.raw.size() != pixels)
        return QStringLiteral("frames of %1 and %2 values").arg(first.temperatures.size()).arg(first.raw.size());
    // The fixed part for this frame size plus the photo and camera block read must all fit in the
    // input, summed as qint64.
    const qint64 blocks = PictureLayout::minimumSize(pixels) + first.photo.size() + first.cameraBlock.size();
    if (blocks > bytes.size())
        return QStringLiteral("blocks of %1 bytes in a file of %2").arg(blocks).arg(bytes.size());
    // The edit state must lie 2586 bytes plus the camera block's length before the end of the
    // input.
    if (qint64(first.editStateOffset) != bytes.size() - first.cameraBlock.size() - 2586)
        return QStringLiteral("edit state offset %1 in a file of %2").arg(first.editStateOffset).arg(bytes.size());
    // The photo decodes or stays null; either way without harm.
    QImage photo;
    // The result is ignored; decoding any photo bytes must simply not crash.
    photo.loadFromData(first.photo, "JPG");

    // Writing normalises (texts up to their NUL, cut to their fields); from
    // then on a read and a write must give the same bytes again.
    const QByteArray once = PictureWriter::serialise(first, QByteArray(), pixels);
    // serialise was given an empty head, so its output need not match the input; only read-back
    // and a second write are compared.
    PictureContent second;
    if (!PictureReader::readBytes(once, pixels, &second).ok())
        return QStringLiteral("the written file does not read back");
    if (!sameBits(second.temperatures, first.temperatures) || second.raw != first.raw)
        return QStringLiteral("the frames changed on writing");
    if (second.cameraBlock != first.cameraBlock || second.photo != first.photo)
        return QStringLiteral("the camera block or the photo changed on writing");
    if (second.trailer.captureTime != first.trailer.captureTime)
        return QStringLiteral("the capture time changed on writing");
    // Equal bytes on the second write show that one write already normalised everything.
    if (PictureWriter::serialise(second, QByteArray(), pixels) != once)
        return QStringLiteral("a second write gave other bytes");
    return QString();
}
