/*
 * Checks the seven 256-entry tables of 16-bit colour words that paletteTable returns by index, and
 * the bar pictures made from them. Hand-written values pin fixed entries at both ends and the
 * middle, the index-to-table mapping with its fallback, and how a word expands into 8-bit
 * channels. Loops over whole tables then check the grey mirror pair, the smoothness between
 * neighbours, and that each 30 by 256 picture repeats its table pixel for pixel.
 */
#include "palettes.h"

#include <QImage>
#include <QTest>

#include <cstdlib>

// The seven palette tables and the colour-bar pictures made from them.
class TestPalettes : public QObject
{
    Q_OBJECT

private slots:
    void anchors_data();
    void anchors();
    void tableByIndex();
    void whiteHotAndBlackHotAreGreyMirrors();
    void rampsAreSmooth_data();
    void rampsAreSmooth();
    void barPicturesShowTheTables_data();
    void barPicturesShowTheTables();
};

void TestPalettes::anchors_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("entry0");
    QTest::addColumn<int>("entry127");
    QTest::addColumn<int>("entry255");
    // Entries 0, 127 and 255 of each table are pinned, so a reordered or replaced table fails here
    // even if it stays smooth.
    QTest::newRow("Iron") << 0 << 0x00A3 << 0xEA87 << 0xF7FE;
    QTest::newRow("RainBow") << 1 << 0x0044 << 0xEE83 << 0xF75C;
    QTest::newRow("WhiteHot") << 2 << 0x0000 << 0x7BEF << 0xF7DE;
    QTest::newRow("RedHot") << 3 << 0x41E7 << 0xFFFF << 0xF800;
    QTest::newRow("BlackHot") << 4 << 0xF7DE << 0x7BEF << 0x0000;
    QTest::newRow("Lava") << 5 << 0x0000 << 0x992A << 0xFFFF;
    QTest::newRow("RainBowHC") << 6 << 0x0000 << 0x046B << 0xFFBE;
}

void TestPalettes::anchors()
{
    QFETCH(int, index);
    QFETCH(int, entry0);
    QFETCH(int, entry127);
    QFETCH(int, entry255);
    const quint16 *table = paletteTable(index);
    QCOMPARE(int(table[0]), entry0);
    QCOMPARE(int(table[127]), entry127);
    QCOMPARE(int(table[255]), entry255);
}

void TestPalettes::tableByIndex()
{
    // These are pointer comparisons: each index must return that very array, not a copy with equal
    // contents.
    QCOMPARE(paletteTable(0), colormap_Iron);
    QCOMPARE(paletteTable(1), colormap_RainBow);
    QCOMPARE(paletteTable(2), colormap_WhiteHot);
    QCOMPARE(paletteTable(3), colormap_RedHot);
    QCOMPARE(paletteTable(4), colormap_BlackHot);
    QCOMPARE(paletteTable(5), colormap_Lava);
    QCOMPARE(paletteTable(6), colormap_RainBowHC);
    // Every index outside 0..6, negative ones included, falls back to Iron instead of failing.
    for (int other : {7, 8, 255, -1})
        QCOMPARE(paletteTable(other), colormap_Iron);
    // Expansion: 0xEA87 is (232, 80, 56), low bits zero.
    QCOMPARE(int(paletteRed(0xEA87)), 232);
    QCOMPARE(int(paletteGreen(0xEA87)), 80);
    QCOMPARE(int(paletteBlue(0xEA87)), 56);
    // The field is shifted up with zero low bits rather than scaled, so full blue gives 248, not
    // 255.
    QCOMPARE(int(paletteBlue(0xFFFF)), 248);
}

void TestPalettes::whiteHotAndBlackHotAreGreyMirrors()
{
    for (int i = 0; i < 256; ++i) {
        const quint16 w = colormap_WhiteHot[i];
        QCOMPARE(paletteRed(w), paletteBlue(w));
        // Red and blue must match exactly; green may stray by up to 12 because a grey cannot
        // always be matched exactly in every field.
        QVERIFY(std::abs(int(paletteGreen(w)) - int(paletteRed(w))) <= 12); // one step of either field
        // BlackHot is WhiteHot read backwards: the anchor rows show 0x0000 and 0xF7DE swapped
        // between entries 0 and 255.
        QCOMPARE(colormap_BlackHot[i], colormap_WhiteHot[255 - i]);
        // Brightness, judged by green, may never fall as the index rises.
        if (i > 0)
            QVERIFY(paletteGreen(w) >= paletteGreen(colormap_WhiteHot[i - 1]));
    }
}

void TestPalettes::rampsAreSmooth_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < 7; ++i)
        QTest::addRow("%d", i) << i;
}

// Neighbouring entries differ by little in every component: no bands.
void TestPalettes::rampsAreSmooth()
{
    QFETCH(int, index);
    const quint16 *table = paletteTable(index);
    for (int i = 1; i < 256; ++i) {
        const quint16 a = table[i - 1], b = table[i];
        // A jump of more than 24 in any channel between neighbours fails, and the message names
        // the index where the band starts.
        QVERIFY2(std::abs(paletteRed(a) - paletteRed(b)) <= 24 && std::abs(paletteGreen(a) - paletteGreen(b)) <= 24
                         && std::abs(paletteBlue(a) - paletteBlue(b)) <= 24,
                 qPrintable(QString::number(i)));
    }
}

void TestPalettes::barPicturesShowTheTables_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("picture");
    QTest::newRow("Iron") << 0 << QStringLiteral(":/images/ColorMap/colormap_Iron.png");
    QTest::newRow("RainBow") << 1 << QStringLiteral(":/images/ColorMap/colormap_RainBow.png");
    QTest::newRow("WhiteHot") << 2 << QStringLiteral(":/images/ColorMap/colormap_whitehot.png");
    QTest::newRow("RedHot") << 3 << QStringLiteral(":/images/ColorMap/colormap_redhot.png");
    QTest::newRow("BlackHot") << 4 << QStringLiteral(":/images/ColorMap/colormap_blackhot.png");
    QTest::newRow("Lava") << 5 << QStringLiteral(":/images/ColorMap/colormap_Lava.png");
    QTest::newRow("RainBowHC") << 6 << QStringLiteral(":/images/ColorMap/colormap_RainBowHC.png");
}

// 30 x 256, hottest at the top, every row the table's colour.
void TestPalettes::barPicturesShowTheTables()
{
    QFETCH(int, index);
    QFETCH(QString, picture);
    // A null image means the resource path is missing, and this is caught before any pixel is
    // read.
    const QImage bar(picture);
    QVERIFY(!bar.isNull());
    QCOMPARE(bar.size(), QSize(30, 256));
    const quint16 *table = paletteTable(index);
    for (int y = 0; y < 256; ++y) {
        // Rows run hottest first: row 0 shows entry 255 and row 255 shows entry 0.
        const quint16 w = table[255 - y];
        // qRgb adds full alpha, so the picture must be opaque and hold exactly the expanded table
        // colours; any smoothing of the image fails.
        const QRgb expected = qRgb(paletteRed(w), paletteGreen(w), paletteBlue(w));
        for (int x = 0; x < 30; ++x)
            QCOMPARE(bar.pixel(x, y), expected);
    }
}

QTEST_GUILESS_MAIN(TestPalettes)
#include "tst_palettes.moc"
