/*
 * Geometry tests behind a press on a tool, all in picture-area pixels. nearFrame and nearLine
 * decide whether a press touches a tool. zoneOf places the press on a frame's inside, an edge or a
 * corner, and handlesOf turns that zone into a handle bit mask. handleRect and lineHandleRect
 * place the handle widgets, and lineGrabPart picks which part of the line a press drags. The
 * functions keep no state and share the 19 and 20 pixel tolerances.
 */
#include "toolhit.h"

#include "linegeometry.h"

#include <cmath>

namespace ToolHit {

bool nearFrame(const QPoint &p, const QRect &frame)
{
    const int x = frame.x();
    const int y = frame.y();
    // Frame x=100, width 200: columns 81 to 319 count as near, that is 19 left of the first column
    // and 20 right of the last (299).
    return p.x() >= x - 19 && p.x() <= x + frame.width() + 19 && p.y() >= y - 19
        && p.y() <= y + frame.height() + 19;
}

bool nearLine(const QPoint &p, const LineGeometry &line)
{
    if (line.isDegenerate())
        return false;
    const int d = line.distance(p.x(), p.y());
    // The distance comes from LineGeometry; the bounding-rectangle test keeps presses beyond the
    // line's ends from counting.
    return d >= -20 && d <= 20 && nearFrame(p, line.boundingRect());
}

Zone zoneOf(const QPoint &p, const QRect &frame)
{
    const int px = p.x();
    const int py = p.y();
    const int x = frame.x();
    const int y = frame.y();
    const int r = x + frame.width();
    const int b = y + frame.height();
    // With x=100 and width 200 the middle runs 121..279 and the left band 81..119, so px=120 is in
    // neither and gives NoZone.
    const bool middleX = x + 20 < px && px < r - 20;
    const bool middleY = y + 20 < py && py < b - 20;
    const bool left = x - 19 <= px && px <= x + 19;
    const bool right = r - 19 <= px && px <= r + 19;
    const bool top = y - 19 <= py && py <= y + 19;
    const bool bottom = b - 19 <= py && py <= b + 19;
    if (middleX && middleY)
        return Inside;
    if (left && middleY)
        return LeftEdge;
    if (right && middleY)
        return RightEdge;
    if (top && middleX)
        return TopEdge;
    if (bottom && middleX)
        return BottomEdge;
    if (left && top)
        return TopLeft;
    if (right && top)
        return TopRight;
    if (right && bottom)
        return BottomRight;
    if (left && bottom)
        return BottomLeft;
    return NoZone;
}

quint8 handlesOf(Zone zone)
{
    switch (zone) {
    case Inside:
        return AllHandles;
    case LeftEdge:
        return 0b0110;
    case RightEdge:
        return 0b1001;
    case TopEdge:
        return 0b0101;
    case BottomEdge:
        return 0b1010;
    // A corner shows itself and its two neighbours: TopLeft is handles 0, 1 and 2, while an edge
    // shows its two corners.
    case TopLeft:
        return 0b0111;
    case TopRight:
        return 0b1101;
    case BottomRight:
        return 0b1011;
    case BottomLeft:
        return 0b1110;
    case NoZone:
        break;
    }
    return 0;
}

QRect handleRect(int handle, const QRect &frame)
{
    const int x = frame.x();
    const int y = frame.y();
    const int w = frame.width();
    const int h = frame.height();
    switch (handle) {
    case 0:
        return QRect(x + w - 6, y - 4, 10, 10);
    case 1:
        return QRect(x - 4, y + h - 6, 10, 10);
    case 2:
        return QRect(x - 4, y - 4, 10, 10);
    case 3:
        return QRect(x + w - 6, y + h - 6, 10, 10);
    default:
        return QRect();
    }
}

QRect lineHandleRect(int handle, const QLine &ends)
{
    if (handle == 2)
        return QRect(ends.x1() - 5, ends.y1() - 5, 10, 10);
    if (handle == 3)
        return QRect(ends.x2() - 5, ends.y2() - 5, 10, 10);
    return QRect();
}

int lineGrabPart(const QPoint &offsetFromStart, const QLine &ends)
{
    const float dx = float(offsetFromStart.x());
    const float dy = float(offsetFromStart.y());
    const float l = std::sqrt(dx * dx + dy * dy);
    const float ex = float(ends.x2() - ends.x1());
    const float ey = float(ends.y2() - ends.y1());
    const float len = std::sqrt(ex * ex + ey * ey);
    // Only the distance from the start counts. With length 100, l=50 gives 1, l=10 gives 2 and
    // l=90 gives 3. A line shorter than 40 has no middle, so every press on it grabs an end.
    if (l >= 20.0f && l <= len - 20.0f)
        return 1;
    if (l < 20.0f)
        return 2;
    return 3;
}

} // namespace ToolHit
