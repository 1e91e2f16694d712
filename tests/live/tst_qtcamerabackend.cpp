#include "qtcamerabackend.h"
#include "videowidget.h"

#include <QTest>

#include <memory>

// The program's camera layer on this machine, without a camera at hand.
class TestQtCameraBackend : public QObject
{
    Q_OBJECT

private slots:
    void listsOnlyCaptureDevices();
    void missingDeviceFailsWithAReason();
};

void TestQtCameraBackend::listsOnlyCaptureDevices()
{
    // Whatever this machine has: every entry names a device node and carries
    // the capture class (a machine without cameras lists nothing).
    QtCameraBackend backend;
    const QList<CaptureDevice> devices = backend.availableCameras();
    for (const CaptureDevice &device : devices) {
        QVERIFY(device.devicePath.startsWith(QLatin1String("/dev/video")));
        QVERIFY(device.deviceName.contains(QLatin1String("65e8773d-8f56-11d0-a3b9-00a0c9223196")));
    }
}

void TestQtCameraBackend::missingDeviceFailsWithAReason()
{
    VideoWidget video(nullptr);
    QtCameraBackend backend;
    const std::unique_ptr<LiveCamera> camera(backend.createCamera(
        {QStringLiteral("{65e8773d-8f56-11d0-a3b9-00a0c9223196}"), QStringLiteral("/dev/video-none")},
        nullptr));
    camera->setViewfinder(video.surface());
    camera->start();
    QTRY_VERIFY_WITH_TIMEOUT(!camera->errorString().isEmpty(), 5000);
    camera->stop();
    QVERIFY(video.image().isNull());
}

QTEST_MAIN(TestQtCameraBackend)
#include "tst_qtcamerabackend.moc"
