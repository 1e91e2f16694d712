#pragma once

#include "modelprofile.h"

// Profile values that several camera models share.

// The 320 × 240 cameras' renderer.
inline constexpr RenderRules EqualisedRender = {
    GainControl::Equalised, 70.0, 3.6, 5.0f, 30.0f, 10.0f, true, true,
};

// The 256 × 192 cameras' renderer: plateau 80 − 6 · span within 5 .. 20, the
// fade below a span of 7 and in the gain-control mode only.
inline constexpr RenderRules BlendedRender = {
    GainControl::Blended, 80.0, 6.0, 5.0f, 20.0f, 7.0f, false, false,
};

inline constexpr ToolStart ToolStart320x240 = {
    {270, 240, 370, 240}, {270, 218, 40, 20}, {309, 239, 20, 20}, {309, 220, 40, 20},
};

// 48 pixels higher; the point also 64 pixels further left.
inline constexpr ToolStart ToolStart256x192 = {
    {270, 192, 370, 192}, {270, 170, 40, 20}, {245, 191, 20, 20}, {245, 172, 40, 20},
};

inline constexpr FormValues ReferenceForm = {5, {3, 2}, true};
