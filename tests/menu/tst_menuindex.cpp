/*
 * Checks the pure helpers of MenuIndex, the two strip style sheets and the palette picture
 * functions, without widgets or windows. The button-name lookups are table driven: each row names
 * a table, an index and the expected object name, with an empty string for indices outside the
 * table. Further data-driven slots cover packing four marker options into one bit field, the rule
 * that only the value 1 turns an option on, the fusion distance clamp and the pop-up position
 * arithmetic. The palette tests build a synthetic colour table whose entry can be read back from
 * any pixel.
 */
#include "menuindex.h"
#include "menustyle.h"
#include "palettepicture.h"

#include <QTest>

// The index tables, the marker flags, the fusion clamp and the pop-up
// placement: numbers that reach picture files or the screen.
class TestMenuIndex : public QObject
{
    Q_OBJECT

private slots:
    void buttonNames_data();
    void buttonNames();
    void markerIcons();
    void packMarkerFlags_data();
    void packMarkerFlags();
    void onlyExactlyOneTurnsAMarkerOn_data();
    void onlyExactlyOneTurnsAMarkerOn();
    void fusionDistance_data();
    void fusionDistance();
    void popupPosition_data();
    void popupPosition();
    void popupMenuNames();
    void stripStyleByLanguage_data();
    void stripStyleByLanguage();
    void stylesDifferOnlyInFontFamily();
    void palettePictureRunsHotToCold();
    void paletteIconLeavesABorderForTheHighlight();
};

void TestMenuIndex::buttonNames_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("button");

    const QStringList palettes = {"lron", "rain_bow", "whilehot", "redhot", "black", "lava", "rain_bowhc"};
    for (int i = 0; i < palettes.size(); ++i)
        QTest::addRow("palette %d", i) << "palette" << i << palettes.at(i);
    // An index just past the last palette, 255 and -1 all give an empty name rather than wrapping
    // round.
    QTest::newRow("palette 7: none") << "palette" << 7 << QString();
    QTest::newRow("palette 255: none") << "palette" << 255 << QString();
    QTest::newRow("palette -1: none") << "palette" << -1 << QString();

    const QStringList images = {"imageHot", "imageWhite", "imageFuse", "imagePip"};
    for (int i = 0; i < images.size(); ++i)
        QTest::addRow("image %d", i) << "image" << i << images.at(i);
    QTest::newRow("image 4 (no mode yet): none") << "image" << 4 << QString();

    const QStringList scales = {"scaleAGC", "scaleAuto", "scaleDown", "scaleUp", "scaleOther", "scaleLock"};
    for (int i = 0; i < scales.size(); ++i)
        QTest::addRow("scale %d", i) << "scale" << i << scales.at(i);
    QTest::newRow("scale 6: none") << "scale" << 6 << QString();

    // The tool table is offset by one: index 1 is rectangle and index 0 has no button.
    QTest::newRow("tool 0 is never sent") << "tool" << 0 << QString();
    const QStringList tools = {"rectangle", "line", "dots", "round", "toolFocus", "deleteFocus"};
    for (int i = 0; i < tools.size(); ++i)
        QTest::addRow("tool %d", i + 1) << "tool" << i + 1 << tools.at(i);
    QTest::newRow("tool 7: none") << "tool" << 7 << QString();

    const QStringList markers = {"centrePos", "maxTem", "minTem", "textTem"};
    for (int i = 0; i < markers.size(); ++i)
        QTest::addRow("marker %d", i) << "marker" << i << markers.at(i);
    QTest::newRow("marker 4: none") << "marker" << 4 << QString();
}

void TestMenuIndex::buttonNames()
{
    QFETCH(QString, table);
    QFETCH(int, index);
    QFETCH(QString, button);

    QString name;
    // Any table name other than the first four falls through to the marker lookup.
    if (table == "palette")
        name = MenuIndex::paletteButton(index);
    else if (table == "image")
        name = MenuIndex::imageButton(index);
    else if (table == "scale")
        name = MenuIndex::scaleButton(index);
    else if (table == "tool")
        name = MenuIndex::toolButton(index);
    else
        name = MenuIndex::markerButton(index);
    QCOMPARE(name, button);
}

void TestMenuIndex::markerIcons()
{
    const QString base = QStringLiteral(":/images/MainMenu/centre/");
    QCOMPARE(MenuIndex::markerIcon(0, true), base + "center.png");
    QCOMPARE(MenuIndex::markerIcon(0, false), base + "centerW.png");
    QCOMPARE(MenuIndex::markerIcon(1, true), base + "maxH.png");
    QCOMPARE(MenuIndex::markerIcon(1, false), base + "maxW.png");
    // The minimum's on icon is named after the maximum.
    QCOMPARE(MenuIndex::markerIcon(2, true), base + "maxL.png");
    QCOMPARE(MenuIndex::markerIcon(2, false), base + "minW.png");
    QCOMPARE(MenuIndex::markerIcon(3, true), base + "number.png");
    QCOMPARE(MenuIndex::markerIcon(3, false), base + "numberW.png");
    // Past the four markers, the icon name is empty.
    QCOMPARE(MenuIndex::markerIcon(4, true), QString());
}

void TestMenuIndex::packMarkerFlags_data()
{
    QTest::addColumn<int>("centre");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("valueText");
    QTest::addColumn<int>("packed");

    // Centre is worth 8, maximum 4, minimum 2 and value text 1, so all on gives 8 + 4 + 2 + 1 =
    // 15, and centre with value text gives 8 + 1 = 9.
    QTest::newRow("all on") << 1 << 1 << 1 << 1 << 15;
    QTest::newRow("centre only") << 1 << 0 << 0 << 0 << 8;
    QTest::newRow("centre and value text") << 1 << 0 << 0 << 1 << 9;
    QTest::newRow("maximum only") << 0 << 1 << 0 << 0 << 4;
    QTest::newRow("minimum only") << 0 << 0 << 1 << 0 << 2;
    QTest::newRow("value text only") << 0 << 0 << 0 << 1 << 1;
    QTest::newRow("all off") << 0 << 0 << 0 << 0 << 0;
}

void TestMenuIndex::packMarkerFlags()
{
    QFETCH(int, centre);
    QFETCH(int, maximum);
    QFETCH(int, minimum);
    QFETCH(int, valueText);
    QFETCH(int, packed);

    QCOMPARE(int(MenuIndex::packMarkerFlags(centre, maximum, minimum, valueText)), packed);
}

void TestMenuIndex::onlyExactlyOneTurnsAMarkerOn_data()
{
    QTest::addColumn<int>("argument");
    QTest::addColumn<int>("flag");
    QTest::newRow("1") << 1 << 1;
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("2") << 2 << 0;
    QTest::newRow("-1") << -1 << 0;
    // 127 is the largest qint8, so every argument in this table survives the cast at the call
    // unchanged.
    QTest::newRow("127") << 127 << 0;
}

void TestMenuIndex::onlyExactlyOneTurnsAMarkerOn()
{
    QFETCH(int, argument);
    QFETCH(int, flag);
    QCOMPARE(int(MenuIndex::markerFlagOf(qint8(argument))), flag);
}

void TestMenuIndex::fusionDistance_data()
{
    QTest::addColumn<int>("distance");
    QTest::addColumn<int>("clamped");
    // Distances are clamped into 15 to 400 inclusive, and both bounds are kept as given.
    QTest::newRow("10 cm is too near") << 10 << 15;
    QTest::newRow("0 cm") << 0 << 15;
    QTest::newRow("14 cm") << 14 << 15;
    QTest::newRow("15 cm stays") << 15 << 15;
    QTest::newRow("60 cm stays") << 60 << 60;
    QTest::newRow("400 cm stays") << 400 << 400;
    QTest::newRow("401 cm") << 401 << 400;
    QTest::newRow("500 cm is too far") << 500 << 400;
    // 65535 is the largest quint16, the top of the parameter's range.
    QTest::newRow("65535 cm") << 65535 << 400;
}

void TestMenuIndex::fusionDistance()
{
    QFETCH(int, distance);
    QFETCH(int, clamped);
    QCOMPARE(int(MenuIndex::fusionDistance(quint16(distance))), clamped);
}

void TestMenuIndex::popupPosition_data()
{
    QTest::addColumn<QPoint>("button");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("menuWidth");
    QTest::addColumn<QPoint>("position");

    // x = 100 - 356/2 + 80/2, y = 50 + 61 + 10
    QTest::newRow("strip button, marker menu") << QPoint(100, 50) << QSize(80, 62) << 356 << QPoint(-38, 121);
    // Odd widths: both halves truncate, 101 - 178 + 40.
    QTest::newRow("odd widths") << QPoint(101, 50) << QSize(81, 62) << 357 << QPoint(-37, 121);
    // Truncation toward zero of each half before the sum, 600 - 299 + 40.
    QTest::newRow("palette menu") << QPoint(600, 0) << QSize(81, 62) << 599 << QPoint(341, 71);
    // Nothing is clamped to the screen: -200 - 260 + 40 = -420 and -30 + 61 + 10 = 41.
    QTest::newRow("left of the screen") << QPoint(-200, -30) << QSize(80, 62) << 520 << QPoint(-420, 41);
    // Both halves of 1 truncate to 0, and a height of 1 adds 1 - 1 = 0, so only the 10-pixel gap
    // remains.
    QTest::newRow("one-pixel button") << QPoint(0, 0) << QSize(1, 1) << 1 << QPoint(0, 10);
}

void TestMenuIndex::popupPosition()
{
    QFETCH(QPoint, button);
    QFETCH(QSize, size);
    QFETCH(int, menuWidth);
    QFETCH(QPoint, position);
    QCOMPARE(MenuIndex::popupPosition(button, size, menuWidth), position);
}

void TestMenuIndex::popupMenuNames()
{
    // Each panel's menu is named by appending "menu" to the panel name, keeping its case.
    for (const char *panel : {"MenuCentre", "MenuImage", "MenuPalette", "MenuScale", "MenuTool"})
        QCOMPARE(MenuIndex::popupMenuName(QLatin1String(panel)), QLatin1String(panel) + QStringLiteral("menu"));
}

void TestMenuIndex::stripStyleByLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("arial");
    QTest::newRow("Russian") << "Russian" << true;
    // Only the exact string Russian selects the Arial sheet; a change of case or a trailing blank
    // falls back to the default.
    QTest::newRow("russian") << "russian" << false;
    QTest::newRow("RUSSIAN") << "RUSSIAN" << false;
    QTest::newRow("Russian with a blank") << "Russian " << false;
    QTest::newRow("English") << "English" << false;
    QTest::newRow("Chinese") << QStringLiteral("中文简体") << false;
    QTest::newRow("empty") << "" << false;
}

void TestMenuIndex::stripStyleByLanguage()
{
    QFETCH(QString, language);
    QFETCH(bool, arial);
    // Comparing addresses checks that the function returns one of the two shared sheets itself,
    // not an equal copy.
    QCOMPARE(&menuStyleForLanguage(language), arial ? &menuCStyleRu : &menuCStyle);
}

void TestMenuIndex::stylesDifferOnlyInFontFamily()
{
    QVERIFY(menuCStyle.contains("font-family: PingFang SC;"));
    QVERIFY(menuCStyleRu.contains("font-family: Arial;"));
    // Swapping the single font-family declaration must give back menuCStyle exactly, so any other
    // edit has to be made to both sheets.
    QString pingFang = menuCStyleRu;
    pingFang.replace("font-family: Arial;", "font-family: PingFang SC;");
    QCOMPARE(pingFang, menuCStyle);
    QVERIFY(!menuCStyle.contains('\n'));
    QVERIFY(menuCStyle.contains("QToolButton::menu-indicator{image: none;}"));
}

void TestMenuIndex::palettePictureRunsHotToCold()
{
    // Entry i is the colour (0, 0, i & 0x1F) in blue and (i >> 5) in red, so
    // every row tells which entry it shows.
    quint16 table[256];
    for (int i = 0; i < 256; ++i)
        table[i] = quint16(((i >> 5) << 11) | (i & 0x1F));
    // Shifting each 8-bit channel right by 3 recovers its 5-bit field; red × 32 plus blue rebuilds
    // the entry index i.
    auto entryOf = [](QRgb colour) { return ((qRed(colour) >> 3) << 5) | (qBlue(colour) >> 3); };

    const QImage picture = palettePicture(table, QSize(80, 80));
    QCOMPARE(picture.size(), QSize(80, 80));
    // Both ends of the top row show entry 255 and the bottom row shows 0, so every row is a single
    // colour across the full width.
    QCOMPARE(entryOf(picture.pixel(0, 0)), 255);
    QCOMPARE(entryOf(picture.pixel(79, 0)), 255);
    QCOMPARE(entryOf(picture.pixel(40, 79)), 0);
    // Row 40 is 39 rows above the bottom: round(39 * 255 / 79) = 126.
    QCOMPARE(entryOf(picture.pixel(10, 40)), 126);
    // Each step down must strictly lower the entry; with 80 rows spread over 255 steps, no two
    // rows share an entry.
    for (int y = 1; y < 80; ++y)
        QVERIFY(entryOf(picture.pixel(0, y)) < entryOf(picture.pixel(0, y - 1)));

    const QImage line = palettePicture(table, QSize(5, 1));
    // A picture one row high shows only the hottest entry.
    QCOMPARE(entryOf(line.pixel(2, 0)), 255);
}

void TestMenuIndex::paletteIconLeavesABorderForTheHighlight()
{
    quint16 table[256];
    for (int i = 0; i < 256; ++i)
        table[i] = quint16(((i >> 5) << 11) | (i & 0x1F));
    auto entryOf = [](QRgb colour) { return ((qRed(colour) >> 3) << 5) | (qBlue(colour) >> 3); };

    const QImage icon = paletteIcon(table, QSize(80, 80), 6).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(icon.size(), QSize(80, 80));
    // Both corners, points inside the 6-pixel margin on each side and the point (6, 6) are fully
    // transparent, while (6, 40) is opaque. The bar therefore starts at column 6 but does not fill
    // its own top-left corner.
    for (const QPoint p : {QPoint(0, 0), QPoint(79, 79), QPoint(40, 5), QPoint(5, 40), QPoint(74, 40), QPoint(6, 6)})
        QCOMPARE(qAlpha(icon.pixel(p)), 0);
    // The bar covers rows 6 to 73: 68 rows, hottest at the top.
    QCOMPARE(entryOf(icon.pixel(40, 6)), 255);
    QCOMPARE(entryOf(icon.pixel(40, 73)), 0);
    // Row 40 is bar row 34, 33 rows above the bar's bottom: round(33 * 255 / 67) = 126.
    QCOMPARE(icon.pixel(40, 40), qRgb(126 >> 5 << 3, 0, (126 & 0x1F) << 3));
    QCOMPARE(qAlpha(icon.pixel(6, 40)), 255);

    // A 10 × 10 icon with a margin of 5 leaves 10 - 2 × 5 = 0 pixels for the bar, so (5, 5) stays
    // transparent.
    QCOMPARE(qAlpha(paletteIcon(table, QSize(10, 10), 5).pixel(5, 5)), 0);
}

QTEST_GUILESS_MAIN(TestMenuIndex)
#include "tst_menuindex.moc"
