/*
 * Drives ConnectionWatcher through a FakeDeviceEventSource and records each USBStrongDiskSingnal
 * emission with a QSignalSpy, checking the code and model it carries. Each test calls the fake
 * source in the order the platform would report events: USB device, disk, mount, unmount, unplug.
 * Between steps a test reads pendingModel() or drains the spy with taken(). The cases cover one
 * camera plugged in and removed, a disk and volume that never belong to a known camera, and a
 * camera with two disks of the same product text that mount in either order with an unrelated
 * volume in between.
 */
#include "connectionwatcher.h"
#include "fakedeviceeventsource.h"

#include <QSignalSpy>
#include <QTest>

class TestConnectionWatcher : public QObject
{
    Q_OBJECT

private slots:
    void cameraPluggedInThenVolumeRemoved();
    void strangersVolumeIsNotTheCamerasDisk();
    void cameraWithTwoDisks_data();
    void cameraWithTwoDisks();
};

namespace {
// Empties the spy, so a later taken() or isEmpty() sees only emissions made after this call;
// comparing the whole list at once also proves that nothing extra was emitted.
QList<QVariantList> taken(QSignalSpy &spy)
{
    QList<QVariantList> all;
    while (!spy.isEmpty())
        all.append(spy.takeFirst());
    return all;
}
} // namespace

void TestConnectionWatcher::cameraPluggedInThenVolumeRemoved()
{
    FakeDeviceEventSource source;
    ConnectionWatcher watcher(&source);
    QSignalSpy spy(&watcher, &ConnectionWatcher::USBStrongDiskSingnal);

    // The vendor and product pair alone is enough for the watcher to hold a pending model, before
    // any disk has appeared.
    source.usbDevicePlugged(QStringLiteral("7391"), QStringLiteral("6417"));
    QCOMPARE(watcher.pendingModel(), QStringLiteral("IrvoVamo"));
    source.diskPlugged(QStringLiteral("Linux"), QStringLiteral("File-Stor Gadget"),
                       QStringLiteral("sdb"));
    // The volume on sdb is tied to the camera; once it has mounted, pendingModel() is empty again.
    source.mounted(QStringLiteral("/media/user/CAMERA"), QStringLiteral("sdb"));
    QCOMPARE(watcher.pendingModel(), QString());
    source.unmounted(QStringLiteral("/media/user/CAMERA"), QStringLiteral("sdb"));
    source.diskUnplugged(QStringLiteral("sdb"));

    // Only the order and the contents of the emissions are checked here, not which call caused
    // each one: two carry the model, and the last carries code 0 with an empty model.
    QCOMPARE(taken(spy), (QList<QVariantList>{{qint8(2), QStringLiteral("IrvoVamo")},
                                              {qint8(1), QStringLiteral("IrvoVamo")},
                                              {qint8(0), QString()}}));
}

void TestConnectionWatcher::strangersVolumeIsNotTheCamerasDisk()
{
    FakeDeviceEventSource source;
    ConnectionWatcher watcher(&source);
    QSignalSpy spy(&watcher, &ConnectionWatcher::USBStrongDiskSingnal);

    // A disk whose vendor and product text do not match, with no USB device announced before it;
    // the volume then mounts on a different disk name, sdc.
    source.diskPlugged(QStringLiteral("Irvo"), QStringLiteral("IrvoQuen"), QStringLiteral("sdb"));
    source.mounted(QStringLiteral("/media/user/STICK"), QStringLiteral("sdc"));
    // Neither the unknown disk nor the unrelated mount produces any emission.
    QVERIFY(spy.isEmpty());
    source.diskUnplugged(QStringLiteral("sdb"));
    // Unplugging a disk the watcher never matched leaves no pending model behind.
    QCOMPARE(watcher.pendingModel(), QString());
}

void TestConnectionWatcher::cameraWithTwoDisks_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    // Each row names the disk that mounts first, so the test runs once for each order.
    QTest::newRow("memory mounts first") << "sdb" << "sdc";
    QTest::newRow("card mounts first") << "sdc" << "sdb";
}

// The camera's memory and its card: two disks with the same product text,
// announced one after the other before either volume mounts.
void TestConnectionWatcher::cameraWithTwoDisks()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    FakeDeviceEventSource source;
    ConnectionWatcher watcher(&source);
    QSignalSpy spy(&watcher, &ConnectionWatcher::USBStrongDiskSingnal);
    const QString gadget = QStringLiteral("File-Stor Gadget");

    source.usbDevicePlugged(QStringLiteral("7391"), QStringLiteral("6417"));
    source.diskPlugged(QStringLiteral("Linux"), gadget, QStringLiteral("sdb"));
    // A second disk with the same vendor and product text is announced before either disk mounts.
    source.diskPlugged(QStringLiteral("Linux"), gadget, QStringLiteral("sdc"));
    // One emission so far across the USB device and both disks, so the second disk adds none.
    QCOMPARE(spy.count(), 1);

    source.mounted(QStringLiteral("/media/user/") + first, first);
    // The entry counted above plus one from the first mount; taken() also empties the spy for the
    // isEmpty() check that follows.
    QCOMPARE(taken(spy), (QList<QVariantList>{{qint8(2), QStringLiteral("IrvoVamo")},
                                              {qint8(1), QStringLiteral("IrvoVamo")}}));
    // A stick's volume between the two is not the camera's.
    source.mounted(QStringLiteral("/media/user/STICK"), QStringLiteral("sdd"));
    QVERIFY(spy.isEmpty());
    // The camera's second disk still belongs to the camera and adds one more entry with code 1.
    source.mounted(QStringLiteral("/media/user/") + second, second);
    QCOMPARE(taken(spy), (QList<QVariantList>{{qint8(1), QStringLiteral("IrvoVamo")}}));
    // After both of the camera's disks have mounted, no model is pending.
    QCOMPARE(watcher.pendingModel(), QString());
    // With nothing pending, a later mount on sdd is ignored again.
    source.mounted(QStringLiteral("/media/user/STICK2"), QStringLiteral("sdd"));
    QVERIFY(spy.isEmpty());
}

// Only QObject signals are used, so no GUI application is needed.
QTEST_GUILESS_MAIN(TestConnectionWatcher)
#include "tst_connectionwatcher.moc"
