#pragma once

#include <QLine>
#include <QPoint>
#include <QRect>

class LineGeometry;

// Where a press lands on a tool: nearness, the grab zone of a frame and the
// selection handles. All in picture-area pixels.
//
// Handles: 0 top-right, 1 bottom-left, 2 top-left, 3 bottom-right corner; for
// the line 2 marks the start and 3 the end. A handle set is a bit mask
// (bit i = handle i shown).
namespace ToolHit {

enum Zone {
    NoZone,
    Inside,
    LeftEdge,
    RightEdge,
    TopEdge,
    BottomEdge,
    TopLeft,
    TopRight,
    BottomRight,
    BottomLeft,
};

// 19 pixels before the first column or row, 20 after the last.
bool nearFrame(const QPoint &p, const QRect &frame);
// Within 20 pixels of the line (distance truncated) and near its bounding
// rectangle; a line whose ends coincide is near nothing.
bool nearLine(const QPoint &p, const LineGeometry &line);

// The zone of a press on a frame, tested in the order inside, the four edges,
// the four corners; NoZone in the band exactly 20 pixels inside an edge.
Zone zoneOf(const QPoint &p, const QRect &frame);
// The handles shown for a zone: the corners that move with the drag.
quint8 handlesOf(Zone zone);

// The 10 × 10 rectangle of handle i of a frame or dot; the handles' own
// style narrows them to 8 × 8.
QRect handleRect(int handle, const QRect &frame);
// Handle 2 at the start, 3 at the end of the line.
QRect lineHandleRect(int handle, const QLine &ends);

// What a press on the line grabs, from the press point's offset from the
// start: 1 the whole line (20 pixels or more from both ends), 2 the start,
// 3 the end.
int lineGrabPart(const QPoint &offsetFromStart, const QLine &ends);

constexpr quint8 AllHandles = 0x0f;

} // namespace ToolHit
