#pragma once

#include <QString>

// Names Linux USB devices and disks the way the connection watcher reads
// device interface paths (see ConnectionClassifier), from their sysfs
// attributes.
namespace InterfaceNames {

// \\?\USB#VID_7391&PID_6417#<serial>#{a5dcbf10-6530-11d2-901f-00c04fb951ed}
// from idVendor and idProduct (hexadecimal text, written in upper case).
QString usbDevice(const QString &idVendor, const QString &idProduct, const QString &serial);

// \\?\USBSTOR#Disk&Ven_<vendor>&Prod_<model>&Rev_<rev>#<serial>#{53f56307-b6bf-11d0-94f2-00a0c91efb8b}
// from the SCSI vendor, model and revision texts, trimmed, blanks as "_".
QString usbStorageDisk(const QString &vendor, const QString &model, const QString &rev,
                       const QString &serial);

} // namespace InterfaceNames
