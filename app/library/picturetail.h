#pragma once

#include <QString>
#include <QtGlobal>

class QIODevice;

// Reads the few fields the picture list needs from the end of a picture file,
// without decoding the picture. Trailer modes: 0 JPEG picture (the last four
// bytes hold the length N of a camera block before them), 1 video (no
// trailer), 2 BMP picture (the 384 × 288 camera's trailer, also followed by
// a camera block of N bytes and N, located as the picture codec locates it:
// a file too short for the trailer has no fields).
//
// Every position is checked against the file: a length word that points
// outside it, or a field that would start before the file or run past its end,
// reads as an empty text, a time of 0 and no voice note. Nothing is allocated
// from a length word.
namespace PictureTail {

enum Kind : qint8 { NoKind = -1, Jpeg = 0, Video = 1, Bmp = 2 };

// The kind by case-sensitive substring tests of the name, in the order
// ".avi", ".jpg", ".bmp": PIC.JPG has no kind.
Kind kindOfName(const QString &fileName);

// File position E − distance for the mode, or −1 when the trailer end E or the
// position lies outside the file. Mode 0 reads N for it.
qint64 tailOffset(QIODevice *file, qint64 distance, qint8 mode);

// Capture time in milliseconds since 1970-01-01 UTC: mode 0 big-endian
// milliseconds at E − 48, mode 2 little-endian seconds at E − 48, mode 1
// always 0.
qint64 readShotTime(QIODevice *file, qint8 mode);
// The 10-byte model text at E − 68, up to its first NUL.
QString readModelName(QIODevice *file, qint8 mode);
// The 1,970-byte QR text at E − 2,058, up to its first NUL.
QString readQrText(QIODevice *file, qint8 mode);
// Mode 0 only: N ≠ 0 and the big-endian word at the start of the N bytes
// equals N − 4.
bool hasVoiceNote(QIODevice *file);

// The three fields the list needs, read with one file access where the
// trailer allows it; the same values as the three readers above.
struct ListFields
{
    QString model;
    qint64 shotTime = 0;
    QString qrText;
};
ListFields readListFields(QIODevice *file, qint8 mode);

constexpr qint64 modelDistance = 68;
constexpr qint64 modelLength = 10;
constexpr qint64 timeDistance = 48;
constexpr qint64 qrDistance = 2058;
constexpr qint64 qrLength = 1970;

} // namespace PictureTail
