#pragma once

#include "statemachine.h"

#include <QByteArray>

// The edit state's block of the picture file: 131 big-endian words. Words
// 0 .. 3 the four integers, 4 .. 36 the colour-scale record, 37 .. 46 the
// image record (the colour scale comes first in the file), then six tool
// entries of 14 words: 12-byte name, frame and name-label rectangles,
// 12-byte difference name. Rectangles are stored as x, y, width, height;
// one-byte modes take a word, written as 0 .. 255.
class EditStateCodec
{
public:
    EditStateCodec() = delete;

    static constexpr int ToolEntryWords = 14;

    // Exactly 524 bytes. Names whose UTF-8 form leaves no room for a NUL are
    // cut at a character boundary.
    static QByteArray encode(const ImageRedackState &state);
    // block must hold 524 bytes.
    static ImageRedackState decode(const char *block);
};
