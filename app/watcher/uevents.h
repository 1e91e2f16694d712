#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

// Turns the kernel's device events (uevents) into what the connection watcher
// hears: a USB device or a USB disk arriving, named as InterfaceNames spells
// them, and a disk going away. The names are read from sysfs, whose root is a
// parameter so tests can use a tree of their own.
namespace Uevents {

// KEY=value properties of one kernel uevent message: a header such as
// "add@/devices/..." followed by NUL-separated KEY=value fields.
QMap<QString, QString> parse(const QByteArray &message);

struct Event
{
    enum Type { Nothing, InterfaceArrived, DiskRemoved };
    Type type = Nothing;
    // InterfaceArrived: the interface name.
    QString interfaceName;
    // The disk's kernel name ("sdb") for a disk; empty for a USB device.
    QString disk;
};

// What a uevent means: a USB device added (SUBSYSTEM usb, DEVTYPE
// usb_device), a disk on a USB device added or removed (SUBSYSTEM block,
// DEVTYPE disk); anything else is Nothing.
Event translate(const QMap<QString, QString> &properties, const QString &sysRoot);

} // namespace Uevents
