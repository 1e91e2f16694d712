/*
 * Reads values from a float frame under each tool. Scale::of relates picture-area pixels to frame
 * pixels, and columnsOf and rowsOf turn a tool's widget rectangle into a span of frame pixels.
 * rectangle, circle, point and line fold the chosen pixels into readings through accumulate. An
 * unusable frame or an empty span gives a reading with no pixels, whose accessors return NaN.
 * markerRect maps a frame pixel back to a 22 × 22 widget rectangle around it.
 */
#include "toolreadout.h"

#include "lineprofile.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ToolReadout {

namespace {
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

// The first value replaces max whatever it is, so all-negative areas work.
AreaReading emptyReading()
{
    AreaReading r;
    r.max = -std::numeric_limits<float>::infinity();
    return r;
}

inline void accumulate(AreaReading &r, float t, int col, int row)
{
    if (t > r.max) {
        r.max = t;
        r.maxCol = quint16(col);
        r.maxRow = quint16(row);
    }
    if (t < r.min) {
        r.min = t;
        r.minCol = quint16(col);
        r.minRow = quint16(row);
    }
    ++r.count;
    r.sum += t;
}

struct Span
{
    int first;
    int last;
};

// Whole pixels p with lo <= p <= hi, within 0 .. size - 1. The bounds are
// held within the frame before they become integers: a picture area without
// size gives a scale of 0 and bounds that are infinite or not a number.
Span pixelsBetween(float lo, float hi, int size)
{
    // With lo 2.3, hi 7.0 and size 5, the pixels are 3 to 7, clamped to 3..4. A NaN bound fails
    // the comparison and gives the empty span {0, -1}, and a range wholly outside the frame clamps
    // to first past last, also empty.
    const float first = std::ceil(lo);
    const float last = std::floor(hi);
    if (!(first <= last))
        return Span{0, -1};
    return Span{int(std::min(std::max(first, 0.0f), float(size))),
                int(std::max(std::min(last, float(size - 1)), -1.0f))};
}

Span columnsOf(const QRect &tool, const Scale &scale, int width)
{
    const int x1 = tool.x();
    const int x2 = tool.x() + tool.width() - 1;
    // x2 + 1 is the right edge past the last column, so tool x 10, width 20 with sx 2 covers frame
    // columns 5 to 15.
    return pixelsBetween(float(x1) / scale.sx, float(x2 + 1) / scale.sx, width);
}

Span rowsOf(const QRect &tool, const Scale &scale, int height)
{
    const int y1 = tool.y();
    const int y2 = tool.y() + tool.height() - 1;
    return pixelsBetween(float(y1) / scale.sy, float(y2 + 1) / scale.sy, height);
}

bool usable(const Frame &frame)
{
    return frame.data && frame.width > 0 && frame.height > 0;
}
}

Scale Scale::of(const QSize &area, const Frame &frame)
{
    return Scale{float(area.width()) / float(frame.width), float(area.height()) / float(frame.height)};
}

float AreaReading::maxValue() const
{
    return covered() ? max : NaN;
}

float AreaReading::minValue() const
{
    return covered() ? min : NaN;
}

float AreaReading::average() const
{
    return covered() ? sum / float(count) : NaN;
}

float PointReading::valueOrNaN() const
{
    return covered ? value : NaN;
}

AreaReading rectangle(const Frame &frame, const Scale &scale, const QRect &tool)
{
    AreaReading r = emptyReading();
    if (!usable(frame))
        return r;
    const Span rows = rowsOf(tool, scale, frame.height);
    const Span cols = columnsOf(tool, scale, frame.width);
    for (int row = rows.first; row <= rows.last; ++row) {
        const float *line = frame.data + row * frame.width;
        for (int col = cols.first; col <= cols.last; ++col)
            accumulate(r, line[col], col, row);
    }
    return r;
}

AreaReading circle(const Frame &frame, const Scale &scale, const QRect &tool)
{
    AreaReading r = emptyReading();
    if (!usable(frame))
        return r;
    const Span rows = rowsOf(tool, scale, frame.height);
    const Span cols = columnsOf(tool, scale, frame.width);
    const double w = tool.width();
    const double h = tool.height();
    const double cx = tool.x() + 0.5 * w;
    const double cy = tool.y() + 0.5 * h;
    const double area = w * h * 0.25;
    for (int row = rows.first; row <= rows.last; ++row) {
        // Each frame row maps back to the widget row at its top, and the ellipse inscribed in the
        // tool gives the half width there. With a = w/2 and b = h/2, d = a²(b² − dy²) and half =
        // a·√(1 − dy²/b²); a 100 × 100 tool at the origin gives half 50 at dy 0.
        const int widgetRow = int(scale.sy * float(row));
        const double dy = widgetRow - cy;
        const double d = area * area - dy * dy * (0.5 * w) * (0.5 * w);
        // Rows above or below the ellipse add nothing.
        if (d < 0.0)
            continue;
        const double half = std::sqrt(d) / (0.5 * h);
        const double left = (cx - half) / double(scale.sx);
        const double right = (cx + half) / double(scale.sx);
        const float *line = frame.data + row * frame.width;
        for (int col = cols.first; col <= cols.last; ++col) {
            if (left <= col && col <= right)
                accumulate(r, line[col], col, row);
        }
    }
    return r;
}

PointReading point(const Frame &frame, const Scale &scale, const QRect &dot)
{
    PointReading p;
    if (!usable(frame) || !(scale.sx > 0.0f && scale.sy > 0.0f))
        return p;
    // The dot's centre, using integer halves of its size, is rounded to the nearest frame pixel: a
    // dot at (96, 46), 8 × 8, with sx 2 reads column 50.
    const int col = qRound(float(dot.x() + dot.width() / 2) / scale.sx);
    const int row = qRound(float(dot.y() + dot.height() / 2) / scale.sy);
    if (col < 0 || col >= frame.width || row < 0 || row >= frame.height)
        return p;
    p.col = quint16(col);
    p.row = quint16(row);
    p.value = frame.data[row * frame.width + col];
    p.covered = true;
    return p;
}

AreaReading line(const Frame &frame, QList<lineP> &pixels, qint8 profileUnit)
{
    AreaReading r = emptyReading();
    if (!usable(frame)) {
        pixels.clear();
        return r;
    }
    for (int k = 0; k < pixels.size(); ++k) {
        const int col = pixels.at(k).column;
        // On entry each pixel's value holds its row; on return it holds the profile value from
        // LineProfile::value.
        const int row = int(pixels.at(k).value);
        if (col < 0 || col >= frame.width || row < 0 || row >= frame.height) {
            // The first pixel off the frame truncates the list there, so the caller's profile ends
            // at the frame edge.
            pixels.erase(pixels.begin() + k, pixels.end());
            break;
        }
        const float t = frame.data[row * frame.width + col];
        accumulate(r, t, col, row);
        pixels[k].value = LineProfile::value(t, profileUnit);
    }
    return r;
}

QRect markerRect(quint16 col, quint16 row, const Scale &scale)
{
    // The frame pixel position is scaled to the picture area and moved 11 pixels up and left, so
    // that it lands at the centre of the 22 × 22 marker.
    return QRect(int(float(col) * scale.sx - 11.0f), int(float(row) * scale.sy - 11.0f), 22, 22);
}

} // namespace ToolReadout
