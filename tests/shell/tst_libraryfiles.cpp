// The library's file operations in the main window, as a user meets them:
// a deletion of several pictures of which one cannot be removed.
#include "calorix.h"
#include "camerastorage.h"
#include "dialogdriver.h"
#include "fakedeviceeventsource.h"
#include "folderbutton.h"
#include "imagesys.h"
#include "listitems.h"
#include "picturefolder.h"
#include "shellprobe.h"
#include "testenvironment.h"

#include <QDir>
#include <QListWidget>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// No camera volumes: the library shows the PC folders only.
class NoVolumes : public StorageVolumes
{
public:
    // An empty list of roots leaves the library with no camera volume buttons.
    QStringList roots() const override { return {}; }
};

} // namespace

class TestLibraryFiles : public QObject
{
    Q_OBJECT

private slots:
    void deleteReportsThePictureThatStays();
};

void TestLibraryFiles::deleteReportsThePictureThatStays()
{
    TestEnvironment::useFreshHome();
    const QString folder = TestEnvironment::documentsFolder() + "/Calorix/Users Files/A";
    QVERIFY(QDir().mkpath(folder));
    // All three pictures share one 32 × 24 thermal head and differ only in capture time.
    const QByteArray head = PictureFolder::encodeJpeg(PictureFolder::thermalHead(32, 24));
    for (int i = 1; i <= 3; ++i) {
        PictureFolder::Picture picture;
        picture.model = "IrvoQuen";
        picture.captureTime = 1000 * i;
        QVERIFY(PictureFolder::writeFile(folder + QStringLiteral("/IMG_%1.jpg").arg(i),
                                         PictureFolder::jpegPicture(picture, head)));
    }

    // The fake event source keeps real device events away from the window.
    Calorix window(std::make_unique<FakeDeviceEventSource>());
    auto *library = qobject_cast<ImageSys *>(ShellProbe::page(&window, "page_1"));
    // Set before show, so the first listing already sees no volumes.
    library->setStorageVolumes(std::make_unique<NoVolumes>());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    FolderButton *button = nullptr;
    // The button for folder "A" is looked up as "DataBaSeA" and appears only after the library has
    // listed the folders, hence the polling.
    QTRY_VERIFY((button = library->findChild<FolderButton *>("DataBaSeA")));
    QTest::mouseClick(button, Qt::LeftButton);
    auto *list = library->findChild<QListWidget *>("listWidget");
    QTRY_COMPARE(sortedItemNames(list), (QStringList{"IMG_1.jpg", "IMG_2.jpg", "IMG_3.jpg"}));

    // Since it was listed, IMG_2.jpg has become a folder with a file in it,
    // which a picture's deletion does not remove, whoever runs the program.
    QVERIFY(QFile::remove(folder + "/IMG_2.jpg"));
    // A folder that still holds a file is not removed by a picture's deletion.
    QVERIFY(QDir().mkpath(folder + "/IMG_2.jpg"));
    QVERIFY(PictureFolder::writeFile(folder + "/IMG_2.jpg/inside", "x"));

    QTest::mouseClick(library->findChild<QToolButton *>("toolButton_all"), Qt::LeftButton);
    QCOMPARE(list->selectedItems().size(), 3);
    // Created before the delete click so that it sees every dialog the click raises; exactly one
    // must follow.
    DialogDriver driver;
    QTest::mouseClick(library->findChild<QToolButton *>("toolButton_del"), Qt::LeftButton);

    QCOMPARE(driver.seen.size(), 1);
    QCOMPARE(driver.seen.at(0).title, QStringLiteral("删除"));
    QCOMPARE(driver.seen.at(0).icon, int(QMessageBox::Critical));
    const QString text = driver.seen.at(0).text;
    // The message must give the full path of the one picture that stayed and name neither picture
    // that was removed.
    QVERIFY2(text.contains(folder + "/IMG_2.jpg"), qPrintable(text));
    QVERIFY(!text.contains("IMG_1.jpg"));
    QVERIFY(!text.contains("IMG_3.jpg"));
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"IMG_2.jpg"});
    QVERIFY(QFileInfo::exists(folder + "/IMG_2.jpg/inside"));
    QTRY_VERIFY(list->findItems("IMG_1.jpg", Qt::MatchExactly).isEmpty());
    QVERIFY(list->findItems("IMG_3.jpg", Qt::MatchExactly).isEmpty());
    // A count of zero means the IMG_2.jpg row is dropped from the list too, even though its folder
    // stays on disk.
    QCOMPARE(list->count(), 0);
}

QTEST_MAIN(TestLibraryFiles)
#include "tst_libraryfiles.moc"
