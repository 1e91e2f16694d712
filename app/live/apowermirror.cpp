#include "apowermirror.h"
#include "ui_apowermirror.h"

#include "camerabackend.h"
#include "cameraidentity.h"
#include "folderbutton.h"
#include "liveprompts.h"
#include "qtcamerabackend.h"
#include "videowidget.h"
#include "waitingbox.h"

#include <QButtonGroup>
#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace {

const char cameraButtonStyle[] =
    "QPushButton\n{\n\tfont-size: 16px;\n\tfont-family: PingFang SC;\n\tfont-weight: bold;\n"
    "\tcolor: #333333;\n\tline-height: 43px;\n\tborder: 0px ;\n\tbackground: #F8F8F8;\n"
    "\ttext-align: left;\n}\n"
    "QPushButton:checked\n{\n\tbackground-color: rgba(150, 150, 150, 66%);\n}\n"
    "QPushButton::focus{\n\tbackground-color: rgba(150, 150, 150, 66%);\n}\n"
    "QPushButton::pressed{\nbackground-color: rgba(0, 0, 150, 60%);\n}";

} // namespace

// One busy box for one operation. The box deletes itself when closed, and the
// operation's waits may outlive whatever else touches it, so it is closed
// here exactly once, at the latest when the operation ends.
class ApowerMirror::BusyBox
{
public:
    explicit BusyBox(QWidget *over)
        : box(new WaitingBox(over))
    {
        box->show();
        box->raise();
    }
    ~BusyBox() { close(); }
    BusyBox(const BusyBox &) = delete;
    BusyBox &operator=(const BusyBox &) = delete;

    void sleep(unsigned int milliseconds)
    {
        if (box)
            box->sleep(milliseconds);
    }

    void close()
    {
        if (box)
            box->close();
        box = nullptr;
    }

private:
    QPointer<WaitingBox> box;
};

ApowerMirror::ApowerMirror(QWidget *parent)
    : ApowerMirror(std::make_unique<QtCameraBackend>(), std::make_unique<MessageBoxPrompts>(),
                   parent)
{
}

ApowerMirror::ApowerMirror(std::unique_ptr<CameraBackend> cameras,
                           std::unique_ptr<LivePrompts> notices, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::ApowerMirror)
    , buttonGroup(new QButtonGroup(this))
    , camera(nullptr)
    , videoWidget(nullptr)
    , checkTimer(nullptr)
    , lastCameraCount(0)
    , backend(std::move(cameras))
    , prompts(std::move(notices))
{
    ui->setupUi(this);
    connect(buttonGroup, SIGNAL(buttonClicked(int)), this, SLOT(buttonTabClickResponse(int)));

    videoWidget = new VideoWidget(this);
    ui->horizontalLayout_14->addWidget(videoWidget);

    checkTimer = new QTimer(this);
    checkTimer->setInterval(1200);
    connect(checkTimer, &QTimer::timeout, this, &ApowerMirror::checkConnectSlot);
    checkTimer->start();
}

ApowerMirror::~ApowerMirror()
{
    checkTimer->stop();
    // The camera goes before the surface it presents to.
    closeCamera();
    // Full screen, the video widget is a window of its own, not our child.
    if (!videoWidget->parentWidget())
        delete videoWidget;
    delete ui;
}

void ApowerMirror::useCameras(std::unique_ptr<CameraBackend> cameras, std::unique_ptr<LivePrompts> notices)
{
    // The open camera was made by the backend that goes now.
    closeCamera();
    backend = std::move(cameras);
    prompts = std::move(notices);
    resetCameraList();
    lastCameraCount = captureDeviceCount();
}

void ApowerMirror::UVCInit_Quen(qint8 en, QString)
{
    if (en == 2) {
        QTimer::singleShot(1500, this, &ApowerMirror::on_Refresh_clicked);
    } else if (en == 0) {
        // Every removed volume and every mounted camera disk lands here: a
        // running camera whose device is still there keeps its live view.
        if (camera && isPresent(cameraDevice))
            rebuildCameraList(nullptr);
        else
            resetCameraList();
    }
}

void ApowerMirror::checkConnectSlot()
{
    const int count = captureDeviceCount();
    if (lastCameraCount > count)
        resetCameraList();
    lastCameraCount = count;
}

void ApowerMirror::on_Refresh_clicked()
{
    // Over this page only: the refresh a camera's video asks for comes 1.5 s
    // later, when the user may have gone to another page.
    BusyBox box(this);
    box.sleep(500);

    // The list is rebuilt at most once a second.
    if (ui->Refresh->isEnabled()) {
        ui->Refresh->setEnabled(false);
        QTimer::singleShot(1000, this, [this]() { ui->Refresh->setEnabled(true); });
        rebuildCameraList(&box);
        box.sleep(200);
    }
    box.close();
    buttonGroup->blockSignals(false);
}

void ApowerMirror::buttonTabClickResponse(int id)
{
    QAbstractButton *button = buttonGroup->button(id);
    if (!button || !button->isEnabled() || id >= cameraInfos.size())
        return;
    // Kept by value: the lists may be rebuilt while the notice and the
    // waits below run the event loop.
    const CaptureDevice device = cameraInfos.at(id);
    const bool rotate = rotateFlags.at(id);

    prompts->information(this, tr("Camera"), tr("设备正在连接中，在此期间请勿拔掉设备!"));
    if (!cameraInfos.contains(device))
        return;
    {
        BusyBox box(this);
        box.sleep(500);
    }
    if (!cameraInfos.contains(device))
        return;

    // A turned camera is opened twice in a row, the second opening
    // replacing the first.
    const int attempts = rotate ? 2 : 1;
    for (int opened = 0; opened < attempts; ++opened) {
        const Opening result = openCamera(device, rotate);
        if (result == Opening::Cancelled)
            return;
        if (result == Opening::Failed) {
            prompts->critical(this, QStringLiteral("Camera"), tr("连接错误"));
            videoWidget->setConnected(false);
            return;
        }
    }
}

ApowerMirror::Opening ApowerMirror::openCamera(const CaptureDevice &info, bool rotate)
{
    BusyBox box(this);
    // The unplug check would close the camera being opened.
    checkTimer->blockSignals(true);

    closeCamera();
    box.sleep(10);
    // A rebuild during the wait has dropped the device: it has gone.
    if (!cameraInfos.contains(info)) {
        checkTimer->blockSignals(false);
        return Opening::Cancelled;
    }

    camera = backend->createCamera(info, this);
    cameraDevice = info;
    camera->setViewfinder(videoWidget->surface());
    videoWidget->setRotate(rotate);
    camera->start();
    const QPointer<LiveCamera> opening = camera;

    box.sleep(800);
    box.close();
    checkTimer->blockSignals(false);

    // A reset during the wait has closed the camera: its device has gone.
    if (!opening)
        return Opening::Cancelled;
    if (opening->errorString().isEmpty()) {
        videoWidget->setConnected(true);
        return Opening::Opened;
    }
    // Give the device back: a camera that failed to start may still hold it.
    closeCamera();
    return Opening::Failed;
}

void ApowerMirror::closeCamera()
{
    if (!camera)
        return;
    LiveCamera *closing = camera;
    camera = nullptr;
    cameraDevice = CaptureDevice();
    closing->stop();
    delete closing;
}

void ApowerMirror::refreshCameraList()
{
    buttonGroup->blockSignals(true);
    int number = 1;
    const QList<CaptureDevice> devices = backend->availableCameras();
    for (const CaptureDevice &device : devices) {
        if (!CameraIdentity::isCaptureDevice(device.deviceName))
            continue;
        const bool rotate = CameraIdentity::needsRotation(device.deviceName);
        const QString prefix = CameraIdentity::buttonPrefix(device.deviceName);
        if (prefix.isEmpty())
            continue;

        auto *button = new FolderButton(this);
        button->setText(prefix + QString::number(number));
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        button->setAutoRepeat(false);
        button->setMinimumHeight(34);
        button->setMaximumHeight(50);
        button->setStyleSheet(QLatin1String(cameraButtonStyle));
        // The folder actions of its menu mean nothing for a camera.
        button->setContextMenuPolicy(Qt::NoContextMenu);
        ui->verticalLayout_17->addWidget(button);
        buttonGroup->addButton(button, buttonGroup->buttons().size());
        cameraInfos.append(device);
        rotateFlags.append(rotate);
        ++number;
    }
}

void ApowerMirror::removeCameraButtons(BusyBox *pace)
{
    while (!buttonGroup->buttons().isEmpty()) {
        if (pace)
            pace->sleep(10);
        // Looked up after the wait: a nested rebuild may have replaced them.
        const QList<QAbstractButton *> buttons = buttonGroup->buttons();
        if (buttons.isEmpty())
            break;
        QAbstractButton *button = buttons.first();
        ui->verticalLayout_17->removeWidget(button);
        buttonGroup->removeButton(button);
        button->close();
        button->deleteLater();
    }
}

void ApowerMirror::rebuildCameraList(BusyBox *pace)
{
    removeCameraButtons(pace);
    cameraInfos.clear();
    rotateFlags.clear();
    refreshCameraList();
    // Waits above may have let another rebuild run; the lists and buttons
    // are in step again only once this one has finished.
    buttonGroup->blockSignals(false);
}

void ApowerMirror::resetCameraList()
{
    closeCamera();
    rebuildCameraList(nullptr);

    videoWidget->leaveFullScreen();
    videoWidget->setConnected(false);
    videoWidget->clearImage();
    update();
}

bool ApowerMirror::isPresent(const CaptureDevice &device)
{
    return backend->availableCameras().contains(device);
}

int ApowerMirror::captureDeviceCount()
{
    const QList<CaptureDevice> devices = backend->availableCameras();
    return int(std::count_if(devices.begin(), devices.end(), [](const CaptureDevice &device) {
        return CameraIdentity::isCaptureDevice(device.deviceName);
    }));
}
