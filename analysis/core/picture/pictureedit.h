#pragma once

#include "statemachine.h"

#include <QImage>
#include <QPoint>
#include <QString>
#include <QVector>

// What the analysis window hands to the picture writers: the state it shows.
// Everything else of the new file (the carried-over trailer texts, the model
// text, the camera block and, for a rewrite, the capture time) comes from the
// open picture on disk.
struct PictureEdit
{
    ImageRedackState editState;  // rectangles already in the 640 × 480 frame
    QVector<float> temperatures; // the temperature frame: ℃ at `emissivity`
    QVector<quint16> raw;        // the raw frame
    QImage photo;                // visible photo; a null image stores none
    QImage view;                 // grab of the picture area, any size
    // The window's: the open picture's until the user changes the box. Equal
    // to what the reader made of the stored one, that stays as written.
    double emissivity = 1.0;
    QString note;
    QString qrText;

    // What only some picture files keep. The pixel-word frame (empty where
    // the model has none), the centre marker's value as shown (display unit)
    // and the frame cells under the maximum and minimum marker icons.
    QVector<quint32> pixelWords;
    // The camera's own thermal picture, levelled and turned with the frames;
    // a null image keeps the one of the open picture.
    QImage thermal;
    float centreValue = 0.0f;
    QPoint maxCell;
    QPoint minCell;
};
