/*
 * Drives the pure layout and flag functions of MarkerLayout through Qt Test data tables, with no
 * widgets involved. place and scaleFor turn a sensor pixel into widget positions for a 32 × 32
 * icon and a 60 × 20 value label. optionChange maps one pop-up option and the current flags to
 * Show, Hide or Keep for each marker part. unpackFlags, packFlags and labelsToWrite convert
 * between Flags and a stored word under two bit layouts. valueText and readoutText format a
 * Celsius reading in a chosen unit. Most tests pair a _data slot that fills a table with a slot
 * that fetches its columns row by row.
 */
#include "markerlayout.h"

#include <QtTest>

using namespace MarkerLayout;

namespace {

// Quen is the 320 × 240 frame used by the plain place rows; Vamo is the 384 × 288 frame whose
// Placement also carries a centreLabel.
const QSize Quen(320, 240);
const QSize Vamo(384, 288);
// Half the icon (16) and half the value label (30), the icon offset below (16) and the label
// height (20) are the offsets behind every expected position below.
const QSize Icon(32, 32);
const QSize Value(60, 20);

// Show gives 'S', Hide gives 'H', and every other Change, Keep included, gives '-'.
QChar letter(Change c)
{
    return c == Change::Show ? QLatin1Char('S') : c == Change::Hide ? QLatin1Char('H') : QLatin1Char('-');
}

// The 384 × 288 camera's word: centre, minimum and maximum one byte apart, no
// value-text option. Written out here rather than taken from its profile.
WindowRules::MarkerBits vamoBits()
{
    WindowRules::MarkerBits bits;
    // The fields are bit positions, not masks: minimum 8 stands for 1 << 8 = 0x100 and maximum 16
    // for 0x10000, as the vamo rows of unpackFlags show.
    bits.centre = 0;
    bits.maximum = 16;
    bits.minimum = 8;
    // -1 gives value text no bit, so unpacking reads it as on and packing leaves it out.
    bits.valueText = -1;
    return bits;
}

// Only "vamo" gets the layout above. Every other name ("reference" in the tables) gets a default
// MarkerBits, which the rows show packs centre 8, maximum 4, minimum 2 and value text 1.
WindowRules::MarkerBits bitsNamed(const QString &name)
{
    return name == QLatin1String("vamo") ? vamoBits() : WindowRules::MarkerBits();
}

// "1101": centre, maximum, minimum, value text.
Flags flagsFrom(const QString &digits)
{
    // Expects at least four characters; any character other than '1' reads as false.
    Flags f;
    f.centre = digits.at(0) == QLatin1Char('1');
    f.maximum = digits.at(1) == QLatin1Char('1');
    f.minimum = digits.at(2) == QLatin1Char('1');
    f.valueText = digits.at(3) == QLatin1Char('1');
    return f;
}

// centre, maximum icon, maximum value, minimum icon, minimum value
QString spelled(const Visibility &v)
{
    // Only five letters are spelled; centreValue is left out, so the optionChange rows can't check
    // it and centreOptionCoversItsValueLabel does instead.
    return QString() + letter(v.centre) + letter(v.maxIcon) + letter(v.maxValue) + letter(v.minIcon)
        + letter(v.minValue);
}

} // namespace

// Run by QTEST_GUILESS_MAIN, so no display is needed; each private slot is a test, and each _data
// slot fills the table its partner reads.
class TestMarkerLayout : public QObject
{
    Q_OBJECT

private slots:
    void place_data();
    void place();
    void placeWithCentreLabel_data();
    void placeWithCentreLabel();
    void scaleFor_data();
    void scaleFor();
    void initialCentre_data();
    void initialCentre();
    void optionChange_data();
    void optionChange();
    void centreOptionCoversItsValueLabel();
    void unpackFlags_data();
    void unpackFlags();
    void packFlags_data();
    void packFlags();
    void labelsToWrite_data();
    void labelsToWrite();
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

    // At scale 2 the icon sits at pixel × 2 − 16 on each axis, (320 − 16, 240 − 16). The label x
    // is 320 − 30, which centres the 60-wide label on the mark, and its y is 240 + 16, just below.
    // The centre is the widget middle minus half the icon.
    QTest::newRow("middle") << QSize(640, 480) << Quen << QPoint(160, 120) << QPoint(304, 224)
                            << QPoint(290, 256) << QPoint(304, 224);
    // The label would reach x 668 and y 514: pulled in and put above the icon.
    QTest::newRow("last pixel") << QSize(640, 480) << Quen << QPoint(319, 239) << QPoint(622, 462)
                                << QPoint(580, 442) << QPoint(304, 224);
    // The icon may go off the widget to −16, but the label's x of 0 − 30 is clamped to 0.
    QTest::newRow("first pixel") << QSize(640, 480) << Quen << QPoint(0, 0) << QPoint(-16, -16)
                                 << QPoint(0, 16) << QPoint(304, 224);
    // sx = sy = 3.125: every product has a fraction to drop.
    QTest::newRow("1000x750 last pixel") << QSize(1000, 750) << Quen << QPoint(319, 239) << QPoint(980, 730)
                                         << QPoint(940, 710) << QPoint(484, 359);
    // The whole sum is truncated toward zero, not the product alone: 1 · 3.125 − 16 = −12.875
    // gives −12, where truncating 3.125 first would give −13. The label y is 3.125 + 16 → 19.
    QTest::newRow("1000x750 column 1") << QSize(1000, 750) << Quen << QPoint(1, 1) << QPoint(-12, -12)
                                       << QPoint(0, 19) << QPoint(484, 359);
    // A 256 × 192 frame at double size gives the same offsets as the 320 × 240 rows, taken around
    // (256, 192).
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

    // The scale comes from scaleFor, so every row here depends on it as well; Icon and Value stay
    // fixed for all rows.
    const Placement p = MarkerLayout::place(MarkerLayout::scaleFor(widget, sensor), pixel.x(), pixel.y(), Icon, Value, sensor);
    QCOMPARE(p.icon, icon);
    QCOMPARE(p.label, label);
    QCOMPARE(p.centre, centre);
}

void TestMarkerLayout::placeWithCentreLabel_data()
{
    QTest::addColumn<QSize>("widget");
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QPoint>("icon");
    QTest::addColumn<QPoint>("label");
    QTest::addColumn<QPoint>("centre");
    QTest::addColumn<QPoint>("centreLabel");

    // 384 × 288 at 768 × 576: the centre label's corner on (384, 288).
    const QSize doubled(768, 576);
    // A mark on the centre pixel lands exactly on the centre icon (368, 272). In every row, centre
    // and centreLabel are the same whatever the pixel.
    QTest::newRow("centre pixel") << doubled << QPoint(192, 144) << QPoint(368, 272) << QPoint(354, 304)
                                  << QPoint(368, 272) << QPoint(384, 288);
    QTest::newRow("top left") << doubled << QPoint(0, 0) << QPoint(-16, -16) << QPoint(0, 16)
                              << QPoint(368, 272) << QPoint(384, 288);
    // Label at 736 would end at 796 > 768, and at y 590 would end at 610 > 576.
    QTest::newRow("bottom right") << doubled << QPoint(383, 287) << QPoint(750, 558) << QPoint(708, 538)
                                  << QPoint(368, 272) << QPoint(384, 288);
    // Each corner triggers one clamp. At top right only x is pulled in to 768 − 60 = 708, and y
    // stays 0 + 16 below the icon. At bottom left y moves above the icon to 558 − 20 = 538, and x
    // is clamped to 0.
    QTest::newRow("top right") << doubled << QPoint(383, 0) << QPoint(750, -16) << QPoint(708, 16)
                               << QPoint(368, 272) << QPoint(384, 288);
    QTest::newRow("bottom left") << doubled << QPoint(0, 287) << QPoint(-16, 558) << QPoint(0, 538)
                                 << QPoint(368, 272) << QPoint(384, 288);
    // 640 × 480: sx = sy = 5 / 3; 100 · sx = 166.67, 50 · sy = 83.33, all truncated.
    QTest::newRow("640x480 inside") << QSize(640, 480) << QPoint(100, 50) << QPoint(150, 67) << QPoint(136, 99)
                                    << QPoint(304, 224) << QPoint(320, 240);
    // 383 · 5 / 3 − 16 = 622.33 → 622. The label is again pulled in to 640 − 60 = 580 and put
    // above the icon at 462 − 20 = 442.
    QTest::newRow("640x480 last pixel") << QSize(640, 480) << QPoint(383, 287) << QPoint(622, 462)
                                        << QPoint(580, 442) << QPoint(304, 224) << QPoint(320, 240);
}

void TestMarkerLayout::placeWithCentreLabel()
{
    QFETCH(QSize, widget);
    QFETCH(QPoint, pixel);
    QFETCH(QPoint, icon);
    QFETCH(QPoint, label);
    QFETCH(QPoint, centre);
    QFETCH(QPoint, centreLabel);

    // Vamo is used both for scaleFor and as the frame, so centreLabel is the widget middle: (384,
    // 288) at 768 × 576 and (320, 240) at 640 × 480.
    const Placement p =
        MarkerLayout::place(MarkerLayout::scaleFor(widget, Vamo), pixel.x(), pixel.y(), Icon, Value, Vamo);
    QCOMPARE(p.icon, icon);
    QCOMPARE(p.label, label);
    QCOMPARE(p.centre, centre);
    QCOMPARE(p.centreLabel, centreLabel);
}

void TestMarkerLayout::scaleFor_data()
{
    QTest::addColumn<QSize>("widget");
    QTest::addColumn<QSize>("sensor");
    QTest::addColumn<float>("sx");
    QTest::addColumn<float>("sy");

    // Each factor is widget size over frame size on its own axis: 800 / 320 = 2.5 and 640 / 256 =
    // 2.5.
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
    // The expected centre is frame size minus half the icon, 320 − 16 and 240 − 16, which is the
    // frame's middle when shown at scale 2.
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

    // Option 0 is the centre: Show when the centre flag is set and Hide when it is clear; no other
    // part changes.
    QTest::newRow("centre on") << 0 << 8 << "S----";
    QTest::newRow("centre off") << 0 << 7 << "H----";
    // Turning the maximum on shows its value label only when value text is on (5 = 4 + 1). Turning
    // it off hides both icon and label even with value text set (11 = 8 + 2 + 1).
    QTest::newRow("maximum on with values") << 1 << 5 << "-SS--";
    QTest::newRow("maximum on without values leaves the label") << 1 << 4 << "-S---";
    QTest::newRow("maximum off") << 1 << 11 << "-HH--";
    QTest::newRow("minimum on with values") << 2 << 3 << "---SS";
    QTest::newRow("minimum on without values") << 2 << 2 << "---S-";
    QTest::newRow("minimum off") << 2 << 13 << "---HH";
    // Option 3 is value text. Off hides both value labels. On shows the value label of each mark
    // that is on, so 13 (maximum on, minimum off) shows only the maximum value.
    QTest::newRow("values off") << 3 << 14 << "--H-H";
    QTest::newRow("values on, minimum off") << 3 << 13 << "--S--";
    QTest::newRow("values on, maximum off") << 3 << 11 << "----S";
    QTest::newRow("values on, both on") << 3 << 15 << "--S-S";
    // Options past 3 change nothing, even with every flag set.
    QTest::newRow("unknown option") << 4 << 0 << "-----";
    QTest::newRow("option 255") << 255 << 15 << "-----";
}

void TestMarkerLayout::optionChange()
{
    QFETCH(int, option);
    QFETCH(int, flags);
    QFETCH(QString, change);

    Flags f;
    // Each masked bit converts to bool, so any nonzero result counts as true.
    f.centre = flags & 8;
    f.maximum = flags & 4;
    f.minimum = flags & 2;
    f.valueText = flags & 1;
    // The option goes through unsigned char, so 255 reaches optionChange as 255, not −1.
    QCOMPARE(spelled(MarkerLayout::optionChange(static_cast<unsigned char>(option), f)), change);
}

void TestMarkerLayout::centreOptionCoversItsValueLabel()
{
    // A default Flags counts as centre on, since the centre option then gives Show.
    Flags f;
    QCOMPARE(MarkerLayout::optionChange(Centre, f).centreValue, Change::Show);
    f.centre = false;
    QCOMPARE(MarkerLayout::optionChange(Centre, f).centreValue, Change::Hide);
    // Options other than the centre leave the centre value label at Keep.
    for (Option other : {Maximum, Minimum, ValueText})
        QCOMPARE(MarkerLayout::optionChange(other, f).centreValue, Change::Keep);
}

void TestMarkerLayout::unpackFlags_data()
{
    QTest::addColumn<QString>("bits");
    QTest::addColumn<int>("word");
    QTest::addColumn<QString>("flags"); // centre, maximum, minimum, value text as 1 / 0

    // In the reference layout bits 3 down to 0 are centre, maximum, minimum and value text. So
    // 0x7ffffff0, which sets only higher bits, reads all off, and −1 sets all four.
    QTest::newRow("reference all") << "reference" << 15 << "1111";
    QTest::newRow("reference centre, maximum, values") << "reference" << 0b1101 << "1101";
    QTest::newRow("reference minimum only") << "reference" << 0b0010 << "0010";
    QTest::newRow("reference unknown bits only") << "reference" << 0x7ffffff0 << "0000";
    QTest::newRow("reference -1") << "reference" << -1 << "1111";

    // In the vamo layout value text has no bit and always reads 1, so 0x100 alone gives 0011.
    QTest::newRow("vamo all") << "vamo" << 0x10101 << "1111";
    QTest::newRow("vamo none: values stay on") << "vamo" << 0 << "0001";
    QTest::newRow("vamo centre and maximum") << "vamo" << 0x10001 << "1101";
    QTest::newRow("vamo minimum only") << "vamo" << 0x100 << "0011";
    QTest::newRow("vamo maximum only") << "vamo" << 0x10000 << "0101";
    // Every bit of each byte but the lowest: no option set.
    QTest::newRow("vamo unknown bits only") << "vamo" << 0x7efefefe << "0001";
    // Beyond the unknown bits, only bit 0 is set, so only the centre comes on.
    QTest::newRow("vamo unknown bits around the centre") << "vamo" << 0x7efefeff << "1001";
    // A reference-packed word read as this model's: only bit 0 counts.
    QTest::newRow("vamo reading 0b1101") << "vamo" << 0b1101 << "1001";
    QTest::newRow("vamo -1") << "vamo" << -1 << "1111";
}

void TestMarkerLayout::unpackFlags()
{
    QFETCH(QString, bits);
    QFETCH(int, word);
    QFETCH(QString, flags);

    // bitsNamed picks the layout. QString::number on each bool prints 1 or 0 to match the table's
    // string.
    const Flags f = MarkerLayout::unpackFlags(word, bitsNamed(bits));
    const QString got = QString::number(f.centre) + QString::number(f.maximum) + QString::number(f.minimum)
        + QString::number(f.valueText);
    QCOMPARE(got, flags);
}

void TestMarkerLayout::packFlags_data()
{
    QTest::addColumn<QString>("bits");
    QTest::addColumn<QString>("flags"); // centre, maximum, minimum, value text as 1 / 0
    QTest::addColumn<int>("word");

    // Reference packing mirrors unpacking: centre alone gives 8 and all four give 15.
    QTest::newRow("reference all") << "reference" << "1111" << 15;
    QTest::newRow("reference centre only") << "reference" << "1000" << 8;
    QTest::newRow("reference values only") << "reference" << "0001" << 1;
    QTest::newRow("reference none") << "reference" << "0000" << 0;
    // vamo packs each mark to its own bit (centre 1, minimum 0x100, maximum 0x10000); the
    // value-text flag adds nothing.
    QTest::newRow("vamo all") << "vamo" << "1111" << 0x10101;
    QTest::newRow("vamo centre") << "vamo" << "1001" << 0x1;
    QTest::newRow("vamo minimum") << "vamo" << "0011" << 0x100;
    QTest::newRow("vamo maximum") << "vamo" << "0101" << 0x10000;
    QTest::newRow("vamo maximum and minimum") << "vamo" << "0111" << 0x10100;
    // The value-text flag has no bit in this word.
    QTest::newRow("vamo values ignored") << "vamo" << "1110" << 0x10101;
    QTest::newRow("vamo none") << "vamo" << "0000" << 0;
}

void TestMarkerLayout::packFlags()
{
    QFETCH(QString, bits);
    QFETCH(QString, flags);
    QFETCH(int, word);

    const Flags f = flagsFrom(flags);
    QCOMPARE(MarkerLayout::packFlags(f, bitsNamed(bits)), word);
    // What a picture stores reopens as the same word.
    QCOMPARE(MarkerLayout::packFlags(MarkerLayout::unpackFlags(word, bitsNamed(bits)), bitsNamed(bits)), word);
}

void TestMarkerLayout::labelsToWrite_data()
{
    QTest::addColumn<QString>("bits");
    QTest::addColumn<QString>("flags");  // centre, maximum, minimum, value text as 1 / 0
    QTest::addColumn<QString>("labels"); // centre, maximum, minimum written as 1 / 0

    // The reference writes every label while values are on, marks or not.
    QTest::newRow("reference values on") << "reference" << "0001" << "111";
    QTest::newRow("reference values off") << "reference" << "1110" << "000";
    // In these rows value text is always on, and each vamo label follows its own mark: 0101 writes
    // only the maximum label.
    QTest::newRow("vamo all") << "vamo" << "1111" << "111";
    QTest::newRow("vamo centre off") << "vamo" << "0111" << "011";
    QTest::newRow("vamo maximum only") << "vamo" << "0101" << "010";
    QTest::newRow("vamo minimum only") << "vamo" << "0011" << "001";
}

void TestMarkerLayout::labelsToWrite()
{
    QFETCH(QString, bits);
    QFETCH(QString, flags);
    QFETCH(QString, labels);

    const Flags f = flagsFrom(flags);
    const LabelsToWrite w = MarkerLayout::labelsToWrite(f, bitsNamed(bits));
    QCOMPARE(QString::number(w.centre) + QString::number(w.maximum) + QString::number(w.minimum), labels);
}

void TestMarkerLayout::readout_data()
{
    QTest::addColumn<float>("celsius");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("readout");

    // The input is always Celsius and the unit picks the conversion: 100 ℃ is 212 ℉, and 26.85 ℃
    // is 26.85 + 273.15 = 300 K. One decimal is kept, so −12.34 gives −12.3.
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
    // valueText is the bare number; readoutText appends the unit with no space.
    QCOMPARE(MarkerLayout::valueText(celsius, unit), value);
    QCOMPARE(MarkerLayout::readoutText(celsius, unit), readout);
}

// Creates only a QCoreApplication, which is enough for these functions.
QTEST_GUILESS_MAIN(TestMarkerLayout)
#include "tst_markerlayout.moc"
