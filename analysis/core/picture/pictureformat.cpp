/*
 * Provides the JPEG picture format and picks the format for the linked model. The JPEG format
 * hands reading to PictureReader, loading to LoadedPicture and writing to PictureSaver. Each read
 * is given the model profile's frame size, which decides where the records block lies. current()
 * uses a format from the model profile when the profile supplies one, and otherwise returns one
 * shared JpegPictureFormat created on first use.
 */
#include "pictureformat.h"

#include "modelprofile.h"
#include "picturefields.h"
#include "picturelayout.h"
#include "picturereader.h"
#include "picturesaver.h"

#include <QIODevice>

namespace {

class JpegPictureFormat final : public PictureFormat
{
public:
    QString openFilter() const override { return QStringLiteral("*.jpg *.JPG"); }
    QString suffix() const override { return QStringLiteral("jpg"); }

    // The int32 N (big-endian) at size − 4, then the 10 bytes at
    // size − (N + 4) − 68 up to their first NUL.
    QString modelText(QIODevice *device) const override
    {
        // A sequential device cannot seek back from its end, so no model text is attempted.
        if (!device || device->isSequential())
            return QString();
        const qint64 size = device->size();
        if (size < PictureLayout::WordBytes || !device->seek(size - PictureLayout::WordBytes))
            return QString();
        const QByteArray word = device->read(PictureLayout::WordBytes);
        if (word.size() != PictureLayout::WordBytes)
            return QString();
        const qint64 n = PictureFields::ch42int(word.constData());
        // Example: a 1,000,000-byte file with N 0 puts the trailer's end at 999,996 and the model
        // text at 999,928.
        const qint64 at = size - (n + PictureLayout::WordBytes) - PictureLayout::ModelText;
        // A negative N, a position before the file's start, or a field running past its end gives
        // an empty text instead of a read.
        if (n < 0 || at < 0 || at + PictureLayout::TrailerTextBytes > size || !device->seek(at))
            return QString();
        const QByteArray field = device->read(PictureLayout::TrailerTextBytes);
        if (field.size() != PictureLayout::TrailerTextBytes)
            return QString();
        return PictureFields::fieldText(field.constData(), field.size());
    }

    PictureStatus check(const QString &path) const override
    {
        // The content is read in full and then dropped, and only the status is returned.
        PictureContent content;
        return PictureReader::readFile(path, modelProfile().framePixels(), &content);
    }

    PictureStatus load(const QString &path, LoadedPicture *out) const override
    {
        return LoadedPicture::load(path, modelProfile().framePixels(), out);
    }

    PictureStatus open(const QString &path, LoadedPicture *out, PictureInfo *info) const override
    {
        PictureContent content;
        // One read fills both the frames and the panel values, and a failed read leaves out and
        // info untouched.
        const PictureStatus status = PictureReader::readFile(path, modelProfile().framePixels(), &content);
        if (!status.ok())
            return status;
        *out = LoadedPicture::from(content);
        if (info)
            *info = PictureInfo::of(path, content);
        return status;
    }

    PictureInfo info(const QString &path) const override { return PictureInfo::read(path); }

    PictureStatus rewrite(const QString &path, const PictureEdit &edit) const override
    {
        return PictureSaver::rewrite(path, edit);
    }

    PictureStatus saveAs(const QString &openPath, const QString &newPath, const PictureEdit &edit) const override
    {
        return PictureSaver::saveAs(openPath, newPath, edit);
    }
};

} // namespace

PictureFormat::~PictureFormat() = default;

const PictureFormat &PictureFormat::jpeg()
{
    static const JpegPictureFormat format;
    return format;
}

const PictureFormat &PictureFormat::current()
{
    const ModelProfile &profile = modelProfile();
    // When the profile supplies a format function, its result is used; otherwise the JPEG format
    // is used.
    if (profile.pictureFormat)
        return *profile.pictureFormat();
    return jpeg();
}
