/*
 * Manages heap-allocated dynArray_T records. init2 creates an empty two-dimensional array,
 * ensureCapacity grows its element memory to fit the product of the extents, and free releases
 * everything. Callers set the extents first, then call ensureCapacity before writing any elements.
 */
#include "dynarray.h"

#include <QtGlobal>

#include <cstdlib>
#include <cstring>

void dynArray_init2(dynArray_T **out)
{
    auto *a = static_cast<dynArray_T *>(std::malloc(sizeof(dynArray_T)));
    Q_CHECK_PTR(a);
    a->data = nullptr;
    a->extents = static_cast<int *>(std::malloc(2 * sizeof(int)));
    Q_CHECK_PTR(a->extents);
    a->extents[0] = 0;
    a->extents[1] = 0;
    a->capacity = 0;
    a->dimensionCount = 2;
    a->ownsData = true;
    *out = a;
}

void dynArray_ensureCapacity(dynArray_T *a, int oldCount, int elementSize)
{
    // For example, extents 5 × 8 need 40 elements. Starting from capacity 0, growth goes 16, 32,
    // 64.
    long long needed = 1;
    for (int i = 0; i < a->dimensionCount; ++i)
        needed *= a->extents[i];
    if (needed <= a->capacity)
        return;
    long long capacity = a->capacity < 16 ? 16 : a->capacity;
    while (capacity < needed && capacity < 2147483647)
        capacity = capacity > 1073741823 ? 2147483647 : capacity * 2;
    // calloc refuses a size that overflows instead of handing out a short block.
    void *data = std::calloc(std::size_t(capacity), std::size_t(elementSize));
    Q_CHECK_PTR(data);
    // Elements past oldCount stay zero from calloc.
    if (oldCount > 0 && a->data)
        std::memcpy(data, a->data, std::size_t(oldCount) * std::size_t(elementSize));
    // Memory the array does not own is left to its owner. The new block is owned from here on.
    if (a->ownsData)
        std::free(a->data);
    a->data = data;
    a->capacity = int(capacity);
    a->ownsData = true;
}

void dynArray_free(dynArray_T **p)
{
    if (!*p)
        return;
    if ((*p)->data && (*p)->ownsData)
        std::free((*p)->data);
    // The extents block is always freed, whether the element memory is owned or not.
    std::free((*p)->extents);
    std::free(*p);
    *p = nullptr;
}
