#pragma once

#include <cstddef>
#include <utility>

// Comparator networks built at compile time: Batcher's odd-even merge of two
// ascending runs of any lengths, cut back to the ranks a caller needs. A
// network is a list of compare-exchanges on numbered wires; applied to any
// type with a lane-wise min and max (such as byte vectors) it merges sixteen
// windows at once with no branches.
namespace MergeNetwork {

constexpr int MaxWires = 32;
constexpr int MaxComparators = 128;

struct Wires
{
    int count = 0;
    int wire[MaxWires] = {};
};

// After a comparator the low wire holds the smaller value and the high wire
// the larger; keepLow/keepHigh say which of the two a pruned network needs.
struct Network
{
    int size = 0;
    int low[MaxComparators] = {};
    int high[MaxComparators] = {};
    bool keepLow[MaxComparators] = {};
    bool keepHigh[MaxComparators] = {};
    Wires ranked; // ranked.wire[k]: the wire that ends with the (k+1)-th smallest

    constexpr Wires merge(const Wires &a, const Wires &b)
    {
        if (a.count == 0)
            return b;
        if (b.count == 0)
            return a;
        if (a.count == 1 && b.count == 1) {
            add(a.wire[0], b.wire[0]);
            return pairOf(a.wire[0], b.wire[0]);
        }
        const Wires even = merge(everyOther(a, 0), everyOther(b, 0));
        const Wires odd = merge(everyOther(a, 1), everyOther(b, 1));
        Wires out;
        out.wire[out.count++] = even.wire[0];
        for (int i = 0; i < odd.count || i + 1 < even.count; ++i) {
            if (i < odd.count && i + 1 < even.count) {
                add(odd.wire[i], even.wire[i + 1]);
                out.wire[out.count++] = odd.wire[i];
                out.wire[out.count++] = even.wire[i + 1];
            } else if (i < odd.count) {
                out.wire[out.count++] = odd.wire[i];
            } else {
                out.wire[out.count++] = even.wire[i + 1];
            }
        }
        return out;
    }

    // Drops what the ranks first .. last (0-based) do not depend on.
    constexpr void keepRanks(int first, int last)
    {
        bool needed[MaxWires] = {};
        for (int k = first; k <= last; ++k)
            needed[ranked.wire[k]] = true;
        int kept = 0;
        int l[MaxComparators] = {}, h[MaxComparators] = {};
        bool kl[MaxComparators] = {}, kh[MaxComparators] = {};
        for (int i = size - 1; i >= 0; --i) {
            if (!needed[low[i]] && !needed[high[i]])
                continue;
            l[kept] = low[i];
            h[kept] = high[i];
            kl[kept] = needed[low[i]];
            kh[kept] = needed[high[i]];
            ++kept;
            needed[low[i]] = needed[high[i]] = true;
        }
        size = kept;
        for (int i = 0; i < kept; ++i) {
            low[i] = l[kept - 1 - i];
            high[i] = h[kept - 1 - i];
            keepLow[i] = kl[kept - 1 - i];
            keepHigh[i] = kh[kept - 1 - i];
        }
    }

private:
    constexpr void add(int lowWire, int highWire)
    {
        low[size] = lowWire;
        high[size] = highWire;
        keepLow[size] = keepHigh[size] = true;
        ++size;
    }
    static constexpr Wires pairOf(int first, int second)
    {
        Wires w;
        w.count = 2;
        w.wire[0] = first;
        w.wire[1] = second;
        return w;
    }
    static constexpr Wires everyOther(const Wires &w, int start)
    {
        Wires out;
        for (int i = start; i < w.count; i += 2)
            out.wire[out.count++] = w.wire[i];
        return out;
    }
};

// Merges the runs on wires 0 .. a - 1 and a .. a + b - 1 (each ascending),
// keeping what the ranks first .. last need.
constexpr Network mergeOf(int a, int b, int first, int last)
{
    Network n;
    Wires left, right;
    for (int i = 0; i < a; ++i)
        left.wire[left.count++] = i;
    for (int i = 0; i < b; ++i)
        right.wire[right.count++] = a + i;
    n.ranked = n.merge(left, right);
    n.keepRanks(first, last);
    return n;
}

template <const Network &N, int I, typename T, typename Min, typename Max>
inline void compareExchange(T *w, Min min, Max max)
{
    const T a = w[N.low[I]];
    const T b = w[N.high[I]];
    if constexpr (N.keepLow[I])
        w[N.low[I]] = min(a, b);
    if constexpr (N.keepHigh[I])
        w[N.high[I]] = max(a, b);
}

template <const Network &N, typename T, typename Min, typename Max, std::size_t... I>
inline void applyAll(T *w, Min min, Max max, std::index_sequence<I...>)
{
    (compareExchange<N, int(I)>(w, min, max), ...);
}

// Runs network N on the wires w[0 ..]; afterwards rank k is w[N.ranked.wire[k]].
template <const Network &N, typename T, typename Min, typename Max>
inline void apply(T *w, Min min, Max max)
{
    applyAll<N>(w, min, max, std::make_index_sequence<std::size_t(N.size)>());
}

} // namespace MergeNetwork
