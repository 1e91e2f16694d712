// The 384 × 288 camera's picture display rules: its coarse parallax, the cut
// of the visible photo scaled to the frame, level and turn of that cut, the
// stored offsets and distance of its file, and its numbering of image modes
// and palettes.
#include "displaygeometry.h"
#include "imagecomposition.h"
#include "menuindex.h"
#include "modelprofile.h"
#include "restoredimage.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace DisplayGeometry;

// A private slot becomes one test, and each slot with a _data partner runs once per row that the
// partner adds. shift() is what the tests compare against, and it is what they pass on to the
// display functions.
class TestVamoDisplay : public QObject
{
    Q_OBJECT

private slots:
    void parallax_data();
    void parallax();
    void distanceFrom50To400MovesTheCutUp35();
    void restoredOffsets_data();
    void restoredOffsets();
    void restoreHoldsDamagedValues();
    void levelAndTurnTwiceGiveTheCutBack_data();
    void levelAndTurnTwiceGiveTheCutBack();
    void cutIsScaledToTheFrame();
    void fusionOfTheCut_data();
    void fusionOfTheCut();
    void numbering();
    void fusionDistance_data();
    void fusionDistance();

private:
    // This returns the window rules' parallax offset for a distance in centimetres, which
    // parallax() expects to be the table entry negated: 5 at 50 cm and −30 at 400 cm.
    static int shift(int cm) { return modelProfile().window->parallaxOffset(cm); }
};

void TestVamoDisplay::parallax_data()
{
    QTest::addColumn<int>("centimetres");
    QTest::addColumn<int>("entry");
    // The table is coarse: 50 and 99 cm share the entry −5, and 400 and 449 share 30. Distances
    // below the first step stay at −5 (30, 0, −200), and distances above the last step stay at 30
    // (500, 100000).
    QTest::newRow("50") << 50 << -5;
    QTest::newRow("99") << 99 << -5;
    QTest::newRow("100") << 100 << 0;
    QTest::newRow("400") << 400 << 30;
    QTest::newRow("449") << 449 << 30;
    QTest::newRow("30 held at the first entry") << 30 << -5;
    QTest::newRow("0") << 0 << -5;
    QTest::newRow("-200") << -200 << -5;
    QTest::newRow("500 held at the last entry") << 500 << 30;
    QTest::newRow("100000") << 100000 << 30;
}

void TestVamoDisplay::parallax()
{
    QFETCH(int, centimetres);
    QFETCH(int, entry);
    // The cut lies at (x, y − entry).
    QCOMPARE(shift(centimetres), -entry);
}

void TestVamoDisplay::distanceFrom50To400MovesTheCutUp35()
{
    const CropOffsets crop{100, 40};
    // The crop's y cancels, so this checks shift(400) − shift(50) = −30 − 5 = −35: the far
    // distance puts the cut 35 pixels higher.
    QCOMPARE((crop.first + shift(400)) - (crop.first + shift(50)), -35);
}

void TestVamoDisplay::restoredOffsets_data()
{
    QTest::addColumn<int>("storedX");
    QTest::addColumn<int>("storedY");
    QTest::addColumn<float>("centimetres");
    QTest::addColumn<int>("cropY");
    QTest::addColumn<int>("distance");
    // The working y is the stored y plus the stored distance's entry.
    QTest::newRow("50 cm") << 12 << 20 << 50.0f << 15 << 50;
    QTest::newRow("400 cm") << 12 << 20 << 400.0f << 50 << 400;
    QTest::newRow("250.9 cm truncated") << 12 << 20 << 250.9f << 35 << 250;
    QTest::newRow("far outside the table") << 12 << 20 << 9000.0f << 50 << 9000;
    QTest::newRow("not a number counts as 50 cm") << 12 << 20 << std::numeric_limits<float>::quiet_NaN() << 15 << 50;
}

void TestVamoDisplay::restoredOffsets()
{
    QFETCH(int, storedX);
    QFETCH(int, storedY);
    QFETCH(float, centimetres);
    QFETCH(int, cropY);
    QFETCH(int, distance);
    const WindowRules &rules = *modelProfile().window;
    StateMachine::ImageState saved;
    saved.mode = 2;
    saved.x = storedX;
    saved.y = storedY;
    saved.distance = centimetres;
    saved.zoom = 0.8f;
    saved.fusionRatio = 0.3f;
    saved.pipRect = QRect(10, 10, 100, 100);
    // The saved zoom of 0.8 gives a scaled cut of 640·0.8 × 480·0.8 = 512 × 384. CropOffsets keeps
    // y in first and x in second.
    const RestoredImage r = RestoredImage::from(saved, StartZoom, QRect(159, 119, 328, 248), rules,
                                                rules.parallaxOffset);
    QCOMPARE(r.offsets.second, storedX);
    QCOMPARE(r.offsets.first, cropY);
    QCOMPARE(r.distance, distance);
    QCOMPARE(r.scaled, QSize(512, 384));
    // Saved at the same distance, the file gets back what it held: the cut's
    // corner, horizontal first.
    QCOMPARE(RestoredImage::stored(rules, r.offsets, shift(r.distance)), QPoint(storedX, storedY));
}

void TestVamoDisplay::restoreHoldsDamagedValues()
{
    const WindowRules &rules = *modelProfile().window;
    StateMachine::ImageState saved;
    saved.mode = 9;
    saved.x = std::numeric_limits<int>::max();
    saved.y = std::numeric_limits<int>::min();
    saved.distance = std::numeric_limits<float>::infinity();
    saved.zoom = 1.0e30f;
    saved.fusionRatio = std::numeric_limits<float>::quiet_NaN();
    saved.pipRect = QRect(5000, 5000, 10, 10);
    const QRect start(159, 119, 328, 248);
    const RestoredImage r = RestoredImage::from(saved, StartZoom, start, rules, rules.parallaxOffset);
    // An unknown mode shows the thermal layer: mode 1 in this numbering.
    QCOMPARE(r.mode, 1);
    // A zoom beyond range is held at the rules' maximum. An infinite distance falls back to 50 cm.
    QCOMPARE(r.zoom, rules.maxZoom);
    QCOMPARE(r.distance, 50);
    // The offsets are bounded and not compared exactly: each may reach the frame width plus the
    // scaled cut, and y may also take up to the table's largest entry, 30.
    QVERIFY(std::abs(r.offsets.first) <= 640 + r.scaled.width() + 30);
    QVERIFY(std::abs(r.offsets.second) <= 640 + r.scaled.width());
    // A NaN ratio takes the default, and a picture-in-picture rectangle far outside the frame is
    // replaced by the start rectangle.
    QCOMPARE(r.fusionRatio, RestoredImage::DefaultFusionRatio);
    QCOMPARE(r.pipRect, start);
}

void TestVamoDisplay::levelAndTurnTwiceGiveTheCutBack_data()
{
    QTest::addColumn<float>("zoom");
    QTest::newRow("0.8") << 0.8f;
    QTest::newRow("1.4") << 1.4f;
}

void TestVamoDisplay::levelAndTurnTwiceGiveTheCutBack()
{
    QFETCH(float, zoom);
    // At zoom 0.8 the cut is 512 × 384, and at 1.4 it is 896 × 672, larger than the photo, so the
    // mirrored offsets may be negative.
    const QSize cut = visibleSize(zoom);
    const CropOffsets start{30, 17};
    // x = 640 − cut width − x; y = 480 − cut height − y + 2t (t the entry,
    // which the window's shift carries negated).
    const CropOffsets once = levelledCut(start, cut);
    // Levelling mirrors x only. At zoom 0.8, 640 − 512 − 17 = 111.
    QCOMPARE(once.second, 640 - cut.width() - 17);
    QCOMPARE(once.first, 30);
    QCOMPARE(levelledCut(once, cut), start);
    // Turning mirrors y around the parallax. At zoom 0.8 with shift(400) = −30, 480 − 384 − 30 +
    // 60 = 126. A second turn gives 480 − 384 − 126 + 60 = 30 again.
    const CropOffsets turned = turnedCut(start, cut, shift(400));
    QCOMPARE(turned.first, 480 - cut.height() - 30 + 2 * 30);
    QCOMPARE(turnedCut(turned, cut, shift(400)), start);
}

void TestVamoDisplay::cutIsScaledToTheFrame()
{
    // A photo with a red left half and a blue right half; at zoom 0.5 the cut
    // of 320 × 240 at (320, 0) lies wholly in the blue half.
    QImage photo(640, 480, QImage::Format_RGB888);
    photo.fill(Qt::blue);
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 320; ++x)
            photo.setPixelColor(x, y, Qt::red);
    }
    // The cut of 320 × 240 is scaled by 2 to fill the 640 × 480 frame, so both corners come from
    // the blue half.
    const QImage layer = ImageComposition::visibleCut(photo, visibleSize(0.5f), CropOffsets{5, 320}, shift(50));
    QCOMPARE(layer.size(), QSize(640, 480));
    QCOMPARE(layer.format(), QImage::Format_RGB888);
    QCOMPARE(layer.pixelColor(10, 10), QColor(Qt::blue));
    QCOMPARE(layer.pixelColor(630, 470), QColor(Qt::blue));
    // Beyond the photo is black: zoom 1.4 cuts 896 × 672 from (0, 0).
    const QImage wide = ImageComposition::visibleCut(photo, visibleSize(1.4f), CropOffsets{0, 0}, 0);
    QCOMPARE(wide.size(), QSize(640, 480));
    // Scaled by 640 / 896, the 640 × 480 photo fills only about 457 × 343 of the frame. The
    // bottom-right corner lies beyond it, and (10, 10) falls in the red half.
    QCOMPARE(wide.pixelColor(635, 475), QColor(Qt::black));
    QCOMPARE(wide.pixelColor(10, 10), QColor(Qt::red));
    // A null photo gives a null layer rather than a black frame.
    QVERIFY(ImageComposition::visibleCut(QImage(), visibleSize(1.0f), CropOffsets{}, 0).isNull());
}

void TestVamoDisplay::fusionOfTheCut_data()
{
    QTest::addColumn<float>("ratio");
    QTest::addColumn<QColor>("expected");
    // The ratio weights the thermal layer, and 0.5 gives the channel means: (200 + 0)/2, (0 +
    // 100)/2, (100 + 50)/2.
    QTest::newRow("0: visible") << 0.0f << QColor(200, 0, 100);
    QTest::newRow("1: thermal") << 1.0f << QColor(0, 100, 50);
    QTest::newRow("0.5: the mean") << 0.5f << QColor(100, 50, 75);
}

void TestVamoDisplay::fusionOfTheCut()
{
    QFETCH(float, ratio);
    QFETCH(QColor, expected);
    QImage photo(640, 480, QImage::Format_RGB888);
    photo.fill(QColor(200, 0, 100));
    QImage frame(384, 288, QImage::Format_RGB888);
    frame.fill(QColor(0, 100, 50));
    const QImage visible = ImageComposition::visibleCut(photo, visibleSize(1.0f), CropOffsets{}, 0);
    const QImage thermal = ImageComposition::thermalLayer(frame);
    const int fusion = MenuIndex::imageMeaning(2);
    // An empty rectangle is passed because fusion does not use the picture-in-picture frame.
    const QImage shown = ImageComposition::compose(fusion, thermal, visible, ratio, QRect());
    QCOMPARE(shown.pixelColor(320, 240), expected);
    // Picture-in-picture shows the thermal layer inside the inner rectangle.
    const QRect inner(14, 14, 92, 92);
    const QImage pip = ImageComposition::compose(MenuIndex::imageMeaning(3), thermal, visible, 1.0f, inner);
    // The inner rectangle covers x and y from 14 to 105 inclusive. Its corners show the thermal
    // colour, and the pixels just outside them (13 and 106) show the visible photo.
    QCOMPARE(pip.pixelColor(14, 14), QColor(0, 100, 50));
    QCOMPARE(pip.pixelColor(105, 105), QColor(0, 100, 50));
    QCOMPARE(pip.pixelColor(13, 14), QColor(200, 0, 100));
    QCOMPARE(pip.pixelColor(106, 105), QColor(200, 0, 100));
}

void TestVamoDisplay::numbering()
{
    using namespace MenuIndex;
    QCOMPARE(imageMeaning(0), int(ImageVisible));
    QCOMPARE(imageMeaning(1), int(ImageThermal));
    QCOMPARE(imageMeaning(2), int(ImageFusion));
    QCOMPARE(imageMeaning(3), int(ImagePictureInPicture));
    // Indexes past the four known modes come back unchanged rather than being mapped.
    QCOMPARE(imageMeaning(4), 4);
    QCOMPARE(imageIndex(ImageVisible), quint8(0));
    QCOMPARE(imageIndex(ImageThermal), quint8(1));
    QCOMPARE(imageButton(imageMeaning(0)), QString("imageWhite"));
    QCOMPARE(imageButton(imageMeaning(3)), QString("imagePip"));
    const char *buttons[] = {"whilehot", "black", "lron", "lava", "redhot", "rain_bow", "rain_bowhc"};
    // Each of the seven palette indexes must map to its button name and back to the same index.
    for (int i = 0; i < 7; ++i) {
        QCOMPARE(paletteButton(paletteMeaning(i)), QString(buttons[i]));
        QCOMPARE(int(paletteIndex(Palette(paletteMeaning(i)))), i);
    }
    // Index 7 passes through unchanged and has no button name.
    QCOMPARE(paletteMeaning(7), 7);
    QVERIFY(paletteButton(paletteMeaning(7)).isEmpty());
}

void TestVamoDisplay::fusionDistance_data()
{
    QTest::addColumn<int>("in");
    QTest::addColumn<int>("out");
    // The distance is held within 50 to 400 cm: 15 rises to 50, 450 falls to 400, and values in
    // range stay as they are.
    QTest::newRow("15") << 15 << 50;
    QTest::newRow("50") << 50 << 50;
    QTest::newRow("250") << 250 << 250;
    QTest::newRow("450") << 450 << 400;
}

void TestVamoDisplay::fusionDistance()
{
    QFETCH(int, in);
    QFETCH(int, out);
    QCOMPARE(int(MenuIndex::fusionDistance(quint16(in))), out);
}

QTEST_GUILESS_MAIN(TestVamoDisplay)
#include "tst_vamodisplay.moc"
