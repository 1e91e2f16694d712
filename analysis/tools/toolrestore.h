#pragma once

#include "toolcode.h"

#include <QRect>

// Brings the rectangles of a saved tool into the 640 × 480 reference frame
// before the tool is rebuilt, whatever the file says. A file that was written
// by this program passes unchanged.
class ToolRestore
{
public:
    // Frames of rectangles and circles: at least 50 × 50 (the smallest frame
    // a drag leaves), at most the frame's size, moved to lie inside it.
    static QRect clipFrame(const QRect &r);
    // A point's dot: a dot without area gets 20 × 20, then inside the frame.
    static QRect clipDot(const QRect &r);
    // The line's packed end points (x1, y1, x2, y2): each end within the frame.
    static QRect clipLineEnds(const QRect &packed);
    // A name label without area gets 40 × 20; it keeps at least one pixel
    // inside the frame (labels sit 20 pixels above their tool, so above the
    // top edge is normal).
    static QRect clipNameLabel(const QRect &r);

    static QRect clip(ToolKind kind, const QRect &frame);

    static constexpr int MinimumFrame = 50;
};
