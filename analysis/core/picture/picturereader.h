#pragma once

#include "picturecontent.h"
#include "picturestatus.h"

class QIODevice;

// Parses a radiometric picture file. Every length and position is checked
// against the file before it is used: a file whose blocks cannot lie where
// its lengths say is refused as a whole, and nothing is read past its end.
// A photo whose length word does not match only leaves the photo empty.
class PictureReader
{
public:
    PictureReader() = delete;

    // Larger blocks are taken for damage rather than allocated: the camera
    // block of a real picture holds at most a short voice note, and its photo
    // is a JPEG of a few hundred kilobytes.
    static constexpr qint64 MaxCameraBlockBytes = 64 * 1024 * 1024;
    static constexpr qint64 MaxPhotoBytes = 64 * 1024 * 1024;

    // device: open for reading and random access. pixels: the model's frame
    // size. out is changed only on success.
    static PictureStatus read(QIODevice *device, int pixels, PictureContent *out);
    static PictureStatus readFile(const QString &path, int pixels, PictureContent *out);
    static PictureStatus readBytes(const QByteArray &bytes, int pixels, PictureContent *out);
};
