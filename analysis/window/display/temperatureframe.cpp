/*
 * Divides each base temperature by √emissivity, taking the root once outside the loop.
 */
#include "temperatureframe.h"

#include <cmath>

namespace TemperatureFrame {

void fromBase(const float *base, float *out, int count, float emissivity)
{
    const float root = std::sqrt(emissivity);
    for (int k = 0; k < count; ++k)
        out[k] = base[k] / root;
}

} // namespace TemperatureFrame
