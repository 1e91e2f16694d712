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

// Whether a press at p grabs the frame: 19 pixels of tolerance before its
// first column/row, 20 after its last.
bool hitsFrame(const QRect &frame, const QPoint &p);

// Where disable() puts the frame: the middle half of the image widget.
QRect disabledRect(const QSize &widget);

// Which part of the frame a press grabbed, per axis, from the press offset.
// Offsets of exactly 20 or size - 20 are in no zone (dead bands).
enum class Zone { None, LeadingEdge, Inside, TrailingEdge };
Zone zoneFor(int offset, int startSize);

constexpr int Margin = 10;   // the frame stays this far inside the image widget
constexpr int MinSize = 50;  // while an edge is dragged

// One drag step. start: the frame at the press; offset: press point minus the
// start's top-left; mouse: the pointer now; current: the frame now; widget: the
// image widget's size. Returns false (and leaves result alone) when the press
// lay in a dead band, so nothing is to change.
bool dragStep(const QRect &start, const QPoint &offset, const QPoint &mouse,
              const QRect &current, const QSize &widget, QRect *result);

} // namespace PipGeometry
