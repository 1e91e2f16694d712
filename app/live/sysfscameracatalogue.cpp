/*
 * Lists a Linux system's video capture devices from the video4linux class folder under a sysfs
 * root, pairing each node with its path under a device root. cameras() asks the probe about each
 * node and caches the answer while the node keeps the same canonical sysfs folder. nameOf gives
 * each node a name in the interface-path form that CameraIdentity reads, and canCaptureVideo asks
 * a node through V4L2.
 */
#include "sysfscameracatalogue.h"

#include "cameraidentity.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include <cerrno>
#include <fcntl.h>
#include <linux/videodev2.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

QString readAttribute(const QString &folder, const char *name)
{
    QFile file(folder + QLatin1Char('/') + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // Trimmed and lowercased, so a hex id ending in a newline or written in capitals still matches
    // CameraIdentity's case-sensitive lowercase ids.
    return QString::fromLatin1(file.readAll()).trimmed().toLower();
}

bool hasAttribute(const QString &folder, const char *name)
{
    return QFileInfo(folder + QLatin1Char('/') + QLatin1String(name)).isFile();
}

int nodeNumber(const QString &name)
{
    // "video12" gives 12; a name with nothing numeric after "video" gives 0.
    return name.mid(int(qstrlen("video"))).toInt();
}

} // namespace

SysfsCameraCatalogue::SysfsCameraCatalogue(const QString &sysRoot, const QString &devRoot,
                                           CaptureProbe probe)
    : sysRoot(sysRoot)
    , devRoot(devRoot)
    , probe(std::move(probe))
{
}

QList<CaptureDevice> SysfsCameraCatalogue::cameras()
{
    const QString classFolder = sysRoot + QStringLiteral("/class/video4linux");
    QStringList nodes = QDir(classFolder).entryList({QStringLiteral("video*")},
                                                    QDir::Dirs | QDir::Files | QDir::System
                                                        | QDir::NoDotAndDotDot);
    // Drops names such as "video" or "videoX", so only numbered nodes are sorted and probed.
    nodes.erase(std::remove_if(nodes.begin(), nodes.end(),
                               [](const QString &name) {
                                   bool number = false;
                                   name.mid(int(qstrlen("video"))).toInt(&number);
                                   return !number;
                               }),
                nodes.end());
    // Sorts by number rather than by text, so video2 comes before video10.
    std::sort(nodes.begin(), nodes.end(), [](const QString &a, const QString &b) {
        return nodeNumber(a) < nodeNumber(b);
    });

    QList<CaptureDevice> devices;
    QHash<QString, Probed> seen;
    for (const QString &node : qAsConst(nodes)) {
        const QString entry = classFolder + QLatin1Char('/') + node;
        const QString devicePath = devRoot + QLatin1Char('/') + node;
        const QString folder = QFileInfo(entry).canonicalFilePath();
        bool capture = false;
        const auto known = probed.constFind(node);
        // A cached answer counts only while the node resolves to the same folder; a node that now
        // sits under another device is probed again.
        if (known != probed.constEnd() && !folder.isEmpty() && known->folder == folder) {
            capture = known->capture;
            seen.insert(node, *known);
        } else if (const std::optional<bool> answer = probe ? probe(devicePath) : std::nullopt) {
            capture = *answer;
            seen.insert(node, Probed{folder, capture});
        }
        if (capture)
            devices.append({nameOf(entry), devicePath});
    }
    // Nodes that went are forgotten, so a device that comes back under the
    // same node is probed again.
    probed = seen;
    return devices;
}

QString SysfsCameraCatalogue::nameOf(const QString &classEntry) const
{
    // The class entry links to the node's folder below its device; walk up
    // from there to the USB interface and the USB device that hold it.
    QString folder = QFileInfo(classEntry).canonicalFilePath();
    const QString top = QFileInfo(sysRoot).canonicalFilePath();
    QString interfaceNumber;
    // Climbs until it leaves the sysfs root; the first folder with bInterfaceNumber gives the
    // interface, and the first with both idVendor and idProduct is the USB device.
    while (!folder.isEmpty() && folder != top && folder.startsWith(top)) {
        if (interfaceNumber.isEmpty() && hasAttribute(folder, "bInterfaceNumber"))
            interfaceNumber = readAttribute(folder, "bInterfaceNumber");
        if (hasAttribute(folder, "idVendor") && hasAttribute(folder, "idProduct")) {
            return usbInterfaceName(readAttribute(folder, "idVendor"),
                                    readAttribute(folder, "idProduct"), interfaceNumber,
                                    QFileInfo(folder).fileName());
        }
        const QString up = QFileInfo(folder).path();
        // The parent of the filesystem root is the root itself; stopping there ends the walk.
        if (up == folder)
            break;
        folder = up;
    }
    // With no USB device above the node, the name holds only the capture class, so buttonPrefix
    // finds no ids in it.
    return QLatin1Char('{') + CameraIdentity::captureClass() + QLatin1Char('}');
}

QString SysfsCameraCatalogue::usbInterfaceName(const QString &vendor, const QString &product,
                                               const QString &interfaceNumber,
                                               const QString &port)
{
    QString ids = QStringLiteral("vid_%1&pid_%2").arg(vendor, product);
    if (!interfaceNumber.isEmpty())
        ids += QStringLiteral("&mi_") + interfaceNumber;
    return QStringLiteral("\\\\?\\usb#%1#%2#{%3}\\global")
        .arg(ids, port, CameraIdentity::captureClass())
        .toLower();
}

std::optional<bool> SysfsCameraCatalogue::canCaptureVideo(const QString &devicePath)
{
    // A node that cannot be opened gets no answer, so it is probed again on the next listing.
    const int fd = ::open(QFile::encodeName(devicePath).constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    v4l2_capability capability{};
    int result;
    do {
        result = ::ioctl(fd, VIDIOC_QUERYCAP, &capability);
    } while (result < 0 && errno == EINTR);
    // Saved before close, which may overwrite errno.
    const int error = errno;
    ::close(fd);
    // Not a V4L2 device at all: that answer stands.
    if (result < 0)
        return error == ENOTTY ? std::optional<bool>(false) : std::nullopt;
    // device_caps describes this node; capabilities covers the whole device
    // and so also claims capture for its metadata node.
    const quint32 caps = (capability.capabilities & V4L2_CAP_DEVICE_CAPS)
        ? capability.device_caps
        : capability.capabilities;
    // Single-planar and multi-planar capture both count.
    return (caps & (V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_VIDEO_CAPTURE_MPLANE)) != 0;
}
