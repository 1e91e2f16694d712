#pragma once

#include <QByteArray>
#include <QString>

// What the picture reader must guarantee for any input whatever, shared by
// the bounded mutation run in CTest and the libFuzzer target: it refuses or
// reads without crashing or reading past the end; a refusal leaves its output
// alone and says why; what it reads has whole frames, blocks that fit in the
// input, and writes back to a file that reads back the same.
// Returns an empty text, or the first promise broken; *read tells whether
// the reader accepted the input.
QString checkPictureBytes(const QByteArray &bytes, int pixels, bool *read = nullptr);
