#pragma once

#include <QtGlobal>

#include <limits>

// The records the renderer reads and writes. Plain data: they cross from the
// GUI thread to the render worker by copy, and a frame of imageType_real_T is
// laid out exactly as RGB888 pixel memory.

// Statistics of one frame, filled by ImageTransFormation::imageProcessRotate2.
// The search continues from the values held on entry, so the caller seeds it.
struct irTempType_real_T
{
    float min;      // lowest temperature found, ℃
    float max;      // highest temperature found, ℃
    float centre;   // temperature of the centre pixel, ℃
    quint16 maxRow; // pixel that holds max
    quint16 maxCol;
    quint16 minRow; // pixel that holds min
    quint16 minCol;
    quint16 rawMin; // bottom of the raw-count window
    quint16 rawMax; // top of the raw-count window
};

// The record before a frame's search: its minimum above and its maximum below
// any temperature (infinities, not ±FLT_MAX, which are temperatures a frame
// may hold), so that the first pixel searched always replaces both; the raw
// window empty.
inline irTempType_real_T seededFrameStatistics()
{
    irTempType_real_T s{};
    s.min = std::numeric_limits<float>::infinity();
    s.max = -std::numeric_limits<float>::infinity();
    s.rawMin = 65535;
    s.rawMax = 0;
    return s;
}

// Rendering settings: the isotherm thresholds with their "follow the frame"
// flags, the colour-scale mode (0 AGC, 1 auto, 2 down, 3 up, 4 interval,
// 5 manual) and the palette index.
struct convertType_real_T
{
    float max;      // upper isotherm threshold, ℃
    float min;      // lower isotherm threshold, ℃
    bool enUp;      // the upper threshold is the top of the raw window
    bool enDown;    // the lower threshold is the bottom of the raw window
    qint8 mode;
    quint8 colorIndex;
};

// One output pixel.
struct imageType_real_T
{
    quint8 r;
    quint8 g;
    quint8 b;
};
static_assert(sizeof(imageType_real_T) == 3, "an output frame is RGB888 pixel memory");
