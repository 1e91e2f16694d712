/*
 * Computes the new geometry of a measurement tool during a drag: frames through frameMode and
 * dragFrame, dots through dotFollows and dragDot, and the line through dragLine. Every step starts
 * from the geometry saved at the grab plus the press offset, and it keeps Margin from the area's
 * border and MinimumSize for frames.
 */
#include "tooldrag.h"

#include <QtGlobal>

namespace ToolDrag {

namespace {
// "capped at hi, then at least lo": the lower bound wins when they cross.
int capThenFloor(int v, int hi, int lo)
{
    // For v = 5, hi = 3 and lo = 10 the result is 10, because the floor is applied last.
    return qMax(qMin(v, hi), lo);
}

struct Span
{
    int start;
    int length;
};

// The dragged near edge (left or top): keeps the margin unless that would
// make the frame smaller than the minimum; then the far edge stays put.
Span dragNearEdge(int pointer, int offset, int start, int length)
{
    // The size follows the moved edge from the unclamped far edge start + length. When at most
    // MinimumSize would remain, n moves back to start + length − MinimumSize, so the far edge
    // never moves.
    int n = qMax(pointer - offset, Margin);
    const int l = qMax(length - (n - start), MinimumSize);
    if (start + length - n <= MinimumSize)
        n = start + length - MinimumSize;
    return Span{n, l};
}

// The dragged far edge (right or bottom): at least the minimum, never past
// the margin before the border.
int dragFarEdge(int pointer, int offset, int start, int length, int extent)
{
    // The border cap is applied after the minimum, so near the border it wins.
    return qMin(qMax(length + (pointer - offset - start), MinimumSize), extent - start - Margin);
}

// One axis of a whole-line move.
int moveLineAxis(int pointer, int offset, int extent, int span)
{
    // The line's first end follows the pointer minus the offset, clamped to the margins; a pointer
    // at or inside the margin puts it straight on the margin.
    int v = qMin(pointer, extent);
    if (v <= Margin)
        v = Margin;
    else
        v = capThenFloor(v - offset, extent - Margin, Margin);
    const int f = qMin(pointer - offset, extent);
    if (f > 0) {
        const int e = f + span;
        // When the second end (v + span) would pass a margin, the first end shifts so that the
        // second rests on it, for example v = extent − Margin − span, and the result is then
        // clamped again.
        if (e > extent - Margin || e < Margin) {
            v = e > extent - Margin ? (extent - Margin) - span : Margin - span;
            v = capThenFloor(v, extent - Margin, Margin);
        }
    }
    return v;
}
}

Mode frameMode(const QPoint &offset, const QSize &grabbedSize)
{
    const int dx = offset.x();
    const int dy = offset.y();
    const int w = grabbedSize.width();
    const int h = grabbedSize.height();
    // Offsets within 19 of an edge grab it, and the middle starts more than 20 inside. For width
    // 200, 20 and 180 fall in neither the edge bands nor the middle, so a press there grabs
    // nothing on that axis.
    const bool lb = -19 <= dx && dx <= 19;
    const bool rb = w - 19 <= dx && dx <= w + 19;
    const bool tb = -19 <= dy && dy <= 19;
    const bool bb = h - 19 <= dy && dy <= h + 19;
    const bool xm = 20 < dx && dx < w - 20;
    const bool ym = 20 < dy && dy < h - 20;
    // Move is tested first, then the four edges, then the corners.
    if (xm && ym)
        return Move;
    if (lb && ym)
        return LeftEdge;
    if (rb && ym)
        return RightEdge;
    if (xm && tb)
        return TopEdge;
    if (xm && bb)
        return BottomEdge;
    if (lb && tb)
        return TopLeft;
    if (lb && bb)
        return BottomLeft;
    if (rb && tb)
        return TopRight;
    if (rb && bb)
        return BottomRight;
    return NoMode;
}

QRect dragFrame(Mode mode, const QPoint &p, const QPoint &offset, const QRect &grabbed, const QSize &current,
                const QSize &area)
{
    const int X = grabbed.x();
    const int Y = grabbed.y();
    const int W = grabbed.width();
    const int H = grabbed.height();
    const int iw = area.width();
    const int ih = area.height();

    if (mode == Move) {
        // A move keeps the current size; for a frame larger than the area, the lower bound Margin
        // wins.
        const int nx = capThenFloor(p.x() - offset.x(), iw - current.width() - Margin, Margin);
        const int ny = capThenFloor(p.y() - offset.y(), ih - current.height() - Margin, Margin);
        return QRect(QPoint(nx, ny), current);
    }

    // Axes that are not dragged keep their start, with the length raised to at least MinimumSize.
    Span x{X, qMax(W, MinimumSize)};
    Span y{Y, qMax(H, MinimumSize)};
    const bool left = mode == LeftEdge || mode == TopLeft || mode == BottomLeft;
    const bool right = mode == RightEdge || mode == TopRight || mode == BottomRight;
    const bool top = mode == TopEdge || mode == TopLeft || mode == TopRight;
    const bool bottom = mode == BottomEdge || mode == BottomLeft || mode == BottomRight;
    // NoMode returns the grabbed frame exactly, without that minimum.
    if (!left && !right && !top && !bottom)
        return QRect(X, Y, W, H);
    if (left)
        x = dragNearEdge(p.x(), offset.x(), X, W);
    // A far edge changes only the length; a corner combines one edge on each axis.
    if (right)
        x.length = dragFarEdge(p.x(), offset.x(), X, W, iw);
    if (top)
        y = dragNearEdge(p.y(), offset.y(), Y, H);
    if (bottom)
        y.length = dragFarEdge(p.y(), offset.y(), Y, H, ih);
    return QRect(x.start, y.start, x.length, y.length);
}

bool dotFollows(const QPoint &offset, const QSize &grabbedSize)
{
    // The dot follows a press within 19 pixels of its box on every side.
    return -19 <= offset.x() && offset.x() <= grabbedSize.width() + 19 && -19 <= offset.y()
        && offset.y() <= grabbedSize.height() + 19;
}

QPoint dragDot(const QPoint &p, const QPoint &offset, const QSize &area)
{
    // The dot stays between Margin and 30 pixels before the area's far border.
    return QPoint(capThenFloor(p.x() - offset.x(), area.width() - 30, Margin),
                  capThenFloor(p.y() - offset.y(), area.height() - 30, Margin));
}

QLine dragLine(int part, const QPoint &p, const QPoint &offset, const QLine &ends, const QSize &area)
{
    const int iw = area.width();
    const int ih = area.height();
    // Part 1 moves the whole line, part 2 the first end with the press offset, and part 3 the
    // second end at the pointer itself. Any other part returns the ends unchanged.
    switch (part) {
    case 1: {
        const int spanX = ends.x2() - ends.x1();
        const int spanY = ends.y2() - ends.y1();
        const int x = moveLineAxis(p.x(), offset.x(), iw, spanX);
        const int y = moveLineAxis(p.y(), offset.y(), ih, spanY);
        return QLine(x, y, x + spanX, y + spanY);
    }
    case 2:
        return QLine(capThenFloor(p.x() - offset.x(), iw - Margin, Margin),
                     capThenFloor(p.y() - offset.y(), ih - Margin, Margin), ends.x2(), ends.y2());
    case 3:
        return QLine(ends.x1(), ends.y1(), capThenFloor(p.x(), iw - Margin, Margin),
                     capThenFloor(p.y(), ih - Margin, Margin));
    default:
        return ends;
    }
}

} // namespace ToolDrag
