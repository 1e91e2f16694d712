/*
 * Supplies the 320 × 240 Tovi camera's profile, which keeps every default after the standard
 * parallax table.
 */
#include "modelprofile.h"
#include "parallaxtable.h"

const ModelProfile &modelProfile()
{
    static const ModelProfile profile = {
        "ToviLab", "IrvoTovi", "Tovi", "320x240",
        320, 240,
        -40.0f, 400.0f,
        3, 1, 5, 3,
        {156, 116, 328, 248},
        {160, 120, 639, 479},
        StandardParallax,
    };
    return profile;
}
