#pragma once

#include <QLine>
#include <QPoint>
#include <QRect>
#include <QSize>

// Where a drag puts a tool, from the state of the press (grab offset and the
// geometry at the press) and the pointer's current position: never from the
// previous move, so a drag does not drift. Tools stay at least 10 pixels
// inside the picture area; frames stay at least 50 × 50.
namespace ToolDrag {

enum Mode {
    NoMode,
    Move,
    LeftEdge,
    RightEdge,
    TopEdge,
    BottomEdge,
    TopLeft,
    BottomLeft,
    TopRight,
    BottomRight,
};

constexpr int Margin = 10;
constexpr int MinimumSize = 50;

// The drag mode of a frame grabbed at offset (dx, dy) from its top-left, W × H.
Mode frameMode(const QPoint &offset, const QSize &grabbedSize);
// The frame after a drag step; current is the frame's size now (a move keeps it).
QRect dragFrame(Mode mode, const QPoint &p, const QPoint &offset, const QRect &grabbed, const QSize &current,
                const QSize &area);
// Whether a point grabbed at offset follows the pointer at all.
bool dotFollows(const QPoint &offset, const QSize &grabbedSize);
// The dot's new top-left; 30 is the dot's design size plus the margin.
QPoint dragDot(const QPoint &p, const QPoint &offset, const QSize &area);
// The line after a drag step of part 1 (whole), 2 (start) or 3 (end); ends
// are its ends before the step. Any other part leaves it as it is.
QLine dragLine(int part, const QPoint &p, const QPoint &offset, const QLine &ends, const QSize &area);

} // namespace ToolDrag
