/*
 * Supplies the 256 × 192 Brel camera's profile, built once on first call, with the blended
 * renderer, the lower tool starts, its own form values and a render loop that needs a window.
 */
#include "modelprofile.h"
#include "parallaxtable.h"
#include "profilerules.h"

const ModelProfile &modelProfile()
{
    // Static, so the profile's pointer to it stays valid after the call.
    static const FormValues form = {8, {4, 3}, false};
    static const ModelProfile profile = [] {
        ModelProfile p = {
            "BrelLab", "IrvoBrel", "Brel", "256x192",
            256, 192,
            -20.0f, 550.0f,
            3, 1, 5, 3,
            {159, 119, 328, 248},
            {128, 96, 511, 383},
            StandardParallax,
        };
        p.render = &BlendedRender;
        p.toolStart = &ToolStart256x192;
        p.form = &form;
        p.renderLoopNeedsWindow = true;
        return p;
    }();
    return profile;
}
