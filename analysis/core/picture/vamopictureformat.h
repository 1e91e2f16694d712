#pragma once

#include "pictureformat.h"
#include "vamopicturecontent.h"

#include <QRect>
#include <QSize>

// The BMP picture file of the 384 × 288 camera (VamoPictureCodec) as the
// window, the analysis thread and the writers see it. The fields the camera
// writes and this program only carries (header values 7 .. 9, the colour
// block's two kept values, the edit block's first word, the identification
// texts, the capture time, the three kept values and the camera data) are
// read again from the open picture at every save and written unchanged.
class VamoPictureFormat final : public PictureFormat
{
public:
    static const PictureFormat *instance();

    QString openFilter() const override;
    QString suffix() const override;
    QString modelText(QIODevice *device) const override;
    PictureStatus check(const QString &path) const override;
    PictureStatus load(const QString &path, LoadedPicture *out) const override;
    PictureStatus open(const QString &path, LoadedPicture *out, PictureInfo *info) const override;
    PictureInfo info(const QString &path) const override;
    PictureStatus rewrite(const QString &path, const PictureEdit &edit) const override;
    PictureStatus saveAs(const QString &openPath, const QString &newPath, const PictureEdit &edit) const override;

    // The edit state the window restores from a file's content, and back.
    // The tools' partner names are handed over as stored, in the difference
    // slot of their entry. source gives the kept fields.
    static ImageRedackState editState(const VamoPictureContent &content);
    static VamoPictureContent contentFor(const PictureEdit &edit, const VamoPictureContent &source);

    // The frame cell under the centre of a marker icon on an image widget of
    // the given size, rounded half away from zero.
    static QPoint markerCell(const QRect &icon, const QSize &image);
    // The number a value label shows, such as "23.5℃"; 0 when it shows none.
    static float labelValue(const QString &text);
    // The main BMP: the view scaled smoothly to cover 640 × 480, keeping its
    // aspect ratio; empty when the view is null or does not encode.
    static QByteArray mainBmp(const QImage &view);

private:
    static PictureStatus save(const QString &sourcePath, const QString &targetPath, const PictureEdit &edit);
};
