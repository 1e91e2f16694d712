#include "modelprofile.h"
#include "parallaxtable.h"
#include "vamopictureformat.h"
#include "vamorendering.h"

#include <algorithm>
#include <iterator>

namespace {

// The blended gain control of the 256 × 192 cameras, with the fade below a
// span of 7 in every mode.
constexpr RenderRules VamoRender = {
    GainControl::Blended, 80.0, 6.0, 5.0f, 20.0f, 7.0f, false, true,
};

// The cut moves up as the table entry grows: the window's crop lies at
// (x, y − entry).
int vamoParallax(int centimetres)
{
    return -CoarseParallax[coarseParallaxIndex(centimetres)];
}

WindowRules vamoWindow()
{
    WindowRules w;
    w.parallaxOffset = &vamoParallax;
    w.cropRule = VisibleCropRule::CutThenScale;
    w.minZoom = 0.1f;
    w.maxZoom = 4.0f;
    w.fusionDistanceMin = 50;
    w.fusionDistanceMax = 400;
    w.distanceBox[0] = 0.5;
    w.distanceBox[1] = 4.0;
    w.distanceBox[2] = 0.5;
    // 0 visible, 1 thermal, 2 fusion, 3 picture-in-picture.
    const quint8 modes[4] = {1, 0, 2, 3};
    std::copy(std::begin(modes), std::end(modes), w.imageModeMeaning);
    // 0 WhiteHot, 1 BlackHot, 2 Iron, 3 Lava, 4 RedHot, 5 RainBow, 6 RainBowHC.
    const quint8 palettes[7] = {2, 4, 0, 5, 3, 1, 6};
    std::copy(std::begin(palettes), std::end(palettes), w.paletteMeaning);
    w.pipInnerInset = true;
    w.levelTurnHoldMs = 1000;
    w.pipBand[0] = 9;
    w.pipBand[1] = 10;
    w.pipBand[2] = 0;
    w.pipReferenceRects = true;
    // Centre, minimum and maximum one byte apart; no value-text option.
    w.markerBits.centre = 0;
    w.markerBits.minimum = 8;
    w.markerBits.maximum = 16;
    w.markerBits.valueText = -1;
    w.centreValueLabel = true;
    w.scaleEndsFollowEveryFrame = true;
    w.scaleQuietManualPick = true;
    w.scaleRestoreRecomputesLayout = true;
    w.scalePickKeepsThresholds = true;
    w.pointLetter = 'S';
    w.sharedToolNumbers = true;
    w.signedDifferences = true;
    w.differencePicking = DifferencePicking::ReplaceOnPress;
    w.labelAboveRestoredFrame = true;
    w.lineEndIsFrameCorner = true;
    w.lineMarkersByColumnScale = true;
    return w;
}

} // namespace

const ModelProfile &modelProfile()
{
    static const ToolStart toolStart = {
        {270, 288, 370, 288}, {270, 266, 40, 20}, {373, 287, 20, 20}, {373, 268, 40, 20},
    };
    static const WindowRules window = vamoWindow();
    static const ModelProfile profile = [] {
        ModelProfile p = {
            "VamoLab", "IrvoVamo", "Vamo", "384x288",
            384, 288,
            -30.0f, 650.0f,
            5, 1, 5, 5,
            {159, 119, 328, 248},
            {192, 144, 767, 575},
            StandardParallax,
        };
        p.render = &VamoRender;
        p.renderLoopNeedsWindow = true;
        p.pictureFormat = &VamoPictureFormat::instance;
        p.greyFrameGainControl = true;
        p.renderFrame = &VamoRendering::imageConversion;
        p.window = &window;
        p.toolStart = &toolStart;
        return p;
    }();
    return profile;
}
