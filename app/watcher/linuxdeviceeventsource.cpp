/*
 * Turns libudev uevents and periodic readings of the mount table into the DeviceEventSource
 * signals. Uevents for USB devices and whole block disks are read whenever the monitor's socket
 * becomes readable, flattened into a property map and passed to Uevents::translate. The mount
 * table is read once at construction without signals, then on each timer tick by checkMounts,
 * which emits volume removals before arrivals. diskOfMount ties block device mounts to their disk
 * names across readings: it is filled at start and on each arrival and emptied on each removal.
 */
#include "linuxdeviceeventsource.h"

#include "uevents.h"

#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QTimer>

#include <libudev.h>

namespace {

// The key of a mount in diskOfMount.
QString mountKey(const MountTable::Entry &entry)
{
    // Device and mount point together, so one device mounted at two places keeps two entries.
    return entry.device + QLatin1Char(' ') + entry.mountPoint;
}

bool isBlockDeviceMount(const MountTable::Entry &entry)
{
    // Only sources under /dev/ count as volumes; proc, tmpfs and network mounts are skipped.
    return entry.source.startsWith(QLatin1String("/dev/"));
}

} // namespace

LinuxDeviceEventSource::LinuxDeviceEventSource(QObject *parent, const QString &sysRoot,
                                               const QString &mountInfo)
    : DeviceEventSource(parent), sysRoot(sysRoot), mountInfo(mountInfo)
{
    openMonitor();

    mounts = readMountTable();
    // Mounts present at start emit nothing, but their disks are recorded so that their later
    // removal can still name the disk.
    for (const MountTable::Entry &entry : qAsConst(mounts)) {
        if (isBlockDeviceMount(entry))
            diskOfMount.insert(mountKey(entry), MountTable::diskOf(sysRoot, entry.device));
    }
    // /proc/self/mountinfo also signals changes through poll(), but a
    // once-a-second reading is as quick as any user notices and works on
    // every event dispatcher.
    mountTimer = new QTimer(this);
    mountTimer->setInterval(1000);
    connect(mountTimer, &QTimer::timeout, this, &LinuxDeviceEventSource::checkMounts);
    mountTimer->start();
}

LinuxDeviceEventSource::~LinuxDeviceEventSource()
{
    // The notifier watches the monitor's descriptor, so it goes before the monitor is released.
    delete notifier;
    if (monitor)
        udev_monitor_unref(monitor);
    if (context)
        udev_unref(context);
}

void LinuxDeviceEventSource::openMonitor()
{
    context = udev_new();
    if (!context)
        return;
    // Without the daemon nothing rebroadcasts the kernel's events on the
    // "udev" source, so listen to the kernel directly.
    const bool daemonRuns = QFileInfo::exists(QStringLiteral("/run/udev/control"));
    // Any failure before the notifier exists leaves notifier null, so listensToDevices reports
    // false while mount checks go on.
    monitor = udev_monitor_new_from_netlink(context, daemonRuns ? "udev" : "kernel");
    if (!monitor)
        return;
    // Only whole USB devices and whole block disks pass, so interfaces and partitions never reach
    // readUevent.
    if (udev_monitor_filter_add_match_subsystem_devtype(monitor, "usb", "usb_device") < 0
        || udev_monitor_filter_add_match_subsystem_devtype(monitor, "block", "disk") < 0
        || udev_monitor_enable_receiving(monitor) < 0) {
        udev_monitor_unref(monitor);
        monitor = nullptr;
        return;
    }
    const int fd = udev_monitor_get_fd(monitor);
    if (fd < 0)
        return;
    notifier = new QSocketNotifier(fd, QSocketNotifier::Read);
    connect(notifier, &QSocketNotifier::activated, this, &LinuxDeviceEventSource::readUevent);
}

void LinuxDeviceEventSource::readUevent()
{
    // Each activation takes one device; null when nothing could be received.
    udev_device *device = udev_monitor_receive_device(monitor);
    if (!device)
        return;
    QMap<QString, QString> properties;
    for (udev_list_entry *entry = udev_device_get_properties_list_entry(device); entry;
         entry = udev_list_entry_get_next(entry)) {
        properties.insert(QString::fromUtf8(udev_list_entry_get_name(entry)),
                          QString::fromUtf8(udev_list_entry_get_value(entry)));
    }
    // libudev keeps these apart from the property list on some versions.
    const auto setIfMissing = [&properties](const char *key, const char *value) {
        if (value && !properties.contains(QLatin1String(key)))
            properties.insert(QLatin1String(key), QString::fromUtf8(value));
    };
    // setIfMissing fills only keys the property list lacked, so listed properties win.
    setIfMissing("ACTION", udev_device_get_action(device));
    setIfMissing("DEVPATH", udev_device_get_devpath(device));
    setIfMissing("SUBSYSTEM", udev_device_get_subsystem(device));
    setIfMissing("DEVTYPE", udev_device_get_devtype(device));
    setIfMissing("DEVNAME", udev_device_get_devnode(device));
    // Released only after every text was copied into QStrings, since libudev's strings belong to
    // the device.
    udev_device_unref(device);

    const Uevents::Event event = Uevents::translate(properties, sysRoot);
    if (event.type == Uevents::Event::InterfaceArrived)
        emit interfaceArrived(event.interfaceName, event.disk);
    else if (event.type == Uevents::Event::DiskRemoved)
        emit diskRemoved(event.disk);
}

QList<MountTable::Entry> LinuxDeviceEventSource::readMountTable()
{
    QFile file(mountInfo);
    // The proc file's size reads as 0: read it whole, not by its size.
    mountsReadable = file.open(QIODevice::ReadOnly);
    // An unreadable table returns the previous reading, so compare finds no change instead of
    // reporting every mount removed.
    if (!mountsReadable)
        return mounts;
    return MountTable::parse(file.readAll());
}

void LinuxDeviceEventSource::checkMounts()
{
    const QList<MountTable::Entry> now = readMountTable();
    // The reading becomes the new baseline before any signal, so a slot that calls checkMounts
    // again sees no repeat.
    const MountTable::Changes changes = MountTable::compare(mounts, now);
    mounts = now;
    for (const MountTable::Entry &entry : changes.removed) {
        if (!isBlockDeviceMount(entry))
            continue;
        // take also drops the entry. The disk comes from the record because sysfs may have
        // forgotten it, and it is empty when the mount was never recorded.
        emit volumeRemoved(entry.mountPoint, diskOfMount.take(mountKey(entry)));
    }
    for (const MountTable::Entry &entry : changes.arrived) {
        if (!isBlockDeviceMount(entry))
            continue;
        const QString disk = MountTable::diskOf(sysRoot, entry.device);
        // A block device mount whose number sysfs does not know is neither recorded nor reported.
        if (disk.isEmpty())
            continue;
        diskOfMount.insert(mountKey(entry), disk);
        emit volumeArrived(entry.mountPoint, disk);
    }
}
