#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Reads the kernel's mount table (/proc/self/mountinfo) and tells which
// mounts came and went between two readings, so the watcher can report
// volumes of disks arriving and leaving.
namespace MountTable {

struct Entry
{
    // Where the volume is mounted, without a trailing "/" (but "/" itself).
    QString mountPoint;
    // What is mounted there, e.g. "/dev/sdb1".
    QString source;
    // The device number "major:minor", e.g. "8:17".
    QString device;

    bool operator==(const Entry &other) const
    {
        return mountPoint == other.mountPoint && source == other.source && device == other.device;
    }
};

struct Changes
{
    QList<Entry> arrived;
    QList<Entry> removed;
};

// One entry per line of a mountinfo text, octal escapes (\040 for a blank)
// decoded; lines that do not parse are skipped.
QList<Entry> parse(const QByteArray &mountinfo);

// Entries of after that are not in before, and the other way round, each in
// table order.
Changes compare(const QList<Entry> &before, const QList<Entry> &after);

// The whole disk ("sdb") that holds the block device with number device
// ("8:17" of sdb1 gives "sdb"); empty when device is no block device (a
// network or memory file system). sysRoot stands for /sys.
QString diskOf(const QString &sysRoot, const QString &device);

} // namespace MountTable
