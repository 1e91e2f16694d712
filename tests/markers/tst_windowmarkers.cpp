/*
 * Drives an ImageAnalysis window, opened through AnalysisWindowHost in a fresh home directory, by
 * calling its marker slots directly and by setting option flags on the MenuAnalysis strip found
 * among its children. Each test then reads labels back by object name: their texts after
 * updataMaxMin, their positions after updateMaxMinTemp and their visibility after setCentreFlag.
 * init opens and shows a new host for every test and cleanup deletes it, so window state starts
 * afresh each time. The temperature unit is a global CF setting, so each test that depends on it
 * sets it first.
 */
#include "cf.h"
#include "analysiswindowhost.h"
#include "imageanalysis.h"
#include "menuanalysis.h"
#include "menucentre.h"
#include "testenvironment.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

// The window's marker slots as the analysis thread and the tool-bar strip
// drive them: the readout texts in the unit of the settings and the marker
// labels following the options.
class TestWindowMarkers : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void readoutInTheSettingsUnit();
    void valueLabelsRestWhileValuesAreOff();
    void positionsFollowTheOptions();
    void stripOptionsShowAndHide();
    void popUpKeepsItsValueTextButton();

private:
    // Returns null when no child QLabel bears the name; popUpKeepsItsValueTextButton relies on
    // that to check that a label is absent.
    QLabel *label(const char *name) const { return m_window->findChild<QLabel *>(QLatin1String(name)); }
    MenuAnalysis *strip() const { return m_window->findChild<MenuAnalysis *>(QStringLiteral("menu")); }

    // cleanup deletes only the host and clears the window pointer along with it, so the window is
    // never deleted here on its own.
    AnalysisWindowHost *m_host = nullptr;
    ImageAnalysis *m_window = nullptr;
};

void TestWindowMarkers::init()
{
    TestEnvironment::useFreshHome();
    m_host = new AnalysisWindowHost;
    m_window = m_host->open();
    // Showing must succeed before any test reads visibility or positions.
    QVERIFY(m_host->show());
    QVERIFY(strip());
    QVERIFY(label("MaxTempLabel"));
}

void TestWindowMarkers::cleanup()
{
    delete m_host;
    m_host = nullptr;
    m_window = nullptr;
}

void TestWindowMarkers::readoutInTheSettingsUnit()
{
    CF::SRTE_UnitTemp(QStringLiteral("℉"));
    // The first three arguments feed the centre, maximum and minimum readouts in that order: 100
    // becomes 100 × 9/5 + 32 = 212.0 and 20 becomes 68.0. The readout column carries the unit
    // sign, while the marker labels show only the number.
    m_window->updataMaxMin(100.0f, 100.0f, 20.0f, 0);
    QCOMPARE(label("messC")->text(), QStringLiteral("212.0℉"));
    QCOMPARE(label("messMax")->text(), QStringLiteral("212.0℉"));
    QCOMPARE(label("messMin")->text(), QStringLiteral("68.0℉"));
    QCOMPARE(label("MaxTempLabel")->text(), QStringLiteral("212.0"));
    QCOMPARE(label("MinTempLabel")->text(), QStringLiteral("68.0"));

    // Back in Celsius, the values are shown as given, with one decimal and the sign kept, as in
    // -5.3.
    CF::SRTE_UnitTemp(QStringLiteral("℃"));
    m_window->updataMaxMin(36.5f, 40.0f, -5.3f, 2); // the thread's unit code does not count
    QCOMPARE(label("messC")->text(), QStringLiteral("36.5℃"));
    QCOMPARE(label("MinTempLabel")->text(), QStringLiteral("-5.3"));
}

void TestWindowMarkers::valueLabelsRestWhileValuesAreOff()
{
    CF::SRTE_UnitTemp(QStringLiteral("℃"));
    m_window->updataMaxMin(30.0f, 45.0f, 10.0f, 0);
    // The last argument turns the value text off, which hides both value labels.
    strip()->setCentreFlag(1, 1, 1, 0);
    QVERIFY(label("MaxTempLabel")->isHidden());
    QVERIFY(label("MinTempLabel")->isHidden());

    // While the value text is off, an update leaves the marker labels at their previous texts,
    // 45.0 rather than 46.0.
    m_window->updataMaxMin(31.0f, 46.0f, 11.0f, 0);
    QCOMPARE(label("MaxTempLabel")->text(), QStringLiteral("45.0"));
    QCOMPARE(label("messMax")->text(), QStringLiteral("46.0℃")); // the column always follows
}

void TestWindowMarkers::positionsFollowTheOptions()
{
    QWidget *image = m_window->findChild<QWidget *>(QStringLiteral("MainWidget"));
    QVERIFY(image);
    image->setGeometry(0, 0, 640, 480);

    // The expected points equal twice each argument less 16: column 160 and row 120 give (304,
    // 224), and column 319 and row 239 give (622, 462).
    m_window->updateMaxMinTemp(120, 160, 239, 319, 5);
    QCOMPARE(label("HighTempLabel")->pos(), QPoint(304, 224));
    QCOMPARE(label("MaxTempLabel")->pos(), QPoint(290, 256));
    QCOMPARE(label("LowTempLabel")->pos(), QPoint(622, 462));
    QCOMPARE(label("MinTempLabel")->pos(), QPoint(580, 442));
    QCOMPARE(label("CenterFocusLabel")->pos(), QPoint(304, 224));

    // With the maximum off its marker stays, and so does the centre marker.
    strip()->setCentreFlag(1, 0, 1, 1);
    image->setGeometry(0, 0, 800, 600);
    // The minimum is still on, so its marker moves to (0 × 2 - 16, 0 × 2 - 16) = (-16, -16) even
    // though the image is now 800 × 600.
    m_window->updateMaxMinTemp(0, 0, 0, 0, 5);
    QCOMPARE(label("HighTempLabel")->pos(), QPoint(304, 224));
    QCOMPARE(label("CenterFocusLabel")->pos(), QPoint(304, 224));
    QCOMPARE(label("LowTempLabel")->pos(), QPoint(-16, -16));
}

void TestWindowMarkers::stripOptionsShowAndHide()
{
    strip()->setCentreFlag(0, 1, 2, 1); // only exactly 1 is on
    QVERIFY(label("CenterFocusLabel")->isHidden());
    QVERIFY(label("HighTempLabel")->isVisible());
    QVERIFY(label("MaxTempLabel")->isVisible());
    // The minimum was given 2, so both its marker and its value label are hidden.
    QVERIFY(label("LowTempLabel")->isHidden());
    QVERIFY(label("MinTempLabel")->isHidden());

    strip()->setCentreFlag(1, 1, 1, 1);
    for (const char *name : {"CenterFocusLabel", "HighTempLabel", "MaxTempLabel", "LowTempLabel", "MinTempLabel"})
        QVERIFY2(label(name)->isVisible(), name);
}

void TestWindowMarkers::popUpKeepsItsValueTextButton()
{
    auto *popUp = m_window->findChild<MenuCentre *>();
    QVERIFY(popUp);
    for (const char *name : {"centrePos", "maxTem", "minTem", "textTem"})
        QVERIFY2(popUp->findChild<QPushButton *>(QLatin1String(name)), name);
    QCOMPARE(popUp->width(), 346);
    // The pop-up holds the value text button, yet the window has no label of that name.
    QVERIFY(!label("CenterTempLabel"));

    // Starting from all on, a click on the value text button clears only its own flag, so the
    // packed flags drop from 15 to 0b1110 = 14.
    popUp->findChild<QPushButton *>(QStringLiteral("textTem"))->click();
    QCOMPARE(int(strip()->GetCentreFlag(3)), 0);
    QCOMPARE(int(strip()->GetCentreFlag(15)), 0b1110);
}

QTEST_MAIN(TestWindowMarkers)
#include "tst_windowmarkers.moc"
