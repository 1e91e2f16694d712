/*
 * Puts QCamera behind the LiveCamera interface and takes the device list from the sysfs catalogue.
 * createCamera returns an unstarted camera owned by the given parent.
 */
#include "qtcamerabackend.h"

#include <QCamera>

CameraBackend::~CameraBackend() = default;

namespace {

class QtLiveCamera : public LiveCamera
{
public:
    // An empty devicePath opens the system's default camera; the QCamera is this object's child,
    // so it is deleted with it.
    QtLiveCamera(const CaptureDevice &device, QObject *parent)
        : LiveCamera(parent)
        , camera(device.devicePath.isEmpty() ? new QCamera(this)
                                             : new QCamera(device.devicePath.toUtf8(), this))
    {
        camera->setCaptureMode(QCamera::CaptureViewfinder);
    }

    void setViewfinder(QAbstractVideoSurface *surface) override { camera->setViewfinder(surface); }
    void start() override { camera->start(); }
    void stop() override { camera->stop(); }
    QString errorString() const override { return camera->errorString(); }

private:
    QCamera *camera;
};

} // namespace

QList<CaptureDevice> QtCameraBackend::availableCameras()
{
    return catalogue.cameras();
}

LiveCamera *QtCameraBackend::createCamera(const CaptureDevice &device, QObject *parent)
{
    return new QtLiveCamera(device, parent);
}
