#pragma once

#include "displaygeometry.h"
#include "statemachine.h"
#include "windowrules.h"

#include <QPoint>
#include <QRect>
#include <QSize>

// The image side of a picture's saved edit state, held within the ranges the
// window can show. The values come from a file, which may be damaged or
// crafted: a zoom of 10^30 would ask for a photo of unbounded size, a crop
// offset near the integer limit would overflow, and a picture-in-picture
// frame outside the picture would blend outside the image.
struct RestoredImage
{
    int mode;                            // 0 .. 3; anything else is shown as thermal
    float zoom;                          // MinZoom .. MaxZoom
    QSize scaled;                        // the visible photo's size at this zoom
    DisplayGeometry::CropOffsets offsets; // within ± the scaled photo's size
    int distance;                        // centimetres (the reference: within its parallax table)
    float fusionRatio;                   // 0 .. 1
    QRect pipRect;                       // inside the 640 × 480 frame, never empty

    static constexpr float MinZoom = 1.0f;
    static constexpr float MaxZoom = 4.0f;
    static constexpr float DefaultFusionRatio = 0.5f;

    // defaultZoom and defaultPip stand in for a zoom that is not a number and
    // for a frame that lies wholly outside the picture.
    static RestoredImage from(const StateMachine::ImageState &saved, float defaultZoom, const QRect &defaultPip);
    // The same under a model's rules: its stored image-mode numbering, zoom
    // range and crop rule. parallax: the model's vertical offset by distance
    // (the cut-then-scale rule stores the cut's corner, and the crop position
    // is that corner less the parallax of the stored distance).
    static RestoredImage from(const StateMachine::ImageState &saved, float defaultZoom, const QRect &defaultPip,
                              const WindowRules &rules, int (*parallax)(int centimetres));
    // What the picture file stores for a crop position (image x, image y) at
    // the parallax now in force.
    static QPoint stored(const WindowRules &rules, const DisplayGeometry::CropOffsets &offsets, int parallax);
};
