#pragma once

#include <QtGlobal>

// The 384 × 288 camera's picture file: an ordinary BMP of the analysis view,
// then a trailer of fixed length whose blocks lie at fixed offsets from its
// start T. Programs that show the file as a picture see only the first BMP.
//
//   main BMP | visible BMP, zeros (1,228,800) | int32 921,654
//   | 110,602 records of 8 bytes | zeros | note | raw frame | thermal BMP
//   | zeros | edit block | N bytes of camera data | int32 N
//
// Little-endian throughout, except N, which is big-endian. T lies
// TrailerBytes + N before the end of the file.
struct VamoPictureLayout
{
    static constexpr int Width = 384;
    static constexpr int Height = 288;
    static constexpr int Pixels = Width * Height;                    // 110,592
    static constexpr int PhotoWidth = 640;
    static constexpr int PhotoHeight = 480;

    static constexpr qint64 TrailerBytes = 2793346;

    // Offsets from T.
    static constexpr qint64 Photo = 0;
    static constexpr int PhotoBmpBytes = 921654;                      // 640 × 480 × 3 + 54
    static constexpr int PhotoBlockBytes = 1228800;
    static constexpr qint64 PhotoLength = 1228800;                   // int32, always PhotoBmpBytes
    static constexpr qint64 Records = 1228804;
    static constexpr int HeaderValues = 10;
    static constexpr int RecordCount = HeaderValues + Pixels;       // 110,602
    static constexpr int RecordBytes = 8;
    static constexpr int RecordBlockBytes = RecordCount * RecordBytes; // 884,816
    // The second halves of the first WordRecords records carry the pixel
    // words, three bytes per pixel, low byte first.
    static constexpr int WordStreamBytes = 3 * Pixels;               // 331,776
    static constexpr int WordRecords = WordStreamBytes / 4;          // 82,944
    static constexpr qint64 GapAfterRecords = 2113620;
    static constexpr int GapAfterRecordsBytes = 12208;
    static constexpr qint64 Note = 2125828;
    static constexpr int NoteBytes = 1476;
    static constexpr qint64 Raw = 2127304;
    static constexpr int RawBytes = 2 * Pixels;                      // 221,184
    static constexpr qint64 Thermal = 2348488;
    static constexpr int ThermalBmpBytes = 331830;                   // 384 × 288 × 3 + 54
    static constexpr qint64 GapAfterThermal = 2680318;
    static constexpr int GapAfterThermalBytes = 110534;
    static constexpr qint64 EditBlock = 2790852;
    // Up to and without the camera data and N.
    static constexpr int EditBlockBytes = 2490;
    // E − T: the end of the edit block, where the camera data begin. The
    // fields near it are also found by their distance back from E.
    static constexpr qint64 FieldsEnd = EditBlock + EditBlockBytes;

    // The camera block of a real picture holds at most a short voice note.
    static constexpr qint64 MaxCameraBlockBytes = 64 * 1024 * 1024;

    // The trailer's start T in a file of fileSize bytes whose last word reads
    // n, or −1 when the file cannot hold the trailer and n bytes of camera
    // data. Everything that reads these files locates the trailer here, so
    // that a file one of them opens is read alike by all.
    static constexpr qint64 trailerStart(qint64 fileSize, qint64 n)
    {
        if (n < 0 || n > MaxCameraBlockBytes || fileSize - TrailerBytes - n < 0)
            return -1;
        return fileSize - TrailerBytes - n;
    }

    // Fields of the edit block, offsets from its start.
    enum EditField : int {
        KeptWord = 0,
        MarkerFlags = 4,
        Palette = 8,
        ScaleMode = 12,
        Reserved = 16,
        ColourMode = 20,
        ColourRectangles = 24, // 28 zero words
        KeptUpValue = 136,
        KeptDownValue = 140,
        UpperThreshold = 144,
        LowerThreshold = 148,
        ImageMode = 152,
        PipRect = 156,         // x, y, width, height
        Distance = 172,        // metres
        FusionRatio = 176,     // × 100
        FusionX = 180,
        FusionY = 184,
        Zoom = 188,
        Tools = 192,           // six entries of ToolEntryBytes
        QrText = 432,
        FirstText = 2402,
        SecondText = 2412,
        ModelText = 2422,
        Emissivity = 2432,     // float, then 6 zero bytes
        CaptureTime = 2442,    // int64 seconds since 1970-01-01 UTC
        FirstKept = 2450,      // 4 bytes, then 6 zero bytes
        SecondKept = 2460,
        ThirdKept = 2470,
        Resolution = 2480,
    };
    static constexpr int ToolEntries = 6;
    static constexpr int ToolEntryBytes = 40;
    static constexpr int ToolNameBytes = 12;
    static constexpr int QrBytes = 1970;
    static constexpr int TextBytes = 10;
    static constexpr int KeptBytes = 4;
    static constexpr int WordBytes = 4;
};
