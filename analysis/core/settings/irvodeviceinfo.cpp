/*
 * Defines the settings-group name shared by every IrvoDeviceInfo record.
 */
#include "irvodeviceinfo.h"

QString IrvoDeviceInfo::irvoDecviceKey = QStringLiteral("device");
