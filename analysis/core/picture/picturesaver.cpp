/*
 * Saves an edited picture by first reading the open file whole through PictureReader, then
 * building a PictureContent from the edit plus the source's trailer and camera block. It writes
 * that content with PictureWriter into a QSaveFile, which replaces the target only when every step
 * has succeeded. rewrite and saveAs both run save and differ only in whether the capture time is
 * kept or set to the moment of saving.
 */
#include "picturesaver.h"

#include "modelprofile.h"
#include "picturefields.h"
#include "picturereader.h"
#include "picturewriter.h"

#include <QBuffer>
#include <QDateTime>
#include <QSaveFile>

namespace {

// Returns empty when the image is null or does not encode; callers turn an empty result into
// CannotEncodeImage.
QByteArray encodeJpeg(const QImage &image)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (image.isNull() || !image.save(&buffer, "JPG", 100))
        return QByteArray();
    return buffer.data();
}

} // namespace

QByteArray PictureSaver::headJpeg(const QImage &view)
{
    if (view.isNull())
        return QByteArray();
    // Expanding takes the larger of the two scale factors: a 384 × 288 view becomes exactly 640 ×
    // 480, while a 400 × 200 view scales by max(1.6, 2.4) to 960 × 480.
    return encodeJpeg(view.scaled(HeadCover, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation));
}

PictureStatus PictureSaver::rewrite(const QString &path, const PictureEdit &edit)
{
    return save(path, path, edit, true);
}

PictureStatus PictureSaver::saveAs(const QString &openPath, const QString &newPath, const PictureEdit &edit)
{
    return save(openPath, newPath, edit, false);
}

PictureStatus PictureSaver::save(const QString &sourcePath, const QString &targetPath, const PictureEdit &edit,
                                 bool keepCaptureTime)
{
    const ModelProfile &profile = modelProfile();
    const int pixels = profile.framePixels();
    // The sizes are checked before the source is read, so frames of the wrong size fail early
    // without touching any file.
    if (edit.temperatures.size() != pixels || edit.raw.size() != pixels)
        return PictureStatus::MissingFrames;

    // The carried-over texts and the camera block come from the open picture;
    // read it whole before anything is written, since a rewrite replaces it.
    PictureContent source;
    const PictureStatus read = PictureReader::readFile(sourcePath, pixels, &source);
    if (!read.ok())
        return PictureStatus(PictureStatus::SourceUnreadable, read.message());

    const QByteArray head = headJpeg(edit.view);
    if (head.isEmpty())
        return PictureStatus::CannotEncodeImage;

    PictureContent content;
    content.temperatures = edit.temperatures;
    content.raw = edit.raw;
    // A null photo leaves content.photo empty, which the writer stores as a zero-length photo
    // block.
    if (!edit.photo.isNull()) {
        content.photo = encodeJpeg(edit.photo);
        if (content.photo.isEmpty())
            return PictureStatus::CannotEncodeImage;
    }
    content.note = edit.note;
    content.editState = edit.editState;
    content.qrText = edit.qrText;
    content.trailer = source.trailer;
    // An emissivity the user left as the picture has it keeps its text as
    // written: two decimals would turn a camera's "0.955" into "0.95".
    if (edit.emissivity != source.emissivity())
        content.trailer.emissivityText = PictureFields::emissivityText(edit.emissivity);
    // The resolution text always comes from the current model profile, whatever the source held.
    content.trailer.resolutionText = QByteArray(profile.resolutionText);
    if (!keepCaptureTime)
        content.trailer.captureTime = QDateTime::currentMSecsSinceEpoch();
    content.cameraBlock = source.cameraBlock;

    // QSaveFile writes to a temporary file beside the target and renames it only on commit, so an
    // earlier return leaves the target untouched.
    QSaveFile file(targetPath);
    if (!file.open(QIODevice::WriteOnly))
        return PictureStatus(PictureStatus::CannotWrite, file.errorString());
    if (!PictureWriter::write(&file, content, head, pixels)) {
        // The text is taken before cancelWriting, which sets its own error text.
        const QString reason = file.errorString();
        file.cancelWriting();
        return PictureStatus(PictureStatus::CannotWrite, reason);
    }
    if (!file.commit())
        return PictureStatus(PictureStatus::CannotWrite, file.errorString());
    return PictureStatus::Ok;
}
