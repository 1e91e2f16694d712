#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

// The picture list's thumbnails: the picture (or a video's first frame) fitted
// into 160 × 120, with the voice-note, QR-text and video marks laid over its
// top-left corner.
namespace Thumbnail {

constexpr int maxWidth = 160;
constexpr int maxHeight = 120;

// flag 2: the file is a video; any other value: a picture. A file that cannot
// be opened, and a picture whose size cannot be read or that DecodeLimit
// refuses, give the placeholder picture without any decoding; a picture whose
// size reads but whose data do not decode, and a video whose first frame
// cannot be read, give a null pixmap.
QPixmap create(const QString &path, qint8 flag);

// The size of a picture of the given size fitted into 160 × 120, aspect kept.
QSize fittedSize(const QSize &size);

} // namespace Thumbnail
