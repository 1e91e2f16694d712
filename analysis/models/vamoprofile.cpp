#include "modelprofile.h"
#include "parallaxtable.h"
#include "vamopictureformat.h"
#include "vamorendering.h"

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
        p.pictureFormat = &VamoPictureFormat::instance;
        p.greyFrameGainControl = true;
        p.renderFrame = &VamoRendering::imageConversion;
        return p;
    }();
    return profile;
}
