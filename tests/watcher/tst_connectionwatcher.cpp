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
};

namespace {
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

    source.usbDevicePlugged(QStringLiteral("7391"), QStringLiteral("6417"));
    QCOMPARE(watcher.pendingModel(), QStringLiteral("IrvoVamo"));
    source.diskPlugged(QStringLiteral("Linux"), QStringLiteral("File-Stor Gadget"),
                       QStringLiteral("sdb"));
    source.mounted(QStringLiteral("/media/user/CAMERA"), QStringLiteral("sdb"));
    QCOMPARE(watcher.pendingModel(), QString());
    source.unmounted(QStringLiteral("/media/user/CAMERA"), QStringLiteral("sdb"));
    source.diskUnplugged(QStringLiteral("sdb"));

    QCOMPARE(taken(spy), (QList<QVariantList>{{qint8(2), QStringLiteral("IrvoVamo")},
                                              {qint8(1), QStringLiteral("IrvoVamo")},
                                              {qint8(0), QString()}}));
}

void TestConnectionWatcher::strangersVolumeIsNotTheCamerasDisk()
{
    FakeDeviceEventSource source;
    ConnectionWatcher watcher(&source);
    QSignalSpy spy(&watcher, &ConnectionWatcher::USBStrongDiskSingnal);

    source.diskPlugged(QStringLiteral("Irvo"), QStringLiteral("IrvoQuen"), QStringLiteral("sdb"));
    source.mounted(QStringLiteral("/media/user/STICK"), QStringLiteral("sdc"));
    QVERIFY(spy.isEmpty());
    source.diskUnplugged(QStringLiteral("sdb"));
    QCOMPARE(watcher.pendingModel(), QString());
}

QTEST_GUILESS_MAIN(TestConnectionWatcher)
#include "tst_connectionwatcher.moc"
