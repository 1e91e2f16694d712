/*
 * Builds the device interface path texts that ConnectionClassifier matches, from sysfs attribute
 * texts.
 */
#include "interfacenames.h"

namespace {

// Trimmed, and every blank inside written as "_".
QString field(const QString &text)
{
    QString value = text.trimmed();
    // Blanks inside a SCSI text become "_": "File-Stor Gadget" gives "File-Stor_Gadget", so no
    // blank splits the name.
    value.replace(QLatin1Char(' '), QLatin1Char('_'));
    return value;
}

} // namespace

namespace InterfaceNames {

QString usbDevice(const QString &idVendor, const QString &idProduct, const QString &serial)
{
    return QStringLiteral("\\\\?\\USB#VID_%1&PID_%2#%3#{a5dcbf10-6530-11d2-901f-00c04fb951ed}")
        .arg(idVendor.trimmed().toUpper(), idProduct.trimmed().toUpper(), serial.trimmed());
}

QString usbStorageDisk(const QString &vendor, const QString &model, const QString &rev,
                       const QString &serial)
{
    return QStringLiteral("\\\\?\\USBSTOR#Disk&Ven_%1&Prod_%2&Rev_%3#%4#"
                          "{53f56307-b6bf-11d0-94f2-00a0c91efb8b}")
        .arg(field(vendor), field(model), field(rev), serial.trimmed());
}

} // namespace InterfaceNames
