#pragma once

#include "linegeometry.h"

#include <QList>
#include <QRect>
#include <QSize>

// One readout pass as plain functions of the temperature frame, the picture
// area's size and a tool's geometry: which frame pixels a tool covers, and
// their maximum (with its pixel), minimum (with its pixel), sum and count.
//
// A frame pixel (col, row) lies at picture-area position (col · sx, row · sy)
// with sx = area width / frame width and sy = area height / frame height.
// Pixels are visited in scan order; ties keep the first pixel in that order.
// Only pixels inside the frame count: a tool outside it covers nothing.
namespace ToolReadout {

struct Frame
{
    const float *data = nullptr; // ℃, row by row
    int width = 0;
    int height = 0;
};

struct Scale
{
    float sx = 1.0f;
    float sy = 1.0f;
    static Scale of(const QSize &area, const Frame &frame);
};

struct AreaReading
{
    quint16 maxCol = 0;
    quint16 maxRow = 0;
    quint16 minCol = 0;
    quint16 minRow = 0;
    float max = 0.0f;
    float min = 65535.0f;
    float sum = 0.0f;
    int count = 0;

    bool covered() const { return count > 0; }
    // Not a number when no pixel is covered.
    float maxValue() const;
    float minValue() const;
    float average() const;
};

struct PointReading
{
    quint16 col = 0;
    quint16 row = 0;
    float value = 0.0f;
    bool covered = false;

    float valueOrNaN() const;
};

// Both edges inclusive: y1 / sy <= row <= (y2 + 1) / sy, likewise columns,
// where x2 and y2 are the frame's last pixel column and row.
AreaReading rectangle(const Frame &frame, const Scale &scale, const QRect &tool);
// The ellipse inscribed in the frame, row by row within the rectangle's pixels.
AreaReading circle(const Frame &frame, const Scale &scale, const QRect &tool);
// The pixel under the dot's centre, rounded to the nearest pixel, halves up.
PointReading point(const Frame &frame, const Scale &scale, const QRect &dot);
// The line's pixels in scan order (LineGeometry::sensorPixels). Each matched
// pixel's value becomes its temperature in the profile unit (LineProfile);
// the list ends at the first pixel outside the frame.
AreaReading line(const Frame &frame, QList<lineP> &pixels, qint8 profileUnit);

// The 22 × 22 marker centred on a frame pixel (float products, truncated).
QRect markerRect(quint16 col, quint16 row, const Scale &scale);

} // namespace ToolReadout
