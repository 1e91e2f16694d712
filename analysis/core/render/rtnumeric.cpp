/*
 * Rounds or truncates doubles with floor and ceil, only below 2^52, where a fraction can exist.
 */
#include "rtnumeric.h"

#include <cmath>

namespace {
// From 2^52 on every double is a whole number.
constexpr double WholeFrom = 4503599627370496.0;
} // namespace

double rtRoundHalfAway(double x)
{
    // The negated test also returns not-a-number unchanged, since every comparison with it is
    // false.
    if (!(std::fabs(x) < WholeFrom))
        return x;
    if (x >= 0.5)
        return std::floor(x + 0.5);
    if (x > -0.5)
        return x * 0.0;
    return std::ceil(x - 0.5);
}

double rtTruncTowardZero(double *value)
{
    const double x = *value;
    if (std::fabs(x) < WholeFrom)
        *value = x < 0.0 ? std::ceil(x) : std::floor(x);
    return *value;
}
