#pragma once

// A growable array of elements of one size, with its extents per dimension.
// The record, its extent array and owned element memory are separate heap
// blocks; the number of elements is the product of the extents.
struct dynArray_T
{
    void *data;          // element memory, or null
    int *extents;        // dimensionCount extents
    int capacity;        // elements that data has room for
    int dimensionCount;
    bool ownsData;       // data is freed with the array
};

// Creates an empty two-dimensional array: extents 0 x 0, no memory, owning.
void dynArray_init2(dynArray_T **out);

// Makes room for the product of the extents (1 with no dimensions). A larger
// block starts at max(capacity, 16) elements and doubles until it is enough;
// above 1,073,741,823 it becomes 2,147,483,647. The new block is zero-filled
// and takes the first oldCount elements (none when oldCount < 0) of the old.
void dynArray_ensureCapacity(dynArray_T *a, int oldCount, int elementSize);

// Frees the array and its owned memory and sets *p to null; null is ignored.
void dynArray_free(dynArray_T **p);
