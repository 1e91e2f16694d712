#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QVector>

#include <array>

// One tool as the picture file keeps it: a name such as "R1", its frame in
// the 640 × 480 reference frame and the name of the tool it forms a
// difference with (empty if none). Names are handed over as stored.
struct VamoToolEntry
{
    QByteArray name;
    qint32 x = 0;
    qint32 y = 0;
    qint32 width = 0;
    qint32 height = 0;
    QByteArray partner;
};

// The edit block of the file, field by field as stored. The kept fields are
// written by the camera and only carried through: they travel byte for byte
// from the file that was opened to every file saved from it.
struct VamoEditBlock
{
    QByteArray keptWord = QByteArray(4, '\0');
    qint32 markerFlags = 0; // bit 0 centre, bit 8 minimum, bit 16 maximum marker shown
    qint32 palette = 0;
    qint32 scaleMode = 0;
    qint32 colourMode = 0;  // the colour bar's own copy of the mode
    float keptUpValue = 0.0f;
    float keptDownValue = 0.0f;
    float upperThreshold = 0.0f;
    float lowerThreshold = 0.0f;
    qint32 imageMode = 0;
    qint32 pip[4] = {0, 0, 0, 0}; // x, y, width, height
    float distance = 0.0f;        // metres
    float fusionRatio = 0.0f;     // as stored: the ratio × 100
    qint32 fusionX = 0;
    qint32 fusionY = 0;
    float zoom = 0.0f;
    std::array<VamoToolEntry, 6> tools;
    QString qrText;
    QByteArray firstText = QByteArray(10, '\0');  // all ten bytes as read
    QByteArray secondText = QByteArray(10, '\0');
    QByteArray modelText = QByteArray(10, '\0');
    float emissivity = 1.0f;                      // as stored, even when unusable
    qint64 captureTime = 0;                       // seconds since the epoch, UTC
    QByteArray firstKept = QByteArray(4, '\0');
    QByteArray secondKept = QByteArray(4, '\0');
    QByteArray thirdKept = QByteArray(4, '\0');
    QByteArray resolution;                        // "384x288"
};

// Everything the trailer of a picture file holds, decoded.
struct VamoPictureContent
{
    QImage photo;   // visible photo; null when its block does not decode
    std::array<float, 10> header{}; // centre value, marker cells, scale ends; 7 .. 9 kept
    QVector<float> temperatures;    // ℃ at the stored emissivity, row order
    QVector<quint32> pixelWords;    // the camera's 24-bit value per pixel
    QString note;
    QVector<quint16> raw;
    QImage thermal;  // the camera's own thermal picture; null when it does not decode
    VamoEditBlock edit;
    QByteArray cameraBlock; // N bytes behind the trailer; kept as is

    // The stored emissivity when it is a number in 0.01 .. 1, else 1.0: the
    // temperatures are then taken as they are, never scaled by nonsense.
    double emissivity() const;
    // The temperatures referred to emissivity 1: √e × t.
    QVector<float> baseFrame() const;
    // The gain-control input of a pixel word: 70 × middle byte + 20 × low
    // byte + 10 × high byte (0 .. 25,500).
    static quint16 grey(quint32 pixelWord);
    // The text of a 10-byte field up to its first NUL.
    static QString fieldText(const QByteArray &field);
};
