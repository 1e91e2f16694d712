#pragma once

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QRectF>
#include <QSize>
#include <QVector>

// A small drawn scene of objects in front of a wall, from which a sample
// picture takes both its temperature frame and its visible photo, so that the
// two show the same things in the same places. Geometry is in scene units:
// x and y from 0 to 1 across the picture's width and height (every camera's
// frame and the photo are 4:3).
struct SampleScene
{
    struct Part
    {
        enum Shape { Box, Ellipse, Bar };
        Shape shape;
        QRectF area;     // Box and Ellipse: the outline
        QLineF axis;     // Bar: its middle line, ends rounded
        double width;    // Bar: its thickness, in units of the picture's height
        float core;      // ℃ at its middle
        float rim;       // ℃ at its edge
        double glow;     // how far its heat warms what lies behind it, in units of the height
        QColor colour;   // in the visible photo
    };

    float top = 21.0f;     // wall temperature at the top, ℃
    float bottom = 21.0f;  // … at the bottom
    float rise = 0.0f;     // warmer by this towards the right edge, ℃
    QColor wallTop;
    QColor wallBottom;
    QVector<Part> parts;   // drawn in order, the last in front

    // Temperatures referred to emissivity 1, width × height in row order,
    // with a little sensor noise that is the same on every call.
    QVector<float> temperatures(int width, int height) const;
    // The scene as a camera's visible lens sees it; view is the part of the
    // scene the photo covers (the visible lens sees a little more than the
    // thermal one, and from a little way off).
    QImage photo(QSize size = QSize(640, 480), const QRectF &view = QRectF(0, 0, 1, 1)) const;

    // The scenes of the sample folder, by name: "pump", "motor", "panel",
    // "valve", "board", "fuse", "roof", "pipe", "conveyor", "transformer".
    // Unknown names give an empty wall.
    static SampleScene named(const QString &name);
};
