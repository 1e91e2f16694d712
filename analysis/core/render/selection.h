#pragma once

// Selection of order statistics in a small buffer of doubles (the detail
// filter's 30-value windows). Positions are 1-based: position p is v[p - 1].
// The values must be numbers.

// Finds the k-th smallest of the n values at positions 1 .. n by repeated
// three-way partitioning; the pivot is the median of a range's first, middle
// and last values, or the median of the medians of groups of five once a
// range has twice failed to halve. v is left rearranged: every value below the
// result stands before the positions first .. last, which hold the values
// equal to it, and every larger value after them. When k is outside 1 .. n,
// *value is not-a-number and *first = *last = 0.
void selectKthSmallest(double *v, int k, int n, double *value, int *first, int *last);

// Position of the median of the values at positions from .. to (at most five;
// a longer range is cut to its first five). For an even count it is the lower
// median; equal values keep their order.
int medianOfFiveIndex(const double *v, int from, int to);
