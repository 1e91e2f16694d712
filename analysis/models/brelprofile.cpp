#include "modelprofile.h"

const ModelProfile &modelProfile()
{
    static const ModelProfile profile = {
        "BrelLab", "IrvoBrel", "Brel", "256x192",
        256, 192,
        -20.0f, 550.0f,
        3, 1, 5, 3,
    };
    return profile;
}
