#pragma once

#include "statemachine.h"

#include <QByteArray>
#include <QColor>
#include <QSize>
#include <QString>
#include <QVector>

// Builds radiometric picture files for tests, byte by byte and without the
// library's codec, so that it can serve as the codec's oracle. A default
// fixture is a complete, realistic 320 × 240 picture: a warm object on a
// cooler background at emissivity 0.95, a small visible photo, a non-trivial
// edit state and the trailer texts of a QuenLab camera, with no camera block.
class PictureFixture
{
public:
    explicit PictureFixture(int width = 320, int height = 240);

    int width;
    int height;
    QVector<float> temperatures; // as stored: ℃ at the emissivity of the trailer
    QVector<quint16> raw;
    ImageRedackState editState;
    QByteArray note;   // UTF-8; cut to its field, NUL-padded
    QByteArray qrText; // UTF-8
    // Trailer texts, in file order. Each is written as given, cut to 10 bytes.
    QByteArray firstText;
    QByteArray secondText;
    QByteArray modelText;
    QByteArray emissivityText;
    qint64 captureTime; // milliseconds since the epoch, UTC
    QByteArray thirdText;
    QByteArray fourthText;
    QByteArray unitText;
    QByteArray resolutionText;
    QByteArray photo;       // the visible photo's JPEG bytes, L of them
    QByteArray head;        // the head JPEG
    QByteArray cameraBlock; // N bytes

    // Where build() put each block, counted from the start of the file.
    struct Blocks
    {
        qint64 size;
        qint64 photo;       // its uint32 length word
        qint64 photoCopy;   // int32 L
        qint64 records;
        qint64 note;
        qint64 editState;
        qint64 qrText;
        qint64 trailer;
        qint64 cameraBlock;
        qint64 cameraLength; // int32 N
    };

    QByteArray build() const;
    Blocks blocks() const;
    // Writes build() to path; false when the file cannot be written.
    bool writeTo(const QString &path) const;

    // The frame referred to emissivity 1: background 22.5 ℃ with a gentle
    // left-to-right rise of 2 ℃, and a warm object (61 ℃ at its core, 40 px
    // radius, fading over 10 px) centred at 5/8 of the width, 11/24 of the height.
    static QVector<float> warmObjectFrame(int width, int height);
    // Stored temperatures for a base frame at emissivity e: base / √e.
    static QVector<float> storedFrame(const QVector<float> &base, double emissivity);
    // A plausible sensor count for each temperature: 7,000 + 60 per ℃.
    static QVector<quint16> rawFrameFor(const QVector<float> &base);
    // A small JPEG: colour with a diagonal stripe, so that it is not flat.
    static QByteArray jpeg(const QSize &size, const QColor &colour);
    // A camera block of n bytes in the camera's voice-note form: an int32
    // n − 4 at its start, then a sampled tone.
    static QByteArray voiceNoteBlock(int n);
    // An edit state with every field set: markers, modes, scale rectangles and
    // thresholds, picture-in-picture frame, fusion settings, three tools (one
    // with a Chinese name) and one difference.
    static ImageRedackState sampleEditState();
    // Empty when a and b are equal field by field (floats bit for bit), else
    // the name of the first field that differs, with both values.
    static QString editStateDifference(const ImageRedackState &a, const ImageRedackState &b);
};
