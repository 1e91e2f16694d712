#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

class QIODevice;

// How far the library page decodes a picture, for a thumbnail or the panel's
// photo. The cameras write pictures of at most 640 × 480; a header that claims
// far more is damaged or not a camera's, and decoding it whole would hold the
// GUI thread for seconds and take hundreds of megabytes for one picture. So a
// picture is decoded only at the size it is shown at, and only when that
// decode takes no more memory than a full decode of maxSide × maxSide.
namespace DecodeLimit {

constexpr int maxSide = 4096;
// A maxSide × maxSide picture at four bytes a pixel: the most one decode may
// hold.
constexpr qint64 maxBytes = qint64(maxSide) * maxSide * 4;

// What a picture's headers tell about decoding it.
struct Header
{
    QSize size;        // invalid when the headers give none
    QByteArray format; // the reader's name: "jpeg" (or "jpg"), "png", "bmp" …
    // JPEG only: the bytes of coefficients the decoder keeps for the whole
    // picture while it reads a progressive or multi-scan file, 0 for a single
    // scan, -1 when the headers could not be walked.
    qint64 wholePictureCoefficientBytes = 0;
};

// The size a JPEG of size comes out of the decoder at when the reader asks
// for target: the decoder scales by M/8 while it reads, M the smallest of 1
// to 8 that keeps at least target on both sides, each side rounded up; the
// reader scales the rest. size itself for an empty target.
QSize jpegDecodedSize(const QSize &size, const QSize &target);

// Whether the picture may be decoded for target: any picture of 1 to maxSide
// on each side (its full decode stays within maxBytes); beyond that only a
// JPEG, and only when the picture out of its decoder at four bytes a pixel
// together with its whole-picture coefficients stays within maxBytes. Never a
// picture whose size cannot be read.
bool allows(const Header &header, const QSize &target);

// Walks the headers of the JPEG on device, from its position up to its first
// scan, and returns Header::wholePictureCoefficientBytes for it. The position
// is left where it was.
qint64 wholePictureCoefficientBytes(QIODevice *device);

// The picture on device, from its position, decoded at fitted(its size), the
// decoder scaling while it reads. format names the format; empty: decided from
// the content. Null and nothing decoded when the picture's size cannot be read
// or allows() refuses it, *refused being set then; null too when it does not
// decode.
QImage readScaled(QIODevice *device, const QByteArray &format, QSize (*fitted)(const QSize &), bool *refused);

} // namespace DecodeLimit
