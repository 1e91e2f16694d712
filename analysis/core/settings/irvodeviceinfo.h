#pragma once

#include <QString>

// One camera model as the main program's model table and the settings group
// "device" describe it.
class IrvoDeviceInfo
{
public:
    IrvoDeviceInfo() = default;

    QString deviceName;
    QString swVersion;
    QString hwVersion;
    int senserHeight = 0;
    int senserWidth = 0;
    int displayHeight = 0;
    int displayWidth = 0;

    // Settings-file group of device records.
    static QString irvoDecviceKey;
};
