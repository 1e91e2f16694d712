#include "pipgeometry.h"

#include "referencegeometry.h"

#include <algorithm>

namespace PipGeometry {

namespace {

struct Span
{
    int pos;
    int size;
};

// One axis of a drag from an edge, or of an axis that is not dragged.
Span edgeSpan(Zone zone, int start, int startSize, int pointer, int offset, int widgetSize)
{
    switch (zone) {
    case Zone::LeadingEdge: {
        int pos = std::max(Margin, pointer - offset);
        const int size = std::max(MinSize, startSize - (pos - start));
        if (start + startSize - pos < MinSize + 1)
            pos = start + startSize - MinSize;
        return {pos, size};
    }
    case Zone::TrailingEdge: {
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
    return {start, std::max(MinSize, startSize)};
}

int movedPos(int pointer, int offset, int size, int widgetSize)
{
    return std::max(Margin, std::min(pointer - offset, widgetSize - size - Margin));
}

} // namespace

QRect reportedRect(const gT &ref)
{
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

bool hitsFrame(const QRect &frame, const QPoint &p)
{
    return frame.left() - 19 <= p.x() && p.x() <= frame.left() + frame.width() - 1 + 20
        && frame.top() - 19 <= p.y() && p.y() <= frame.top() + frame.height() - 1 + 20;
}

QRect disabledRect(const QSize &widget)
{
    const int w = widget.width();
    const int h = widget.height();
    return QRect(static_cast<int>((w - 2) * 0.25), static_cast<int>((h - 2) * 0.25),
                 static_cast<int>(w * 0.5 + 8), static_cast<int>(h * 0.5 + 8));
}

Zone zoneFor(int offset, int startSize)
{
    if (-19 <= offset && offset <= 19)
        return Zone::LeadingEdge;
    if (20 < offset && offset < startSize - 20)
        return Zone::Inside;
    if (startSize - 19 <= offset && offset <= startSize + 19)
        return Zone::TrailingEdge;
    return Zone::None;
}

bool dragStep(const QRect &start, const QPoint &offset, const QPoint &mouse,
              const QRect &current, const QSize &widget, QRect *result)
{
    const Zone zx = zoneFor(offset.x(), start.width());
    const Zone zy = zoneFor(offset.y(), start.height());
    if (zx == Zone::None || zy == Zone::None)
        return false;

    if (zx == Zone::Inside && zy == Zone::Inside) {
        *result = QRect(movedPos(mouse.x(), offset.x(), current.width(), widget.width()),
                        movedPos(mouse.y(), offset.y(), current.height(), widget.height()),
                        current.width(), current.height());
        return true;
    }
    const Span sx = edgeSpan(zx, start.x(), start.width(), mouse.x(), offset.x(), widget.width());
    const Span sy = edgeSpan(zy, start.y(), start.height(), mouse.y(), offset.y(), widget.height());
    *result = QRect(sx.pos, sy.pos, sx.size, sy.size);
    return true;
}

} // namespace PipGeometry
