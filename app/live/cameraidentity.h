#pragma once

#include <QString>

// Recognises the cameras of this family among the system's capture devices
// by the device name, as the device's interface path spells it:
//   \\?\usb#vid_7391&pid_0108&mi_00#<port>#{65e8773d-8f56-11d0-a3b9-00a0c9223196}\global
// Every comparison is case-sensitive.
namespace CameraIdentity {

// The video capture interface class, in braces in every capture device's name.
QString captureClass();

// The name carries the capture interface class.
bool isCaptureDevice(const QString &deviceName);

// The prefix of the camera's button ("IrvoQuen_", ...), read from the vendor
// and product in the part of the name before the first "{"; empty when the
// device is not a camera of this family.
QString buttonPrefix(const QString &deviceName);

// The camera delivers its frames on their side (product 6417).
bool needsRotation(const QString &deviceName);

} // namespace CameraIdentity
