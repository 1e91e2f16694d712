#pragma once

#include "picturestatus.h"
#include "vamopicturecontent.h"
#include "vamopicturelayout.h"

#include <QByteArray>
#include <QImage>

class QIODevice;

// Reads and writes the trailer of the 384 × 288 camera's BMP picture file
// (VamoPictureLayout). Every block is found relative to the trailer's start,
// which follows from the file size and the camera data length N at its end
// (VamoPictureLayout::trailerStart); a file whose N cannot fit is refused as a
// whole. A BMP block that does not decode only leaves that picture null.
class VamoPictureCodec
{
public:
    VamoPictureCodec() = delete;

    static constexpr qint64 MaxCameraBlockBytes = VamoPictureLayout::MaxCameraBlockBytes;

    enum Parts {
        Everything,
        FieldsOnly, // the edit block, note and camera block; no frames, no pictures
    };

    // device: open for reading and random access. out is changed only on success.
    static PictureStatus read(QIODevice *device, VamoPictureContent *out, Parts parts = Everything);
    static PictureStatus readFile(const QString &path, VamoPictureContent *out, Parts parts = Everything);
    static PictureStatus readBytes(const QByteArray &bytes, VamoPictureContent *out, Parts parts = Everything);

    // The 10-byte model text up to its first NUL; empty when the file cannot
    // hold a trailer.
    static QString modelText(QIODevice *device);

    // Appends the trailer of content behind mainBmp: false when a frame does
    // not hold 110,592 values or a write fails. The two pictures are encoded
    // as 24-bit BMPs of exactly 640 × 480 and 384 × 288 (scaled when they
    // differ, black when null), so that every block keeps its size. Texts
    // that do not fit their fields are cut at a character boundary.
    static bool write(QIODevice *device, const VamoPictureContent &content, const QByteArray &mainBmp);
    static QByteArray serialise(const VamoPictureContent &content, const QByteArray &mainBmp);

    // A complete 24-bit BMP of image converted to RGB888 at exactly size;
    // empty when it does not encode.
    static QByteArray bmp(const QImage &image, const QSize &size);
};
