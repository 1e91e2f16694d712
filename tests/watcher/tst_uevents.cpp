/*
 * Tests Uevents, which reads a raw kernel uevent message into a property map and then, with help
 * from sysfs, translates that map into an Event naming what arrived or left. message() builds the
 * raw bytes the kernel sends. CameraSysfs writes one camera's attribute files into a temporary
 * root, which translate() is given in place of /sys: USB ids and serial, and the SCSI vendor,
 * model and revision. Each row of translates() also passes the resulting interface name through
 * ConnectionClassifier, to check that the watcher would find the camera's model from the USB
 * device or from its disk.
 */
#include "connectionclassifier.h"
#include "uevents.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The disk's path below lies under this USB device's path, behind an interface, a SCSI host,
// target and device.
const char usbPath[] = "/devices/pci0000:00/0000:00:14.0/usb1/1-2";
const char diskPath[] =
    "/devices/pci0000:00/0000:00:14.0/usb1/1-2/1-2:1.1/host3/target3:0:0/3:0:0:0/block/sdb";

// A kernel uevent message: header, then NUL-separated fields.
QByteArray message(const char *action, const char *path, std::initializer_list<const char *> fields)
{
    // The header action@devpath ends in a NUL like every field after it; the test expects parse()
    // to keep it out of the map.
    QByteArray text = QByteArray(action) + '@' + path + '\0' + "ACTION=" + action + '\0'
        + "DEVPATH=" + path + '\0';
    for (const char *field : fields)
        text += QByteArray(field) + '\0';
    // SEQNUM comes last and is also NUL-terminated, so the message ends in a NUL.
    return text + "SEQNUM=4711" + '\0';
}

// The sysfs of a Vamo camera on port 1-2: its USB device and its disk
// behind a SCSI device, as the kernel lays them out.
class CameraSysfs
{
public:
    // The USB device folder holds the ids and the serial, while the SCSI device folder above the
    // block disk holds vendor, model and revision.
    CameraSysfs()
    {
        write(QLatin1String(usbPath) + QStringLiteral("/idVendor"), "7391\n");
        write(QLatin1String(usbPath) + QStringLiteral("/idProduct"), "6417\n");
        write(QLatin1String(usbPath) + QStringLiteral("/serial"), "IRV0042\n");
        const QString scsi = QStringLiteral(
            "/devices/pci0000:00/0000:00:14.0/usb1/1-2/1-2:1.1/host3/target3:0:0/3:0:0:0");
        // The vendor value keeps trailing blanks, and the expected name has Ven_Linux, so
        // translate() must trim them.
        write(scsi + QStringLiteral("/vendor"), "Linux   \n");
        // The blank inside the model appears as an underscore in the expected name:
        // Prod_File-Stor_Gadget.
        write(scsi + QStringLiteral("/model"), "File-Stor Gadget\n");
        write(scsi + QStringLiteral("/rev"), "0414\n");
        QDir().mkpath(root.path() + QLatin1String(diskPath));
        // The disk's device link climbs three levels from block/sdb/device to reach the SCSI
        // device folder 3:0:0:0.
        QFile::link(QStringLiteral("../../../3:0:0:0"),
                    root.path() + QLatin1String(diskPath) + QStringLiteral("/device"));
        // A loop disk outside any USB device, for the row that must translate to Nothing.
        QDir().mkpath(root.path() + QStringLiteral("/devices/virtual/block/loop0"));
    }

    // The root to hand over as the sysfs path; the tree exists only as long as this object does.
    QString sys() const { return root.path(); }

private:
    // Creates the parent folders first; a failed open is ignored and shows up later as a failed
    // comparison.
    void write(const QString &path, const char *text)
    {
        QDir().mkpath(QFileInfo(root.path() + path).path());
        QFile file(root.path() + path);
        if (file.open(QIODevice::WriteOnly))
            file.write(text);
    }

    // QTemporaryDir deletes the tree when the CameraSysfs is destroyed.
    QTemporaryDir root;
};

} // namespace

class TestUevents : public QObject
{
    Q_OBJECT

private slots:
    void parsesKernelMessage();
    void translates_data();
    void translates();
};

void TestUevents::parsesKernelMessage()
{
    const QMap<QString, QString> properties =
        Uevents::parse(message("add", usbPath, {"SUBSYSTEM=usb", "DEVTYPE=usb_device",
                                                "PRODUCT=7391/6417/100"}));
    QCOMPARE(properties.value(QStringLiteral("ACTION")), QStringLiteral("add"));
    QCOMPARE(properties.value(QStringLiteral("DEVPATH")), QLatin1String(usbPath));
    QCOMPARE(properties.value(QStringLiteral("PRODUCT")), QStringLiteral("7391/6417/100"));
    QCOMPARE(properties.value(QStringLiteral("SEQNUM")), QStringLiteral("4711"));
    // The header is not stored as a key, even though it precedes the first field.
    QVERIFY(!properties.contains(QStringLiteral("add@") + QLatin1String(usbPath)));
}

void TestUevents::translates_data()
{
    QTest::addColumn<QByteArray>("uevent");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("disk");
    QTest::addColumn<QString>("model");

    // Adding the USB device: the name is built from the vendor and product ids and the serial read
    // from the fake sysfs, and the classifier finds the camera's model in it.
    QTest::newRow("camera's USB device")
        << message("add", usbPath, {"SUBSYSTEM=usb", "DEVTYPE=usb_device", "DEVNAME=bus/usb/001/007"})
        << int(Uevents::Event::InterfaceArrived)
        << "\\\\?\\USB#VID_7391&PID_6417#IRV0042#{a5dcbf10-6530-11d2-901f-00c04fb951ed}" << ""
        << "IrvoVamo";
    // Adding the disk: vendor, model and revision come from the SCSI folder, with blanks turned
    // into underscores, and the serial from the USB device above; the classifier still finds the
    // camera's model.
    QTest::newRow("camera's disk")
        << message("add", diskPath, {"SUBSYSTEM=block", "DEVNAME=sdb", "DEVTYPE=disk", "MAJOR=8"})
        << int(Uevents::Event::InterfaceArrived)
        << "\\\\?\\USBSTOR#Disk&Ven_Linux&Prod_File-Stor_Gadget&Rev_0414#IRV0042#"
           "{53f56307-b6bf-11d0-94f2-00a0c91efb8b}"
        << "sdb" << "IrvoVamo";
    // Removing a disk names only the disk: there is no interface name, and so no model.
    QTest::newRow("disk removed")
        << message("remove", diskPath, {"SUBSYSTEM=block", "DEVNAME=sdb", "DEVTYPE=disk"})
        << int(Uevents::Event::DiskRemoved) << "" << "sdb" << "";
    // USB interfaces, partitions, disks outside USB and removed USB devices all translate to
    // Nothing.
    QTest::newRow("USB interface")
        << message("add", "/devices/pci0000:00/0000:00:14.0/usb1/1-2/1-2:1.0",
                   {"SUBSYSTEM=usb", "DEVTYPE=usb_interface"})
        << int(Uevents::Event::Nothing) << "" << "" << "";
    QTest::newRow("partition")
        << message("add", "/devices/pci0000:00/0000:00:14.0/usb1/1-2/1-2:1.1/host3/target3:0:0/3:0:0:0/block/sdb/sdb1",
                   {"SUBSYSTEM=block", "DEVNAME=sdb1", "DEVTYPE=partition"})
        << int(Uevents::Event::Nothing) << "" << "" << "";
    // loop0 exists in the fake tree but lies under no USB device, and still yields Nothing.
    QTest::newRow("disk without USB")
        << message("add", "/devices/virtual/block/loop0",
                   {"SUBSYSTEM=block", "DEVNAME=loop0", "DEVTYPE=disk"})
        << int(Uevents::Event::Nothing) << "" << "" << "";
    QTest::newRow("USB device removed")
        << message("remove", usbPath, {"SUBSYSTEM=usb", "DEVTYPE=usb_device"})
        << int(Uevents::Event::Nothing) << "" << "" << "";
}

void TestUevents::translates()
{
    QFETCH(QByteArray, uevent);
    QFETCH(int, type);
    QFETCH(QString, name);
    QFETCH(QString, disk);
    QFETCH(QString, model);

    // A fresh tree for each row, so no row can affect another.
    CameraSysfs sysfs;
    const Uevents::Event event = Uevents::translate(Uevents::parse(uevent), sysfs.sys());
    QCOMPARE(int(event.type), type);
    QCOMPARE(event.interfaceName, name);
    QCOMPARE(event.disk, disk);
    // What the watcher makes of the name.
    const QString found = ConnectionClassifier::cameraModel(name).isEmpty()
        ? ConnectionClassifier::diskModel(name)
        : ConnectionClassifier::cameraModel(name);
    QCOMPARE(found, model);
}

// No widgets are involved, so no GUI application is needed.
QTEST_GUILESS_MAIN(TestUevents)
#include "tst_uevents.moc"
