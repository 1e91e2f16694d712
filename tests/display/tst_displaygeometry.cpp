/*
 * Checks the DisplayGeometry functions and RestoredImage::from against worked numbers through Qt
 * Test's data-driven slots: each _data slot fills rows, and its twin fetches one row and compares.
 * The rows cover parallax lookup by distance, fitting 4:3 into an area, a frame's
 * picture-in-picture bounds and region, the level and turn crop commands, and turning a saved edit
 * state, sound or broken, into values held in range.
 */
#include "displaygeometry.h"
#include "modelprofile.h"
#include "restoredimage.h"

#include <QtTest>

#include <limits>

using namespace DisplayGeometry;

// QTest::addColumn and QFETCH need these types registered as metatypes to hold them in data
// columns.
Q_DECLARE_METATYPE(std::optional<QRect>)
Q_DECLARE_METATYPE(StateMachine::ImageState)

namespace {

// Passed to RestoredImage::from as the initial frame; restoredImage expects it back when the saved
// frame is zero or lies wholly outside the picture.
const QRect InitialPip(156, 116, 328, 248);

// Returns the model profile's array of ParallaxEntries ints by reference, so parallaxOffset gets
// the table itself; the expected offsets below are entries of it.
const int (&quenTable())[ParallaxEntries]
{
    return modelProfile().parallax;
}

} // namespace

class TestDisplayGeometry : public QObject
{
    Q_OBJECT

private slots:
    void parallax_data();
    void parallax();
    void fitFourThree_data();
    void fitFourThree();
    void pipRegion_data();
    void pipRegion();
    void cropOffsets_data();
    void cropOffsets();
    void restoredImage_data();
    void restoredImage();
};

void TestDisplayGeometry::parallax_data()
{
    QTest::addColumn<int>("centimetres");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("offset");

    // The rows agree with index = (cm − 15) / 5, truncated and held to 0..77: 19 cm gives 0, 150
    // cm gives 27, 404 cm gives 77, and 405 cm's 78 is held at 77.
    QTest::newRow("15 cm, first entry") << 15 << 0 << 0;
    QTest::newRow("19 cm, still first") << 19 << 0 << 0;
    QTest::newRow("20 cm") << 20 << 1 << 11;
    QTest::newRow("60 cm, the box's start") << 60 << 9 << 33;
    QTest::newRow("150 cm") << 150 << 27 << 37;
    QTest::newRow("400 cm") << 400 << 77 << 43;
    QTest::newRow("404 cm, last entry") << 404 << 77 << 43;
    QTest::newRow("0 cm held at first") << 0 << 0 << 0;
    QTest::newRow("14 cm held at first") << 14 << 0 << 0;
    QTest::newRow("405 cm held at last") << 405 << 77 << 43;
    QTest::newRow("65535 cm held at last") << 65535 << 77 << 43;
    QTest::newRow("negative held at first") << -100 << 0 << 0;
}

void TestDisplayGeometry::parallax()
{
    QFETCH(int, centimetres);
    QFETCH(int, index);
    QFETCH(int, offset);
    QCOMPARE(parallaxIndex(centimetres), index);
    QCOMPARE(parallaxOffset(quenTable(), centimetres), offset);
}

void TestDisplayGeometry::fitFourThree_data()
{
    QTest::addColumn<QSize>("area");
    QTest::addColumn<std::optional<QRect>>("widget");

    // Too wide: width 4 × H / 3, centred, so 900 × 480 gives 640 at x = (900 − 640) / 2 = 130. Too
    // tall: height 3 × W / 4, centred the same way.
    QTest::newRow("too wide") << QSize(900, 480) << std::optional<QRect>(QRect(130, 0, 640, 480));
    QTest::newRow("too tall") << QSize(640, 600) << std::optional<QRect>(QRect(0, 60, 640, 480));
    // An area off 4:3 by one pixel either way counts as 4:3 and gives no rectangle; two pixels off
    // is the first to give one.
    QTest::newRow("one pixel wider is 4:3") << QSize(641, 480) << std::optional<QRect>();
    QTest::newRow("exactly 4:3") << QSize(1280, 960) << std::optional<QRect>();
    QTest::newRow("one pixel lower is 4:3") << QSize(640, 479) << std::optional<QRect>();
    // t = 480 and H − t = 2: too tall by two pixels, one above and one below.
    QTest::newRow("two pixels higher") << QSize(640, 482) << std::optional<QRect>(QRect(0, 1, 640, 480));
    QTest::newRow("wide screen") << QSize(1600, 900) << std::optional<QRect>(QRect(200, 0, 1200, 900));
    // t = 600, (901 − 600) / 2 = 150.5 truncated.
    QTest::newRow("odd margin") << QSize(800, 901) << std::optional<QRect>(QRect(0, 150, 800, 600));
    // w = 4 × 481 / 3 = 641 (641.33), x = (1000 − 641) / 2 = 179 (179.5).
    QTest::newRow("truncated width") << QSize(1000, 481) << std::optional<QRect>(QRect(179, 0, 641, 481));
}

void TestDisplayGeometry::fitFourThree()
{
    QFETCH(QSize, area);
    QFETCH(std::optional<QRect>, widget);
    QCOMPARE(DisplayGeometry::fitFourThree(area), widget);
}

void TestDisplayGeometry::pipRegion_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("region");
    QTest::addColumn<QVector<int>>("bounds");

    // The frame's initial rectangle gives the window's initial bounds.
    QTest::newRow("initial frame") << InitialPip << QRect(QPoint(160, 120), QPoint(480, 360))
                                   << QVector<int>{160, 120, 639, 479};
    // Each region is its frame moved in by 4 on every side, as inclusive corners: 156 + 4 = 160
    // and 156 + 328 − 4 = 480.
    QTest::newRow("frame at the origin") << QRect(0, 0, 100, 60) << QRect(QPoint(4, 4), QPoint(96, 56))
                                         << QVector<int>{4, 4, 99, 59};
    QTest::newRow("whole picture") << QRect(0, 0, 640, 480) << QRect(QPoint(4, 4), QPoint(636, 476))
                                   << QVector<int>{4, 4, 639, 479};
}

void TestDisplayGeometry::pipRegion()
{
    QFETCH(QRect, frame);
    QFETCH(QRect, region);
    QFETCH(QVector<int>, bounds);
    const PipBounds b = pipBounds(frame);
    QCOMPARE((QVector<int>{b.b0, b.b1, b.b2, b.b3}), bounds);
    QCOMPARE(DisplayGeometry::pipRegion(b), region);
}

void TestDisplayGeometry::cropOffsets_data()
{
    QTest::addColumn<float>("zoom");
    QTest::addColumn<QSize>("scaled");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("parallax");
    QTest::addColumn<QPoint>("afterLevel");  // (first, second)
    QTest::addColumn<QPoint>("afterTurn");

    // 896 − 640 − (−12) = 268; 672 − 480 − (7 + 2 × 33) = 119.
    QTest::newRow("zoom 1.4") << 1.4f << QSize(896, 672) << 7 << -12 << 33 << QPoint(7, 268) << QPoint(119, 268);
    // With zero offsets and no parallax, neither command has anything to mirror, so both return
    // the start.
    QTest::newRow("zoom 1, no parallax") << 1.0f << QSize(640, 480) << 0 << 0 << 0 << QPoint(0, 0)
                                         << QPoint(0, 0);
    // 640 × 1.25 = 800, 480 × 1.25 = 600; 600 − 480 − (40 + 86) = −6.
    QTest::newRow("zoom 1.25") << 1.25f << QSize(800, 600) << 40 << 100 << 43 << QPoint(40, 60) << QPoint(-6, 60);
    // 640 × 1.33 = 851.2 and 480 × 1.33 = 638.4, truncated.
    QTest::newRow("truncated size") << 1.33f << QSize(851, 638) << 0 << 0 << 11 << QPoint(0, 211) << QPoint(136, 211);
}

void TestDisplayGeometry::cropOffsets()
{
    QFETCH(float, zoom);
    QFETCH(QSize, scaled);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(int, parallax);
    QFETCH(QPoint, afterLevel);
    QFETCH(QPoint, afterTurn);

    QCOMPARE(visibleSize(zoom), scaled);
    const CropOffsets start{first, second};
    // levelled keeps first and sets second = scaled width − 640 − second.
    const CropOffsets level = levelled(start, scaled);
    // turned sets second as levelled does and first = scaled height − 480 − first − 2 × parallax,
    // with no clamp: the zoom 1.25 row turns first to −6.
    const CropOffsets turn = turned(start, scaled, parallax);
    QCOMPARE(QPoint(level.first, level.second), afterLevel);
    QCOMPARE(QPoint(turn.first, turn.second), afterTurn);
    // Each command is its own inverse.
    QVERIFY(levelled(level, scaled) == start);
    // With zoom 1.4, turning 119 back gives 672 − 480 − (119 + 66) = 7, and levelling 268 gives
    // 896 − 640 − 268 = −12.
    QVERIFY(turned(turn, scaled, parallax) == start);
}

void TestDisplayGeometry::restoredImage_data()
{
    QTest::addColumn<StateMachine::ImageState>("saved");
    QTest::addColumn<int>("mode");
    QTest::addColumn<float>("zoom");
    QTest::addColumn<QPoint>("offsets"); // (first, second)
    QTest::addColumn<int>("distance");
    QTest::addColumn<float>("ratio");
    QTest::addColumn<QRect>("pip");

    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    StateMachine::ImageState sound;
    sound.mode = 2;
    sound.pipRect = QRect(160, 120, 320, 240);
    sound.distance = 150.0f;
    sound.fusionRatio = 0.6f;
    sound.x = 7;
    sound.y = -12;
    sound.zoom = 1.25f;
    QTest::newRow("sound values pass") << sound << 2 << 1.25f << QPoint(7, -12) << 150 << 0.6f
                                       << QRect(160, 120, 320, 240);

    StateMachine::ImageState s = sound;
    // Modes 4 and −1 both come back as 0 while every other field passes unchanged.
    s.mode = 4;
    QTest::newRow("mode 4 shown as thermal") << s << 0 << 1.25f << QPoint(7, -12) << 150 << 0.6f
                                             << QRect(160, 120, 320, 240);
    s.mode = -1;
    QTest::newRow("negative mode shown as thermal") << s << 0 << 1.25f << QPoint(7, -12) << 150 << 0.6f
                                                    << QRect(160, 120, 320, 240);

    // A zeroed edit state, as an old or empty block reads.
    QTest::newRow("all zero") << StateMachine::ImageState() << 0 << 1.0f << QPoint(0, 0) << 15 << 0.0f
                              << InitialPip;

    s = sound;
    // Zoom 1e30 is held at 4.0, whose visible size is 2560 × 1920; the extreme offsets come back
    // as 1920 and −2560, that height and the negated width.
    s.zoom = 1e30f;
    s.x = std::numeric_limits<int>::max();
    s.y = std::numeric_limits<int>::min();
    QTest::newRow("huge zoom and offsets") << s << 2 << 4.0f << QPoint(1920, -2560) << 150 << 0.6f
                                           << QRect(160, 120, 320, 240);
    s = sound;
    // A NaN zoom takes the 1.4 passed to from, while the all-zero row's zoom 0 gives 1.0; a NaN
    // distance gives 15 and a NaN ratio 0.5.
    s.zoom = nan;
    s.distance = nan;
    s.fusionRatio = nan;
    QTest::newRow("not a number") << s << 2 << 1.4f << QPoint(7, -12) << 15 << 0.5f << QRect(160, 120, 320, 240);
    s = sound;
    // −inf zoom gives 1.0, inf distance 404 and ratio 2.0 gives 1.0, the top ends the other rows
    // show.
    s.zoom = -inf;
    s.distance = inf;
    s.fusionRatio = 2.0f;
    QTest::newRow("infinities") << s << 2 << 1.0f << QPoint(7, -12) << 404 << 1.0f << QRect(160, 120, 320, 240);
    s = sound;
    s.distance = -40.0f;
    s.fusionRatio = -0.5f;
    // Distance −40 gives 15 and ratio −0.5 gives 0; the frame is cut at the picture's edge, 600 +
    // 40 = 640 and 400 + 80 = 480.
    s.pipRect = QRect(600, 400, 200, 200);
    QTest::newRow("frame clipped") << s << 2 << 1.25f << QPoint(7, -12) << 15 << 0.0f << QRect(600, 400, 40, 80);
    s.pipRect = QRect(1000, -900, 50, 50);
    QTest::newRow("frame outside") << s << 2 << 1.25f << QPoint(7, -12) << 15 << 0.0f << InitialPip;
    // 399.9 cm truncates to 399, and a frame around the whole picture is cut to all of it.
    s.distance = 399.9f;
    s.pipRect = QRect(-100000, -100000, 2000000, 2000000);
    QTest::newRow("frame around the picture") << s << 2 << 1.25f << QPoint(7, -12) << 399 << 0.0f
                                              << QRect(0, 0, 640, 480);
}

void TestDisplayGeometry::restoredImage()
{
    QFETCH(StateMachine::ImageState, saved);
    QFETCH(int, mode);
    QFETCH(float, zoom);
    QFETCH(QPoint, offsets);
    QFETCH(int, distance);
    QFETCH(float, ratio);
    QFETCH(QRect, pip);

    // 1.4f is the zoom used for a NaN saved zoom, and InitialPip the frame used for a zero or
    // outside one.
    const RestoredImage r = RestoredImage::from(saved, 1.4f, InitialPip);
    QCOMPARE(r.mode, mode);
    QCOMPARE(r.zoom, zoom);
    // The size must follow the restored zoom, so a held zoom also gives a held size.
    QCOMPARE(r.scaled, visibleSize(zoom));
    QCOMPARE(QPoint(r.offsets.first, r.offsets.second), offsets);
    QCOMPARE(r.distance, distance);
    QCOMPARE(r.fusionRatio, ratio);
    QCOMPARE(r.pipRect, pip);
}

QTEST_GUILESS_MAIN(TestDisplayGeometry)
#include "tst_displaygeometry.moc"
