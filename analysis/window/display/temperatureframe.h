#pragma once

// The temperature frame follows the emissivity: each temperature is the base
// temperature (referred to emissivity 1) divided by √emissivity. Stored
// pictures rely on this rule.
namespace TemperatureFrame {

// out[k] = base[k] / √emissivity for k in 0 .. count − 1, in single
// precision. emissivity must be positive (the emissivity box starts at 0.01).
// base and out may be the same array.
void fromBase(const float *base, float *out, int count, float emissivity);

} // namespace TemperatureFrame
