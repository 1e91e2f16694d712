#pragma once

#include <QObject>
#include <QString>

// Where the connection watcher hears of USB devices and volumes coming and
// going. On Linux the events come from kernel uevents and the mount table;
// tests emit them from a fake.
class DeviceEventSource : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    // A USB device or a USB disk appeared; interfaceName as InterfaceNames
    // spells it, disk the block device of a disk ("sdb"), else empty.
    void interfaceArrived(const QString &interfaceName, const QString &disk);
    // A disk went away.
    void diskRemoved(const QString &disk);
    // A block device was mounted at root; disk is the whole disk it is on.
    void volumeArrived(const QString &root, const QString &disk);
    // The volume mounted at root went away.
    void volumeRemoved(const QString &root, const QString &disk);
};
