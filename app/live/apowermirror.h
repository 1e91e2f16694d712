#pragma once

#include "capturedevice.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <memory>

class CameraBackend;
class LiveCamera;
class LivePrompts;
class QButtonGroup;
class QTimer;
class VideoWidget;

namespace Ui {
class ApowerMirror;
}

// The live camera page: one button per camera of the family among the
// system's capture devices, and the chosen camera's live picture. Every
// 1200 ms it checks for unplugged capture devices; the main window's device
// watcher asks it to rebuild its list or to refresh it.
//
// Busy waits run the event loop, so a reset or a refresh can run in the
// middle of an opening or of another rebuild: an opening goes on only while
// its device is listed and its camera has not been closed under it.
class ApowerMirror : public QWidget
{
    Q_OBJECT

public:
    explicit ApowerMirror(QWidget *parent = nullptr);
    // For tests: the page takes both.
    ApowerMirror(std::unique_ptr<CameraBackend> backend, std::unique_ptr<LivePrompts> prompts,
                 QWidget *parent = nullptr);
    ~ApowerMirror() override;

    VideoWidget *video() const { return videoWidget; }
    // For tests of the whole window, whose form builds the page: the page
    // takes both in place of its own, closes what it had open and lists the
    // cameras of the new backend.
    void useCameras(std::unique_ptr<CameraBackend> backend, std::unique_ptr<LivePrompts> prompts);

signals:
    void signalRunOver();

public slots:
    // 2: refresh the list 1500 ms later (a camera arrived); 0: rebuild the
    // list (a volume came or went), closing the open camera only when its
    // device has gone. name is not used.
    void UVCInit_Quen(qint8 en, QString name);
    // The unplug check: resets the page when capture devices have gone.
    void checkConnectSlot();

private slots:
    void on_Refresh_clicked();
    void buttonTabClickResponse(int id);

private:
    enum class Opening { Opened, Failed, Cancelled };
    class BusyBox;

    void refreshCameraList();
    void resetCameraList();
    // Replaces buttons and lists; pace, when given, waits 10 ms before each
    // button removal.
    void rebuildCameraList(BusyBox *pace);
    void removeCameraButtons(BusyBox *pace);
    Opening openCamera(const CaptureDevice &info, bool rotate);
    void closeCamera();
    bool isPresent(const CaptureDevice &device);
    int captureDeviceCount();

    Ui::ApowerMirror *ui;
    QButtonGroup *buttonGroup;
    LiveCamera *camera;
    VideoWidget *videoWidget;
    QList<CaptureDevice> cameraInfos;
    QList<bool> rotateFlags;
    QTimer *checkTimer;
    int lastCameraCount;

    std::unique_ptr<CameraBackend> backend;
    std::unique_ptr<LivePrompts> prompts;
    // The device of the open camera.
    CaptureDevice cameraDevice;
};
