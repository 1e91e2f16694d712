#pragma once

#include <QtGlobal>

// Detail filter: from the raw counts of a frame, a layer of whole numbers
// 0 .. 255 that is positive where a pixel is clearly darker than its weighted
// surroundings. The counts are scaled to 8 bits over the raw window
// (rawMin -> 0, rawMax -> 255), smoothed by the median of a 5 x 6 window
// (rows -2 .. +2, columns -3 .. +2) and passed through a zero-sum 5 x 5
// kernel; D = round(1.5 x C) where C >= 4, else 0, capped at 255.
//
// The layer is column-ordered: (row, column) is detail[column x height + row].
// Only the interior (rows 5 .. height - 7, columns 5 .. width - 7) is
// written; medians exist for rows 4 .. height - 5 and columns 4 .. width - 5
// and count as 1.0 outside, which the kernel next to that border reaches.
// rawMax <= rawMin makes every count above rawMin 255.

// Over the model's sensor frame.
void filterQuen(quint16 *raw, uint rawMax, uint rawMin, float *detail);

// ToviLab's name for the same filter.
inline void filterTovi(quint16 *raw, uint rawMax, uint rawMin, float *detail)
{
    filterQuen(raw, rawMax, rawMin, detail);
}

// The same over a width x height frame of counts in row order.
void filterQuenSized(const quint16 *raw, int width, int height, uint rawMax, uint rawMin,
                     float *detail);

// The same layer as bytes in row order ((row, column) at row x width +
// column), for the renderer. Only nonzero values are written: the caller
// clears the layer first.
void filterQuenRowBytes(const quint16 *raw, int width, int height, uint rawMax, uint rawMin,
                        quint8 *detail);

// The filter's first stage: the counts scaled to 8 bits, g in column order.
// A count at or below rawMin gives 0; above it, (x - rawMin) x 255 / (rawMax -
// rawMin) rounded to nearest (halves up) and capped at 255, or 255 when
// rawMax <= rawMin.
void filterQuenEightBit(const quint16 *raw, int width, int height, uint rawMax, uint rawMin,
                        quint8 *g);
