#pragma once

#include <QtGlobal>

// What one camera model's build of the analysis library differs in. The
// analysis code is compiled once; each library links exactly one profile, and
// since nothing but the entry class is exported, each library sees its own.
struct ModelProfile
{
    const char *entryClass;        // "QuenLab"
    const char *modelText;         // "IrvoQuen": names the model in picture files
    const char *translationFolder; // "Quen": irvotranslation/<folder>/<folder>_xx.qm
    const char *resolutionText;    // "320x240": trailer field of written pictures
    int sensorWidth;
    int sensorHeight;
    float scaleManualMin;          // manual colour-scale range, ℃
    float scaleManualMax;
    int maxRectangles;             // per-kind tool limits
    int maxLines;
    int maxPoints;
    int maxCircles;

    // Analysis window start values. The picture-in-picture frame's rectangle
    // (x, y, width, height) on the image widget, and the blend region the
    // window uses until the frame first reports itself (left + 4, top + 4,
    // left + right, top + bottom, in the 640 × 480 frame).
    int pipFrame[4];
    int pipBounds[4];
    // Vertical offset of the visible crop by camera distance, indexed by
    // ⌊distance in cm / 5⌋ − 3 (15 cm .. 404 cm).
    const int (&parallax)[78];

    int framePixels() const { return sensorWidth * sensorHeight; }
};

// The profile of the library this code is linked into.
const ModelProfile &modelProfile();
