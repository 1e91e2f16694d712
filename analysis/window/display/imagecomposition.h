#pragma once

#include "displaygeometry.h"

#include <QImage>
#include <QRect>
#include <QSize>

// The picture the analysis window shows, composed from the rendered thermal
// frame and the picture's visible photo by image mode. Pure functions on
// QImage; every result is 640 × 480 RGB888 (or null where said).
namespace ImageComposition {

enum Mode : int { Thermal = 0, Visible = 1, Fusion = 2, PictureInPicture = 3 };

// The visible layer: the photo scaled to `scaled` (keeping its aspect ratio,
// smooth), and from it the 640 × 480 rectangle at (second, first + parallax).
// Pixels outside the scaled photo come out black. Null when the photo is null.
QImage visibleCrop(const QImage &photo, const QSize &scaled, const DisplayGeometry::CropOffsets &offsets,
                   int parallax);

// The visible layer of the cut-then-scale rule: the rectangle of size `cut`
// at (second, first + parallax) of the photo itself, pixels outside the photo
// black, scaled to fit 640 × 480 (aspect kept, smooth) on a black 640 × 480
// canvas. Null when the photo is null or the cut is empty.
QImage visibleCut(const QImage &photo, const QSize &cut, const DisplayGeometry::CropOffsets &offsets, int parallax);

// The thermal layer: the rendered frame scaled up to 640 × 480, keeping its
// aspect ratio, smooth. Null when the frame is null.
QImage thermalLayer(const QImage &frame);

// One channel of a blended pixel: ⌊t × a + v × (1 − a)⌋, a the weight of the
// thermal value t.
inline int blendChannel(int t, int v, float a)
{
    return int(float(t) * a + float(v) * (1.0f - a));
}

// Blends every pixel of `region` (clipped to the picture) and takes the
// visible pixel everywhere else. Both layers must be 640 × 480 RGB888.
QImage blend(const QImage &thermal, const QImage &visible, float ratio, const QRect &region);

// The shown picture for mode: 0 the thermal layer, 1 the visible crop,
// 2 fusion (ratio exactly 0 the visible crop, exactly 1 the thermal layer,
// otherwise every pixel blended), 3 picture-in-picture (pixels of pipRegion
// blended, all others visible). A picture without a usable visible crop shows
// the thermal layer in every mode. Null for any other mode, or when the
// thermal layer is null.
QImage compose(int mode, const QImage &thermal, const QImage &visible, float ratio, const QRect &pipRegion);

} // namespace ImageComposition
