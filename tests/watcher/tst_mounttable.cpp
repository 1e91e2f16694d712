/*
 * Tests the three static helpers of MountTable on fixed mountinfo text and on a sysfs tree built
 * by hand. parse() turns mountinfo lines into entries with mount point, source and major:minor
 * device, and drops lines it cannot read. compare() takes two parsed readings and lists the
 * entries that appeared and the ones that went. diskOf() takes a root that stands for /sys and
 * maps a device number to the name of its whole disk, or to an empty string when the number has no
 * link.
 */
#include "mounttable.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Two readings of /proc/self/mountinfo as the kernel writes them: a USB stick
// goes, a camera disk without partition table comes (its label has a blank).
const QByteArray before =
    "22 1 259:2 / / rw,relatime shared:1 - ext4 /dev/nvme0n1p2 rw,errors=remount-ro\n"
    "23 22 0:21 / /proc rw,nosuid,nodev,noexec,relatime shared:12 - proc proc rw\n"
    "24 22 0:5 / /dev rw,nosuid,relatime shared:2 - devtmpfs udev rw,size=8000k,mode=755\n"
    "31 22 0:26 / /run/user/1000 rw,nosuid,nodev,relatime shared:90 - tmpfs tmpfs rw,size=1600k\n"
    "120 22 8:33 / /media/u/STICK rw,nosuid,nodev,relatime shared:300 - vfat /dev/sdc1 rw,fmask=0022\n";
// Same as before except that the stick's line is gone, the camera's whole disk without partitions
// is mounted, and a malformed line is appended.
const QByteArray after =
    "22 1 259:2 / / rw,relatime shared:1 - ext4 /dev/nvme0n1p2 rw,errors=remount-ro\n"
    "23 22 0:21 / /proc rw,nosuid,nodev,noexec,relatime shared:12 - proc proc rw\n"
    "24 22 0:5 / /dev rw,nosuid,relatime shared:2 - devtmpfs udev rw,size=8000k,mode=755\n"
    "31 22 0:26 / /run/user/1000 rw,nosuid,nodev,relatime shared:90 - tmpfs tmpfs rw,size=1600k\n"
    "133 22 8:16 / /media/u/IRVO\\040CAM rw,nosuid,nodev,relatime - vfat /dev/sdb rw,fmask=0022\n"
    "not a mount line\n";

} // namespace

class TestMountTable : public QObject
{
    Q_OBJECT

private slots:
    void parsesKernelLines();
    void comparesTwoReadings();
    void findsTheDiskOfAVolume_data();
    void findsTheDiskOfAVolume();
};

void TestMountTable::parsesKernelLines()
{
    // Five entries from six lines: the malformed last line is dropped, which leaves the camera at
    // index 4.
    const QList<MountTable::Entry> entries = MountTable::parse(after);
    QCOMPARE(entries.size(), 5);
    QCOMPARE(entries.at(0).mountPoint, QStringLiteral("/"));
    QCOMPARE(entries.at(0).source, QStringLiteral("/dev/nvme0n1p2"));
    QCOMPARE(entries.at(0).device, QStringLiteral("259:2"));
    // The \040 escape in the mount point is decoded to a blank.
    QCOMPARE(entries.at(4).mountPoint, QStringLiteral("/media/u/IRVO CAM"));
    QCOMPARE(entries.at(4).source, QStringLiteral("/dev/sdb"));
    QCOMPARE(entries.at(4).device, QStringLiteral("8:16"));
}

void TestMountTable::comparesTwoReadings()
{
    // Between the readings the stick at 8:33 left and the camera arrived; the four system mounts,
    // unchanged, are in neither list.
    const MountTable::Changes changes =
        MountTable::compare(MountTable::parse(before), MountTable::parse(after));
    QCOMPARE(changes.arrived.size(), 1);
    QCOMPARE(changes.arrived.at(0).mountPoint, QStringLiteral("/media/u/IRVO CAM"));
    QCOMPARE(changes.removed.size(), 1);
    QCOMPARE(changes.removed.at(0).mountPoint, QStringLiteral("/media/u/STICK"));

    // Comparing a reading with itself yields no change in either direction.
    const MountTable::Changes none = MountTable::compare(MountTable::parse(after),
                                                         MountTable::parse(after));
    QVERIFY(none.arrived.isEmpty() && none.removed.isEmpty());
}

void TestMountTable::findsTheDiskOfAVolume_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("disk");
    // 8:33 links to sdc1, a folder with a partition file inside the folder of sdc, and sdc is
    // expected.
    QTest::newRow("partition") << "8:33" << "sdc";
    // 8:16 links straight to sdb, which has no partition file, so the device's own name is
    // expected.
    QTest::newRow("whole disk") << "8:16" << "sdb";
    // The NVMe partition's parent disk has no dev/block link of its own, yet its name nvme0n1 is
    // expected.
    QTest::newRow("nvme partition") << "259:2" << "nvme0n1";
    // 0:26 has no entry under dev/block at all, and an empty disk name is expected.
    QTest::newRow("no block device") << "0:26" << "";
}

void TestMountTable::findsTheDiskOfAVolume()
{
    QFETCH(QString, device);
    QFETCH(QString, disk);

    // sysfs: /sys/dev/block/<major:minor> links to the device's folder,
    // a partition's folder inside its disk's, with a partition number.
    QTemporaryDir root;
    QDir sys(root.path());
    // Device folders as sysfs lays them out; the partition flag decides whether a partition file
    // is written into the folder.
    const struct { const char *number, *folder; bool partition; } nodes[] = {
        {"8:16", "devices/usb1/1-2/host3/block/sdb", false},
        {"8:32", "devices/usb1/1-3/host4/block/sdc", false},
        {"8:33", "devices/usb1/1-3/host4/block/sdc/sdc1", true},
        {"259:2", "devices/pci0000:00/nvme/nvme0/nvme0n1/nvme0n1p2", true},
    };
    QVERIFY(sys.mkpath(QStringLiteral("dev/block")));
    for (const auto &node : nodes) {
        QVERIFY(sys.mkpath(QLatin1String(node.folder)));
        if (node.partition) {
            QFile number(sys.filePath(QLatin1String(node.folder) + QStringLiteral("/partition")));
            QVERIFY(number.open(QIODevice::WriteOnly));
            number.write("1\n");
        }
        // Each dev/block/<major:minor> link is relative and climbs two levels, so it resolves
        // inside the temporary root.
        QVERIFY(QFile::link(QStringLiteral("../../") + QLatin1String(node.folder),
                            sys.filePath(QStringLiteral("dev/block/") + QLatin1String(node.number))));
    }
    // The temporary root is passed where diskOf() would otherwise read /sys.
    QCOMPARE(MountTable::diskOf(root.path(), device), disk);
}

// No widgets are involved, so no GUI application is needed.
QTEST_GUILESS_MAIN(TestMountTable)
#include "tst_mounttable.moc"
