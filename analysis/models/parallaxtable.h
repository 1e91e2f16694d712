#pragma once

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
