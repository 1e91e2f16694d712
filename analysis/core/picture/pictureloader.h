#pragma once

#include "picturestatus.h"
#include "statemachine.h"

#include <QImage>
#include <QString>
#include <QVector>

struct PictureContent;

// What opening a picture hands to the analysis thread and the window: the
// frames, the decoded photo and the edit state. Loading is all or nothing:
// a refused file yields nothing, so the caller keeps what it showed.
struct LoadedPicture
{
    QVector<quint16> raw;
    QVector<float> temperatures; // ℃ as stored, at the file's emissivity
    QVector<float> base;     // ℃ referred to emissivity 1: √e × stored
    double emissivity = 1.0; // the file's; 1.0 when its text is unusable
    QImage photo;            // null when the file has none or it does not decode
    ImageRedackState editState;
    quint32 editStateOffset = 0;
    // Only from files that keep them (empty, null otherwise): the camera's
    // 24-bit value per pixel and its own thermal picture.
    QVector<quint32> pixelWords;
    QImage thermal;

    // pixels: the model's frame size.
    static PictureStatus load(const QString &path, int pixels, LoadedPicture *out);
    // The same from a content already read.
    static LoadedPicture from(const PictureContent &content);

    // The thread's unit code for the unit setting: "℉" 1, "K" 2, anything else 0 (℃).
    static qint8 unitCode(const QString &unitSetting);
};
