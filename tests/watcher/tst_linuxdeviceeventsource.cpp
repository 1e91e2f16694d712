/*
 * Checks LinuxDeviceEventSource on the real machine, and then against a fake sysfs tree and
 * mountinfo file placed in a temporary directory. The second test hands both paths to the
 * constructor and rewrites the mountinfo file. It then waits for the source to notice the change
 * by itself and emit volumeArrived or volumeRemoved with the mount point and disk name. Before the
 * volume leaves the table, the sysfs devices are deleted, and the removal is still expected to
 * name sdb.
 */
#include "linuxdeviceeventsource.h"
#include "pausewait.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Mountinfo holding only the root and /proc, neither of them on a device that the fake sysfs
// links.
const QByteArray rootOnly =
    "22 1 259:2 / / rw,relatime shared:1 - ext4 /dev/nvme0n1p2 rw,errors=remount-ro\n"
    "23 22 0:21 / /proc rw,nosuid,nodev,noexec,relatime shared:12 - proc proc rw\n";
// Adds a vfat volume on device 8:17, whose mount point escapes its blank as \040 the way the
// kernel writes it, and an nfs mount on a device with no sysfs link; only the vfat volume is
// expected to be reported.
const QByteArray withCamera = rootOnly
    + "133 22 8:17 / /media/u/IRVO\\040CAM rw,nosuid,nodev,relatime - vfat /dev/sdb1 rw\n"
      "134 22 0:50 / /mnt/share rw,relatime - nfs server:/share rw\n";

bool writeFile(const QString &path, const QByteArray &text)
{
    QFile file(path);
    // True only when the file opened and every byte was written; a short write counts as failure.
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

} // namespace

class TestLinuxDeviceEventSource : public QObject
{
    Q_OBJECT

private slots:
    void opensOnThisMachine();
    void reportsMountsComingAndGoing();
};

void TestLinuxDeviceEventSource::opensOnThisMachine()
{
    LinuxDeviceEventSource source;
    // Reading the mount table must work everywhere; only the device listener is allowed to be
    // unavailable.
    QVERIFY(source.readsMounts());
    // Containers may refuse netlink sockets; the kernel source needs no
    // daemon and no privilege on a normal machine.
    if (!source.listensToDevices())
        QSKIP("netlink uevents are refused here");
    QVERIFY(source.listensToDevices());
}

void TestLinuxDeviceEventSource::reportsMountsComingAndGoing()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    // sysfs: 8:17 is partition sdb1 of the disk sdb.
    const QString sys = root.filePath(QStringLiteral("sys"));
    // The folder of partition sdb1 sits inside the folder of its disk sdb; the partition file
    // written next marks it as a partition.
    const QString sdb1 = QStringLiteral("devices/usb1/1-2/host3/block/sdb/sdb1");
    QVERIFY(QDir().mkpath(sys + QLatin1Char('/') + sdb1));
    QVERIFY(writeFile(sys + QLatin1Char('/') + sdb1 + QStringLiteral("/partition"), "1\n"));
    QVERIFY(QDir().mkpath(sys + QStringLiteral("/dev/block")));
    // The relative target from sys/dev/block climbs two levels to reach the partition's folder
    // inside the temporary root.
    QVERIFY(QFile::link(QStringLiteral("../../") + sdb1, sys + QStringLiteral("/dev/block/8:17")));
    const QString mountInfo = root.filePath(QStringLiteral("mountinfo"));
    QVERIFY(writeFile(mountInfo, rootOnly));

    // Points the source at the fake sysfs and the temporary mountinfo instead of the system's own.
    LinuxDeviceEventSource source(nullptr, sys, mountInfo);
    QVERIFY(source.readsMounts());
    QSignalSpy arrived(&source, &DeviceEventSource::volumeArrived);
    QSignalSpy removed(&source, &DeviceEventSource::volumeRemoved);

    QVERIFY(writeFile(mountInfo, withCamera));
    // Nothing prompts the source directly; the wait runs the event loop for up to PauseWaitMs
    // while it notices the rewritten file.
    QVERIFY(arrived.wait(PauseWaitMs));
    QCOMPARE(arrived.count(), 1);
    // The escaped blank comes out decoded, and partition sdb1 is reported under its disk sdb; the
    // nfs line produces nothing.
    QCOMPARE(arrived.at(0).at(0).toString(), QStringLiteral("/media/u/IRVO CAM"));
    QCOMPARE(arrived.at(0).at(1).toString(), QStringLiteral("sdb"));

    // The disk is gone from sysfs by the time its volume leaves the table.
    QVERIFY(QDir(sys + QStringLiteral("/devices")).removeRecursively());
    QVERIFY(writeFile(mountInfo, rootOnly));
    QVERIFY(removed.wait(PauseWaitMs));
    QCOMPARE(removed.count(), 1);
    QCOMPARE(removed.at(0).at(0).toString(), QStringLiteral("/media/u/IRVO CAM"));
    QCOMPARE(removed.at(0).at(1).toString(), QStringLiteral("sdb"));
    // The removal must not also be reported as a second arrival.
    QCOMPARE(arrived.count(), 1);
}

// Signals and files only, so no GUI application is needed.
QTEST_GUILESS_MAIN(TestLinuxDeviceEventSource)
#include "tst_linuxdeviceeventsource.moc"
