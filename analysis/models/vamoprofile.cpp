#include "modelprofile.h"

const ModelProfile &modelProfile()
{
    static const ModelProfile profile = {
        "VamoLab", "IrvoVamo", "Vamo", "384x288",
        384, 288,
        -30.0f, 650.0f,
        3, 1, 5, 3,
    };
    return profile;
}
