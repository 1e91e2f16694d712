/*
 * Parses raw uevent messages and translates uevent property maps into source events, reading sysfs
 * attributes under sysRoot. The only events produced are a USB device added, a USB-backed block
 * disk added (both named through InterfaceNames), and a block disk removed.
 */
#include "uevents.h"

#include "interfacenames.h"

#include <QFile>
#include <QFileInfo>

namespace {

QString attribute(const QString &folder, const QString &name)
{
    // Unreadable or missing attributes give an empty text.
    QFile file(folder + QLatin1Char('/') + name);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll()).trimmed();
}

bool isUsbDevice(const QString &folder)
{
    // A folder counts as a USB device only when both id files exist.
    return QFileInfo(folder + QStringLiteral("/idVendor")).isFile()
        && QFileInfo(folder + QStringLiteral("/idProduct")).isFile();
}

// The USB device above a sysfs folder, empty when there is none.
QString usbAncestor(const QString &sysRoot, QString folder)
{
    // Walks up parent folders until reaching sysRoot's length. From
    // .../usb1/1-2/1-2:1.0/host6/.../block/sdb it stops at 1-2, the first folder with id files.
    while (folder.size() > sysRoot.size()) {
        if (isUsbDevice(folder))
            return folder;
        folder = QFileInfo(folder).path();
    }
    return QString();
}

// The device's serial number, or its port (the folder's name) without one.
QString serialOf(const QString &usbFolder)
{
    const QString serial = attribute(usbFolder, QStringLiteral("serial"));
    // With no serial attribute, the folder name (the port, such as "1-2") stands in.
    return serial.isEmpty() ? QFileInfo(usbFolder).fileName() : serial;
}

} // namespace

namespace Uevents {

QMap<QString, QString> parse(const QByteArray &message)
{
    QMap<QString, QString> properties;
    // A kernel message is a list of NUL-separated KEY=VALUE records.
    const QList<QByteArray> fields = message.split('\0');
    for (const QByteArray &field : fields) {
        const int equals = field.indexOf('=');
        // Records with no '=' or with an empty key are skipped; a repeated key keeps its last
        // value.
        if (equals > 0)
            properties.insert(QString::fromUtf8(field.left(equals)),
                              QString::fromUtf8(field.mid(equals + 1)));
    }
    return properties;
}

Event translate(const QMap<QString, QString> &properties, const QString &sysRoot)
{
    Event event;
    const QString action = properties.value(QStringLiteral("ACTION"));
    const QString subsystem = properties.value(QStringLiteral("SUBSYSTEM"));
    const QString type = properties.value(QStringLiteral("DEVTYPE"));
    const QString folder = sysRoot + properties.value(QStringLiteral("DEVPATH"));

    // Only additions of whole USB devices whose folder still has its id files become events.
    if (subsystem == QLatin1String("usb") && type == QLatin1String("usb_device")
        && action == QLatin1String("add") && isUsbDevice(folder)) {
        event.type = Event::InterfaceArrived;
        event.interfaceName = InterfaceNames::usbDevice(attribute(folder, QStringLiteral("idVendor")),
                                                        attribute(folder, QStringLiteral("idProduct")),
                                                        serialOf(folder));
        return event;
    }
    // Every other subsystem or type returns the event as constructed.
    if (subsystem != QLatin1String("block") || type != QLatin1String("disk"))
        return event;

    const QString name = QFileInfo(properties.value(QStringLiteral("DEVNAME"))).fileName();
    // DEVNAME "/dev/sdb" gives "sdb". Without DEVNAME, the sysfs folder's name is used.
    const QString disk = name.isEmpty() ? QFileInfo(folder).fileName() : name;
    if (action == QLatin1String("remove")) {
        // sysfs has already forgotten the device: its USB parent cannot be
        // checked, and the watcher only cares about the disk it remembers.
        event.type = Event::DiskRemoved;
        event.disk = disk;
    } else if (action == QLatin1String("add")) {
        const QString usb = usbAncestor(sysRoot, folder);
        // A disk with no USB device above it, such as an internal drive, yields no event.
        if (usb.isEmpty())
            return event;
        // device/ is the SCSI device with the inquiry texts.
        const QString scsi = folder + QStringLiteral("/device");
        event.type = Event::InterfaceArrived;
        event.disk = disk;
        event.interfaceName = InterfaceNames::usbStorageDisk(
            attribute(scsi, QStringLiteral("vendor")), attribute(scsi, QStringLiteral("model")),
            attribute(scsi, QStringLiteral("rev")), serialOf(usb));
    }
    return event;
}

} // namespace Uevents
