#pragma once

#include <QtGlobal>

// Where a model's analysis window and tool set part from the reference window
// (the 320 × 240 cameras). Every field's reference value is the default, so
// only the models that differ set anything.

// How the visible photo becomes the visible layer.
enum class VisibleCropRule : quint8 {
    // Scale the photo to 640 × zoom by 480 × zoom and cut 640 × 480 out of it
    // at the crop position plus the parallax. The picture file stores the
    // crop position (vertical first).
    ScaleThenCut,
    // Cut 640 × zoom by 480 × zoom out of the photo at the crop position plus
    // the parallax and scale the cut to 640 × 480. The picture file stores the
    // cut's corner (horizontal first), which the window turns back into the
    // crop position with the parallax of the stored distance.
    CutThenScale,
};

// How the second pick of a difference item changes the items.
enum class DifferencePicking : quint8 {
    // Picking a pair again, by the command or by a press, removes its item;
    // any other pair of the same sort is added beside the others.
    TogglePair,
    // The command refuses a second pick that already belongs to an item and
    // only ever adds. A press replaces the first item that names either tool
    // (and removes it alone when it was this pair); points pair only through
    // the command.
    ReplaceOnPress,
};

struct WindowRules
{
    // ---- Picture display
    // Vertical offset of the visible cut, in pixels of the 640 × 480 frame,
    // by camera distance in centimetres; null: the profile's fine table.
    int (*parallaxOffset)(int centimetres) = nullptr;
    VisibleCropRule cropRule = VisibleCropRule::ScaleThenCut;
    float minZoom = 1.0f;                   // a stored zoom is held within these
    float maxZoom = 4.0f;
    int fusionDistanceMin = 15;             // fusion keeps the distance in these, cm
    int fusionDistanceMax = 400;
    double distanceBox[3] = {0.25, 4.0, 0.05}; // distance box: minimum, maximum, step (m)
    // Stored image mode → the reference meaning (0 thermal, 1 visible,
    // 2 fusion, 3 picture-in-picture); stored palette → the reference
    // numbering (0 Iron, 1 RainBow, 2 WhiteHot, 3 RedHot, 4 BlackHot, 5 Lava,
    // 6 RainBowHC). The reference maps each to itself.
    quint8 imageModeMeaning[4] = {0, 1, 2, 3};
    quint8 paletteMeaning[7] = {0, 1, 2, 3, 4, 5, 6};
    // Picture-in-picture shows the thermal layer unblended inside the frame's
    // rectangle inset by 4 (rather than blending the reference bounds).
    bool pipInnerInset = false;
    // Picture-in-picture frame: grab tolerance outside the frame, start of its
    // inside, and the margin a drag keeps inside the picture (pixels).
    int pipBand[3] = {19, 20, 10};
    // The frame's initial and saved rectangles are in the 640 × 480 frame
    // (rather than image-widget pixels), and a re-lay hides it.
    bool pipReferenceRects = false;
    // The level and turn buttons stay disabled this long after a click (ms).
    int levelTurnHoldMs = 0;

    // ---- Markers
    // Bit of each marker option in the stored marker flags word. The
    // reference packs centre 3, maximum 2, minimum 1, value text 0; a model
    // without a value-text option gives it a negative bit: its pop-up has no
    // such button and each value label follows its own marker.
    struct MarkerBits
    {
        qint8 centre = 3;
        qint8 maximum = 2;
        qint8 minimum = 1;
        qint8 valueText = 0;
        bool hasValueText() const { return valueText >= 0; }
    };
    MarkerBits markerBits;
    // The centre mark carries a value label whose top-left corner sits on the
    // picture centre; every marker update places the centre, and nothing
    // places it before the first update.
    bool centreValueLabel = false;

    // ---- Colour scale (ScaleModel::Variant)
    bool scaleEndsFollowEveryFrame = false;
    bool scaleQuietManualPick = false;
    bool scaleRestoreRecomputesLayout = false;
    bool scalePickKeepsThresholds = false;

    // ---- Measurement tools
    char pointLetter = 'P';
    // Tool numbers come from one pool of six over all kinds (R1, S2, C3)
    // instead of one count per kind (R1, P1, C1).
    bool sharedToolNumbers = false;
    // Difference items show A − B rather than |A − B|.
    bool signedDifferences = false;
    DifferencePicking differencePicking = DifferencePicking::TogglePair;
    // A restored tool's name label sits 10 pixels above its frame's corner,
    // 40 × 20, wherever the file put it.
    bool labelAboveRestoredFrame = false;
    // A restored line ends at (frame right + 1, frame bottom + 1) rather than
    // at (frame width, frame height).
    bool lineEndIsFrameCorner = false;
    // The line's maximum and minimum markers take their row, too, from the
    // horizontal scale (rather than the vertical one).
    bool lineMarkersByColumnScale = false;
};

inline const WindowRules ReferenceWindowRules{};
