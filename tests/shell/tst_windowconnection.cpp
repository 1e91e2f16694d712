// Cameras and USB sticks plugged into the machine and taken away again, as the
// main window hears of them: the tabs, the live page and the library follow.
#include "apowermirror.h"
#include "camerastorage.h"
#include "dialogdriver.h"
#include "fakecameras.h"
#include "fakedeviceeventsource.h"
#include "folderbutton.h"
#include "imagesys.h"
#include "irvofolderbtnitem.h"
#include "irvofolderbtntree.h"
#include "listitems.h"
#include "pausewait.h"
#include "picturefolder.h"
#include "shellprobe.h"
#include "videowidget.h"
#include "waitingbox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QLayout>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool writeVamoPicture(const QString &path, const QByteArray &model, const QByteArray &qr = {})
{
    PictureFolder::Picture picture;
    picture.model = model;
    picture.captureTime = 1700000000;
    picture.qrText = qr;
    return writeFile(path, PictureFolder::bmpPicture(picture, PictureFolder::thermalHead(64, 48)));
}

// A Vamo camera's disk: its QR folders in "savepix/QRconfig.ini", two of its
// own pictures (one in the QR folder "Halle") and one of another camera.
bool writeVamoDisk(const QString &root)
{
    return writeFile(root + "/savepix/QRconfig.ini", "[Config]\nQR1Name=Halle\nQR1=H1\n")
        && writeVamoPicture(root + "/savepix/a.bmp", "IrvoVamo", "H1")
        && writeVamoPicture(root + "/savepix/b.bmp", "IrvoVamo")
        && writeVamoPicture(root + "/savepix/c.bmp", "IrvoQuen");
}

// The folders standing for the mounted volumes, changed by the test as it
// mounts and unmounts; counts the scans that asked for them.
class SharedVolumes : public StorageVolumes
{
public:
    SharedVolumes(std::shared_ptr<QStringList> folders, std::shared_ptr<int> asked)
        : folders(std::move(folders))
        , asked(std::move(asked))
    {
    }
    QStringList roots() const override
    {
        ++*asked;
        return *folders;
    }
    // Asked by a paste for its folder: not a scan.
    QString rootOf(const QString &folder) const override { return CameraStorage::innermostRoot(folder, *folders); }
    std::shared_ptr<QStringList> folders;
    std::shared_ptr<int> asked;
};

bool writeJpegPicture(const QString &path, qint64 captureTime)
{
    PictureFolder::Picture picture;
    picture.model = "IrvoQuen";
    picture.captureTime = captureTime;
    const QByteArray head = PictureFolder::encodeJpeg(PictureFolder::thermalHead(32, 24));
    return writeFile(path, PictureFolder::jpegPicture(picture, head));
}

// Everything below folder, folders with a trailing "/", sorted.
QStringList contents(const QString &folder)
{
    QStringList found;
    QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        found << QDir(folder).relativeFilePath(it.filePath()) + (it.fileInfo().isDir() ? "/" : "");
    }
    found.sort();
    return found;
}

// The main window over fake devices: device and mount events from a fake
// source, volumes from a list of folders, capture devices from fake cameras.
class Harness
{
public:
    explicit Harness(const QList<CaptureDevice> &captureDevices = {})
    {
        auto devices = std::make_unique<FakeDeviceEventSource>();
        source = devices.get();
        window = std::make_unique<Calorix>(std::move(devices));

        // Before the page's first scan, which waits for the event loop.
        library = qobject_cast<ImageSys *>(ShellProbe::page(window.get(), "page_1"));
        library->setStorageVolumes(std::make_unique<SharedVolumes>(mounted, scans));
        library->setDamagedCameraNotice([](const QString &root) { QFAIL(qPrintable(root)); });

        auto backend = std::make_unique<FakeCameraBackend>();
        auto notices = std::make_unique<FakePrompts>();
        cameras = backend.get();
        cameras->devices = captureDevices;
        live = qobject_cast<ApowerMirror *>(ShellProbe::page(window.get(), "page_2"));
        live->useCameras(std::move(backend), std::move(notices));

        signalled = std::make_unique<QSignalSpy>(window.get(), &Calorix::USBStrongDiskSingnal);
        window->show();
    }

    int shownPage() const { return ShellProbe::stack(window.get())->currentIndex(); }
    QString underlines() const { return ShellProbe::underlines(ShellProbe::page(window.get(), "IrvoMenu")); }
    void clickTab(const char *name)
    {
        ShellProbe::page(window.get(), "IrvoMenu")->findChild<QPushButton *>(QLatin1String(name))->click();
    }

    IrvoFolderBtnTree *tree() const { return library->findChild<IrvoFolderBtnTree *>(); }
    QListWidget *pictures() const { return library->findChild<QListWidget *>(QStringLiteral("listWidget")); }
    // The scan the library runs at start is over.
    bool startScanDone() const { return *scans >= 1 && libraryIdle(); }
    // No scan running.
    bool libraryIdle() const
    {
        return library->findChild<QPushButton *>(QStringLiteral("usbUpData"))->isEnabled();
    }

    // The busy boxes a user sees, on whatever page.
    int visibleBusyBoxes() const
    {
        int visible = 0;
        const QList<WaitingBox *> boxes = window->findChildren<WaitingBox *>();
        for (WaitingBox *box : boxes)
            visible += box->isVisible() ? 1 : 0;
        return visible;
    }

    QList<FolderButton *> cameraButtons() const
    {
        QList<FolderButton *> found;
        QLayout *list = live->findChild<QLayout *>(QStringLiteral("verticalLayout_17"));
        for (int i = 0; list && i < list->count(); ++i) {
            if (auto *button = qobject_cast<FolderButton *>(list->itemAt(i)->widget()))
                found.append(button);
        }
        return found;
    }

    // The camera's video arrives (kind 2): after the live tab is shown, the
    // live page lists the capture devices.
    void plugCameraVideo()
    {
        source->usbDevicePlugged(QStringLiteral("7391"), QStringLiteral("6417"));
        QTRY_COMPARE(shownPage(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(cameraButtons().size(), cameras->devices.size(), PauseWaitMs);
    }

    // The disk and its volume, mounted at root.
    void plug(const QString &model, const QString &disk, const QString &root)
    {
        announce(model, disk);
        mount(disk, root);
    }
    void announce(const QString &model, const QString &disk)
    {
        source->diskPlugged(QStringLiteral("Linux"), model, disk);
    }
    void mount(const QString &disk, const QString &root)
    {
        mounted->append(root);
        source->mounted(root, disk);
    }
    void unplug(const QString &disk, const QString &root)
    {
        mounted->removeAll(root);
        source->unmounted(root, disk);
        source->diskUnplugged(disk);
    }

    std::shared_ptr<QStringList> mounted = std::make_shared<QStringList>();
    std::shared_ptr<int> scans = std::make_shared<int>(0);
    FakeDeviceEventSource *source;
    FakeCameraBackend *cameras;
    std::unique_ptr<Calorix> window;
    ImageSys *library;
    ApowerMirror *live;
    std::unique_ptr<QSignalSpy> signalled;
};

} // namespace

class TestWindowConnection : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void cameraShowsLiveThenItsPictures_data();
    void cameraShowsLiveThenItsPictures();
    void strangerStickLeavesVideoRunning();
    void cameraVolumeGoesWhileListed_data();
    void cameraVolumeGoesWhileListed();
    void cameraWaitsForFileDialog_data();
    void cameraWaitsForFileDialog();
    void cameraMountedOverPasteDestination();
    void busyBoxesStayOffTheSettingsPage_data();
    void busyBoxesStayOffTheSettingsPage();
};

void TestWindowConnection::init()
{
    TestEnvironment::useFreshHome();
}

void TestWindowConnection::cameraShowsLiveThenItsPictures_data()
{
    QTest::addColumn<bool>("duringScan");
    QTest::addColumn<bool>("withCard");

    // The disk shows up once the live page has listed the camera, or within
    // the pause of the library scan that the camera's video started.
    QTest::newRow("after the live list") << false << false;
    QTest::newRow("during the scan") << true << false;
    // The camera's card is a second disk announced after the memory's; the
    // memory's volume mounts, the empty card slot never does.
    QTest::newRow("memory and card, the memory mounts") << false << true;
}

void TestWindowConnection::cameraShowsLiveThenItsPictures()
{
    QFETCH(bool, duringScan);
    QFETCH(bool, withCard);

    QTemporaryDir disk;
    QVERIFY(writeVamoDisk(disk.path()));
    Harness harness({FakeDevices::vamo(QStringLiteral("1-1"), 0)});
    QVERIFY(QTest::qWaitForWindowExposed(harness.window.get()));
    QTRY_VERIFY_WITH_TIMEOUT(harness.startScanDone(), PauseWaitMs);

    // A camera announces itself in this order: its video, its disk, the
    // volume the desktop mounts.
    bool pluggedDuringScan = false;
    const auto plugDisk = [&harness, &disk, &pluggedDuringScan, withCard] {
        pluggedDuringScan = !harness.libraryIdle() && *harness.scans == 1;
        const QString gadget = QStringLiteral("File-Stor Gadget");
        harness.announce(gadget, QStringLiteral("sdb"));
        if (withCard)
            harness.announce(gadget, QStringLiteral("sdc"));
        harness.mount(QStringLiteral("sdb"), disk.path());
    };
    if (duringScan) {
        QTimer::singleShot(500, harness.window.get(), plugDisk);
        harness.source->usbDevicePlugged(QStringLiteral("7391"), QStringLiteral("6417"));
        QTRY_COMPARE_WITH_TIMEOUT(harness.signalled->count(), 2, PauseWaitMs);
        QVERIFY(pluggedDuringScan);
    } else {
        harness.plugCameraVideo();
        QCOMPARE(harness.underlines(), QStringLiteral("010"));
        plugDisk();
    }
    QCOMPARE(harness.signalled->count(), 2);
    QCOMPARE(harness.signalled->at(0).at(0).value<qint8>(), qint8(2));
    QCOMPARE(harness.signalled->at(1).at(0).value<qint8>(), qint8(1));
    QCOMPARE(harness.signalled->at(1).at(1).toString(), QStringLiteral("IrvoVamo"));

    QTRY_COMPARE(harness.shownPage(), 0);
    QCOMPARE(harness.underlines(), QStringLiteral("100"));
    QTRY_COMPARE_WITH_TIMEOUT(harness.tree()->groupItems().size(), 1, PauseWaitMs);
    IrvoFolderBtnItem *group = harness.tree()->groupItems().at(0);
    QCOMPARE(group->title(), QStringLiteral("IrvoVamo(%1/)").arg(disk.path()));
    QTRY_VERIFY(group->buttonGroup()->button(0)->isChecked());
    QTRY_COMPARE(sortedItemNames(harness.pictures()), QStringList({"a.bmp", "b.bmp"}));
    QTRY_VERIFY(harness.libraryIdle());
    // The live page has its camera listed all the same, ready for a click.
    QTRY_COMPARE_WITH_TIMEOUT(harness.cameraButtons().size(), 1, PauseWaitMs);
    QCOMPARE(harness.shownPage(), 0);
    QCOMPARE(harness.underlines(), QStringLiteral("100"));
    QCOMPARE(harness.tree()->groupItems().size(), 1);
    QCOMPARE(sortedItemNames(harness.pictures()), QStringList({"a.bmp", "b.bmp"}));
    QCOMPARE(harness.signalled->count(), 2);
}

void TestWindowConnection::strangerStickLeavesVideoRunning()
{
    QTemporaryDir stick;
    QVERIFY(writeFile(stick.path() + "/notes.txt", "not a camera"));
    Harness harness({FakeDevices::vamo(QStringLiteral("1-1"), 0)});
    QVERIFY(QTest::qWaitForWindowExposed(harness.window.get()));
    QTRY_VERIFY_WITH_TIMEOUT(harness.startScanDone(), PauseWaitMs);
    // The stick was plugged in before the camera; it is mounted only now,
    // while the camera still waits for its own disk.
    harness.source->diskPlugged(QStringLiteral("SanDisk"), QStringLiteral("Cruzer Blade"), QStringLiteral("sdc"));
    harness.plugCameraVideo();
    harness.cameraButtons().at(0)->click();
    QTRY_VERIFY(harness.live->video()->isConnected());
    const QPointer<FakeCamera> camera = harness.cameras->cameras.last();
    const QPointer<FolderButton> listed = harness.cameraButtons().at(0);

    // Not the camera's disk: no library tab, no rescan.
    harness.mounted->append(stick.path());
    harness.source->mounted(stick.path(), QStringLiteral("sdc"));
    QCOMPARE(harness.signalled->count(), 1);

    // Its removal rescans the library and rebuilds the camera list; the
    // running camera is still plugged in and stays on.
    harness.unplug(QStringLiteral("sdc"), stick.path());
    QCOMPARE(harness.signalled->count(), 2);
    QCOMPARE(harness.signalled->at(1).at(0).value<qint8>(), qint8(0));
    QTRY_VERIFY_WITH_TIMEOUT(!listed, PauseWaitMs);
    QVERIFY(camera);
    QVERIFY(camera->started);
    QVERIFY(harness.live->video()->isConnected());
    const QImage shown = harness.live->video()->image();
    QTRY_VERIFY(harness.live->video()->image() != shown);
    QCOMPARE(harness.cameraButtons().size(), 1);
    QCOMPARE(harness.shownPage(), 1);
    QCOMPARE(harness.underlines(), QStringLiteral("010"));
    QTRY_VERIFY_WITH_TIMEOUT(harness.libraryIdle(), PauseWaitMs); // the rescan
    QVERIFY(harness.tree()->isEmpty());
}

void TestWindowConnection::cameraVolumeGoesWhileListed_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QStringList>("listed");

    QTest::newRow("QR folder") << 1 << QStringList({"a.bmp"});
    QTest::newRow("ALL Photo") << 0 << QStringList({"a.bmp", "b.bmp"});
}

void TestWindowConnection::cameraVolumeGoesWhileListed()
{
    QFETCH(int, button);
    QFETCH(QStringList, listed);

    auto disk = std::make_unique<QTemporaryDir>();
    const QString root = disk->path();
    QVERIFY(writeVamoDisk(root));
    Harness harness;
    QVERIFY(QTest::qWaitForWindowExposed(harness.window.get()));
    QTRY_VERIFY_WITH_TIMEOUT(harness.startScanDone(), PauseWaitMs);
    harness.plug(QStringLiteral("File-Stor Gadget"), QStringLiteral("sdb"), root);
    QTRY_COMPARE_WITH_TIMEOUT(harness.tree()->groupItems().size(), 1, PauseWaitMs);
    QTRY_VERIFY(harness.libraryIdle());
    harness.tree()->groupItems().at(0)->buttonGroup()->button(button)->click();
    QTRY_COMPARE(sortedItemNames(harness.pictures()), listed);

    // The scan that follows the removal forgets the camera but not which of
    // its folders was listed.
    disk.reset();
    harness.unplug(QStringLiteral("sdb"), root);
    QTRY_VERIFY_WITH_TIMEOUT(harness.tree()->isEmpty(), PauseWaitMs);
    QTRY_VERIFY(harness.libraryIdle());
    QCOMPARE(harness.pictures()->count(), 0);
    QCOMPARE(harness.shownPage(), 0);

    // Away to the live tab and back: the library relists the gone folder.
    harness.clickTab("ApowerMirror");
    QCOMPARE(harness.shownPage(), 1);
    harness.clickTab("Archives");
    QCOMPARE(harness.shownPage(), 0);
    QTRY_VERIFY(harness.libraryIdle());
    QCOMPARE(harness.pictures()->count(), 0);
    QVERIFY(harness.tree()->isEmpty());
}

void TestWindowConnection::cameraWaitsForFileDialog_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("pictures"); // the picture folder afterwards
    QTest::addColumn<bool>("cameraVideo");      // the camera's video arrives first

    // Pastes of A's two pictures into B, which holds an IMG_1.jpg of its own.
    QTest::newRow("copy, name clash") << "copy" << "新建"
                                      << QStringList{"A/", "A/IMG_1.jpg", "A/IMG_2.jpg", "B/", "B/IMG_1.jpg",
                                                     "B/IMG_1_N1.jpg", "B/IMG_2.jpg"} << false;
    QTest::newRow("cut, name clash") << "cut" << "新建"
                                     << QStringList{"A/", "B/", "B/IMG_1.jpg", "B/IMG_1_N1.jpg", "B/IMG_2.jpg"} << false;
    QTest::newRow("rename picture") << "rename" << "renamed"
                                    << QStringList{"A/", "A/IMG_2.jpg", "A/renamed.jpg", "B/", "B/IMG_1.jpg"} << false;
    QTest::newRow("new folder") << "new folder" << "C"
                                << QStringList{"A/", "A/IMG_1.jpg", "A/IMG_2.jpg", "B/", "B/IMG_1.jpg", "C/"} << false;
    QTest::newRow("rename folder shown") << "rename folder" << "D"
                                         << QStringList{"B/", "B/IMG_1.jpg", "D/", "D/IMG_1.jpg", "D/IMG_2.jpg"} << false;
    QTest::newRow("cut, video and volume") << "cut" << "新建"
                                           << QStringList{"A/", "B/", "B/IMG_1.jpg", "B/IMG_1_N1.jpg", "B/IMG_2.jpg"}
                                           << true;
}

void TestWindowConnection::cameraWaitsForFileDialog()
{
    QFETCH(QString, operation);
    QFETCH(QString, answer);
    QFETCH(QStringList, pictures);
    QFETCH(bool, cameraVideo);

    const QString folder = TestEnvironment::documentsFolder() + "/Calorix/Users Files";
    QVERIFY(writeJpegPicture(folder + "/A/IMG_1.jpg", 2000));
    QVERIFY(writeJpegPicture(folder + "/A/IMG_2.jpg", 1000));
    QVERIFY(writeJpegPicture(folder + "/B/IMG_1.jpg", 3000));
    QTemporaryDir disk;
    QVERIFY(writeVamoDisk(disk.path()));
    const QStringList onDisk = contents(disk.path());
    Harness harness;
    QVERIFY(QTest::qWaitForWindowExposed(harness.window.get()));
    QTRY_VERIFY_WITH_TIMEOUT(harness.startScanDone(), PauseWaitMs);
    ImageSys *library = harness.library;
    const auto click = [library](const char *tool) {
        QTest::mouseClick(library->findChild<QToolButton *>(QLatin1String(tool)), Qt::LeftButton);
    };
    const auto showFolder = [library](const char *name) {
        QTest::mouseClick(library->findChild<FolderButton *>(QStringLiteral("DataBaSe") + name), Qt::LeftButton);
    };
    const auto folderAction = [library](qint8 action) {
        QVERIFY(QMetaObject::invokeMethod(library, "on_FolderPC", Q_ARG(QString, QStringLiteral("DataBaSeA")),
                                          Q_ARG(qint8, action)));
    };

    // The camera's volume (after its video) arrives while the dialog waits
    // for the user: nothing of the window changes until it has closed.
    DialogDriver driver;
    bool changedWhileOpen = true;
    driver.whileOpen = [&] {
        if (cameraVideo)
            harness.source->usbDevicePlugged(QStringLiteral("7391"), QStringLiteral("6417"));
        harness.plug(QStringLiteral("File-Stor Gadget"), QStringLiteral("sdb"), disk.path());
        QCOMPARE(harness.signalled->count(), cameraVideo ? 2 : 1);
        // The main window's routing of the events, now rather than later.
        QCoreApplication::sendPostedEvents(harness.window.get(), QEvent::MetaCall);
        changedWhileOpen = *harness.scans != 1 || !harness.tree()->isEmpty() || harness.shownPage() != 0
            || harness.underlines() != "100";
    };
    driver.expect(answer);
    if (operation == "copy" || operation == "cut") {
        showFolder("A");
        click("toolButton_all");
        click(operation == "copy" ? "toolButton_copy" : "toolButton_cut");
        showFolder("B");
        click("toolButton_paste");
    } else if (operation == "rename") {
        showFolder("A");
        QListWidget *list = harness.pictures();
        const QList<QListWidgetItem *> items = list->findItems("IMG_1.jpg", Qt::MatchExactly);
        QCOMPARE(items.size(), 1);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(items.first()).center());
        click("toolButton_rename");
    } else if (operation == "new folder") {
        folderAction(0);
    } else {
        showFolder("A");
        folderAction(3);
    }
    QCOMPARE(contents(disk.path()), onDisk);
    QCOMPARE(contents(folder), pictures);
    QVERIFY(!changedWhileOpen);
    QCOMPARE(driver.seen.size(), 1);

    // Once the operation is over, the events are routed in their order: the
    // camera is scanned (once for each event) and listed, on the library.
    QTRY_COMPARE_WITH_TIMEOUT(harness.tree()->groupItems().size(), 1, PauseWaitMs);
    QTRY_COMPARE(sortedItemNames(harness.pictures()), QStringList({"a.bmp", "b.bmp"}));
    QTRY_VERIFY(harness.libraryIdle());
    QTRY_COMPARE(*harness.scans, cameraVideo ? 3 : 2);
    QCOMPARE(harness.shownPage(), 0);
    QCOMPARE(harness.underlines(), QStringLiteral("100"));
}

void TestWindowConnection::cameraMountedOverPasteDestination()
{
    // A camera's disk is mounted over the folder a paste goes to while the
    // paste asks about a name clash. The camera groups wait for the paste to
    // end; the paste still writes nothing onto the camera.
    const QString folder = TestEnvironment::documentsFolder() + "/Calorix/Users Files";
    QVERIFY(writeJpegPicture(folder + "/A/IMG_1.jpg", 2000));
    QVERIFY(writeJpegPicture(folder + "/A/IMG_2.jpg", 1000));
    QVERIFY(writeJpegPicture(folder + "/B/IMG_1.jpg", 3000));
    Harness harness;
    QVERIFY(QTest::qWaitForWindowExposed(harness.window.get()));
    QTRY_VERIFY_WITH_TIMEOUT(harness.startScanDone(), 10000);
    ImageSys *library = harness.library;
    const auto click = [library](const char *tool) {
        QTest::mouseClick(library->findChild<QToolButton *>(QLatin1String(tool)), Qt::LeftButton);
    };
    const auto showFolder = [library](const char *name) {
        QTest::mouseClick(library->findChild<FolderButton *>(QStringLiteral("DataBaSe") + name), Qt::LeftButton);
    };

    DialogDriver driver;
    QStringList onCamera;
    int groupsWhileOpen = -1;
    driver.whileOpen = [&] {
        // What the camera's disk shows at B once mounted there.
        QVERIFY(writeVamoDisk(folder + "/B"));
        onCamera = contents(folder + "/B");
        harness.plug(QStringLiteral("File-Stor Gadget"), QStringLiteral("sdb"), folder + "/B");
        QCoreApplication::sendPostedEvents(harness.window.get(), QEvent::MetaCall);
        groupsWhileOpen = harness.tree()->groupItems().size();
    };
    driver.expect("新建");
    showFolder("A");
    click("toolButton_all");
    click("toolButton_copy");
    showFolder("B");
    click("toolButton_paste");

    QCOMPARE(groupsWhileOpen, 0);
    QCOMPARE(contents(folder + "/B"), onCamera);
    QCOMPARE(contents(folder + "/A"), (QStringList{"IMG_1.jpg", "IMG_2.jpg"}));
    QCOMPARE(driver.seen.size(), 2);
    QCOMPARE(driver.seen.at(0).text, QStringLiteral("存在重名文件"));
    QCOMPARE(driver.seen.at(1).title, QStringLiteral("粘贴"));
    QCOMPARE(driver.seen.at(1).text, QStringLiteral("分类文件夹无法粘贴！"));

    // Once the paste is over, the camera is scanned and listed.
    QTRY_COMPARE_WITH_TIMEOUT(harness.tree()->groupItems().size(), 1, 10000);
    QTRY_COMPARE(sortedItemNames(harness.pictures()), QStringList({"a.bmp", "b.bmp"}));
    QTRY_VERIFY(harness.libraryIdle());
}

void TestWindowConnection::busyBoxesStayOffTheSettingsPage_data()
{
    QTest::addColumn<bool>("cameraVideo");

    // A stick taken away while the settings page is shown: the library
    // rescans and the live page rebuilds its list.
    QTest::newRow("a volume goes") << false;
    // The camera's video shows the live page, which refreshes its list 1.5 s
    // later, while the library rescans; the user has gone to the settings
    // page meanwhile.
    QTest::newRow("a camera's video, then the settings page") << true;
}

// A busy box once turned over the settings page while its unit dialog was
// open: the pages' rescans and rebuilds ran their busy waits over the whole
// main window, whichever page was shown.
void TestWindowConnection::busyBoxesStayOffTheSettingsPage()
{
    QFETCH(bool, cameraVideo);

    QTemporaryDir stick;
    QVERIFY(writeFile(stick.path() + "/notes.txt", "not a camera"));
    Harness harness({FakeDevices::vamo(QStringLiteral("1-1"), 0)});
    QVERIFY(QTest::qWaitForWindowExposed(harness.window.get()));
    QTRY_VERIFY_WITH_TIMEOUT(harness.startScanDone(), PauseWaitMs);
    if (cameraVideo) {
        harness.source->usbDevicePlugged(QStringLiteral("7391"), QStringLiteral("6417"));
        QTRY_COMPARE(harness.shownPage(), 1);
    } else {
        harness.source->diskPlugged(QStringLiteral("SanDisk"), QStringLiteral("Cruzer Blade"), QStringLiteral("sdc"));
        harness.mounted->append(stick.path());
        harness.source->mounted(stick.path(), QStringLiteral("sdc"));
        QCOMPARE(harness.signalled->count(), 0);
    }
    harness.clickTab("Setting");
    QCOMPARE(harness.shownPage(), 3);
    // The live page's list, which both events have it rebuild.
    QCOMPARE(harness.cameraButtons().size(), 1);
    const QPointer<FolderButton> listed = harness.cameraButtons().first();

    // Watched from inside the unit dialog, which waits in an event loop of
    // its own.
    bool dialogOpen = false;
    bool pagesDone = false;
    int shownOverSettings = 0;
    QTimer watch;
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (harness.shownPage() == 3)
            shownOverSettings = qMax(shownOverSettings, harness.visibleBusyBoxes());
    });
    watch.start();
    QTimer::singleShot(0, harness.window.get(), [&] {
        auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
        dialogOpen = dialog != nullptr;
        if (!cameraVideo)
            harness.unplug(QStringLiteral("sdc"), stick.path());
        pagesDone = QTest::qWaitFor([&] {
            return *harness.scans == 2 && harness.libraryIdle() && !listed
                && harness.cameraButtons().size() == 1 && harness.visibleBusyBoxes() == 0;
        }, PauseWaitMs);
        if (dialog)
            dialog->reject();
    });
    harness.window->findChild<QPushButton *>(QStringLiteral("tempUnitN"))->click();
    watch.stop();

    QVERIFY(dialogOpen);
    QVERIFY(pagesDone);
    QCOMPARE(harness.shownPage(), 3);
    QCOMPARE(shownOverSettings, 0);
}

QTEST_MAIN(TestWindowConnection)
#include "tst_windowconnection.moc"
