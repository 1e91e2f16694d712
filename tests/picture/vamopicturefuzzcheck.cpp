/*
 * Checks one input against the reader's promises and returns the first one broken, or an empty
 * text. A refusal must leave its output untouched and carry a message. An accepted read must have
 * whole frames, 24-bit pixel words and a camera block matching N. It must also serialise, over the
 * original head, back to the same size and then read back to equal frames, header values and kept
 * fields.
 */
#include "vamopicturefuzzcheck.h"

#include "vamopicturecodec.h"
#include "vamopicturelayout.h"

#include <QtEndian>

#include <cstring>

namespace {

// Compares the raw bytes instead of using operator==, so a NaN matches the same NaN, and 0.0 and
// -0.0 count as different.
template <typename T>
bool sameBits(const QVector<T> &a, const QVector<T> &b)
{
    return a.size() == b.size() && std::memcmp(a.constData(), b.constData(), sizeof(T) * std::size_t(a.size())) == 0;
}

} // namespace

QString checkVamoPictureBytes(const QByteArray &bytes, bool *read)
{
    if (read)
        *read = false;
    VamoPictureContent content;
    // Sentinel text: if the reader writes a note before refusing, the refusal check below sees
    // that the output was touched.
    content.note = QStringLiteral("untouched");
    const PictureStatus status = VamoPictureCodec::readBytes(bytes, &content);
    if (!status.ok()) {
        if (content.note != QLatin1String("untouched") || !content.temperatures.isEmpty())
            return QStringLiteral("a refused file changed the output");
        if (status.message().isEmpty())
            return QStringLiteral("a refusal without a message");
        return QString();
    }
    if (read)
        *read = true;
    const int pixels = VamoPictureLayout::Pixels;
    if (content.temperatures.size() != pixels || content.raw.size() != pixels || content.pixelWords.size() != pixels)
        return QStringLiteral("frames not whole");
    const qint64 n = content.cameraBlock.size();
    // The second test reads N only when the block fits, because the || stops at the first true
    // condition.
    if (n + VamoPictureLayout::TrailerBytes > bytes.size()
        || n != qFromBigEndian<qint32>(bytes.constData() + bytes.size() - 4))
        return QStringLiteral("camera block does not match N or fit the file");
    for (quint32 word : content.pixelWords) {
        if (word > 0xffffffu)
            return QStringLiteral("a pixel word beyond 24 bits");
    }

    // The head is everything before the camera block and the trailer; the writer gets it back
    // unchanged, so any size difference comes from what it wrote.
    const QByteArray head = bytes.left(int(bytes.size() - n - VamoPictureLayout::TrailerBytes));
    const QByteArray written = VamoPictureCodec::serialise(content, head);
    if (written.size() != bytes.size())
        return QStringLiteral("written back with another size (%1, read %2)").arg(written.size()).arg(bytes.size());
    VamoPictureContent back;
    if (!VamoPictureCodec::readBytes(written, &back).ok())
        return QStringLiteral("written back but not readable");
    if (!sameBits(back.temperatures, content.temperatures) || !sameBits(back.raw, content.raw)
        || !sameBits(back.pixelWords, content.pixelWords))
        return QStringLiteral("frames differ after writing back");
    if (std::memcmp(back.header.data(), content.header.data(), sizeof(float) * back.header.size()) != 0)
        return QStringLiteral("header values differ after writing back");
    if (back.cameraBlock != content.cameraBlock || back.edit.keptWord != content.edit.keptWord
        || back.edit.firstText != content.edit.firstText || back.edit.modelText != content.edit.modelText
        || back.edit.captureTime != content.edit.captureTime || back.edit.thirdKept != content.edit.thirdKept)
        return QStringLiteral("kept fields differ after writing back");
    // Written texts may come back shortened, so a read-back note of "abc" passes against "abcdef",
    // but any differing character fails.
    if (back.note != content.note.left(back.note.size()) || back.edit.qrText != content.edit.qrText.left(back.edit.qrText.size()))
        return QStringLiteral("texts differ after writing back");
    return QString();
}
