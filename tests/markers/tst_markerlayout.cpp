#include "markerlayout.h"

#include <QtTest>

using namespace MarkerLayout;

namespace {

const QSize Quen(320, 240);
const QSize Icon(32, 32);
const QSize Value(60, 20);

QChar letter(Change c)
{
    return c == Change::Show ? QLatin1Char('S') : c == Change::Hide ? QLatin1Char('H') : QLatin1Char('-');
}

// centre, maximum icon, maximum value, minimum icon, minimum value
QString spelled(const Visibility &v)
{
    return QString() + letter(v.centre) + letter(v.maxIcon) + letter(v.maxValue) + letter(v.minIcon)
        + letter(v.minValue);
}

} // namespace

class TestMarkerLayout : public QObject
{
    Q_OBJECT

private slots:
    void place_data();
    void place();
    void scaleFor_data();
    void scaleFor();
    void initialCentre_data();
    void initialCentre();
    void optionChange_data();
    void optionChange();
    void readout_data();
    void readout();
};

void TestMarkerLayout::place_data()
{
    QTest::addColumn<QSize>("widget");
    QTest::addColumn<QSize>("sensor");
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QPoint>("icon");
    QTest::addColumn<QPoint>("label");
    QTest::addColumn<QPoint>("centre");

    QTest::newRow("middle") << QSize(640, 480) << Quen << QPoint(160, 120) << QPoint(304, 224)
                            << QPoint(290, 256) << QPoint(304, 224);
    // The label would reach x 668 and y 514: pulled in and put above the icon.
    QTest::newRow("last pixel") << QSize(640, 480) << Quen << QPoint(319, 239) << QPoint(622, 462)
                                << QPoint(580, 442) << QPoint(304, 224);
    QTest::newRow("first pixel") << QSize(640, 480) << Quen << QPoint(0, 0) << QPoint(-16, -16)
                                 << QPoint(0, 16) << QPoint(304, 224);
    // sx = sy = 3.125: every product has a fraction to drop.
    QTest::newRow("1000x750 last pixel") << QSize(1000, 750) << Quen << QPoint(319, 239) << QPoint(980, 730)
                                         << QPoint(940, 710) << QPoint(484, 359);
    QTest::newRow("1000x750 column 1") << QSize(1000, 750) << Quen << QPoint(1, 1) << QPoint(-12, -12)
                                       << QPoint(0, 19) << QPoint(484, 359);
    QTest::newRow("256x192 frame at 512x384") << QSize(512, 384) << QSize(256, 192) << QPoint(128, 96)
                                              << QPoint(240, 176) << QPoint(226, 208) << QPoint(240, 176);
}

void TestMarkerLayout::place()
{
    QFETCH(QSize, widget);
    QFETCH(QSize, sensor);
    QFETCH(QPoint, pixel);
    QFETCH(QPoint, icon);
    QFETCH(QPoint, label);
    QFETCH(QPoint, centre);

    const Placement p = MarkerLayout::place(MarkerLayout::scaleFor(widget, sensor), pixel.x(), pixel.y(), Icon, Value, sensor);
    QCOMPARE(p.icon, icon);
    QCOMPARE(p.label, label);
    QCOMPARE(p.centre, centre);
}

void TestMarkerLayout::scaleFor_data()
{
    QTest::addColumn<QSize>("widget");
    QTest::addColumn<QSize>("sensor");
    QTest::addColumn<float>("sx");
    QTest::addColumn<float>("sy");

    QTest::newRow("640x480") << QSize(640, 480) << Quen << 2.0f << 2.0f;
    QTest::newRow("800x600") << QSize(800, 600) << Quen << 2.5f << 2.5f;
    QTest::newRow("256x192 at 640x480") << QSize(640, 480) << QSize(256, 192) << 2.5f << 2.5f;
}

void TestMarkerLayout::scaleFor()
{
    QFETCH(QSize, widget);
    QFETCH(QSize, sensor);
    QFETCH(float, sx);
    QFETCH(float, sy);
    const Scale s = MarkerLayout::scaleFor(widget, sensor);
    QCOMPARE(s.sx, sx);
    QCOMPARE(s.sy, sy);
}

void TestMarkerLayout::initialCentre_data()
{
    QTest::addColumn<QSize>("sensor");
    QTest::addColumn<QPoint>("centre");
    QTest::newRow("320x240") << Quen << QPoint(304, 224);
    QTest::newRow("256x192") << QSize(256, 192) << QPoint(240, 176);
}

void TestMarkerLayout::initialCentre()
{
    QFETCH(QSize, sensor);
    QFETCH(QPoint, centre);
    QCOMPARE(MarkerLayout::initialCentre(sensor, Icon), centre);
}

void TestMarkerLayout::optionChange_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<int>("flags"); // packed: centre 8, maximum 4, minimum 2, value text 1
    QTest::addColumn<QString>("change");

    QTest::newRow("centre on") << 0 << 8 << "S----";
    QTest::newRow("centre off") << 0 << 7 << "H----";
    QTest::newRow("maximum on with values") << 1 << 5 << "-SS--";
    QTest::newRow("maximum on without values leaves the label") << 1 << 4 << "-S---";
    QTest::newRow("maximum off") << 1 << 11 << "-HH--";
    QTest::newRow("minimum on with values") << 2 << 3 << "---SS";
    QTest::newRow("minimum on without values") << 2 << 2 << "---S-";
    QTest::newRow("minimum off") << 2 << 13 << "---HH";
    QTest::newRow("values off") << 3 << 14 << "--H-H";
    QTest::newRow("values on, minimum off") << 3 << 13 << "--S--";
    QTest::newRow("values on, maximum off") << 3 << 11 << "----S";
    QTest::newRow("values on, both on") << 3 << 15 << "--S-S";
    QTest::newRow("unknown option") << 4 << 0 << "-----";
    QTest::newRow("option 255") << 255 << 15 << "-----";
}

void TestMarkerLayout::optionChange()
{
    QFETCH(int, option);
    QFETCH(int, flags);
    QFETCH(QString, change);

    Flags f;
    f.centre = flags & 8;
    f.maximum = flags & 4;
    f.minimum = flags & 2;
    f.valueText = flags & 1;
    QCOMPARE(spelled(MarkerLayout::optionChange(static_cast<unsigned char>(option), f)), change);
}

void TestMarkerLayout::readout_data()
{
    QTest::addColumn<float>("celsius");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("readout");

    QTest::newRow("100 C in F") << 100.0f << QStringLiteral("℉") << "212.0" << QStringLiteral("212.0℉");
    QTest::newRow("36.5 C") << 36.5f << QStringLiteral("℃") << "36.5" << QStringLiteral("36.5℃");
    QTest::newRow("below zero") << -12.34f << QStringLiteral("℃") << "-12.3" << QStringLiteral("-12.3℃");
    QTest::newRow("26.85 C in K") << 26.85f << QStringLiteral("K") << "300.0" << QStringLiteral("300.0K");
}

void TestMarkerLayout::readout()
{
    QFETCH(float, celsius);
    QFETCH(QString, unit);
    QFETCH(QString, value);
    QFETCH(QString, readout);
    QCOMPARE(MarkerLayout::valueText(celsius, unit), value);
    QCOMPARE(MarkerLayout::readoutText(celsius, unit), readout);
}

QTEST_GUILESS_MAIN(TestMarkerLayout)
#include "tst_markerlayout.moc"
