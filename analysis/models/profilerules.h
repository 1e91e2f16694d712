#pragma once

#include "modelprofile.h"

// Profile values that the 256 × 192 cameras share.

// Plateau 80 − 6 · span within 5 .. 20, the fade below a span of 7 and in the
// gain-control mode only, no detail layer.
inline constexpr RenderRules BlendedRender = {
    GainControl::Blended, 80.0, 6.0, 5.0f, 20.0f, 7.0f, false, false,
};

// 48 pixels higher than on the 320 × 240 cameras; the point also 64 pixels
// further left.
inline constexpr ToolStart ToolStart256x192 = {
    {270, 192, 370, 192}, {270, 170, 40, 20}, {245, 191, 20, 20}, {245, 172, 40, 20},
};
