#pragma once

#include "picturecontent.h"

class QIODevice;

// Writes a radiometric picture file: the head JPEG as given, then the blocks
// of content, ending with its camera block and the block's length N. The
// reader's inverse: reading the result gives content back (the offset of the
// edit state aside, which the reader computes).
class PictureWriter
{
public:
    PictureWriter() = delete;

    // false when content's frames do not hold pixels values each or any write
    // fails. Texts that do not fit their fields are cut at a character
    // boundary; trailer texts that fill their field exactly are kept whole.
    static bool write(QIODevice *device, const PictureContent &content, const QByteArray &headJpeg, int pixels);
    // The whole file as bytes; empty when the frames do not match pixels.
    static QByteArray serialise(const PictureContent &content, const QByteArray &headJpeg, int pixels);
};
