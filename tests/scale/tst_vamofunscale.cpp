/*
 * Builds the 384 × 288 camera's FunScale bar, drives its public slots (palette pick, frame range,
 * menu mode pick, record restore) and checks the named children it lays out together with what it
 * sends through changeCScaleMaxMin. Each test uses a fresh bar, so no state carries between rows.
 * The helpers look children up by object name and turn the spied emissions into text, so a whole
 * sequence of sends compares in one step.
 */
#include "funscale.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

// The colour-scale bar of the 384 × 288 camera as its window builds it, from
// the model's profile: the palette pictures in its numbering and what the
// bar's slots send to the render thread.
namespace {

QWidget *child(const FunScale &bar, const char *name)
{
    // The tests call through the result unchecked, so every name they pass must exist on the bar.
    return bar.findChild<QWidget *>(QLatin1String(name));
}

QString labelText(const FunScale &bar, const char *name)
{
    const QLabel *l = bar.findChild<QLabel *>(QLatin1String(name));
    // A missing label gives "(none)" rather than an empty string, so it cannot match an expected
    // empty text.
    return l ? l->text() : QStringLiteral("(none)");
}

QStringList emissions(const QSignalSpy &spy)
{
    QStringList out;
    for (const QList<QVariant> &args : spy)
        out << QStringLiteral("(%1, %2, %3, %4, %5)")
                   .arg(int(args.at(0).value<qint8>()))
                   .arg(double(args.at(1).toFloat()), 0, 'g', 6)
                   .arg(double(args.at(2).toFloat()), 0, 'g', 6)
                   .arg(int(args.at(3).toBool()))
                   .arg(int(args.at(4).toBool()));
    return out;
}

} // namespace

class TestVamoFunScale : public QObject
{
    Q_OBJECT

private slots:
    void palettePictures_data();
    void palettePictures();
    void manualPickSendsOnce();
    void intervalPickSendsThreeTimes();
    void restoreMovesTheArrow();
};

void TestVamoFunScale::palettePictures_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("styleSheet");
    QTest::newRow("0 WhiteHot") << 0 << "border-image: url(:/images/ColorMap/colormap_whitehot.png);";
    QTest::newRow("1 BlackHot") << 1 << "border-image: url(:/images/ColorMap/colormap_blackhot.png);";
    QTest::newRow("2 Iron") << 2 << "border-image: url(:/images/ColorMap/colormap_Iron.png);";
    QTest::newRow("3 Lava") << 3 << "border-image: url(:/images/ColorMap/colormap_Lava.png);";
    QTest::newRow("4 RedHot") << 4 << "border-image: url(:/images/ColorMap/colormap_redhot.png);";
    QTest::newRow("5 RainBow") << 5 << "border-image: url(:/images/ColorMap/colormap_RainBow.png);";
    QTest::newRow("6 RainBowHC") << 6 << "border-image: url(:/images/ColorMap/colormap_RainBowHC.png);";
    // Indices past the table leave the style sheet empty.
    QTest::newRow("7 no picture") << 7 << "";
    QTest::newRow("255 no picture") << 255 << "";
}

void TestVamoFunScale::palettePictures()
{
    QFETCH(int, index);
    QFETCH(QString, styleSheet);
    FunScale bar;
    // The default bar shows Iron, checked first so the comparison proves the call replaced it.
    QVERIFY(child(bar, "colorBar")->styleSheet().contains(QLatin1String("colormap_Iron.png")));
    bar.displayColorScale(uchar(index));
    QCOMPARE(child(bar, "colorBar")->styleSheet(), styleSheet);
}

void TestVamoFunScale::manualPickSendsOnce()
{
    FunScale bar; // column rows 24 .. 443
    // 700 / −40 lies beyond −30 .. 650, so the manual pick clamps to those ends and parks the
    // arrows at rows 0 and 24 + 420 = 444.
    bar.displayColorMaxMin(700.0f, -40.0f, 0);
    // The spy starts after the frame, so only the pick's sends are counted.
    QSignalSpy spy(&bar, &FunScale::changeCScaleMaxMin);
    bar.ScaleMenuSignal(5);
    QCOMPARE(emissions(spy), QStringList{"(5, 650, -30, 0, 0)"});
    QCOMPARE(child(bar, "scaleUp")->geometry(), QRect(54, 0, 35, 24));
    QCOMPARE(child(bar, "scaleDown")->geometry(), QRect(54, 444, 35, 24));
    QCOMPARE(labelText(bar, "topText"), QStringLiteral("650.0"));
    QCOMPARE(labelText(bar, "bottomText"), QStringLiteral("-30.0"));
    QCOMPARE(child(bar, "scaleUp")->focusPolicy(), Qt::NoFocus);

    // The next frame moves the ends, not the labels.
    bar.displayColorMaxMin(45.0f, 15.0f, 0);
    QCOMPARE(bar.model().scaleTop(), 45.0f);
    QCOMPARE(labelText(bar, "topText"), QStringLiteral("650.0"));
    // Frames in manual mode send nothing, so the count stays at one.
    QCOMPARE(spy.size(), 1);
}

void TestVamoFunScale::intervalPickSendsThreeTimes()
{
    FunScale bar;
    bar.displayColorMaxMin(100.0f, 0.0f, 0);
    QSignalSpy spy(&bar, &FunScale::changeCScaleMaxMin);
    bar.ScaleMenuSignal(4);
    // The interval pick sends three times, and the last leaves enDown off.
    QCOMPARE(emissions(spy), (QStringList{"(4, 100, 0, 1, 1)", "(4, 0, 0, 0, 1)", "(4, 100, 0, 1, 0)"}));
    QCOMPARE(child(bar, "scaleUp")->focusPolicy(), Qt::StrongFocus);
}

void TestVamoFunScale::restoreMovesTheArrow()
{
    FunScale bar;
    QSignalSpy spy(&bar, &FunScale::changeCScaleMaxMin);
    StateMachine::ColorScaleState css;
    css.mode = 2;
    css.upperThreshold = 30.0f;
    css.lowerThreshold = 20.0f;
    css.scaleBottom = 20.0f;
    css.scaleTop = 40.0f;
    bar.RecordColorScale(&css);
    QCOMPARE(emissions(spy), QStringList{"(2, 30, 20, 0, 0)"});
    // Mode 2 on ends 20 .. 40: (40 − 30) / 20 × 420 = 210; its text sits beside it at x 4, and the
    // lower arrow stays hidden.
    QCOMPARE(child(bar, "scaleUp")->geometry(), QRect(54, 210, 35, 24));
    QCOMPARE(child(bar, "upperArrowText")->geometry(), QRect(4, 210, 50, 24));
    QCOMPARE(labelText(bar, "upperArrowText"), QStringLiteral("30.0"));
    QVERIFY(child(bar, "scaleDown")->isHidden());
}

QTEST_MAIN(TestVamoFunScale)
#include "tst_vamofunscale.moc"
