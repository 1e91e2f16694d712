#pragma once

#include "pictureedit.h"
#include "pictureinfo.h"
#include "pictureloader.h"
#include "picturestatus.h"

#include <QString>

class QIODevice;

// One model family's picture file: how the window, the analysis thread and
// the writers open, describe and save it. The model profile names the
// format of its library; models that name none keep the JPEG picture file.
class PictureFormat
{
public:
    virtual ~PictureFormat();

    // The format of the library this code is linked into.
    static const PictureFormat &current();
    // The JPEG picture file of the reference cameras.
    static const PictureFormat &jpeg();

    // Name patterns of the open dialog ("*.jpg *.JPG") and the suffix a
    // saved file gets ("jpg").
    virtual QString openFilter() const = 0;
    virtual QString suffix() const = 0;
    // The model text stored in the file; empty when the file cannot hold one.
    virtual QString modelText(QIODevice *device) const = 0;
    // Whether the file reads as a whole, without keeping what it holds.
    virtual PictureStatus check(const QString &path) const = 0;
    virtual PictureStatus load(const QString &path, LoadedPicture *out) const = 0;
    // Reads the file once for both the frames and the information panel;
    // info may be null. Nothing is changed on a refusal.
    virtual PictureStatus open(const QString &path, LoadedPicture *out, PictureInfo *info) const = 0;
    virtual PictureInfo info(const QString &path) const = 0;
    // Both write the new file beside the target and put it in place only when
    // complete; a failure leaves every file as it was.
    virtual PictureStatus rewrite(const QString &path, const PictureEdit &edit) const = 0;
    virtual PictureStatus saveAs(const QString &openPath, const QString &newPath,
                                 const PictureEdit &edit) const = 0;
};
