#pragma once

#include "deviceeventsource.h"
#include "mounttable.h"

#include <QHash>
#include <QList>
#include <QString>

class QSocketNotifier;
class QTimer;
struct udev;
struct udev_monitor;

// The device events of this Linux machine: USB devices and disks from the
// kernel's uevents (through libudev, so the udev daemon's richer events are
// used when it runs and the kernel's own when it does not), volumes from the
// mount table, read once a second. Volumes already mounted when the source
// starts are no news: the library scans them on its own at start.
class LinuxDeviceEventSource : public DeviceEventSource
{
    Q_OBJECT

public:
    // sysRoot stands for /sys and mountInfo for /proc/self/mountinfo; tests
    // point both at files of their own.
    explicit LinuxDeviceEventSource(QObject *parent = nullptr,
                                    const QString &sysRoot = QStringLiteral("/sys"),
                                    const QString &mountInfo = QStringLiteral("/proc/self/mountinfo"));
    ~LinuxDeviceEventSource() override;

    // Whether the uevent monitor listens; false when netlink is refused
    // (a sandbox), in which case only volumes are reported.
    bool listensToDevices() const { return notifier != nullptr; }
    // Whether the mount table could be read.
    bool readsMounts() const { return mountsReadable; }

    // Reads the mount table now and reports what changed since last time.
    void checkMounts();

private:
    void openMonitor();
    void readUevent();
    QList<MountTable::Entry> readMountTable();

    QString sysRoot;
    QString mountInfo;
    udev *context = nullptr;
    udev_monitor *monitor = nullptr;
    QSocketNotifier *notifier = nullptr;
    QTimer *mountTimer = nullptr;
    bool mountsReadable = false;
    QList<MountTable::Entry> mounts;
    // The disk of each block device mount, remembered from its arrival:
    // once a disk is gone sysfs no longer tells.
    QHash<QString, QString> diskOfMount;
};
