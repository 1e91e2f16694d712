/*
 * Maps device interface names to camera models by case-sensitive substring tables, and keeps the
 * pending model and its claiming disks between events. A camera interface sets the pending model
 * and drops earlier claimants. A storage interface of the same model adds its disk as a claimant.
 * A volume from a claimant yields kind 1 and removes that claimant, and the model is forgotten
 * once no claimant remains.
 */
#include "connectionclassifier.h"

#include <iterator>

namespace {

struct Entry
{
    const char *text;
    const char *model;
};

// Product ids of the family's vendor 7391, tested in this order.
const Entry cameraProducts[] = {
    {"PID_0108", "IrvoQuen"},
    {"PID_0102", "IrvoBrel"},
    {"PID_6417", "IrvoVamo"},
    {"PID_010A", "IrvoTovi"},
    {"PID_010B", "IrvoDask"},
};

// Product texts of the cameras' disks, the longer texts before their prefix.
const Entry diskProducts[] = {
    {"Prod_IrvoQuen", "IrvoQuen"},
    {"Prod_IrvoBrel", "IrvoBrel"},
    {"Prod_File-Stor_Gadget", "IrvoVamo"},
    {"Prod_Irvo", "Irvo"},
};

// The first entry whose text occurs anywhere in name wins, so table order decides ties.
// "Prod_IrvoQuen" also contains "Prod_Irvo" but matches the earlier, longer entry.
QString lookUp(const QString &name, const Entry *begin, const Entry *end)
{
    for (const Entry *entry = begin; entry != end; ++entry) {
        if (name.contains(QLatin1String(entry->text)))
            return QLatin1String(entry->model);
    }
    return QString();
}

} // namespace

QString ConnectionClassifier::cameraModel(const QString &interfaceName)
{
    // Without the vendor text no product id is tested, so "PID_0108" under another vendor gives an
    // empty model.
    if (!interfaceName.contains(QLatin1String("USB#VID_7391")))
        return QString();
    return lookUp(interfaceName, std::begin(cameraProducts), std::end(cameraProducts));
}

QString ConnectionClassifier::diskModel(const QString &interfaceName)
{
    return lookUp(interfaceName, std::begin(diskProducts), std::end(diskProducts));
}

std::optional<ConnectionClassifier::Signal>
ConnectionClassifier::interfaceArrived(const QString &interfaceName, const QString &fromDisk)
{
    if (interfaceName.contains(QLatin1String("USB#VID_7391"))) {
        const QString model = cameraModel(interfaceName);
        // An unknown product of the vendor is ignored and leaves pending and disks untouched.
        if (model.isEmpty())
            return std::nullopt;
        pending = model;
        disks.clear();
        return Signal{2, model};
    }
    // Interfaces that are neither the vendor's nor USBSTOR change nothing.
    if (interfaceName.contains(QLatin1String("USBSTOR"))) {
        const QString model = diskModel(interfaceName);
        // A second disk of the same camera (its card beside its memory)
        // joins the first rather than replacing it.
        if (model.isEmpty() || model != pending)
            disks.clear();
        pending = model;
        // Empty disk names and a disk listed already are not added, so one disk claims only once.
        if (!model.isEmpty() && !fromDisk.isEmpty() && !disks.contains(fromDisk))
            disks.append(fromDisk);
    }
    return std::nullopt;
}

std::optional<ConnectionClassifier::Signal>
ConnectionClassifier::volumeArrived(const QString &fromDisk)
{
    // A volume of a disk that never announced pending is not reported.
    if (pending.isEmpty() || fromDisk.isEmpty() || !disks.contains(fromDisk))
        return std::nullopt;
    // The signal is built before forgetDisk, which may clear pending. For example, with pending
    // "IrvoVamo" and disks ["sdb"], volumeArrived("sdb") returns {1, "IrvoVamo"} and leaves both
    // empty.
    const Signal signal{1, pending};
    forgetDisk(fromDisk);
    return signal;
}

ConnectionClassifier::Signal ConnectionClassifier::volumeRemoved()
{
    // Always kind 0 with no model; pending and disks stay as they were.
    return Signal{0, QString()};
}

void ConnectionClassifier::diskRemoved(const QString &gone)
{
    // Removing the last claimant also clears pending, so a later volume of another disk cannot
    // claim it.
    if (!gone.isEmpty() && disks.contains(gone))
        forgetDisk(gone);
}

void ConnectionClassifier::forgetDisk(const QString &gone)
{
    disks.removeAll(gone);
    if (disks.isEmpty())
        pending.clear();
}
