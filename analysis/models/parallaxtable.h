#pragma once

#include <QtGlobal>

// Vertical offset, in pixels of the 640 × 480 frame, between the visible photo
// and the thermal picture by camera distance: index ⌊cm / 5⌋ − 3, so 15 cm to
// 404 cm. Quen, Tovi, Brel and Dask cameras share one lens geometry.
inline constexpr int StandardParallax[78] = {
    0, 11, 19, 23, 25, 27, 28, 30, 32, 33,
    34, 34, 34, 34, 35, 35, 35, 36, 36, 36,
    36, 36, 36, 36, 37, 37, 37, 37, 37, 37,
    37, 38, 38, 38, 38, 38, 38, 39, 39, 39,
    39, 39, 39, 39, 40, 40, 40, 40, 40, 40,
    40, 40, 40, 41, 41, 41, 41, 41, 41, 41,
    41, 41, 41, 41, 42, 42, 42, 42, 42, 42,
    42, 42, 42, 42, 43, 43, 43, 43
};

// The 384 × 288 camera's coarse table: one offset per half metre from 50 cm,
// index ⌊cm / 50⌋ − 1. Distances outside 50 .. 449 cm take the nearest entry:
// the distance box keeps within 50 .. 400 cm, but a picture file may say
// anything.
inline constexpr int CoarseParallax[8] = {-5, 0, 5, 10, 15, 20, 25, 30};
inline int coarseParallaxIndex(int centimetres)
{
    return qBound(0, centimetres / 50 - 1, 7);
}
