/*
 * Checks the image functions of ImageComposition on synthetic pictures. visibleCrop cuts a 640 ×
 * 480 window out of a photo scaled to a zoomed size, thermalLayer scales a thermal frame up to 640
 * × 480, and compose picks or blends the two layers by mode. A photo whose colours encode pixel
 * positions lets a crop be checked pixel by pixel. Uniform fills let compose be checked by
 * counting a single colour. The last tests tie visibleCrop to DisplayGeometry's levelled and
 * turned offsets and to pipRegion: a mirrored photo with moved offsets must give the mirrored
 * crop.
 */
#include "imagecomposition.h"

#include <QtTest>

using namespace ImageComposition;
using DisplayGeometry::CropOffsets;

namespace {

// The size every crop, layer and composed image is expected to have.
const QSize Frame(640, 480);
// From any offset pair, the 640 × 480 cut leaves 256 columns and 192 rows of this size outside it.
const QSize Scaled14(896, 672); // 640 × 480 at zoom 1.4
// qRgb sets alpha to 0xff, so Black never equals the value 0 that compose_data uses to mean no
// image.
const QRgb Black = qRgb(0, 0, 0);

// A photo at the scaled size itself, so that scaling leaves it alone, in which
// every pixel tells where it lies.
QImage positionPhoto(const QSize &size)
{
    QImage photo(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        // For Format_RGB32 each scan line is a row of 32-bit pixels, written directly as QRgb
        // values.
        auto *line = reinterpret_cast<QRgb *>(photo.scanLine(y));
        // Each colour encodes its position: red holds the low eight bits of x, green those of y,
        // and blue the higher bits, x's in the high nibble and y's in the low one. For (300, 5)
        // that is red 44, green 5 and blue 16. Below 4096 in both directions no two pixels share a
        // colour, so reading a wrong source pixel always shows.
        for (int x = 0; x < size.width(); ++x)
            line[x] = qRgb(x & 0xff, y & 0xff, ((x >> 8) << 4) | (y >> 8));
    }
    return photo;
}

QImage filled(const QSize &size, QRgb colour)
{
    // Filled in RGB888, the format every result of the functions under test is checked to have.
    QImage image(size, QImage::Format_RGB888);
    image.fill(colour);
    return image;
}

int count(const QImage &image, QRgb colour)
{
    // pixel() returns alpha 0xff for these opaque formats, so it compares equal to values made by
    // qRgb.
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) == colour;
    return n;
}

} // namespace

class TestImageComposition : public QObject
{
    Q_OBJECT

private slots:
    void visibleCrop_data();
    void visibleCrop();
    void visibleCropOfOtherShapes();
    void thermalLayer();
    void compose_data();
    void compose();
    void pictureInPictureRegion();
    void withoutPhotoEveryModeIsThermal_data();
    void withoutPhotoEveryModeIsThermal();
    void levelAndTurnShowTheSameScene_data();
    void levelAndTurnShowTheSameScene();
};

void TestImageComposition::visibleCrop_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("parallax");

    QTest::newRow("inside") << 7 << 12 << 33;
    QTest::newRow("left of the photo") << 7 << -12 << 33;
    QTest::newRow("above the photo") << -50 << 0 << 11;
    QTest::newRow("past the right and bottom") << 200 << 300 << 43;
    QTest::newRow("wholly outside") << 5000 << 0 << 0;
}

void TestImageComposition::visibleCrop()
{
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(int, parallax);

    const QImage photo = positionPhoto(Scaled14);
    // The offsets are first (vertical) and then second (horizontal), as the expected source point
    // below shows, and parallax adds to the vertical one.
    const QImage crop = ImageComposition::visibleCrop(photo, Scaled14, CropOffsets{first, second}, parallax);
    QCOMPARE(crop.size(), Frame);
    QCOMPARE(crop.format(), QImage::Format_RGB888);
    // Every pixel against the photo, black where the cut leaves the photo.
    for (int y = 0; y < Frame.height(); ++y) {
        for (int x = 0; x < Frame.width(); ++x) {
            // For row "inside", crop (0, 0) reads photo (12, 40): 0 + 12 across and 0 + 7 + 33
            // down. For "past the right and bottom", columns from 596 on (596 + 300 = 896) and
            // rows from 429 on (429 + 243 = 672) fall outside and must be black.
            const QPoint source(x + second, y + first + parallax);
            const QRgb expected = photo.rect().contains(source) ? photo.pixel(source) : Black;
            if (crop.pixel(x, y) != expected)
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2)").arg(x).arg(y)));
        }
    }
}

void TestImageComposition::visibleCropOfOtherShapes()
{
    // A 2:1 photo keeps its shape: scaled into 896 × 672 it is 896 × 448, so
    // from row 448 on the cut is black.
    const QImage wide = filled(QSize(1792, 896), qRgb(90, 160, 30));
    QImage crop = ImageComposition::visibleCrop(wide, Scaled14, CropOffsets{0, 0}, 0);
    QCOMPARE(crop.size(), Frame);
    QCOMPARE(crop.pixel(639, 447), qRgb(90, 160, 30));
    QCOMPARE(crop.pixel(0, 448), Black);
    // 32 black rows, 448 to 479, times 640 columns.
    QCOMPARE(count(crop, Black), 640 * 32);

    // A small photo is scaled up.
    crop = ImageComposition::visibleCrop(filled(QSize(64, 48), qRgb(40, 110, 170)), Frame, CropOffsets{}, 0);
    // 64 × 48 has the frame's 4:3 shape, so scaling it up tenfold covers every pixel and leaves no
    // black.
    QCOMPARE(count(crop, qRgb(40, 110, 170)), 640 * 480);

    // A null photo or an empty scaled size gives a null image, not a black one.
    QVERIFY(ImageComposition::visibleCrop(QImage(), Scaled14, CropOffsets{}, 0).isNull());
    QVERIFY(ImageComposition::visibleCrop(wide, QSize(0, 0), CropOffsets{}, 0).isNull());
}

void TestImageComposition::thermalLayer()
{
    QImage frame(320, 240, QImage::Format_RGB888);
    frame.fill(qRgb(250, 120, 5));
    // The 320 × 240 frame is doubled in each direction; every pixel keeping the uniform colour
    // shows that the scaling blends in nothing else.
    const QImage layer = ImageComposition::thermalLayer(frame);
    QCOMPARE(layer.size(), Frame);
    QCOMPARE(layer.format(), QImage::Format_RGB888);
    QCOMPARE(count(layer, qRgb(250, 120, 5)), 640 * 480);
    QVERIFY(ImageComposition::thermalLayer(QImage()).isNull());
}

void TestImageComposition::compose_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<float>("ratio");
    QTest::addColumn<QRgb>("pixel"); // every pixel of the result; 0 for none

    const QRgb thermal = qRgb(201, 10, 255);
    const QRgb visible = qRgb(100, 30, 0);
    // Mode 0 gives the thermal layer and 1 the visible crop. Mode 2 blends with ratio weighting
    // the thermal side, as the rows at 0 and 1 show.
    QTest::newRow("thermal") << 0 << 0.5f << thermal;
    QTest::newRow("visible") << 1 << 0.5f << visible;
    QTest::newRow("fusion at 0 is the visible crop") << 2 << 0.0f << visible;
    // The two blended rows that follow expect fractions cut off, not rounded: 150.5 gives 150,
    // 127.5 gives 127 and 63.75 gives 63.
    QTest::newRow("fusion at 1 is the thermal layer") << 2 << 1.0f << thermal;
    // 201 × 0.5 + 100 × 0.5 = 150.5; 10 × 0.5 + 30 × 0.5 = 20; 255 × 0.5 = 127.5.
    QTest::newRow("fusion at 0.5") << 2 << 0.5f << qRgb(150, 20, 127);
    // 50.25 + 75 = 125.25; 2.5 + 22.5 = 25; 63.75.
    QTest::newRow("fusion at 0.25") << 2 << 0.25f << qRgb(125, 25, 63);
    // Modes outside those covered here give a null image.
    QTest::newRow("mode 4 shows nothing") << 4 << 0.5f << QRgb(0);
    QTest::newRow("mode 255 shows nothing") << 255 << 0.5f << QRgb(0);
    QTest::newRow("negative mode shows nothing") << -1 << 0.5f << QRgb(0);
}

void TestImageComposition::compose()
{
    QFETCH(int, mode);
    QFETCH(float, ratio);
    QFETCH(QRgb, pixel);

    const QImage thermal = filled(Frame, qRgb(201, 10, 255));
    const QImage visible = filled(Frame, qRgb(100, 30, 0));
    // The region is passed for every mode, but for these modes every pixel must still match, so it
    // has no effect.
    const QImage shown = ImageComposition::compose(mode, thermal, visible, ratio, QRect(160, 120, 321, 241));
    if (pixel == 0) {
        QVERIFY(shown.isNull());
        return;
    }
    QCOMPARE(shown.size(), Frame);
    QCOMPARE(shown.format(), QImage::Format_RGB888);
    QCOMPARE(count(shown, pixel), 640 * 480);
}

void TestImageComposition::pictureInPictureRegion()
{
    using namespace DisplayGeometry;
    const QImage thermal = filled(Frame, qRgb(201, 10, 255));
    const QImage visible = filled(Frame, qRgb(100, 30, 0));
    const QRgb blended = qRgb(150, 20, 127);
    // The frame at x 156, y 116, 328 × 248 blends columns 160 .. 480 and rows
    // 120 .. 360.
    const QRect region = pipRegion(pipBounds(QRect(156, 116, 328, 248)));
    // In picture-in-picture mode with ratio 0.5, pixels inside the region are blended and every
    // other pixel shows the visible crop.
    const QImage shown = ImageComposition::compose(PictureInPicture, thermal, visible, 0.5f, region);

    // QRect(160, 120, 321, 241) covers columns 160 to 480 and rows 120 to 360, both ends included,
    // hence 321 × 241 blended pixels. The corner checks and the neighbours just outside pin each
    // edge.
    QCOMPARE(count(shown, blended), 321 * 241);
    QCOMPARE(count(shown, visible.pixel(0, 0)), 640 * 480 - 321 * 241);
    for (const QPoint &p : {QPoint(160, 120), QPoint(480, 120), QPoint(160, 360), QPoint(480, 360)})
        QCOMPARE(shown.pixel(p), blended);
    for (const QPoint &p : {QPoint(159, 120), QPoint(481, 120), QPoint(160, 119), QPoint(160, 361)})
        QCOMPARE(shown.pixel(p), visible.pixel(0, 0));

    // A region reaching past the picture is blended only where it lies inside.
    const QImage edge = ImageComposition::compose(PictureInPicture, thermal, visible, 0.5f, QRect(600, 450, 100, 100));
    // QRect(600, 450, 100, 100) overlaps the picture in columns 600 to 639 and rows 450 to 479,
    // giving 40 × 30.
    QCOMPARE(count(edge, blended), 40 * 30);
    const QImage outside = ImageComposition::compose(PictureInPicture, thermal, visible, 0.5f, QRect(-500, 0, 100, 100));
    QCOMPARE(count(outside, blended), 0);
}

void TestImageComposition::withoutPhotoEveryModeIsThermal_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<float>("ratio");
    QTest::newRow("thermal") << 0 << 0.5f;
    QTest::newRow("visible") << 1 << 0.5f;
    QTest::newRow("fusion at 0") << 2 << 0.0f;
    QTest::newRow("fusion at 0.5") << 2 << 0.5f;
    QTest::newRow("picture-in-picture") << 3 << 0.5f;
}

void TestImageComposition::withoutPhotoEveryModeIsThermal()
{
    QFETCH(int, mode);
    QFETCH(float, ratio);
    const QImage thermal = filled(Frame, qRgb(201, 10, 255));
    const QRect region(160, 120, 321, 241);
    // No photo: the crop of a null photo is null.
    const QImage noCrop = ImageComposition::visibleCrop(QImage(), Scaled14, CropOffsets{}, 0);
    // QImage equality requires the thermal layer back unchanged in each of these modes,
    // picture-in-picture included, so none of them blends with an absent photo.
    QCOMPARE(ImageComposition::compose(mode, thermal, noCrop, ratio, region), thermal);
}

void TestImageComposition::levelAndTurnShowTheSameScene_data()
{
    QTest::addColumn<bool>("turn");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("parallax");
    QTest::newRow("level") << false << 7 << -12 << 33;
    QTest::newRow("level inside") << false << 30 << 100 << 0;
    QTest::newRow("turn") << true << 7 << -12 << 33;
    QTest::newRow("turn inside") << true << 30 << 100 << 43;
}

void TestImageComposition::levelAndTurnShowTheSameScene()
{
    using namespace DisplayGeometry;
    QFETCH(bool, turn);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(int, parallax);

    const QImage photo = positionPhoto(Scaled14);
    const CropOffsets start{first, second};
    const QImage before = ImageComposition::visibleCrop(photo, Scaled14, start, parallax);

    // The window mirrors the photo left to right (level) or both ways (turn)
    // and moves the cut so that the same part of the scene shows, mirrored.
    const QImage flipped = photo.mirrored(true, turn);
    // Matching the mirrored crop requires new second = 896 − 640 − second, so row "level" moves
    // −12 to 268. A turn also moves first to 672 − 480 − first − 2 × parallax, so row "turn
    // inside" moves 30 to 192 − 30 − 86 = 76.
    const CropOffsets moved = turn ? turned(start, Scaled14, parallax) : levelled(start, Scaled14);
    const QImage after = ImageComposition::visibleCrop(flipped, Scaled14, moved, parallax);
    QCOMPARE(after, before.mirrored(true, turn));

    // The same command again restores the photo and the offsets.
    const CropOffsets back = turn ? turned(moved, Scaled14, parallax) : levelled(moved, Scaled14);
    // Both maps undo themselves: 256 − 268 = −12, and 192 − 76 − 86 = 30.
    QVERIFY(back == start);
    QCOMPARE(flipped.mirrored(true, turn), photo);
}

QTEST_GUILESS_MAIN(TestImageComposition)
#include "tst_imagecomposition.moc"
