#pragma once

#include <QSize>

// The largest picture the library page decodes, for a thumbnail or a preview.
// The cameras write pictures of at most 640 × 480; a header that claims far
// more is damaged or not a camera's, and decoding it would hold the GUI
// thread for seconds and take hundreds of megabytes for one thumbnail.
namespace DecodeLimit {

constexpr int maxSide = 4096;

// Whether a picture whose header gives size may be decoded: both sides from
// 1 to maxSide.
inline bool allows(const QSize &size)
{
    return size.width() > 0 && size.height() > 0 && size.width() <= maxSide && size.height() <= maxSide;
}

} // namespace DecodeLimit
