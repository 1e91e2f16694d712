#pragma once

#include "statemachine.h"

#include <QByteArray>
#include <QString>
#include <QVector>

// The trailer's fields as their bytes up to the first NUL, so that texts the
// library only carries over come through byte for byte.
struct PictureTrailer
{
    QByteArray firstText;      // not interpreted; carried over
    QByteArray secondText;     // not interpreted; carried over
    QByteArray modelText;      // "IrvoQuen"
    QByteArray emissivityText; // "0.95"; carried over while the emissivity is left
    qint64 captureTime = 0;    // milliseconds since 1970-01-01 00:00:00 UTC
    QByteArray thirdText;      // not interpreted; carried over
    QByteArray fourthText;     // not interpreted; carried over
    QByteArray unitText;       // unit at capture, "…_<code>"; carried over
    QByteArray resolutionText; // "320x240"
};

// Everything a radiometric picture file holds apart from its head JPEG.
struct PictureContent
{
    // Temperature of each pixel in ℃ at the trailer's emissivity, as stored,
    // and its raw sensor count; row order, width × height values each.
    QVector<float> temperatures;
    QVector<quint16> raw;
    QByteArray photo; // visible photo, JPEG bytes; empty when the file has none usable
    QString note;
    ImageRedackState editState;
    QString qrText;
    PictureTrailer trailer;
    QByteArray cameraBlock; // written by the camera (may hold a voice note); kept as is
    quint32 editStateOffset = 0; // from the start of the file

    // The trailer's emissivity (1.0 when the text is unusable).
    double emissivity() const;
    // The temperatures referred to emissivity 1: √e × t.
    QVector<float> baseFrame() const;
};
