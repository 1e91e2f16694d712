#pragma once

#include "pictureedit.h"
#include "picturestatus.h"

#include <QByteArray>
#include <QSize>

// The file half of the two picture writers. The new file is written complete
// beside the target and only then put in its place, so that a failure at any
// step (unreadable source, read-only folder, full disk) leaves every existing
// file as it was and is reported.
class PictureSaver
{
public:
    PictureSaver() = delete;

    // Rewrites the open picture at path; keeps its capture time.
    static PictureStatus rewrite(const QString &path, const PictureEdit &edit);
    // Writes the open picture's state to newPath; the capture time becomes
    // the moment of saving. The open picture is only read.
    static PictureStatus saveAs(const QString &openPath, const QString &newPath, const PictureEdit &edit);

    // The head of a written file: the view scaled smoothly, keeping its
    // aspect ratio, to the smallest size covering 640 × 480, as JPEG of
    // quality 100. Empty when the view is null or does not encode.
    static QByteArray headJpeg(const QImage &view);
    static constexpr QSize HeadCover{640, 480};

private:
    static PictureStatus save(const QString &sourcePath, const QString &targetPath, const PictureEdit &edit,
                              bool keepCaptureTime);
};
