#include "modelprofile.h"

const ModelProfile &modelProfile()
{
    static const ModelProfile profile = {
        "ToviLab", "IrvoTovi", "Tovi", "320x240",
        320, 240,
        -40.0f, 400.0f,
        3, 1, 5, 3,
    };
    return profile;
}
