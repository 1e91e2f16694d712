#include "modelprofile.h"
#include "parallaxtable.h"

const ModelProfile &modelProfile()
{
    static const ModelProfile profile = {
        "VamoLab", "IrvoVamo", "Vamo", "384x288",
        384, 288,
        -30.0f, 650.0f,
        3, 1, 5, 3,
        {159, 119, 328, 248},
        {160, 120, 639, 479},
        StandardParallax,
    };
    return profile;
}
