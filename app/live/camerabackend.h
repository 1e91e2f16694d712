#pragma once

#include "capturedevice.h"

#include <QList>
#include <QObject>
#include <QString>

class QAbstractVideoSurface;

// One opened camera that presents its frames to a viewfinder surface.
class LiveCamera : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void setViewfinder(QAbstractVideoSurface *surface) = 0;
    virtual void start() = 0;
    virtual void stop() = 0;
    // Empty while the camera works; the reason once it has failed.
    virtual QString errorString() const = 0;
};

// The live page's way to the system's cameras: what capture devices there are
// and how one is opened. The program uses the Qt Multimedia backend; tests
// use a fake one.
class CameraBackend
{
public:
    virtual ~CameraBackend();

    // Every video capture device, in a stable order.
    virtual QList<CaptureDevice> availableCameras() = 0;
    // A camera for device in viewfinder mode, not yet started, child of parent.
    virtual LiveCamera *createCamera(const CaptureDevice &device, QObject *parent) = 0;
};
