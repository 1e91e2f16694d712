/*
 * Turns camera distance, picture-area size, a picture-in-picture frame and crop offsets into pixel
 * positions by plain arithmetic. No function keeps state, so they may be called in any order, and
 * applying levelled or turned twice gives the offsets back.
 */
#include "displaygeometry.h"

#include <QtGlobal>

#include <cmath>
#include <cstdlib>
#include <iterator>

namespace DisplayGeometry {

int parallaxIndex(int centimetres)
{
    // Integer division truncates toward zero: 37 cm gives 7 − 3 = 4, while 10 cm gives −1 and −7
    // cm gives −4, both held at index 0.
    return qBound(0, centimetres / 5 - 3, ParallaxEntries - 1);
}

int parallaxOffset(const int (&table)[ParallaxEntries], int centimetres)
{
    return table[parallaxIndex(centimetres)];
}

int storedCentimetres(float centimetres)
{
    if (!std::isfinite(centimetres))
        return 50;
    // The bound keeps the conversion to int defined, since converting a float outside int range is
    // undefined.
    return int(qBound(-1.0e6f, centimetres, 1.0e6f));
}

std::optional<QRect> fitFourThree(const QSize &area)
{
    const int width = area.width();
    const int height = area.height();
    const int fitted = 3 * width / 4;
    if (std::abs(height - fitted) <= 1)
        return std::nullopt;
    // For 1000 × 600, fitted is 750 > 599, so the result is 800 wide at x 100; for 800 × 700,
    // fitted is 600, a full-width band at y 50.
    if (fitted > height - 1) {
        const int w = 4 * height / 3;
        return QRect((width - w) / 2, 0, w, height);
    }
    return QRect(0, (height - fitted) / 2, width, fitted);
}

PipBounds pipBounds(const QRect &frame)
{
    return {frame.left() + 4, frame.top() + 4, frame.left() + frame.right(), frame.top() + frame.bottom()};
}

QRect pipRegion(const PipBounds &bounds)
{
    return QRect(QPoint(bounds.b0, bounds.b1), QPoint(bounds.b2 - bounds.b0 + 1, bounds.b3 - bounds.b1 + 1));
}

QSize visibleSize(float zoom)
{
    return QSize(int(FrameWidth * zoom), int(FrameHeight * zoom));
}

CropOffsets levelled(const CropOffsets &offsets, const QSize &scaled)
{
    // With a scaled width of 896, a second of 100 becomes 156, and 156 becomes 100 again.
    return {offsets.first, scaled.width() - FrameWidth - offsets.second};
}

CropOffsets turned(const CropOffsets &offsets, const QSize &scaled, int parallax)
{
    // The cut starts at first + parallax; reflected, it starts at
    // height − 480 − (first + parallax), and the parallax is added again.
    return {scaled.height() - FrameHeight - (offsets.first + 2 * parallax),
            scaled.width() - FrameWidth - offsets.second};
}

CropOffsets levelledCut(const CropOffsets &offsets, const QSize &cut)
{
    return {offsets.first, FrameWidth - cut.width() - offsets.second};
}

CropOffsets turnedCut(const CropOffsets &offsets, const QSize &cut, int parallax)
{
    return {FrameHeight - cut.height() - (offsets.first + 2 * parallax), FrameWidth - cut.width() - offsets.second};
}

} // namespace DisplayGeometry
