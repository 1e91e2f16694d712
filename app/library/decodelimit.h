#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

class QIODevice;

// The largest picture the library page decodes, for a thumbnail or the panel's
// photo. The cameras write pictures of at most 640 × 480; a header that claims
// far more is damaged or not a camera's, and decoding it would hold the GUI
// thread for seconds and take hundreds of megabytes for one picture. Within
// the limit a picture is decoded only at the size it is shown at.
namespace DecodeLimit {

constexpr int maxSide = 4096;

// Whether a picture whose header gives size may be decoded: both sides from
// 1 to maxSide. Never one whose size cannot be read.
inline bool allows(const QSize &size)
{
    return size.width() > 0 && size.height() > 0 && size.width() <= maxSide && size.height() <= maxSide;
}

// The picture on device, from its position, decoded at fitted(its size), the
// decoder scaling while it reads. format names the format; empty: decided from
// the content. Null and nothing decoded when its size cannot be read or
// allows() refuses it, *refused being set then; null too when it does not
// decode.
QImage readScaled(QIODevice *device, const QByteArray &format, QSize (*fitted)(const QSize &), bool *refused);

} // namespace DecodeLimit
