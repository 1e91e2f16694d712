#pragma once

#include "displaygeometry.h"
#include "statemachine.h"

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
    int distance;                        // centimetres, within the parallax table
    float fusionRatio;                   // 0 .. 1
    QRect pipRect;                       // inside the 640 × 480 frame, never empty

    static constexpr float MinZoom = 1.0f;
    static constexpr float MaxZoom = 4.0f;
    static constexpr float DefaultFusionRatio = 0.5f;

    // defaultZoom and defaultPip stand in for a zoom that is not a number and
    // for a frame that lies wholly outside the picture.
    static RestoredImage from(const StateMachine::ImageState &saved, float defaultZoom, const QRect &defaultPip);
};
