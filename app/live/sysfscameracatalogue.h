#pragma once

#include "capturedevice.h"

#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

// Lists the Linux video capture nodes (/dev/videoN) and names each the way
// the live page's tables read a device interface path, from sysfs: the USB
// vendor and product above the node and its interface number, in lower case:
//   \\?\usb#vid_7391&pid_0108&mi_00#1-2#{65e8773d-8f56-11d0-a3b9-00a0c9223196}\global
// where 1-2 is the USB port. A node without a USB parent is named by the
// capture class alone. Nodes that cannot capture video (the metadata node a
// UVC camera adds beside each capture node) are left out.
class SysfsCameraCatalogue
{
public:
    // Whether the node at devicePath captures video; no answer when the node
    // cannot be asked (not there yet, no permission), so it is asked again.
    using CaptureProbe = std::function<std::optional<bool>(const QString &devicePath)>;

    // sysRoot and devRoot stand for /sys and /dev, so tests can run the
    // catalogue on a tree of their own.
    explicit SysfsCameraCatalogue(const QString &sysRoot = QStringLiteral("/sys"),
                                  const QString &devRoot = QStringLiteral("/dev"),
                                  CaptureProbe probe = canCaptureVideo);

    // In node number order (video2 before video10). A node is probed once
    // while it stays the same device: opening a camera's node may wake the
    // camera, and the list is read every second or so.
    QList<CaptureDevice> cameras();

    // Asks the driver for its device capabilities (V4L2).
    static std::optional<bool> canCaptureVideo(const QString &devicePath);

    // The interface path of a USB capture interface; interfaceNumber may be
    // empty for a device that has no interfaces of its own.
    static QString usbInterfaceName(const QString &vendor, const QString &product,
                                    const QString &interfaceNumber, const QString &port);

private:
    QString nameOf(const QString &classEntry) const;

    QString sysRoot;
    QString devRoot;
    CaptureProbe probe;
    // Probe results by node, with the sysfs folder they were found for.
    struct Probed
    {
        QString folder;
        bool capture;
    };
    QHash<QString, Probed> probed;
};
