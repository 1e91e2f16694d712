#include "toolrestore.h"

#include "referencegeometry.h"

#include <QtGlobal>

namespace {
constexpr int W = ReferenceGeometry::Width;
constexpr int H = ReferenceGeometry::Height;

QRect insideFrame(int x, int y, int w, int h)
{
    w = qBound(1, w, W);
    h = qBound(1, h, H);
    return QRect(qBound(0, x, W - w), qBound(0, y, H - h), w, h);
}
}

QRect ToolRestore::clipFrame(const QRect &r)
{
    return insideFrame(r.x(), r.y(), qMax(MinimumFrame, r.width()), qMax(MinimumFrame, r.height()));
}

QRect ToolRestore::clipDot(const QRect &r)
{
    if (r.width() < 1 || r.height() < 1)
        return insideFrame(r.x(), r.y(), 20, 20);
    return insideFrame(r.x(), r.y(), r.width(), r.height());
}

QRect ToolRestore::clipLineEnds(const QRect &packed)
{
    // Packed as left, top, width, height = x1, y1, x2, y2.
    return QRect(qBound(0, packed.x(), W - 1), qBound(0, packed.y(), H - 1),
                 qBound(0, packed.width(), W - 1), qBound(0, packed.height(), H - 1));
}

QRect ToolRestore::clipNameLabel(const QRect &r)
{
    int w = r.width();
    int h = r.height();
    if (w < 1 || h < 1) {
        w = 40;
        h = 20;
    }
    w = qMin(w, W);
    h = qMin(h, H);
    return QRect(qBound(1 - w, r.x(), W - 1), qBound(1 - h, r.y(), H - 1), w, h);
}

QRect ToolRestore::clip(ToolKind kind, const QRect &frame)
{
    switch (kind) {
    case ToolKind::Rectangle:
    case ToolKind::Circle:
        return clipFrame(frame);
    case ToolKind::Point:
        return clipDot(frame);
    case ToolKind::Line:
        return clipLineEnds(frame);
    case ToolKind::None:
        break;
    }
    return frame;
}
