#pragma once

#include "camerabackend.h"
#include "liveprompts.h"

#include <QImage>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QSet>
#include <QSize>
#include <QStringList>

#include <functional>

class QAbstractVideoSurface;
class QTimer;
class FakeCameraBackend;

// Device names as the catalogue writes them.
namespace FakeDevices {
CaptureDevice usbCamera(const QString &vendor, const QString &product, const QString &port,
                        int node);
CaptureDevice quen(const QString &port, int node);
CaptureDevice vamo(const QString &port, int node);
// A capture device of another maker.
CaptureDevice webcam(const QString &port, int node);
} // namespace FakeDevices

// A drawn thermal-looking picture; number moves its hot spot.
QImage fakeThermalFrame(const QSize &size, int number);

// Opens at once, or fails with an error text, and then presents a drawn
// frame every 40 ms (the first one as it starts).
class FakeCamera : public LiveCamera
{
    Q_OBJECT

public:
    FakeCamera(FakeCameraBackend *backend, const CaptureDevice &device, QObject *parent);
    ~FakeCamera() override;

    void setViewfinder(QAbstractVideoSurface *surface) override;
    void start() override;
    void stop() override;
    QString errorString() const override { return error; }

    CaptureDevice device;
    bool started = false;

private:
    void presentFrame();

    FakeCameraBackend *backend;
    QPointer<QAbstractVideoSurface> surface;
    QTimer *timer;
    QString error;
    int frames = 0;
};

class FakeCameraBackend : public CameraBackend
{
public:
    QList<CaptureDevice> availableCameras() override { return devices; }
    LiveCamera *createCamera(const CaptureDevice &device, QObject *parent) override;

    QSize frameSize(const CaptureDevice &device) const;
    void unplug(const CaptureDevice &device) { devices.removeAll(device); }

    QList<CaptureDevice> devices;
    // Device paths whose cameras fail to start.
    QSet<QString> failing;
    // Frame size by device path; 640 x 480 otherwise.
    QMap<QString, QSize> sizes;
    // Every camera made, in order; null once deleted.
    QList<QPointer<FakeCamera>> cameras;
    // Runs when a camera has started.
    std::function<void(FakeCamera *)> onStart;
};

// Answers every box at once and remembers it.
class FakePrompts : public LivePrompts
{
public:
    void information(QWidget *, const QString &title, const QString &text) override
    {
        informations.append(title + QLatin1Char('|') + text);
        if (onInformation)
            onInformation();
    }
    void critical(QWidget *, const QString &title, const QString &text) override
    {
        criticals.append(title + QLatin1Char('|') + text);
    }

    QStringList informations;
    QStringList criticals;
    // Runs while the notice is up, as the user would see it.
    std::function<void()> onInformation;
};
