#pragma once

#include <QByteArray>
#include <QString>

// What the reader of the 384 × 288 camera's BMP picture file must guarantee
// for any input whatever, shared by the bounded mutation run in CTest and
// the libFuzzer target: it refuses or reads without crashing or reading past
// the end; a refusal leaves its output alone and says why; what it reads has
// whole frames and a camera block that fits in the input, and writes back to
// a file of the same trailer size that reads back the same.
// Returns an empty text, or the first promise broken; *read tells whether the
// reader accepted the input.
QString checkVamoPictureBytes(const QByteArray &bytes, bool *read = nullptr);
