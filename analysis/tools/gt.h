#pragma once

// A tool's geometry in the 640 × 480 reference frame, the design size of the
// picture area: x, y, w, h in reference units. For the line's end points the
// four values hold x1, y1, x2, y2 instead.
struct gT
{
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;
};
