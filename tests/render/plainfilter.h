#pragma once

#include <QtGlobal>

// The detail filter written step by step as its definition reads: saturating
// 32-bit 8-bit scaling, a selection for each median, the padded median image
// and a growable 5 x 5 block. Slow (a selection per pixel); the oracle that
// the fast filter must match bit for bit.
void plainFilter(const quint16 *raw, int width, int height, uint rawMax, uint rawMin,
                 float *detail);

// The 8-bit value of one count, by the saturating unsigned rules.
quint8 plainEightBit(uint x, uint rawMax, uint rawMin);
