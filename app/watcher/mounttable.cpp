/*
 * Parses /proc/self/mountinfo text into entries, diffs two readings, and finds through sysfs the
 * whole disk behind a device number. LinuxDeviceEventSource calls parse and compare on each
 * reading and diskOf for each new mount.
 */
#include "mounttable.h"

#include <QDir>
#include <QFileInfo>

namespace {

// mountinfo writes blanks, tabs, line feeds and backslashes in paths as
// three-digit octal escapes.
QString unescape(const QByteArray &field)
{
    QByteArray out;
    out.reserve(field.size());
    for (int i = 0; i < field.size(); ++i) {
        // A backslash starts an escape only when three more characters follow it.
        if (field.at(i) == '\\' && i + 3 < field.size()) {
            bool ok = false;
            // The three digits are read as octal: "\040" gives 32, a blank.
            const int value = field.mid(i + 1, 3).toInt(&ok, 8);
            // Values of 256 or more, such as "\777", are not decoded and stay as literal text.
            if (ok && value < 256) {
                out.append(char(value));
                i += 3;
                continue;
            }
        }
        out.append(field.at(i));
    }
    // Decoded bytes are joined before decoding as UTF-8, so escaped multi-byte names come out
    // whole.
    return QString::fromUtf8(out);
}

} // namespace

namespace MountTable {

QList<Entry> parse(const QByteArray &mountinfo)
{
    QList<Entry> entries;
    const QList<QByteArray> lines = mountinfo.split('\n');
    for (const QByteArray &line : lines) {
        // id parent major:minor root mount-point options [optional...] - type source super-options
        const QList<QByteArray> fields = line.simplified().split(' ');
        // The number of optional fields varies, so the source is found relative to the "-"
        // separator: two fields after it, past the type.
        const int separator = fields.indexOf("-");
        if (fields.size() < 6 || separator < 6 || separator + 2 >= fields.size())
            continue;
        Entry entry;
        entry.device = QString::fromLatin1(fields.at(2));
        entry.mountPoint = unescape(fields.at(4));
        entry.source = unescape(fields.at(separator + 2));
        // "/mnt/usb/" becomes "/mnt/usb", while "/" stays, so readings compare equal.
        while (entry.mountPoint.size() > 1 && entry.mountPoint.endsWith(QLatin1Char('/')))
            entry.mountPoint.chop(1);
        entries.append(entry);
    }
    return entries;
}

Changes compare(const QList<Entry> &before, const QList<Entry> &after)
{
    Changes changes;
    for (const Entry &entry : after) {
        // Equality covers all three fields, so a device remounted elsewhere shows as one removal
        // and one arrival. Duplicates are checked only by presence.
        if (!before.contains(entry))
            changes.arrived.append(entry);
    }
    for (const Entry &entry : before) {
        if (!after.contains(entry))
            changes.removed.append(entry);
    }
    return changes;
}

QString diskOf(const QString &sysRoot, const QString &device)
{
    // sysfs links /dev/block/<major:minor> to the device's folder. An unknown number resolves to
    // an empty path.
    const QFileInfo link(sysRoot + QStringLiteral("/dev/block/") + device);
    const QString folder = link.canonicalFilePath();
    if (folder.isEmpty())
        return QString();
    // A partition's folder lies inside its disk's and has a partition number.
    if (QFileInfo(folder + QStringLiteral("/partition")).isFile())
        return QFileInfo(QFileInfo(folder).path()).fileName();
    return QFileInfo(folder).fileName();
}

} // namespace MountTable
