// Cameras and USB sticks plugged into the machine and taken away again, as the
// main window hears of them: the tabs, the live page and the library follow.
#include "apowermirror.h"
#include "camerastorage.h"
#include "fakecameras.h"
#include "fakedeviceeventsource.h"
#include "folderbutton.h"
#include "imagesys.h"
#include "irvofolderbtnitem.h"
#include "irvofolderbtntree.h"
#include "picturefolder.h"
#include "shellprobe.h"
#include "videowidget.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLayout>
#include <QListWidget>
#include <QPushButton>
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
    std::shared_ptr<QStringList> folders;
    std::shared_ptr<int> asked;
};

QStringList itemNames(QListWidget *list)
{
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names << list->item(i)->text();
    names.sort();
    return names;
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
        QTRY_COMPARE_WITH_TIMEOUT(cameraButtons().size(), cameras->devices.size(), 10000);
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
    QTRY_VERIFY_WITH_TIMEOUT(harness.startScanDone(), 10000);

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
        QTRY_COMPARE_WITH_TIMEOUT(harness.signalled->count(), 2, 10000);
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
    QTRY_COMPARE_WITH_TIMEOUT(harness.tree()->groupItems().size(), 1, 10000);
    IrvoFolderBtnItem *group = harness.tree()->groupItems().at(0);
    QCOMPARE(group->title(), QStringLiteral("IrvoVamo(%1/)").arg(disk.path()));
    QTRY_VERIFY(group->buttonGroup()->button(0)->isChecked());
    QTRY_COMPARE(itemNames(harness.pictures()), QStringList({"a.bmp", "b.bmp"}));
    QTRY_VERIFY(harness.libraryIdle());
    // The live page has its camera listed all the same, ready for a click.
    QTRY_COMPARE_WITH_TIMEOUT(harness.cameraButtons().size(), 1, 10000);
    QCOMPARE(harness.shownPage(), 0);
    QCOMPARE(harness.underlines(), QStringLiteral("100"));
    QCOMPARE(harness.tree()->groupItems().size(), 1);
    QCOMPARE(itemNames(harness.pictures()), QStringList({"a.bmp", "b.bmp"}));
    QCOMPARE(harness.signalled->count(), 2);
}

void TestWindowConnection::strangerStickLeavesVideoRunning()
{
    QTemporaryDir stick;
    QVERIFY(writeFile(stick.path() + "/notes.txt", "not a camera"));
    Harness harness({FakeDevices::vamo(QStringLiteral("1-1"), 0)});
    QVERIFY(QTest::qWaitForWindowExposed(harness.window.get()));
    QTRY_VERIFY_WITH_TIMEOUT(harness.startScanDone(), 10000);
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
    QTRY_VERIFY_WITH_TIMEOUT(!listed, 10000);
    QVERIFY(camera);
    QVERIFY(camera->started);
    QVERIFY(harness.live->video()->isConnected());
    const QImage shown = harness.live->video()->image();
    QTRY_VERIFY(harness.live->video()->image() != shown);
    QCOMPARE(harness.cameraButtons().size(), 1);
    QCOMPARE(harness.shownPage(), 1);
    QCOMPARE(harness.underlines(), QStringLiteral("010"));
    QTRY_VERIFY(harness.libraryIdle());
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
    QTRY_VERIFY_WITH_TIMEOUT(harness.startScanDone(), 10000);
    harness.plug(QStringLiteral("File-Stor Gadget"), QStringLiteral("sdb"), root);
    QTRY_COMPARE_WITH_TIMEOUT(harness.tree()->groupItems().size(), 1, 10000);
    QTRY_VERIFY(harness.libraryIdle());
    harness.tree()->groupItems().at(0)->buttonGroup()->button(button)->click();
    QTRY_COMPARE(itemNames(harness.pictures()), listed);

    // The scan that follows the removal forgets the camera but not which of
    // its folders was listed.
    disk.reset();
    harness.unplug(QStringLiteral("sdb"), root);
    QTRY_VERIFY_WITH_TIMEOUT(harness.tree()->isEmpty(), 10000);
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

QTEST_MAIN(TestWindowConnection)
#include "tst_windowconnection.moc"
