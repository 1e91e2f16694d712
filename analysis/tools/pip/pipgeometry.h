#pragma once

#include "gt.h"

#include <QPoint>
#include <QRect>
#include <QSize>

// Geometry of the picture-in-picture frame, free of widgets: its report and
// restore in the 640 x 480 reference frame (mapped like the tools', with
// ReferenceGeometry), the hit test, and the rules of one drag step. All
// rectangles are left, top, width, height in image-widget pixels unless the
// name says "reference".
namespace PipGeometry {

// The rectangle the frame reports for its reference geometry: each value
// truncated to a whole reference pixel.
QRect reportedRect(const gT &ref);
// A saved reference rectangle as it is restored: clipped to the reference
// frame; a rectangle without a positive size restores as an empty one.
gT restoredReference(const QRect &saved);

// How wide the frame's grab band is and how far inside the image widget a
// drag keeps it. The reference: a press grabs from 19 pixels before the first
// column/row to 20 after the last, edges are grabbed within 19 pixels, the
// inside starts 20 pixels in, and the frame stays 10 pixels inside.
struct Band
{
    int edge = 19;
    int inside = 20;
    int margin = 10;
};
inline constexpr Band ReferenceBand{};

// Whether a press at p grabs the frame: band.edge pixels of tolerance before
// its first column/row, band.inside after its last.
bool hitsFrame(const QRect &frame, const QPoint &p, const Band &band = ReferenceBand);

// Where disable() puts the frame: the middle half of the image widget.
QRect disabledRect(const QSize &widget);

// Which part of the frame a press grabbed, per axis, from the press offset.
// Offsets of exactly band.inside or size - band.inside are in no zone (dead
// bands).
enum class Zone { None, LeadingEdge, Inside, TrailingEdge };
Zone zoneFor(int offset, int startSize, const Band &band = ReferenceBand);

constexpr int MinSize = 50;  // while an edge is dragged

// One drag step. start: the frame at the press; offset: press point minus the
// start's top-left; mouse: the pointer now; current: the frame now; widget: the
// image widget's size. Returns false (and leaves result alone) when the press
// lay in a dead band, so nothing is to change.
bool dragStep(const QRect &start, const QPoint &offset, const QPoint &mouse,
              const QRect &current, const QSize &widget, QRect *result, const Band &band = ReferenceBand);

} // namespace PipGeometry
