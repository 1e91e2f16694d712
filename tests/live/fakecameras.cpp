/*
 * Builds fake capture devices named the way the sysfs catalogue names USB interfaces, plus the
 * fake camera and backend that the live page's tests drive. FakeCameraBackend creates FakeCamera
 * objects, keeps a guarded pointer to each, and supplies the frame sizes and the failing set that
 * start() reads. Once a started camera has a viewfinder, it presents a drawn thermal frame at once
 * and then on each 40 ms tick, and its frame counter moves the hot spot.
 */
#include "fakecameras.h"

#include "sysfscameracatalogue.h"

#include <QAbstractVideoSurface>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QTimer>
#include <QVideoFrame>
#include <QVideoSurfaceFormat>

namespace FakeDevices {

CaptureDevice usbCamera(const QString &vendor, const QString &product, const QString &port,
                        int node)
{
    // The interface number is always "00", and the node picks the device path; for example, node 4
    // gives /dev/video4.
    return {SysfsCameraCatalogue::usbInterfaceName(vendor, product, QStringLiteral("00"), port),
            QStringLiteral("/dev/video%1").arg(node)};
}

CaptureDevice quen(const QString &port, int node)
{
    return usbCamera(QStringLiteral("7391"), QStringLiteral("0108"), port, node);
}

CaptureDevice vamo(const QString &port, int node)
{
    return usbCamera(QStringLiteral("7391"), QStringLiteral("6417"), port, node);
}

CaptureDevice webcam(const QString &port, int node)
{
    return usbCamera(QStringLiteral("046d"), QStringLiteral("0825"), port, node);
}

} // namespace FakeDevices

QImage fakeThermalFrame(const QSize &size, int number)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient ground(0, 0, 0, size.height());
    ground.setColorAt(0.0, QColor(20, 10, 60));
    ground.setColorAt(0.6, QColor(120, 20, 110));
    ground.setColorAt(1.0, QColor(200, 80, 40));
    painter.fillRect(image.rect(), ground);

    const qreal radius = size.height() / 5.0;
    // The radius is a fifth of the height, and the centre moves 6 pixels per frame, wrapping
    // within the width minus two radii. At 640x480 the radius is 96, so frame 100 gives 96 + 600 %
    // 448 = 248.
    const QPointF centre(radius + (number * 6) % int(size.width() - 2 * radius),
                         size.height() / 2.0);
    QRadialGradient spot(centre, radius);
    spot.setColorAt(0.0, QColor(255, 255, 220));
    spot.setColorAt(0.4, QColor(255, 200, 40));
    // The outer stop is fully transparent, so the spot fades into the ground gradient.
    spot.setColorAt(1.0, QColor(255, 120, 0, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(spot);
    painter.drawEllipse(centre, radius, radius);
    return image;
}

FakeCamera::FakeCamera(FakeCameraBackend *backend, const CaptureDevice &device, QObject *parent)
    : LiveCamera(parent)
    , device(device)
    , backend(backend)
    , timer(new QTimer(this))
{
    timer->setInterval(40);
    connect(timer, &QTimer::timeout, this, &FakeCamera::presentFrame);
}

FakeCamera::~FakeCamera()
{
    stop();
}

void FakeCamera::setViewfinder(QAbstractVideoSurface *viewfinder)
{
    surface = viewfinder;
}

void FakeCamera::start()
{
    started = true;
    // A failing device only records an error text and leaves the surface unstarted, yet started
    // still becomes true and onStart still runs.
    if (backend->failing.contains(device.devicePath)) {
        error = QStringLiteral("Could not open %1").arg(device.devicePath);
    } else if (surface) {
        surface->start(QVideoSurfaceFormat(backend->frameSize(device), QVideoFrame::Format_RGB32));
        presentFrame();
        timer->start();
    }
    if (backend->onStart)
        backend->onStart(this);
}

void FakeCamera::stop()
{
    timer->stop();
    // Only an active surface is stopped, so the destructor's stop() after a failed start leaves
    // the surface untouched.
    if (surface && surface->isActive())
        surface->stop();
}

void FakeCamera::presentFrame()
{
    // Because the surface is held as a QPointer, a deleted viewfinder just stops the frames;
    // frames++ moves the hot spot for the next call.
    if (surface)
        surface->present(QVideoFrame(fakeThermalFrame(backend->frameSize(device), frames++)));
}

LiveCamera *FakeCameraBackend::createCamera(const CaptureDevice &device, QObject *parent)
{
    auto *camera = new FakeCamera(this, device, parent);
    // Kept as a guarded pointer, so tests can tell a deleted camera from a live one.
    cameras.append(camera);
    return camera;
}

QSize FakeCameraBackend::frameSize(const CaptureDevice &device) const
{
    return sizes.value(device.devicePath, QSize(640, 480));
}
