#pragma once

#include <QRect>
#include <QSize>

#include <optional>

// Geometry of the analysis picture, free of widgets: the parallax of the
// visible photo by camera distance, the 4:3 fit of the picture area, the
// blend region of the picture-in-picture view, and the crop position of the
// visible photo under the level and turn commands.
//
// Crop offsets are always in pixels of the scaled visible photo, the unit of
// the 640 × 480 visible crop, whatever size the picture area has on screen.
// The picture file stores them in that unit too, so nothing converts them.
namespace DisplayGeometry {

// The size of the composed picture and of the reference frame.
constexpr int FrameWidth = 640;
constexpr int FrameHeight = 480;

// The zoom of the visible photo before a picture says otherwise.
constexpr float StartZoom = 1.4f;

// The parallax table holds one vertical offset per 5 cm from 15 cm (index 0)
// to 404 cm (index 77).
constexpr int ParallaxEntries = 78;
constexpr int ParallaxMinDistance = 15;
constexpr int ParallaxMaxDistance = 404;

// ⌊distance / 5⌋ − 3, held within the table: nearer than 15 cm counts as
// 15 cm, farther than 404 cm as 404 cm.
int parallaxIndex(int centimetres);
int parallaxOffset(const int (&table)[ParallaxEntries], int centimetres);

// A camera distance in centimetres from a stored distance in centimetres: not
// a number counts as 50 cm, and the value is held where an int keeps it.
int storedCentimetres(float centimetres);

// Where the image widget goes inside a picture area of the given size so that
// it keeps 4:3: the full height and a centred width when the area is too
// wide, the full width and a centred height when it is too tall. Empty when
// the area is within one pixel of 4:3 and nothing is to change.
std::optional<QRect> fitFourThree(const QSize &area);

// The picture-in-picture bounds of a frame rectangle in the 640 × 480 frame:
// left + 4, top + 4, left + right, top + bottom.
struct PipBounds
{
    int b0;
    int b1;
    int b2;
    int b3;
};
PipBounds pipBounds(const QRect &frame);
// The blend region of the bounds: columns b0 .. b2 − b0 + 1 and rows
// b1 .. b3 − b1 + 1, both inclusive, that is the inside of the frame's 4-pixel
// border. Not clipped to the picture.
QRect pipRegion(const PipBounds &bounds);

// The size the visible photo is scaled to: 640 × zoom by 480 × zoom,
// truncated toward zero.
QSize visibleSize(float zoom);

// The top-left corner of the 640 × 480 cut out of the scaled visible photo:
// `first` down, `second` across.
struct CropOffsets
{
    int first = 0;  // vertical
    int second = 0; // horizontal

    bool operator==(const CropOffsets &o) const { return first == o.first && second == o.second; }
};

// The crop position after the photo was mirrored left to right (level) or
// turned by 180 degrees (turn), so that the cut shows the same part of the
// scene as before. Each is its own inverse. parallax: the vertical parallax
// offset in force, which the cut adds to `first`.
CropOffsets levelled(const CropOffsets &offsets, const QSize &scaled);
CropOffsets turned(const CropOffsets &offsets, const QSize &scaled, int parallax);

// The same for a cut of size `cut` out of the unscaled 640 × 480 photo
// (the cut-then-scale rule): the reflected cut starts at 640 − cut − x, and
// vertically at 480 − cut − (y + parallax), to which the parallax is added
// again.
CropOffsets levelledCut(const CropOffsets &offsets, const QSize &cut);
CropOffsets turnedCut(const CropOffsets &offsets, const QSize &cut, int parallax);

} // namespace DisplayGeometry
