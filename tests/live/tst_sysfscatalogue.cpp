#include "cameraidentity.h"
#include "sysfscameracatalogue.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A small sysfs and /dev in a temporary folder, laid out as the kernel does:
// devices/... holds the USB device with its interfaces and nodes, and
// class/video4linux/videoN links to the node's folder.
class FakeSysfs
{
public:
    FakeSysfs()
    {
        QDir(root.path()).mkpath(QStringLiteral("sys/class/video4linux"));
        QDir(root.path()).mkpath(QStringLiteral("dev"));
    }

    QString sys() const { return root.filePath(QStringLiteral("sys")); }
    QString dev() const { return root.filePath(QStringLiteral("dev")); }

    // A USB device at port (e.g. "1-2") with one video interface.
    void addUsbNode(int node, const QString &port, const char *vendor, const char *product,
                    const char *interfaceNumber)
    {
        const QString device = QStringLiteral("devices/pci0000:00/0000:00:14.0/usb1/") + port;
        write(device + QStringLiteral("/idVendor"), vendor);
        write(device + QStringLiteral("/idProduct"), product);
        const QString interface = device + QLatin1Char('/') + port + QStringLiteral(":1.")
            + QLatin1String(interfaceNumber);
        write(interface + QStringLiteral("/bInterfaceNumber"), interfaceNumber);
        addNode(node, interface);
    }

    void addNode(int node, const QString &parent)
    {
        const QString name = QStringLiteral("video%1").arg(node);
        const QString folder = parent + QStringLiteral("/video4linux/") + name;
        write(folder + QStringLiteral("/name"), "camera");
        QVERIFY(QFile::link(QStringLiteral("../../") + folder,
                            sys() + QStringLiteral("/class/video4linux/") + name));
        QFile file(dev() + QLatin1Char('/') + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    QTemporaryDir root;

private:
    void write(const QString &path, const char *text)
    {
        const QString full = sys() + QLatin1Char('/') + path;
        QDir().mkpath(QFileInfo(full).path());
        QFile file(full);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
        file.write("\n");
    }
};

} // namespace

class TestSysfsCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void interfaceNameForm();
    void listsCaptureNodesWithTheirUsbNames();
    void probesEachNodeOnceWhileItStays();
    void noVideoClassFolderGivesEmptyList();
};

void TestSysfsCatalogue::interfaceNameForm()
{
    QCOMPARE(SysfsCameraCatalogue::usbInterfaceName(QStringLiteral("7391"), QStringLiteral("010B"),
                                                    QStringLiteral("00"), QStringLiteral("3-1.4")),
             QStringLiteral("\\\\?\\usb#vid_7391&pid_010b&mi_00#3-1.4#"
                            "{65e8773d-8f56-11d0-a3b9-00a0c9223196}\\global"));
    QCOMPARE(SysfsCameraCatalogue::usbInterfaceName(QStringLiteral("7391"), QStringLiteral("0108"),
                                                    QString(), QStringLiteral("1-2")),
             QStringLiteral("\\\\?\\usb#vid_7391&pid_0108#1-2#"
                            "{65e8773d-8f56-11d0-a3b9-00a0c9223196}\\global"));
}

void TestSysfsCatalogue::listsCaptureNodesWithTheirUsbNames()
{
    FakeSysfs tree;
    // A Quen camera: its capture node and the metadata node beside it.
    tree.addUsbNode(0, QStringLiteral("1-2"), "7391", "0108", "00");
    tree.addUsbNode(1, QStringLiteral("1-2"), "7391", "0108", "00");
    // A Vamo camera on a hub.
    tree.addUsbNode(2, QStringLiteral("1-3.1"), "7391", "6417", "00");
    tree.addUsbNode(3, QStringLiteral("1-3.1"), "7391", "6417", "00");
    // A Dask camera whose ids sysfs spells in upper case.
    tree.addUsbNode(4, QStringLiteral("2-1"), "7391", "010B", "00");
    // A capture node without a USB parent, numbered past 9.
    tree.addNode(10, QStringLiteral("devices/platform/vivid.0"));

    const QSet<QString> capture = {tree.dev() + QStringLiteral("/video0"),
                                   tree.dev() + QStringLiteral("/video2"),
                                   tree.dev() + QStringLiteral("/video4"),
                                   tree.dev() + QStringLiteral("/video10")};
    QStringList probed;
    SysfsCameraCatalogue catalogue(tree.sys(), tree.dev(), [&](const QString &path) {
        probed.append(path);
        return capture.contains(path);
    });
    const QList<CaptureDevice> devices = catalogue.cameras();

    QCOMPARE(probed.size(), 6);
    QCOMPARE(devices.size(), 4);
    QCOMPARE(devices.at(0).devicePath, tree.dev() + QStringLiteral("/video0"));
    QCOMPARE(devices.at(0).deviceName,
             QStringLiteral("\\\\?\\usb#vid_7391&pid_0108&mi_00#1-2#"
                            "{65e8773d-8f56-11d0-a3b9-00a0c9223196}\\global"));
    QCOMPARE(devices.at(1).devicePath, tree.dev() + QStringLiteral("/video2"));
    QCOMPARE(devices.at(1).deviceName,
             QStringLiteral("\\\\?\\usb#vid_7391&pid_6417&mi_00#1-3.1#"
                            "{65e8773d-8f56-11d0-a3b9-00a0c9223196}\\global"));
    QCOMPARE(devices.at(2).deviceName,
             QStringLiteral("\\\\?\\usb#vid_7391&pid_010b&mi_00#2-1#"
                            "{65e8773d-8f56-11d0-a3b9-00a0c9223196}\\global"));
    QCOMPARE(devices.at(3).devicePath, tree.dev() + QStringLiteral("/video10"));
    QCOMPARE(devices.at(3).deviceName, QStringLiteral("{65e8773d-8f56-11d0-a3b9-00a0c9223196}"));

    // What the live page makes of them: three cameras, one turned; the last
    // is counted as a capture device but gets no button.
    QCOMPARE(CameraIdentity::buttonPrefix(devices.at(0).deviceName), QStringLiteral("IrvoQuen_"));
    QCOMPARE(CameraIdentity::buttonPrefix(devices.at(1).deviceName), QStringLiteral("IrvoVamo_"));
    QVERIFY(CameraIdentity::needsRotation(devices.at(1).deviceName));
    QCOMPARE(CameraIdentity::buttonPrefix(devices.at(2).deviceName), QStringLiteral("IrvoDask_"));
    QVERIFY(CameraIdentity::isCaptureDevice(devices.at(3).deviceName));
    QCOMPARE(CameraIdentity::buttonPrefix(devices.at(3).deviceName), QString());
}

void TestSysfsCatalogue::probesEachNodeOnceWhileItStays()
{
    FakeSysfs tree;
    tree.addUsbNode(0, QStringLiteral("1-2"), "7391", "0108", "00");
    tree.addUsbNode(1, QStringLiteral("1-2"), "7391", "0108", "00");
    QStringList probed;
    bool ready = false;
    SysfsCameraCatalogue catalogue(tree.sys(), tree.dev(), [&](const QString &path) {
        probed.append(QFileInfo(path).fileName());
        if (!ready)
            return std::optional<bool>();
        return std::optional<bool>(path.endsWith(QLatin1String("video0")));
    });
    // Nodes that cannot be asked yet (udev still at work) are asked again.
    QVERIFY(catalogue.cameras().isEmpty());
    ready = true;
    probed.clear();
    QCOMPARE(catalogue.cameras().size(), 1);
    QCOMPARE(catalogue.cameras().size(), 1);
    QCOMPARE(probed, QStringList({"video0", "video1"}));

    // The camera is pulled out and another one takes its node numbers.
    const QString classFolder = tree.sys() + QStringLiteral("/class/video4linux/");
    QVERIFY(QFile::remove(classFolder + QStringLiteral("video0")));
    QVERIFY(QFile::remove(classFolder + QStringLiteral("video1")));
    QVERIFY(catalogue.cameras().isEmpty());
    QFile::remove(tree.dev() + QStringLiteral("/video0"));
    tree.addUsbNode(0, QStringLiteral("1-3"), "7391", "0102", "00");
    const QList<CaptureDevice> devices = catalogue.cameras();
    QCOMPARE(devices.size(), 1);
    QVERIFY(devices.at(0).deviceName.contains(QLatin1String("pid_0102")));
    QCOMPARE(probed, QStringList({"video0", "video1", "video0"}));
}

void TestSysfsCatalogue::noVideoClassFolderGivesEmptyList()
{
    QTemporaryDir root;
    SysfsCameraCatalogue catalogue(root.path(), root.path(), [](const QString &) { return true; });
    QVERIFY(catalogue.cameras().isEmpty());
    // The real probe: a node that is not there has no answer yet; a device
    // that is no video device answers no.
    QCOMPARE(SysfsCameraCatalogue::canCaptureVideo(root.filePath(QStringLiteral("video0"))),
             std::optional<bool>());
    QCOMPARE(SysfsCameraCatalogue::canCaptureVideo(QStringLiteral("/dev/null")),
             std::optional<bool>(false));
}

QTEST_GUILESS_MAIN(TestSysfsCatalogue)
#include "tst_sysfscatalogue.moc"
