#pragma once

#include <QtGlobal>

// Where the blocks of a radiometric picture file lie. The file is a JPEG of
// the analysis view followed by the data; everything after the head JPEG is
// found from the end of the file, so the head is never parsed:
//
//   head JPEG | uint32 L, L bytes photo JPEG | int32 L | P records of 8 bytes
//   | note 1,476 | edit state 524 | QR text 1,970 | trailer 88 | N bytes | int32 N
//
// All words are big-endian. P is the model's frame size (width × height).
struct PictureLayout
{
    static constexpr int WordBytes = 4;
    static constexpr int RecordBytes = 8; // float temperature bits, int32 raw count
    static constexpr int NoteBytes = 1476;
    static constexpr int EditStateWords = 131;
    static constexpr int EditStateBytes = EditStateWords * WordBytes;
    static constexpr int QrBytes = 1970;
    static constexpr int TrailerBytes = 88;
    static constexpr int TrailerTextBytes = 10;
    static constexpr int ToolNameBytes = 12;
    // Note, edit state, QR text and trailer: the fixed part after the records.
    static constexpr int TailBytes = NoteBytes + EditStateBytes + QrBytes + TrailerBytes;

    // Trailer fields, as offsets back from the end of the trailer (E).
    enum TrailerField : int {
        FirstText = 88,
        SecondText = 78,
        ModelText = 68,
        EmissivityText = 58,
        CaptureTime = 48,  // int64 milliseconds since 1970-01-01 UTC
        ThirdText = 40,
        FourthText = 30,
        UnitText = 20,
        ResolutionText = 10,
    };

    // S − N − this is where the copy of L lies (618,466 for 320 × 240).
    static qint64 readerConstant(int pixels) { return qint64(RecordBytes) * pixels + TailBytes + 2 * WordBytes; }
    // The smallest possible file: empty head, empty photo, no camera block.
    static qint64 minimumSize(int pixels) { return readerConstant(pixels) + WordBytes; }

    PictureLayout(qint64 fileSize, qint64 cameraBytes, qint64 photoBytes, int pixels)
        : size(fileSize), n(cameraBytes), l(photoBytes), p(pixels)
    {
    }

    qint64 trailerEnd() const { return size - n - WordBytes; } // E
    qint64 cameraBlock() const { return trailerEnd(); }
    qint64 trailer() const { return trailerEnd() - TrailerBytes; }
    qint64 qrText() const { return trailer() - QrBytes; }
    qint64 editState() const { return qrText() - EditStateBytes; }
    qint64 note() const { return editState() - NoteBytes; }
    qint64 records() const { return note() - qint64(RecordBytes) * p; }
    qint64 photoCopy() const { return records() - WordBytes; }
    qint64 photo() const { return photoCopy() - l - WordBytes; } // its length word
    qint64 headBytes() const { return photo(); }

    qint64 size;
    qint64 n;
    qint64 l;
    int p;
};
