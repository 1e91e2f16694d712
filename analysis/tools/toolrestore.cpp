#include "toolrestore.h"

#include "referencegeometry.h"

#include <QtGlobal>

#include <algorithm>

namespace {
constexpr int W = ReferenceGeometry::Width;
constexpr int H = ReferenceGeometry::Height;

// width() and height() of a QRect read from a file can overflow (a left edge
// of INT_MIN with a right edge near INT_MAX): work in 64 bits and keep the
// result within 0 .. limit.
int widthWithin(const QRect &r, int limit)
{
    return int(std::clamp<qint64>(qint64(r.right()) - r.left() + 1, 0, limit));
}

int heightWithin(const QRect &r, int limit)
{
    return int(std::clamp<qint64>(qint64(r.bottom()) - r.top() + 1, 0, limit));
}

QRect insideFrame(int x, int y, int w, int h)
{
    w = qBound(1, w, W);
    h = qBound(1, h, H);
    return QRect(qBound(0, x, W - w), qBound(0, y, H - h), w, h);
}
}

QRect ToolRestore::clipFrame(const QRect &r)
{
    return insideFrame(r.x(), r.y(), qMax(MinimumFrame, widthWithin(r, W)),
                       qMax(MinimumFrame, heightWithin(r, H)));
}

QRect ToolRestore::clipDot(const QRect &r)
{
    const int w = widthWithin(r, W);
    const int h = heightWithin(r, H);
    if (w < 1 || h < 1)
        return insideFrame(r.x(), r.y(), 20, 20);
    return insideFrame(r.x(), r.y(), w, h);
}

QRect ToolRestore::clipLineEnds(const QRect &packed)
{
    // Packed as left, top, width, height = x1, y1, x2, y2.
    return QRect(qBound(0, packed.x(), W - 1), qBound(0, packed.y(), H - 1),
                 widthWithin(packed, W - 1), heightWithin(packed, H - 1));
}

QRect ToolRestore::clipNameLabel(const QRect &r)
{
    int w = widthWithin(r, W);
    int h = heightWithin(r, H);
    if (w < 1 || h < 1) {
        w = 40;
        h = 20;
    }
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
