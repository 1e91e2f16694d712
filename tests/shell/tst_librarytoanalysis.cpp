// From the image library to an analysis window, as a user goes, in the main
// program: the sample folder under the picture folder, its button clicked,
// the pictures newest first, a double-click on a Brel picture, and BrelLab's
// window on the analysis page with the analysis tab shown.
#include "calorix.h"
#include "cf.h"
#include "folderbutton.h"

#include "picturefolder.h"
#include "shellprobe.h"
#include "testenvironment.h"

#include <QListWidget>
#include <QTest>

#include <memory>

class TestLibraryToAnalysis : public QObject
{
    Q_OBJECT

private slots:
    void samplesThenBrelWindow();
};

void TestLibraryToAnalysis::samplesThenBrelWindow()
{
    TestEnvironment::useFreshHome();
    const QString pictures = TestEnvironment::documentsFolder() + "/Calorix/Users Files";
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
    QTRY_COMPARE(list->count(), 10);
    QStringList shown;
    for (int i = 0; i < list->count(); ++i)
        shown << list->item(i)->text();
    // Capture times of the samples, newest first.
    QCOMPARE(shown, (QStringList{"quen_pump.jpg", "brel_board.jpg", "vamo_conveyor.bmp", "tovi_panel.jpg",
                                 "dask_roof.jpg", "quen_motor.jpg", "tovi_valve.jpg", "vamo_bushing.bmp",
                                 "brel_fuse.jpg", "dask_pipe.jpg"}));

    const QPoint at = list->visualItemRect(list->item(1)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);

    QTRY_COMPARE(ShellProbe::analysisWindows(window.get()).size(), 1);
    QCOMPARE(ShellProbe::stack(window.get())->currentIndex(), 2);
    const QList<QWidget *> windows = ShellProbe::analysisWindows(window.get());
    QCOMPARE(ShellProbe::libraryOf(windows.first()->metaObject()), QStringLiteral("libBrelLab.so"));
    const QObjectList entries = ShellProbe::entries(window.get());
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries.first()->metaObject()->className(), "BrelLab");
}

QTEST_MAIN(TestLibraryToAnalysis)
#include "tst_librarytoanalysis.moc"
