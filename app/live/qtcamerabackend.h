#pragma once

#include "camerabackend.h"
#include "sysfscameracatalogue.h"

// The program's cameras: capture nodes from sysfs, opened through Qt
// Multimedia (its GStreamer camera service on Linux).
class QtCameraBackend : public CameraBackend
{
public:
    QList<CaptureDevice> availableCameras() override;
    LiveCamera *createCamera(const CaptureDevice &device, QObject *parent) override;

private:
    SysfsCameraCatalogue catalogue;
};
