#include "picturefolder.h"

#include "picturefixture.h"
#include "samplescene.h"
#include "vamopicturefixture.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QPainter>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace PictureFolder {

namespace {

void putField(QByteArray *out, int offset, const QByteArray &text, int size)
{
    const QByteArray cut = text.left(size);
    out->replace(offset, cut.size(), cut);
}

// Iron-like false colours: black, purple, red, orange, yellow, white.
QRgb falseColour(double t)
{
    static const QColor stops[] = {QColor(0, 0, 10), QColor(90, 10, 140), QColor(200, 30, 60),
                                   QColor(240, 120, 20), QColor(255, 220, 60), QColor(255, 255, 235)};
    t = qBound(0.0, t, 1.0) * 5;
    const int i = qMin(int(t), 4);
    const double f = t - i;
    const QColor &a = stops[i];
    const QColor &b = stops[i + 1];
    return qRgb(int(a.red() + (b.red() - a.red()) * f), int(a.green() + (b.green() - a.green()) * f),
                int(a.blue() + (b.blue() - a.blue()) * f));
}

} // namespace

QImage thermalHead(int width, int height, int variant)
{
    QImage image(width, height, QImage::Format_RGB32);
    const double cx = width * (0.35 + 0.1 * (variant % 4));
    const double cy = height * (0.4 + 0.05 * (variant % 3));
    const double radius = qMin(width, height) * (0.18 + 0.03 * (variant % 5));
    for (int y = 0; y < height; ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const double d = std::hypot(x - cx, y - cy) / radius;
            const double warm = std::exp(-d * d);
            const double background = 0.25 + 0.1 * x / width + 0.05 * std::sin(y * 0.05 + variant);
            line[x] = falseColour(background + 0.65 * warm);
        }
    }
    return image;
}

QByteArray encodeJpeg(const QImage &image, int quality, bool progressive)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return buffer.data();
}

QByteArray claimingSize(const QByteArray &jpeg, const QSize &size)
{
    // Segments after the start marker: 0xff, a marker byte, a big-endian
    // length that counts itself. A frame header (SOF0 .. SOF15 without DHT,
    // JPG and DAC) holds the precision, then height and width.
    int at = 2;
    while (at + 9 <= jpeg.size() && uchar(jpeg[at]) == 0xff) {
        const uchar marker = uchar(jpeg[at + 1]);
        const int length = (uchar(jpeg[at + 2]) << 8) | uchar(jpeg[at + 3]);
        if (marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc) {
            QByteArray out = jpeg;
            out[at + 5] = char((size.height() >> 8) & 0xff);
            out[at + 6] = char(size.height() & 0xff);
            out[at + 7] = char((size.width() >> 8) & 0xff);
            out[at + 8] = char(size.width() & 0xff);
            return out;
        }
        if (marker == 0xda) // start of scan: no frame header before it
            break;
        at += 2 + length;
    }
    return QByteArray();
}

namespace {

const PictureFixture &smallTemplate()
{
    static const PictureFixture fixture = [] {
        PictureFixture f(8, 6);
        f.note.clear();
        return f;
    }();
    return fixture;
}

} // namespace

QByteArray jpegPicture(const Picture &picture, const QByteArray &head)
{
    PictureFixture f = smallTemplate();
    f.head = head;
    f.modelText = picture.model;
    f.captureTime = picture.captureTime;
    f.qrText = picture.qrText;
    f.cameraBlock = picture.voiceNoteBytes > 0 ? PictureFixture::voiceNoteBlock(picture.voiceNoteBytes)
                                               : QByteArray();
    return f.build();
}

QByteArray bmpPicture(const Picture &picture, const QImage &head)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    head.convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP");
    QByteArray out = buffer.data();
    // A trailer of full length, so that the codec finds it, all zeros but for
    // the fields the list reads in the edit block at its end (2,494 bytes
    // with N).
    out.append(int(VamoPictureFixture::TrailerBytes) - 2494, '\0');
    QByteArray block(2494, '\0');
    putField(&block, 432, picture.qrText, 1970);
    putField(&block, 2422, picture.model, 10);
    uchar seconds[8];
    qToLittleEndian<qint64>(picture.captureTime / 1000, seconds);
    block.replace(2442, 8, reinterpret_cast<const char *>(seconds), 8);
    out.append(block);
    return out;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QStringList writeFolder(const QString &folder, int count)
{
    if (!QDir().mkpath(folder))
        return {};
    static const char *const models[] = {"IrvoQuen", "IrvoTovi", "IrvoBrel", "IrvoDask"};
    const QByteArray head = encodeJpeg(thermalHead(320, 240));
    const qint64 start = Q_INT64_C(1709251200000); // 2024-03-01 00:00 UTC
    QStringList names;
    for (int i = 0; i < count; ++i) {
        Picture p;
        p.name = QStringLiteral("pic_%1.jpg").arg(i, 5, 10, QLatin1Char('0'));
        p.model = models[i % 4];
        p.captureTime = start - qint64(i) * 60000;
        if (i % 7 == 3)
            p.qrText = "V11";
        if (i % 11 == 5)
            p.voiceNoteBytes = 64;
        if (!writeFile(folder + QLatin1Char('/') + p.name, jpegPicture(p, head)))
            return {};
        names << p.name;
    }
    return names;
}

namespace {

// One picture of the sample folder. Tool frames are in the 640 × 480 frame of
// the picture file; the image mode and palette are in the numbering of the
// 320 × 240 cameras and are renumbered for the 384 × 288 camera.
struct Sample
{
    const char *name;
    const char *model;
    const char *scene;
    const char *qr;
    const char *note;
    int voice;       // bytes of a voice note, 0 for none
    int minutesBack; // capture time before the folder's "now"
    int imageMode;   // 0 thermal, 2 fusion, 3 picture-in-picture
    int palette;     // 0 Iron, 1 RainBow, 5 Lava
    int scaleMode;   // 0 gain control, 1 automatic
    struct Tool
    {
        const char *name;
        QRect frame;
    } tools[3];
};

const Sample Samples[] = {
    {"quen_pump.jpg", "IrvoQuen", "pump", "", "Pump P-12, bearing runs hot", 0, 10, 0, 0, 0,
     {{"R1", QRect(340, 180, 178, 178)}, {"P1", QRect(364, 259, 20, 20)}, {}}},
    {"quen_motor.jpg", "IrvoQuen", "motor", "V11", "Fan motor M3", 0, 250, 0, 5, 1,
     {{"C1", QRect(435, 144, 90, 211)}, {"P1", QRect(566, 240, 20, 20)}, {}}},
    {"tovi_panel.jpg", "IrvoTovi", "panel", "", "Distribution board 2, breaker 4", 4000, 60, 0, 0, 0,
     {{"R1", QRect(326, 145, 66, 142)}, {"R2", QRect(246, 145, 66, 142)}, {}}},
    {"tovi_valve.jpg", "IrvoTovi", "valve", "V12", "Hot-water valve, boiler room", 0, 600, 3, 0, 0,
     {{"P1", QRect(310, 259, 20, 20)}, {}, {}}},
    {"brel_board.jpg", "IrvoBrel", "board", "", "Controller board, regulator", 0, 30, 0, 0, 0,
     {{"R1", QRect(122, 109, 140, 118)}, {"P1", QRect(438, 297, 20, 20)}, {}}},
    {"brel_fuse.jpg", "IrvoBrel", "fuse", "V11", "Fuse holder F1-F3", 4000, 1440, 0, 1, 0,
     {{"R1", QRect(410, 125, 76, 230)}, {"R2", QRect(282, 125, 76, 230)}, {"R3", QRect(154, 125, 76, 230)}}},
    {"dask_roof.jpg", "IrvoDask", "roof", "", "Roof, heat loss by the skylight", 0, 120, 0, 0, 0,
     {{"C1", QRect(77, 278, 192, 135)}, {"P1", QRect(409, 134, 20, 20)}, {}}},
    {"dask_pipe.jpg", "IrvoDask", "pipe", "", "Radiator, living room", 4000, 2880, 2, 0, 0,
     {{"R1", QRect(77, 211, 275, 211)}, {}, {}}},
    {"vamo_conveyor.bmp", "IrvoVamo", "conveyor", "", "Conveyor 2, tail pulley bearing", 0, 45, 0, 0, 1,
     {{"R1", QRect(462, 219, 100, 100)}, {"S2", QRect(502, 259, 20, 20)}, {}}},
    {"vamo_bushing.bmp", "IrvoVamo", "transformer", "V13", "Transformer T1, bushing B", 0, 900, 2, 0, 1,
     {{"R1", QRect(298, 90, 44, 98)}, {}, {}}},
};

// The part of the scene the visible photo covers: the visible lens sees an
// eighth of the frame more on every side. The window cuts the frame's part
// out of the photo by the zoom and the crop position stored with the picture.
const QRectF PhotoView(-0.125, -0.125, 1.25, 1.25);
// At 150 cm the photo of the 320 × 240 and 256 × 192 cameras is cut 37 rows
// lower (their parallax table); scaled by 1.25 it spans 800 × 600, of which
// the frame's part starts 80 across and 60 down.
constexpr float SampleDistance = 150.0f;
constexpr int SampleParallax = 37;

QImage falseColourView(const QVector<float> &frame, int width, int height)
{
    const auto [low, high] = std::minmax_element(frame.cbegin(), frame.cend());
    QImage image(width, height, QImage::Format_RGB32);
    for (int k = 0; k < frame.size(); ++k)
        image.setPixel(k % width, k / width, falseColour((frame[k] - *low) / std::max(1e-3f, *high - *low)));
    return image.scaled(640, 480, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

ImageRedackState sampleState(const Sample &s, const QVector<float> &frame)
{
    ImageRedackState state;
    state.markerFlags = 0b1111;
    state.imageMode = s.imageMode;
    state.palette = s.palette;
    state.scaleMode = s.scaleMode;
    auto &scale = state.colorScaleState;
    scale.mode = qint8(s.scaleMode);
    const auto [low, high] = std::minmax_element(frame.cbegin(), frame.cend());
    scale.scaleBottom = *low;
    scale.scaleTop = *high;
    scale.lowerThreshold = *low;
    scale.upperThreshold = *high;
    auto &image = state.imageState;
    image.mode = qint8(s.imageMode);
    image.pipRect = QRect(176, 60, 288, 300);
    image.distance = SampleDistance;
    image.fusionRatio = 0.5f;
    image.x = 60 - SampleParallax; // down
    image.y = 80;                  // across
    image.zoom = 1.25f;
    auto &tools = state.customTempMenuState;
    for (int k = 0; k < 3; ++k) {
        if (!s.tools[k].name)
            continue;
        tools.name[k] = QLatin1String(s.tools[k].name);
        tools.frame[k] = s.tools[k].frame;
        tools.nameLabel[k] = QRect(s.tools[k].frame.x(), qMax(0, s.tools[k].frame.y() - 20), 40, 20);
    }
    return state;
}

bool writeJpegSample(const Sample &s, const SampleScene &scene, qint64 captureTime, const QString &path)
{
    const bool large = QByteArray(s.model) == "IrvoQuen" || QByteArray(s.model) == "IrvoTovi";
    const int width = large ? 320 : 256;
    const int height = large ? 240 : 192;
    PictureFixture f(width, height);
    const QVector<float> base = scene.temperatures(width, height);
    f.temperatures = PictureFixture::storedFrame(base, 0.95);
    f.raw = PictureFixture::rawFrameFor(base);
    f.editState = sampleState(s, base);
    f.modelText = s.model;
    f.captureTime = captureTime;
    f.qrText = s.qr;
    f.note = s.note;
    f.photo = encodeJpeg(scene.photo(QSize(640, 480), PhotoView), 90);
    f.head = encodeJpeg(falseColourView(base, width, height), 90);
    f.cameraBlock = s.voice > 0 ? PictureFixture::voiceNoteBlock(s.voice) : QByteArray();
    return f.writeTo(path);
}

// The 384 × 288 camera numbers image modes and palettes its own way, keeps
// its distance in metres and the fusion ratio in percent, and cuts a
// 640·zoom × 480·zoom part out of the unscaled photo at the stored corner.
bool writeBmpSample(const Sample &s, const SampleScene &scene, qint64 captureTime, const QString &path)
{
    static const int vamoMode[4] = {1, 0, 2, 3};
    static const int vamoPalette[7] = {2, 5, 0, 4, 1, 3, 6};
    const int w = VamoPictureFixture::Width;
    const int h = VamoPictureFixture::Height;
    VamoPictureFixture f;
    const QVector<float> base = scene.temperatures(w, h);
    f.temperatures = PictureFixture::storedFrame(base, 0.95);
    f.raw = PictureFixture::rawFrameFor(base);
    // The camera's own picture of the frame, white hot, as its pixel words
    // (grey in all three bytes) and as its thermal BMP.
    const auto [low, high] = std::minmax_element(base.cbegin(), base.cend());
    QImage thermal(w, h, QImage::Format_RGB888);
    for (int i = 0; i < base.size(); ++i) {
        const quint32 level = quint32(qBound(0.0f, (base[i] - *low) / std::max(1e-3f, *high - *low) * 255.0f, 255.0f));
        f.pixelWords[i] = level | level << 8 | level << 16;
        thermal.setPixel(i % w, i / w, qRgb(int(level), int(level), int(level)));
    }
    f.thermal = thermal;
    f.view = falseColourView(base, w, h);
    f.photo = scene.photo(QSize(640, 480), PhotoView);
    f.header = {base[(h / 2) * w + w / 2], 0.0f, 0.0f, *high, 0.0f, 0.0f, *low, 0.0f, 0.0f, 0.0f};
    f.note = s.note;
    f.qrText = s.qr;
    f.captureTime = captureTime / 1000;
    f.markerFlags = 0x10101;
    f.palette = vamoPalette[s.palette];
    f.scaleMode = s.scaleMode;
    f.colourMode = s.scaleMode;
    f.keptUpValue = *high;
    f.keptDownValue = *low;
    f.upperThreshold = *high;
    f.lowerThreshold = *low;
    f.imageMode = vamoMode[s.imageMode];
    const int pip[4] = {176, 60, 288, 300};
    std::copy(std::begin(pip), std::end(pip), f.pip);
    f.distance = SampleDistance / 100.0f;
    f.fusionRatio = 50.0f;
    f.zoom = 0.8f;
    f.fusionX = 64; // the frame's part of the photo: 512 × 384 from (64, 48)
    f.fusionY = 48;
    for (std::size_t k = 0; k < f.tools.size(); ++k) {
        const Sample::Tool &tool = k < 3 ? s.tools[k] : Sample::Tool{};
        f.tools[k] = tool.name ? VamoPictureFixture::Tool{tool.name, tool.frame.x(), tool.frame.y(),
                                                          tool.frame.width(), tool.frame.height(), QByteArray()}
                               : VamoPictureFixture::Tool{QByteArray(), 0, 0, 0, 0, QByteArray()};
    }
    return f.writeTo(path);
}

} // namespace

QStringList writeSamples(const QString &folder)
{
    if (!QDir().mkpath(folder))
        return {};
    const qint64 now = Q_INT64_C(1733000000000); // 2024-11-30 UTC
    QStringList names;
    for (const Sample &s : Samples) {
        const SampleScene scene = SampleScene::named(QLatin1String(s.scene));
        const qint64 captureTime = now - qint64(s.minutesBack) * 60000;
        const QString path = folder + QLatin1Char('/') + QLatin1String(s.name);
        const bool written = QByteArray(s.model) == "IrvoVamo" ? writeBmpSample(s, scene, captureTime, path)
                                                                : writeJpegSample(s, scene, captureTime, path);
        if (!written)
            return {};
        names << QLatin1String(s.name);
    }
    return names;
}

} // namespace PictureFolder
