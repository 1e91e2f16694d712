// From the image library to an analysis window, as a user goes: the sample
// folder under the picture folder, its button clicked, the pictures newest
// first, a double-click on a Brel picture, and BrelLab's window on the
// analysis page.
#include "BrelLab.h"
#include "cf.h"
#include "folderbutton.h"
#include "imagesys.h"
#include "picturefolder.h"
#include "testenvironment.h"

#include <QListWidget>
#include <QMainWindow>
#include <QSignalSpy>
#include <QSplitter>
#include <QTest>
#include <QVBoxLayout>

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
    QCOMPARE(written.size(), 8);
    *CF::GRTE_folderPath() = pictures;

    // The library page and an analysis page side by side in a main window.
    QMainWindow main;
    auto *split = new QSplitter(&main);
    auto *library = new ImageSys(split);
    auto *analysisPage = new QWidget(split);
    auto *analysisLayout = new QVBoxLayout(analysisPage);
    main.setCentralWidget(split);
    main.resize(1600, 900);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));

    std::unique_ptr<BrelLab> brel;
    QStringList otherModels;
    connect(library, &ImageSys::imageSysAnalysis, this, [&](const QString &path, const QString &model) {
        if (model != QLatin1String("IrvoBrel")) {
            otherModels << model;
            return;
        }
        brel = std::make_unique<BrelLab>(analysisPage, analysisLayout, path);
        brel->CreatImageAnalysis();
    });

    auto *samples = library->findChild<FolderButton *>("DataBaSeSamples");
    QVERIFY(samples);
    QTest::mouseClick(samples, Qt::LeftButton);
    auto *list = library->findChild<QListWidget *>("listWidget");
    QStringList shown;
    for (int i = 0; i < list->count(); ++i)
        shown << list->item(i)->text();
    // Capture times of the samples, newest first.
    QCOMPARE(shown, (QStringList{"quen_pump.jpg", "brel_board.jpg", "tovi_panel.jpg", "dask_roof.jpg",
                                 "quen_motor.jpg", "tovi_valve.jpg", "brel_fuse.jpg", "dask_pipe.jpg"}));

    QListWidgetItem *board = list->item(1);
    QCOMPARE(board->data(256).toString(), QStringLiteral("IrvoBrel"));
    const QPoint at = list->visualItemRect(board).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    QVERIFY(brel);
    QTRY_VERIFY(analysisPage->findChild<QWidget *>("imageAnalysis"));
    QVERIFY(otherModels.isEmpty());
    brel->closeImageAnalysis();
    QVERIFY(!analysisPage->findChild<QWidget *>("imageAnalysis"));
}

QTEST_MAIN(TestLibraryToAnalysis)
#include "tst_librarytoanalysis.moc"
