/*
 * Opens the full analysis window through AnalysisWindowHost, in a fresh home with ℃ as the unit,
 * and checks its centre, maximum and minimum markers from outside. It looks at the MenuCentre
 * pop-up's buttons and width and at MenuAnalysis::GetCentreFlag. It follows a picture's flags word
 * from loading to saving, the value-label text set by updataMaxMin, and the label positions set by
 * updateMaxMinTemp. Widgets are found by object name, so those names are part of what is tested.
 * Every test starts from a newly opened window, which cleanup deletes with its host.
 */
#include "analysiswindowhost.h"
#include "cf.h"
#include "imageanalysis.h"
#include "menuanalysis.h"
#include "menucentre.h"
#include "testenvironment.h"
#include "vamopicturecodec.h"
#include "vamopicturefixture.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QTest>

// The window of the 384 × 288 camera with its three marker options: the
// pop-up without a value-text button, GetCentreFlag's answers, the flags word
// (bit 0 centre, bit 8 minimum, bit 16 maximum) through a picture's restore
// and save, the readout and the placement from 384 × 288.
class TestVamoWindowMarkers : public QObject
{
    Q_OBJECT

private slots:
    // The unit is set before the window opens, and init checks that the menu strip and the centre
    // value label exist before any test uses them.
    void init();
    void cleanup();

    void popUpHasNoValueTextButton();
    void getCentreFlag_data();
    void getCentreFlag();
    void flagsWordThroughRestoreAndSave_data();
    void flagsWordThroughRestoreAndSave();
    void eachValueLabelFollowsItsMark();
    void placementFromTheFrame();

private:
    // Each helper returns null when no child of that type carries the name.
    QLabel *label(const char *name) const { return m_window->findChild<QLabel *>(QLatin1String(name)); }
    MenuAnalysis *strip() const { return m_window->findChild<MenuAnalysis *>(QStringLiteral("menu")); }
    QPushButton *button(const QString &name) const { return m_window->findChild<QPushButton *>(name); }

    AnalysisWindowHost *m_host = nullptr;
    ImageAnalysis *m_window = nullptr;
};

namespace {

// Renders an icon to an 80 × 80 ARGB32 image, so icons loaded separately can be compared by their
// pixels.
QImage iconImage(const QIcon &icon)
{
    return icon.pixmap(QSize(80, 80)).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Resource folder of the pop-up's button icons.
const QString IconBase = QStringLiteral(":/images/MainMenu/centre/");

} // namespace

void TestVamoWindowMarkers::init()
{
    TestEnvironment::useFreshHome();
    CF::SRTE_UnitTemp(QStringLiteral("℃"));
    m_host = new AnalysisWindowHost;
    m_window = m_host->open();
    QVERIFY(m_host->show());
    QVERIFY(strip());
    QVERIFY(label("CenterTempLabel"));
}

void TestVamoWindowMarkers::cleanup()
{
    // Only the host is deleted; m_window is cleared as well, so nothing reaches the old window.
    delete m_host;
    m_host = nullptr;
    m_window = nullptr;
}

void TestVamoWindowMarkers::popUpHasNoValueTextButton()
{
    auto *popUp = m_window->findChild<MenuCentre *>();
    QVERIFY(popUp);
    QVERIFY(!popUp->findChild<QPushButton *>(QStringLiteral("textTem")));
    // Each of the three mark buttons must exist by name inside the pop-up.
    for (const char *name : {"centrePos", "maxTem", "minTem"})
        QVERIFY2(popUp->findChild<QPushButton *>(QLatin1String(name)), name);
    // The reference's 346 holds four buttons of (346 - 2 · 5) / 4 = 84: one fewer.
    QCOMPARE(popUp->width(), 262);

    // The value-text slot is still there by name, and does nothing.
    QVERIFY(QMetaObject::invokeMethod(popUp, "on_textTem_clicked"));
    // After the slot runs every index still answers 1: the fresh window starts with all marks on,
    // and the slot leaves them so.
    for (qint8 index : {0, 1, 2, 3})
        QCOMPARE(int(strip()->GetCentreFlag(index)), 1);
}

void TestVamoWindowMarkers::getCentreFlag_data()
{
    QTest::addColumn<int>("centre");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("answer");

    // Only centre on: every index but 1 and 2 answers with the centre.
    QTest::newRow("0 centre") << 1 << 0 << 0 << 0 << 1;
    QTest::newRow("1 maximum") << 1 << 0 << 0 << 1 << 0;
    QTest::newRow("2 minimum") << 1 << 0 << 0 << 2 << 0;
    QTest::newRow("3 centre") << 1 << 0 << 0 << 3 << 1;
    QTest::newRow("15 centre, no packed word") << 1 << 0 << 0 << 15 << 1;
    QTest::newRow("-1 centre") << 1 << 0 << 0 << -1 << 1;
    // Centre off, the other two on.
    QTest::newRow("0 centre off") << 0 << 1 << 1 << 0 << 0;
    QTest::newRow("1 maximum on") << 0 << 1 << 1 << 1 << 1;
    QTest::newRow("2 minimum on") << 0 << 1 << 1 << 2 << 1;
    QTest::newRow("3 centre off") << 0 << 1 << 1 << 3 << 0;
    QTest::newRow("127 centre off") << 0 << 1 << 1 << 127 << 0;
    // Only exactly 1 turns a mark on.
    QTest::newRow("2 counts as off") << 1 << 2 << 1 << 1 << 0;
}

void TestVamoWindowMarkers::getCentreFlag()
{
    QFETCH(int, centre);
    QFETCH(int, maximum);
    QFETCH(int, minimum);
    QFETCH(int, index);
    QFETCH(int, answer);

    // setCentreFlag takes centre, maximum and minimum, then a fourth value passed as 0 here; qint8
    // narrows the table's ints.
    strip()->setCentreFlag(qint8(centre), qint8(maximum), qint8(minimum), 0);
    QCOMPARE(int(strip()->GetCentreFlag(qint8(index))), answer);
}

void TestVamoWindowMarkers::flagsWordThroughRestoreAndSave_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("shown"); // centre, maximum, minimum after opening, as 1 / 0
    QTest::addColumn<QString>("click"); // button clicked before saving, or empty
    QTest::addColumn<int>("saved");

    // stored is written into a picture and read back on opening. After an optional button click
    // and a save, it must come out as saved.
    QTest::newRow("all on") << 0x10101 << "111" << "" << 0x10101;
    QTest::newRow("centre and maximum") << 0x10001 << "110" << "" << 0x10001;
    QTest::newRow("none") << 0 << "000" << "" << 0;
    // Bytes 0x0f, 0x0e, 0x0f, 0x7e: only bits 0 and 16 of them count.
    QTest::newRow("unknown bits dropped") << 0x7e0f0e0f << "110" << "" << 0x10001;
    // A click toggles one mark. Clearing the centre of 0x10101 drops bit 0, giving 0x10100; on an
    // all-off picture, minTem sets 0x100.
    QTest::newRow("centre off") << 0x10101 << "111" << "centrePos" << 0x10100;
    QTest::newRow("maximum off") << 0x10101 << "111" << "maxTem" << 0x00101;
    QTest::newRow("minimum off") << 0x10101 << "111" << "minTem" << 0x10001;
    QTest::newRow("minimum on") << 0 << "000" << "minTem" << 0x00100;
    QTest::newRow("maximum on") << 0 << "000" << "maxTem" << 0x10000;
    QTest::newRow("centre on") << 0 << "000" << "centrePos" << 0x00001;
}

void TestVamoWindowMarkers::flagsWordThroughRestoreAndSave()
{
    QFETCH(int, stored);
    QFETCH(QString, shown);
    QFETCH(QString, click);
    QFETCH(int, saved);

    // The host supplies the path, and the save later writes back to this same file, which is then
    // decoded again.
    const QString path = m_host->filePath(QStringLiteral("markers.bmp"));
    VamoPictureFixture fixture;
    fixture.markerFlags = stored;
    QVERIFY(fixture.writeTo(path));
    // Both loads run before waiting for one frame, and marker state is checked only after that
    // frame.
    m_window->loadImageName(path);
    m_window->loadImageAnalysis(path);
    QVERIFY(AnalysisWindowHost::waitForFrames(m_window, 1));

    const bool centre = shown.at(0) == QLatin1Char('1');
    const bool maximum = shown.at(1) == QLatin1Char('1');
    const bool minimum = shown.at(2) == QLatin1Char('1');
    // The three GetCentreFlag indices, each mark's icon and value label, and each button's icon
    // must all agree with the stored word.
    QCOMPARE(int(strip()->GetCentreFlag(0)), int(centre));
    QCOMPARE(int(strip()->GetCentreFlag(1)), int(maximum));
    QCOMPARE(int(strip()->GetCentreFlag(2)), int(minimum));
    QCOMPARE(label("CenterFocusLabel")->isVisible(), centre);
    QCOMPARE(label("CenterTempLabel")->isVisible(), centre);
    QCOMPARE(label("HighTempLabel")->isVisible(), maximum);
    QCOMPARE(label("MaxTempLabel")->isVisible(), maximum);
    QCOMPARE(label("LowTempLabel")->isVisible(), minimum);
    QCOMPARE(label("MinTempLabel")->isVisible(), minimum);
    // Each button swaps between an on image and an off image per mark; comparing rendered pixels
    // catches the wrong file.
    QCOMPARE(iconImage(button(QStringLiteral("minTem"))->icon()),
             iconImage(QIcon(IconBase + (minimum ? "maxL.png" : "minW.png"))));
    QCOMPARE(iconImage(button(QStringLiteral("centrePos"))->icon()),
             iconImage(QIcon(IconBase + (centre ? "center.png" : "centerW.png"))));
    QCOMPARE(iconImage(button(QStringLiteral("maxTem"))->icon()),
             iconImage(QIcon(IconBase + (maximum ? "maxH.png" : "maxW.png"))));

    if (!click.isEmpty())
        button(click)->click();
    // Saving is invoked directly; only the decoded markerFlags field is compared.
    m_window->on_saveM_clicked();
    VamoPictureContent content;
    QVERIFY(VamoPictureCodec::readFile(path, &content).ok());
    QCOMPARE(content.edit.markerFlags, saved);
}

void TestVamoWindowMarkers::eachValueLabelFollowsItsMark()
{
    // Centre off, maximum and minimum on. updataMaxMin takes the centre, maximum and minimum
    // readings in that order, and a mark that is off leaves its label text as it was, here still
    // empty.
    strip()->setCentreFlag(0, 1, 1, 1);
    m_window->updataMaxMin(36.5f, 80.0f, -5.0f, 0);
    QCOMPARE(label("CenterTempLabel")->text(), QString());
    QCOMPARE(label("MaxTempLabel")->text(), QStringLiteral("80.0"));
    QCOMPARE(label("MinTempLabel")->text(), QStringLiteral("-5.0"));

    strip()->setCentreFlag(1, 0, 0, 1);
    m_window->updataMaxMin(37.0f, 81.0f, -6.0f, 0);
    QCOMPARE(label("CenterTempLabel")->text(), QStringLiteral("37.0"));
    QCOMPARE(label("MaxTempLabel")->text(), QStringLiteral("80.0"));
    QCOMPARE(label("MinTempLabel")->text(), QStringLiteral("-5.0"));

    // All marks off: the panel still reads out all three, in the settings' unit.
    CF::SRTE_UnitTemp(QStringLiteral("℉"));
    strip()->setCentreFlag(0, 0, 0, 1);
    m_window->updataMaxMin(100.0f, 650.0f, -30.0f, 0);
    QCOMPARE(label("CenterTempLabel")->text(), QStringLiteral("37.0"));
    // The panel converts each Celsius reading to ℉: 650 · 9 / 5 + 32 = 1202, and −30 gives −22.
    QCOMPARE(label("messC")->text(), QStringLiteral("212.0℉"));
    QCOMPARE(label("messMax")->text(), QStringLiteral("1202.0℉"));
    QCOMPARE(label("messMin")->text(), QStringLiteral("-22.0℉"));
}

void TestVamoWindowMarkers::placementFromTheFrame()
{
    // MainWidget is the picture area; its size sets the scale, 768 / 384 = 2.
    QWidget *image = m_window->findChild<QWidget *>(QStringLiteral("MainWidget"));
    QVERIFY(image);
    image->setGeometry(0, 0, 768, 576); // 384 × 288 at scale 2

    // Hottest pixel in the last row and column, coldest in the first.
    m_window->updateMaxMinTemp(287, 383, 0, 0, 5);
    // updateMaxMinTemp takes the row before the column for each pixel. Row 287, column 383 give
    // the icon (383 · 2 − 16, 287 · 2 − 16) = (750, 558). The label is pulled in to 768 − 60 and
    // put above the icon.
    QCOMPARE(label("HighTempLabel")->pos(), QPoint(750, 558));
    QCOMPARE(label("MaxTempLabel")->pos(), QPoint(708, 538));
    QCOMPARE(label("LowTempLabel")->pos(), QPoint(-16, -16));
    QCOMPARE(label("MinTempLabel")->pos(), QPoint(0, 16));
    QCOMPARE(label("CenterFocusLabel")->pos(), QPoint(368, 272));
    QCOMPARE(label("CenterTempLabel")->pos(), QPoint(384, 288));

    // Hottest on the centre pixel: its label goes below its icon.
    m_window->updateMaxMinTemp(144, 192, 287, 0, 5);
    QCOMPARE(label("HighTempLabel")->pos(), QPoint(368, 272));
    QCOMPARE(label("MaxTempLabel")->pos(), QPoint(354, 304));
    // The coldest pixel, row 287 column 0, puts its label above the icon at 558 − 20 and clamps
    // its x to 0.
    QCOMPARE(label("LowTempLabel")->pos(), QPoint(-16, 558));
    QCOMPARE(label("MinTempLabel")->pos(), QPoint(0, 538));

    // Only the centre on, at 960 × 720: the centre follows alone.
    strip()->setCentreFlag(1, 0, 0, 1);
    image->setGeometry(0, 0, 960, 720);
    m_window->updateMaxMinTemp(0, 0, 0, 0, 5);
    // The picture now reads as scale 2.5: the centre icon is at 480 − 16, 360 − 16, and the marks
    // that are off keep their last positions.
    QCOMPARE(label("CenterFocusLabel")->pos(), QPoint(464, 344));
    QCOMPARE(label("CenterTempLabel")->pos(), QPoint(480, 360));
    QCOMPARE(label("HighTempLabel")->pos(), QPoint(368, 272));
    QCOMPARE(label("LowTempLabel")->pos(), QPoint(-16, 558));

    // Only the minimum on: it takes the centre along.
    strip()->setCentreFlag(0, 0, 1, 1);
    image->setGeometry(0, 0, 768, 576);
    m_window->updateMaxMinTemp(0, 0, 10, 20, 5);
    // Row 10, column 20 at scale 2 gives the icon (40 − 16, 20 − 16) = (24, 4) and the label (40 −
    // 30, 20 + 16). The centre pair is placed again at the middle of 768 × 576.
    QCOMPARE(label("LowTempLabel")->pos(), QPoint(24, 4));
    QCOMPARE(label("MinTempLabel")->pos(), QPoint(10, 36));
    QCOMPARE(label("CenterFocusLabel")->pos(), QPoint(368, 272));
    QCOMPARE(label("CenterTempLabel")->pos(), QPoint(384, 288));

    // Everything off: nothing moves.
    strip()->setCentreFlag(0, 0, 0, 1);
    image->setGeometry(0, 0, 960, 720);
    m_window->updateMaxMinTemp(100, 100, 100, 100, 5);
    // Neither the resize to 960 × 720 nor the new pixels move anything from where the previous
    // call put it.
    QCOMPARE(label("LowTempLabel")->pos(), QPoint(24, 4));
    QCOMPARE(label("CenterTempLabel")->pos(), QPoint(384, 288));
}

// QTEST_MAIN builds the application object the window needs before any slot runs.
QTEST_MAIN(TestVamoWindowMarkers)
#include "tst_vamowindowmarkers.moc"
