#pragma once

// Rounding rules of the numeric kernels. Both leave values of magnitude 2^52
// and above, and not-a-number, as they are (such doubles are whole already).

// Rounds half away from zero: 2.5 -> 3, -2.5 -> -3, 0.49 -> 0, -0.3 -> -0.
double rtRoundHalfAway(double x);

// Truncates *value toward zero in place, keeping its sign (-0.3 -> -0.), and
// returns the new value.
double rtTruncTowardZero(double *value);
