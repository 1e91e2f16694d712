#include "modelprofile.h"
#include "parallaxtable.h"
#include "vamopictureformat.h"
#include "vamorendering.h"

namespace {

// The blended gain control of the 256 × 192 cameras, with the fade below a
// span of 7 in every mode.
constexpr RenderRules VamoRender = {
    GainControl::Blended, 80.0, 6.0, 5.0f, 20.0f, 7.0f, false, true,
};

} // namespace

const ModelProfile &modelProfile()
{
    static const ModelProfile profile = [] {
        ModelProfile p = {
            "VamoLab", "IrvoVamo", "Vamo", "384x288",
            384, 288,
            -30.0f, 650.0f,
            3, 1, 5, 3,
            {159, 119, 328, 248},
            {160, 120, 639, 479},
            StandardParallax,
        };
        p.render = &VamoRender;
        p.renderLoopNeedsWindow = true;
        p.pictureFormat = &VamoPictureFormat::instance;
        p.greyFrameGainControl = true;
        p.renderFrame = &VamoRendering::imageConversion;
        return p;
    }();
    return profile;
}
