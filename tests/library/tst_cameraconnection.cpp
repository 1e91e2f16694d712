// A camera plugged into the machine and taken away again, from the device
// events to the library's groups and listing, routed as the main window does.
#include "camerastorage.h"
#include "cf.h"
#include "connectionrouting.h"
#include "connectionwatcher.h"
#include "fakedeviceeventsource.h"
#include "imagesys.h"
#include "irvofolderbtnitem.h"
#include "irvofolderbtntree.h"
#include "pausewait.h"
#include "picturefolder.h"
#include "testenvironment.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// One small thermal JPEG head, encoded once, is shared by every picture the test writes.
const QByteArray head = PictureFolder::encodeJpeg(PictureFolder::thermalHead(64, 48));

// Writes a camera picture of the given model with a fixed capture time and optional QR text,
// creating its folder first; a failed QVERIFY here only returns from this helper, but still fails
// the test.
void writePicture(const QString &path, const QByteArray &model, const QByteArray &qr = {})
{
    QDir().mkpath(QFileInfo(path).path());
    PictureFolder::Picture p;
    p.model = model;
    p.captureTime = 1000;
    p.qrText = qr;
    QVERIFY(PictureFolder::writeFile(path, PictureFolder::jpegPicture(p, head)));
}

// Reads its roots from a list shared with the test, so the test can mount and unmount after the
// page has taken ownership of the volumes object.
class SharedVolumes : public StorageVolumes
{
public:
    explicit SharedVolumes(std::shared_ptr<QStringList> folders) : folders(std::move(folders)) {}
    QStringList roots() const override { return *folders; }
    std::shared_ptr<QStringList> folders;
};

} // namespace

class TestCameraConnection : public QObject
{
    Q_OBJECT

private slots:
    void cameraComesAndGoes();
};

void TestCameraConnection::cameraComesAndGoes()
{
    // Library folders go under a fresh home, so earlier runs leave nothing to list.
    TestEnvironment::useFreshHome();
    *CF::GRTE_folderPath() = TestEnvironment::documentsFolder() + "/Calorix/Users Files";
    QTemporaryDir disk;
    const QString mountPoint = disk.path();
    {
        QDir().mkpath(mountPoint + "/DCIM");
        QFile ini(mountPoint + "/DCIM/sys.ini");
        QVERIFY(ini.open(QIODevice::WriteOnly));
        // The sys.ini makes the disk an IrvoQuen camera whose first QR button is named Halle with
        // value H1; a.jpg carries that value and b.jpg carries none.
        ini.write("[IrvoQuen]\nqrcode1=Halle\nvalue1=H1\n");
    }
    writePicture(mountPoint + "/DCIM/a.jpg", "IrvoQuen", "H1");
    writePicture(mountPoint + "/DCIM/b.jpg", "IrvoQuen");

    auto mounted = std::make_shared<QStringList>();
    ImageSys page;
    page.setStorageVolumes(std::make_unique<SharedVolumes>(mounted));
    // A damaged-camera notice would mean sys.ini was misread, so it fails the test and names the
    // volume's root.
    page.setDamagedCameraNotice([](const QString &root) { QFAIL(qPrintable(root)); });
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    auto *tree = page.findChild<IrvoFolderBtnTree *>();
    auto *list = page.findChild<QListWidget *>(QStringLiteral("listWidget"));

    FakeDeviceEventSource source;
    ConnectionWatcher watcher(&source);
    QList<QPair<int, int>> shown;
    // Queued, so the routing runs from the event loop after the device event returns: the signal
    // counts are checked before it, and the QTRY waits give it time. LibraryPage steps rescan the
    // page; ShowPage steps are only recorded as (kind, page).
    QObject::connect(&watcher, &ConnectionWatcher::USBStrongDiskSingnal, &page,
                     [&](qint8 kind, const QString &model) {
                         for (const ConnectionRouting::Step &step : ConnectionRouting::stepsFor(kind)) {
                             if (step.action == ConnectionRouting::Step::LibraryPage)
                                 page.folderInit_Quen(qint8(step.value), model);
                             else if (step.action == ConnectionRouting::Step::ShowPage)
                                 shown.append({kind, step.value});
                         }
                     },
                     Qt::QueuedConnection);
    QSignalSpy signals_(&watcher, &ConnectionWatcher::USBStrongDiskSingnal);

    // The camera's disk appears, then its volume is mounted.
    source.diskPlugged(QStringLiteral("Irvo"), QStringLiteral("IrvoQuen"), QStringLiteral("sdb"));
    // The root joins the list before the mount event, so the scan it triggers already sees the
    // volume.
    mounted->append(mountPoint);
    source.mounted(mountPoint, QStringLiteral("sdb"));
    // The disk appearing and its volume mounting raise exactly one signal between them, of kind 1.
    QCOMPARE(signals_.count(), 1);
    QCOMPARE(signals_.at(0).at(0).value<qint8>(), qint8(1));
    QTRY_COMPARE_WITH_TIMEOUT(tree->groupItems().size(), 1, PauseWaitMs);
    // The title is the model followed by the root, with its slash added, in parentheses.
    QCOMPARE(tree->groupItems().at(0)->title(), QStringLiteral("IrvoQuen(%1/)").arg(mountPoint));
    QTRY_COMPARE(list->count(), 2);
    // Kind 1 routes to showing page 0, once.
    QCOMPARE(shown, (QList<QPair<int, int>>{{1, 0}}));

    // A QR folder is listed when the volume goes away.
    tree->groupItems().at(0)->buttonGroup()->button(1)->click();
    // Pressing the group's button 1 narrows the listing to the one picture with QR text H1.
    QTRY_COMPARE(list->count(), 1);
    // The volume leaves the list and its files are deleted before the unmount event, so the rescan
    // meets a folder that is gone.
    mounted->clear();
    QVERIFY(disk.remove());
    source.unmounted(mountPoint, QStringLiteral("sdb"));
    source.diskUnplugged(QStringLiteral("sdb"));
    QCOMPARE(signals_.count(), 2);
    QCOMPARE(signals_.at(1).at(0).value<qint8>(), qint8(0));
    // Kind 0 removes the camera's group and empties the listing.
    QTRY_VERIFY_WITH_TIMEOUT(tree->isEmpty(), PauseWaitMs);
    QTRY_COMPARE(list->count(), 0);

    // The library tab shown again relists the gone folder: nothing, calmly.
    page.CurrentIndex(0);
    // There is nothing to wait on here, so a fixed pause lets any queued relisting run before the
    // checks.
    QTest::qWait(100);
    QCOMPARE(list->count(), 0);
    // The kind-0 signal added no ShowPage record.
    QCOMPARE(shown, (QList<QPair<int, int>>{{1, 0}}));
}

QTEST_MAIN(TestCameraConnection)
#include "tst_cameraconnection.moc"
