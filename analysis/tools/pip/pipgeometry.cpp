/*
 * Pure geometry of the picture-in-picture frame, holding no widget state. dragStep classifies the
 * press offset on each axis with zoneFor. With both axes Inside, it moves the current frame
 * through movedPos. Otherwise edgeSpan rebuilds each axis from the frame as it was at the press,
 * so each step starts again from the press rather than adding up.
 */
#include "pipgeometry.h"

#include "referencegeometry.h"

#include <algorithm>

namespace PipGeometry {

namespace {

// One axis of a rectangle: its position and size.
struct Span
{
    int pos;
    int size;
};

// One axis of a drag from an edge, or of an axis that is not dragged.
Span edgeSpan(Zone zone, int start, int startSize, int pointer, int offset, int widgetSize, int Margin)
{
    switch (zone) {
    case Zone::LeadingEdge: {
        // Frame at 100, size 200 and margin 10: pointer − offset at 290 gives size max(50, 10) =
        // 50. Because 300 − 290 < 51, pos becomes 250, so the far edge stays at 300. At 0, pos is
        // held at 10 and the size becomes 290.
        int pos = std::max(Margin, pointer - offset);
        const int size = std::max(MinSize, startSize - (pos - start));
        if (start + startSize - pos < MinSize + 1)
            pos = start + startSize - MinSize;
        return {pos, size};
    }
    case Zone::TrailingEdge: {
        // The size follows the pointer and is at least MinSize. The cap comes last, so the margin
        // wins over the minimum; for a 640-wide widget with start 100, the size is at most 530.
        int size = startSize + (pointer - offset - start);
        if (size < MinSize)
            size = MinSize;
        size = std::min(size, widgetSize - start - Margin);
        return {start, size};
    }
    case Zone::Inside:
    case Zone::None:
        break;
    }
    // An axis that is not dragged keeps its position, but its size is raised to at least MinSize.
    return {start, std::max(MinSize, startSize)};
}

int movedPos(int pointer, int offset, int size, int widgetSize, int Margin)
{
    // Clamps between margin and widgetSize − size − margin, with the lower bound winning for an
    // oversized frame; for widget 640, size 200 and margin 10, the range is 10..430.
    return std::max(Margin, std::min(pointer - offset, widgetSize - size - Margin));
}

} // namespace

QRect reportedRect(const gT &ref)
{
    // Mapping onto a target of exactly the reference size gives each value truncated to a whole
    // reference pixel.
    return ReferenceGeometry::fromReference(ref, QSize(ReferenceGeometry::Width, ReferenceGeometry::Height));
}

gT restoredReference(const QRect &saved)
{
    // QRect would normalise a negative size into a different rectangle: a
    // size that is not positive is no frame at all.
    if (!saved.isValid())
        return gT{};
    return ReferenceGeometry::fromRect(
        saved.intersected(QRect(0, 0, ReferenceGeometry::Width, ReferenceGeometry::Height)));
}

bool hitsFrame(const QRect &frame, const QPoint &p, const Band &band)
{
    // Inclusive on both sides: for a frame at left 100 with width 200, x from 81 to 319 hits.
    return frame.left() - band.edge <= p.x() && p.x() <= frame.left() + frame.width() - 1 + band.inside
        && frame.top() - band.edge <= p.y() && p.y() <= frame.top() + frame.height() - 1 + band.inside;
}

QRect disabledRect(const QSize &widget)
{
    const int w = widget.width();
    const int h = widget.height();
    // A 640 × 480 widget gives (159, 119, 328, 248).
    return QRect(static_cast<int>((w - 2) * 0.25), static_cast<int>((h - 2) * 0.25),
                 static_cast<int>(w * 0.5 + 8), static_cast<int>(h * 0.5 + 8));
}

Zone zoneFor(int offset, int startSize, const Band &band)
{
    // The zones are checked in this order, so where they overlap on a small frame the leading edge
    // wins. For size 200: -19..19 is leading, 21..179 inside and 181..219 trailing.
    if (-band.edge <= offset && offset <= band.edge)
        return Zone::LeadingEdge;
    if (band.inside < offset && offset < startSize - band.inside)
        return Zone::Inside;
    if (startSize - band.edge <= offset && offset <= startSize + band.edge)
        return Zone::TrailingEdge;
    return Zone::None;
}

bool dragStep(const QRect &start, const QPoint &offset, const QPoint &mouse,
              const QRect &current, const QSize &widget, QRect *result, const Band &band)
{
    const Zone zx = zoneFor(offset.x(), start.width(), band);
    const Zone zy = zoneFor(offset.y(), start.height(), band);
    // A dead band on either axis leaves result untouched.
    if (zx == Zone::None || zy == Zone::None)
        return false;

    if (zx == Zone::Inside && zy == Zone::Inside) {
        *result = QRect(movedPos(mouse.x(), offset.x(), current.width(), widget.width(), band.margin),
                        movedPos(mouse.y(), offset.y(), current.height(), widget.height(), band.margin),
                        current.width(), current.height());
        return true;
    }
    const Span sx = edgeSpan(zx, start.x(), start.width(), mouse.x(), offset.x(), widget.width(), band.margin);
    const Span sy = edgeSpan(zy, start.y(), start.height(), mouse.y(), offset.y(), widget.height(), band.margin);
    *result = QRect(sx.pos, sy.pos, sx.size, sy.size);
    return true;
}

} // namespace PipGeometry
