#pragma once

#include "gt.h"

#include <QRect>
#include <QSize>

// The two mappings between picture-area pixels and the 640 × 480 reference
// frame in which tools keep their geometry and pictures store it.
//
// toReference divides first and then multiplies; fromReference multiplies
// first, then divides and truncates toward zero. Both work in double: a
// reference value that lies within 1/1024 of a whole pixel is taken as that
// pixel, so widget -> reference -> widget returns every integer coordinate
// unchanged for any area size (single precision loses some, 63 at height 480
// comes back as 62). A whole reference value never lies that close to a pixel
// border without being on it, so stored rectangles map exactly as before.
class ReferenceGeometry
{
public:
    static constexpr int Width = 640;
    static constexpr int Height = 480;

    // r in the pixels of an area of the given size; an area without size
    // counts as the reference frame itself.
    static gT toReference(const QRect &r, const QSize &area);
    // Only the size of the target area counts, not its position.
    static QRect fromReference(const gT &g, const QSize &area);
    // A whole-pixel rectangle of the reference frame taken as it stands.
    static gT fromRect(const QRect &r);

    // One coordinate of each mapping; size and reference are the extents
    // along that axis.
    static float toReference(int value, int size, int reference);
    static int fromReference(float value, int size, int reference);
};
