#pragma once

#include <QString>

// One video capture device as the live page lists it.
struct CaptureDevice
{
    // The device interface path that identifies the device and its USB ids
    // (see CameraIdentity); the key of every recognition.
    QString deviceName;
    // What the camera layer opens (on Linux the /dev/videoN node); empty for
    // the system's default camera.
    QString devicePath;

    bool operator==(const CaptureDevice &other) const
    {
        return deviceName == other.deviceName && devicePath == other.devicePath;
    }
    bool operator!=(const CaptureDevice &other) const { return !(*this == other); }
};
