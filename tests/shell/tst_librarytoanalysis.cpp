// From the image library to an analysis window, as a user goes, in the main
// program: the sample folder under the picture folder, its button clicked,
// the pictures newest first, a double-click on a Brel picture, and BrelLab's
// window on the analysis page with the analysis tab shown; and the same for
// the 384 × 288 camera's BMP picture and VamoLab, whose window shows the
// picture's temperatures.
#include "calorix.h"
#include "cf.h"
#include "folderbutton.h"

#include "picturefixture.h"
#include "picturefolder.h"
#include "shellprobe.h"
#include "testenvironment.h"
#include "vamopicturefixture.h"

#include <QListWidget>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>

// Keeps the last temperature frame an analysis window hands to its tools.
class FrameKeeper : public QObject
{
    Q_OBJECT

public:
    // The slot receives a bare pointer, so the pixel count given here sets how many floats each
    // frame copies.
    explicit FrameKeeper(int pixels) : pixels(pixels) {}
    QVector<float> frame;
    int frames = 0;

public slots:
    void take(float *temperatures)
    {
        // A null pointer still counts as a frame but leaves the last kept frame unchanged.
        if (temperatures)
            frame = QVector<float>(temperatures, temperatures + pixels);
        ++frames;
    }

private:
    int pixels;
};

class TestLibraryToAnalysis : public QObject
{
    Q_OBJECT

private slots:
    void samplesThenBrelWindow();
    void vamoPictureThenVamoWindow_data();
    void vamoPictureThenVamoWindow();
};

void TestLibraryToAnalysis::samplesThenBrelWindow()
{
    TestEnvironment::useFreshHome();
    const QString pictures = TestEnvironment::documentsFolder() + "/Calorix/Users Files";
    // The writer returns the paths it wrote, ten samples, two of each model, as the list below
    // shows.
    const QStringList written = PictureFolder::writeSamples(pictures + "/Samples");
    QCOMPARE(written.size(), 10);

    auto window = std::make_unique<Calorix>();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QCOMPARE(ShellProbe::stack(window.get())->currentIndex(), 0);

    QWidget *library = ShellProbe::page(window.get(), "page_1");
    FolderButton *samples = nullptr;
    QTRY_VERIFY((samples = library->findChild<FolderButton *>("DataBaSeSamples")));
    QTest::mouseClick(samples, Qt::LeftButton);

    auto *list = library->findChild<QListWidget *>("listWidget");
    // Polls, because the folder's pictures are listed after the click returns.
    QTRY_COMPARE(list->count(), 10);
    QStringList shown;
    for (int i = 0; i < list->count(); ++i)
        shown << list->item(i)->text();
    // Capture times of the samples, newest first.
    QCOMPARE(shown, (QStringList{"quen_pump.jpg", "brel_board.jpg", "vamo_conveyor.bmp", "tovi_panel.jpg",
                                 "dask_roof.jpg", "quen_motor.jpg", "tovi_valve.jpg", "vamo_bushing.bmp",
                                 "brel_fuse.jpg", "dask_pipe.jpg"}));

    // Item 1 is brel_board.jpg, the second newest. The single click selects it before the
    // double-click opens it.
    const QPoint at = list->visualItemRect(list->item(1)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);

    QTRY_COMPARE(ShellProbe::analysisWindows(window.get()).size(), 1);
    QCOMPARE(ShellProbe::stack(window.get())->currentIndex(), 2);
    const QList<QWidget *> windows = ShellProbe::analysisWindows(window.get());
    QCOMPARE(ShellProbe::libraryOf(windows.first()->metaObject()), QStringLiteral("libBrelLab.so"));
    const QObjectList entries = ShellProbe::entries(window.get());
    QCOMPARE(entries.size(), 1);
    // Besides the defining library, the entry's class name must be "BrelLab".
    QCOMPARE(entries.first()->metaObject()->className(), "BrelLab");
}

void TestLibraryToAnalysis::vamoPictureThenVamoWindow_data()
{
    QTest::addColumn<QByteArray>("cameraBlock");
    QTest::newRow("N = 0") << QByteArray();
    // The first row has an empty camera block; the second puts a voice-note block behind the
    // trailer, which must leave the temperatures read unchanged.
    QTest::newRow("voice note behind the trailer") << PictureFixture::voiceNoteBlock(3000);
}

void TestLibraryToAnalysis::vamoPictureThenVamoWindow()
{
    QFETCH(QByteArray, cameraBlock);
    TestEnvironment::useFreshHome();
    const QString pictures = TestEnvironment::documentsFolder() + "/Calorix/Users Files";
    QCOMPARE(PictureFolder::writeSamples(pictures + "/Plant").size(), 10);
    VamoPictureFixture camera;
    camera.cameraBlock = cameraBlock;
    // Newer than every sample: listed first.
    camera.captureTime = 1734000000;
    QVERIFY(camera.writeTo(pictures + "/Plant/motor.bmp"));

    auto window = std::make_unique<Calorix>();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QWidget *library = ShellProbe::page(window.get(), "page_1");
    FolderButton *plant = nullptr;
    QTRY_VERIFY((plant = library->findChild<FolderButton *>("DataBaSePlant")));
    QTest::mouseClick(plant, Qt::LeftButton);
    auto *list = library->findChild<QListWidget *>("listWidget");
    // Ten samples plus motor.bmp make eleven.
    QTRY_COMPARE(list->count(), 11);
    QCOMPARE(list->item(0)->text(), QStringLiteral("motor.bmp"));

    const QPoint at = list->visualItemRect(list->item(0)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);

    QTRY_COMPARE(ShellProbe::analysisWindows(window.get()).size(), 1);
    QCOMPARE(ShellProbe::stack(window.get())->currentIndex(), 2);
    QWidget *analysis = ShellProbe::analysisWindows(window.get()).first();
    QCOMPARE(ShellProbe::libraryOf(analysis->metaObject()), QStringLiteral("libVamoLab.so"));
    const QObjectList entries = ShellProbe::entries(window.get());
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries.first()->metaObject()->className(), "VamoLab");

    // The frames the window renders are the picture's temperatures, as stored.
    FrameKeeper keeper(VamoPictureFixture::Pixels);
    // A string-based connect returns false if the analysis window's class has no such signal or
    // the slot does not fit, which fails the test here.
    QVERIFY(connect(analysis, SIGNAL(temperatureDoingData(float*)), &keeper, SLOT(take(float*))));
    // Waits up to 20 000 ms for at least two frames.
    QTRY_VERIFY_WITH_TIMEOUT(keeper.frames >= 2, 20000);
    // Equal sizes also keep the index in the loop below inside camera.temperatures.
    QCOMPARE(keeper.frame.size(), camera.temperatures.size());
    float worst = 0;
    for (int k = 0; k < keeper.frame.size(); ++k)
        worst = std::max(worst, std::fabs(keeper.frame[k] - camera.temperatures[k]));
    // No tolerance is allowed: worst stays 0 only if every pixel equals the stored temperature
    // exactly.
    QVERIFY2(worst == 0, qPrintable(QStringLiteral("temperatures differ by up to %1 ℃").arg(worst)));
    // The window's resolution label must match the 384 × 288 camera.
    QCOMPARE(analysis->findChild<QLabel *>("messResolutionV")->text(), QStringLiteral("384x288"));
}

QTEST_MAIN(TestLibraryToAnalysis)
#include "tst_librarytoanalysis.moc"
