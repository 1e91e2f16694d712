/*
 * Stands in for the real event source in tests: each method emits one inherited signal
 * immediately, with interface names built by InterfaceNames rather than written by hand.
 */
#pragma once

#include "deviceeventsource.h"
#include "interfacenames.h"

// Emits the events a Linux machine would for cameras, disks and volumes.
class FakeDeviceEventSource : public DeviceEventSource
{
public:
    using DeviceEventSource::DeviceEventSource;

    void usbDevicePlugged(const QString &vendor, const QString &product,
                          const QString &serial = QStringLiteral("0001"))
    {
        // A plain USB device has no block device, so the disk argument is empty.
        emit interfaceArrived(InterfaceNames::usbDevice(vendor, product, serial), QString());
    }
    void diskPlugged(const QString &vendor, const QString &model, const QString &disk)
    {
        // Revision 1.00 and serial 0001 are fixed; vendor and model come from the caller.
        emit interfaceArrived(InterfaceNames::usbStorageDisk(vendor, model, QStringLiteral("1.00"),
                                                             QStringLiteral("0001")),
                              disk);
    }
    void diskUnplugged(const QString &disk) { emit diskRemoved(disk); }
    void mounted(const QString &root, const QString &disk) { emit volumeArrived(root, disk); }
    void unmounted(const QString &root, const QString &disk) { emit volumeRemoved(root, disk); }
};
