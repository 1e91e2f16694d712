#pragma once

#include "rendertypes.h"
#include "windowrules.h"

#include <QtGlobal>

class PictureFormat;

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

    // ---- Picture file and frame variant --------------------------------
    // Left at their defaults by the models that keep the JPEG picture file
    // and the reference rendering.

    // The picture file's codec; null for the JPEG picture file.
    const PictureFormat *(*pictureFormat)() = nullptr;
    // The frames also carry the camera's 24-bit pixel words and their grey
    // values, and colour-scale mode 1 is the gain control on the grey frame:
    // the thread starts in mode 1 and takes a mode of 0 as 1.
    bool greyFrameGainControl = false;
    // Renders a frame instead of the reference renderer when set.
    void (*renderFrame)(quint16 *input, float *temperatures, imageType_real_T *out, irTempType_real_T *stats,
                        convertType_real_T *settings) = nullptr;

    // ---- Analysis window and tool set variant -----------------------------
    // The reference rules unless a model says otherwise (windowrules.h).
    const WindowRules *window = &ReferenceWindowRules;

    int framePixels() const { return sensorWidth * sensorHeight; }
};

// The profile of the library this code is linked into.
const ModelProfile &modelProfile();
