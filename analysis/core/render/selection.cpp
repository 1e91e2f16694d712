#include "selection.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace {

double medianOfThree(double a, double b, double c)
{
    if (a > b)
        std::swap(a, b);
    if (b > c)
        b = c;
    return a > b ? a : b;
}

// Median of the medians of the groups of five in positions lo .. hi.
double medianOfMedians(const double *v, int lo, int hi)
{
    double medians[(30 + 4) / 5 + 1];
    double *buffer = medians;
    std::size_t count = 0;
    // Ranges longer than the usual 30-value window get a buffer of their own.
    const int groups = (hi - lo + 1 + 4) / 5;
    double *heap = nullptr;
    if (groups > int(sizeof medians / sizeof medians[0]))
        buffer = heap = new double[groups];
    for (int from = lo; from <= hi; from += 5)
        buffer[count++] = v[medianOfFiveIndex(v, from, std::min(from + 4, hi)) - 1];
    std::sort(buffer, buffer + count);
    const double pivot = buffer[(count - 1) / 2];
    delete[] heap;
    return pivot;
}

} // namespace

int medianOfFiveIndex(const double *v, int from, int to)
{
    to = std::min(to, from + 4);
    if (to < from)
        return from;
    int positions[5];
    int count = 0;
    for (int p = from; p <= to; ++p) {
        // Insertion sort by value; a value moves only past larger ones, so
        // equal values keep their order.
        int i = count++;
        while (i > 0 && v[positions[i - 1] - 1] > v[p - 1]) {
            positions[i] = positions[i - 1];
            --i;
        }
        positions[i] = p;
    }
    return positions[(count - 1) / 2];
}

void selectKthSmallest(double *v, int k, int n, double *value, int *first, int *last)
{
    if (k < 1 || k > n) {
        *value = std::numeric_limits<double>::quiet_NaN();
        *first = 0;
        *last = 0;
        return;
    }
    int lo = 1;
    int hi = n;
    int checkpointLength = n;
    int stepsSinceCheckpoint = 0;
    bool useMedianOfMedians = false;
    for (;;) {
        const double pivot = useMedianOfMedians
                ? medianOfMedians(v, lo, hi)
                : medianOfThree(v[lo - 1], v[(lo + hi) / 2 - 1], v[hi - 1]);
        // Dutch-flag partition: [lo, lt) below, [lt, i) equal, (gt, hi] above.
        int lt = lo;
        int i = lo;
        int gt = hi;
        while (i <= gt) {
            const double x = v[i - 1];
            if (x < pivot)
                std::swap(v[lt++ - 1], v[i++ - 1]);
            else if (x > pivot)
                std::swap(v[i - 1], v[gt-- - 1]);
            else
                ++i;
        }
        if (k < lt) {
            hi = lt - 1;
        } else if (k > gt) {
            lo = gt + 1;
        } else {
            *value = pivot;
            *first = lt;
            *last = gt;
            return;
        }
        // The pivot is a value of the range, so the range always shrinks; a
        // range that does not halve within two steps switches to the slower
        // pivot that guarantees progress.
        const int length = hi - lo + 1;
        if (length * 2 <= checkpointLength) {
            checkpointLength = length;
            stepsSinceCheckpoint = 0;
            useMedianOfMedians = false;
        } else if (++stepsSinceCheckpoint >= 2) {
            useMedianOfMedians = true;
        }
    }
}
