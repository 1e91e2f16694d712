#pragma once

#include <QByteArray>
#include <QImage>
#include <QVector>

#include <array>

// Builds the 384 × 288 camera's BMP picture files for tests, byte by byte and
// with its own BMP encoding, without the library's codec, so that it can
// serve as the codec's oracle. A default fixture is a complete, realistic
// picture: a warm object on a cooler background at emissivity 0.95, pixel
// words and raw counts for every pixel, three tools, a note, a QR text and
// non-zero values in every field the camera writes and the library only
// carries (the identification texts fill their ten bytes without a NUL).
class VamoPictureFixture
{
public:
    VamoPictureFixture();

    static constexpr int Width = 384;
    static constexpr int Height = 288;
    static constexpr int Pixels = Width * Height;
    static constexpr qint64 TrailerBytes = 2793346;

    QImage view;    // the main BMP's picture
    QImage photo;   // the visible photo, 640 × 480
    QImage thermal; // the camera's thermal picture, 384 × 288
    std::array<float, 10> header{};
    QVector<float> temperatures; // ℃ as stored
    QVector<quint32> pixelWords; // 24-bit values
    QVector<quint16> raw;
    QByteArray note;             // UTF-8, written as given up to 1,476 bytes

    struct Tool
    {
        QByteArray name;
        qint32 x, y, width, height;
        QByteArray partner;
    };
    QByteArray keptWord;   // 4 bytes
    qint32 markerFlags;
    qint32 palette;
    qint32 scaleMode;
    qint32 reserved;
    qint32 colourMode;
    float keptUpValue;
    float keptDownValue;
    float upperThreshold;
    float lowerThreshold;
    qint32 imageMode;
    qint32 pip[4];
    float distance;        // metres
    float fusionRatio;     // × 100
    qint32 fusionX;
    qint32 fusionY;
    float zoom;
    std::array<Tool, 6> tools;
    QByteArray qrText;
    QByteArray firstText;  // each written as given, cut or padded to 10 bytes
    QByteArray secondText;
    QByteArray modelText;
    float emissivity;
    qint64 captureTime;    // seconds
    QByteArray firstKept;  // 4 bytes each
    QByteArray secondKept;
    QByteArray thirdKept;
    QByteArray resolution;
    QByteArray cameraBlock; // N bytes

    // Positions of what build() writes, from the start of the file.
    struct Blocks
    {
        qint64 size;
        qint64 trailer;   // T, the end of the main BMP
        qint64 photo;
        qint64 records;
        qint64 note;
        qint64 raw;
        qint64 thermal;
        qint64 editBlock;
        qint64 cameraBlock;
    };

    QByteArray build() const;
    Blocks blocks() const;
    bool writeTo(const QString &path) const;

    // A 24-bit BMP of image (converted to RGB888): 54-byte header, rows
    // bottom-up in blue, green, red order, each padded to 4 bytes.
    static QByteArray bmp(const QImage &image);
    // The grey value the gain control takes from a pixel word.
    static quint16 grey(quint32 word);
    // A picture with a gradient and a diagonal stripe, so that it is not flat.
    static QImage pattern(int width, int height, QRgb colour);
};
