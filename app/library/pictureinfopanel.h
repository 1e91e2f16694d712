#pragma once

#include "irvodeviceinfo.h"

#include <QImage>
#include <QString>
#include <QVector>

class QDateTime;

// What the library page's information panel shows for one picture, read from
// the file without widgets. JPEG pictures are read by the reference layout
// (positions counted back from the camera-block length at the end), any other
// name by the 384 × 288 camera's BMP trailer, located as its codec locates it
// (VamoPictureLayout: behind it a camera block of N bytes and N). A JPEG
// visible photo is decoded at most at the preview's size and only within
// DecodeLimit; one that DecodeLimit refuses ends the reading as one that does
// not decode.
//
// Every read is checked against the file first. A field that lies outside it
// ends the reading: what was read before stays, the rest stays empty. A model
// without sensor sizes (unknown to the table) gets no previews but keeps the
// texts that do not depend on those sizes.
namespace PictureInfoPanel {

struct PictureInfo
{
    bool exists = false;       // false: no file at the path, nothing else set
    QString name;              // the whole name; show with shortened()
    QString sizeText;          // "1464KB"
    QString modificationTime;  // local time
    QImage thermal;            // unscaled preview; null when not read
    QImage photo;              // null when not read; a JPEG photo larger than
                               // the preview comes fitted into it
    QString resolution;
    QString captureTime;       // UTC; empty when not read
    bool captureTimeTip = false; // the JPEG branch shows it as tool tip too
    bool hasQrText = false;
    QString qrText;
    bool hasNote = false;
    QString note;
};

// Reads the panel's fields of the picture at path. name is the list item's
// text; a name containing ".jpg" (case-sensitive) is read as a JPEG picture.
PictureInfo read(const QString &path, const QString &name, const IrvoDeviceInfo &model);

// A text of up to 12 characters whole, a longer one as its first 12 followed
// by "...".
QString shortened(const QString &text);

// The grey preview of a JPEG picture: raw counts stretched from
// the smallest to the largest to 0..255, row by row; a frame whose counts are
// all equal is flat mid-grey (128). Null when width × height is not the
// number of counts or is 0.
QImage greyPreview(const QVector<quint16> &counts, int width, int height);

// "yyyy-MM-dd hh:mm:ss"
QString timeText(const QDateTime &time);

constexpr int previewWidth = 200;
constexpr int previewHeight = 150;

} // namespace PictureInfoPanel
