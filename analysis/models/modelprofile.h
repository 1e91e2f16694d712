#pragma once

#include "rendertypes.h"

#include <QtGlobal>

class PictureFormat;

// How a model's renderer maps a frame to palette entries.
//
// Equalised: the gain control in single precision on the counts, its floor
// on the line 70 − 3.6 · span (computed in double), a detail layer subtracted
// in every mode, the low-contrast fade applied in every mode.
// Blended: the gain control in double precision with its blend and rounding
// steps, its plateau on the line a − b · span computed in single precision,
// no detail layer, and the fade worked into the gain-control index only.
enum class GainControl : quint8 { Equalised, Blended };

struct RenderRules
{
    GainControl gainControl;
    double plateauAtZeroSpan; // percent of the frame at span 0
    double plateauPerDegree;
    float plateauLowest;
    float plateauHighest;
    float fadeSpan;           // the fade toward the palette's middle starts below this span, ℃
    bool detailLayer;
    bool fadeInIsothermModes;
};

// Where a new line or point tool and their name labels appear on the image
// widget (x, y, width, height; the line as x1, y1, x2, y2).
struct ToolStart
{
    int line[4];
    int lineLabel[4];
    int point[4];
    int pointLabel[4];
};

// The few layout values of the analysis window's form that differ by model.
struct FormValues
{
    int infoPanelSideMargin;   // left and right margins of the information panel
    int timeRowStretch[2];     // label, value stretch of the two time rows
    bool notePanelKeepsMinimum; // the note panel keeps its 250 × 0 minimum size
};

// The 320 × 240 cameras' values, which a profile keeps unless it says otherwise.
inline constexpr RenderRules EqualisedRender = {
    GainControl::Equalised, 70.0, 3.6, 5.0f, 30.0f, 10.0f, true, true,
};
inline constexpr ToolStart ToolStart320x240 = {
    {270, 240, 370, 240}, {270, 218, 40, 20}, {309, 239, 20, 20}, {309, 220, 40, 20},
};
inline constexpr FormValues ReferenceForm = {5, {3, 2}, true};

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

    // ---- Rendering, new tools, form and render loop ----------------------
    // Left at their defaults by the 320 × 240 cameras.
    const RenderRules *render = &EqualisedRender;
    const ToolStart *toolStart = &ToolStart320x240;
    const FormValues *form = &ReferenceForm;
    // The render loop also ends after a pass when no analysis window of this
    // library is left (the reference loop runs until it is told to stop).
    bool renderLoopNeedsWindow = false;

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

    int framePixels() const { return sensorWidth * sensorHeight; }
};

// The profile of the library this code is linked into.
const ModelProfile &modelProfile();
