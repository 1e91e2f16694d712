// The storage scan: camera volumes become the groups of the folder tree.
#include "imagesys.h"

#include "cf.h"
#include "imagesysform.h"
#include "irvofolderbtntree.h"
#include "waitingbox.h"

#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

void ImageSys::setStorageVolumes(std::unique_ptr<StorageVolumes> volumes)
{
    storageVolumes = std::move(volumes);
}

StorageVolumes &ImageSys::mountedVolumes()
{
    if (!storageVolumes)
        storageVolumes = std::make_unique<SystemVolumes>();
    return *storageVolumes;
}

void ImageSys::setDamagedCameraNotice(std::function<void(const QString &)> notice)
{
    damagedCameraNotice = std::move(notice);
}

void ImageSys::showDamagedCameraNotice(const QString &root)
{
    if (damagedCameraNotice) {
        damagedCameraNotice(root);
        return;
    }
    QMessageBox box(QMessageBox::Warning, QString(), tr("%1 SD卡QrCode损坏！").arg(root), QMessageBox::Yes);
    box.setInformativeText(tr("请拔插设备修复"));
    box.exec();
}

void ImageSys::on_usbUpData_clicked()
{
    // Storage events arrive during the pauses of a running scan or listing;
    // the scan they ask for runs once that one has ended, so the tree and the
    // group lists are never rebuilt under each other.
    if (deferWhileBusy([this] { on_usbUpData_clicked(); }))
        return;
    beginOperation();

    ui->usbUpData->setEnabled(false);
    QPointer<WaitingBox> box = showBusy();
    groupValues.clear();
    groupModels.clear();
    groupPaths.clear();
    currentFolder.clear();
    currentDevType.clear();
    if (box)
        box->sleep(2000);
    if (box)
        box->close();

    ui->folderBtnTree->clearGroups();
    ui->listWidget->clear();
    pictureList.clear();
    loadedCount = 0;
    showUnreadableNames(0);
    currentName = QStringLiteral(" ");

    const QString workFolder = QFileInfo(CF::settingsFilePath()).path();
    QDir().mkpath(workFolder);
    const QStringList roots = mountedVolumes().roots();
    for (const QString &rootPath : roots) {
        const QString root = CameraStorage::rootWithSlash(rootPath);
        const CameraStorage::Volume volume = CameraStorage::readVolume(root, workFolder);
        if (volume.damagedSysIni)
            showDamagedCameraNotice(root);
        for (int g = 0; g < volume.groups.size(); ++g) {
            const CameraStorage::Group &group = volume.groups.at(g);
            QPointer<WaitingBox> groupBox = showBusy();
            qrFolderNames = group.buttons.mid(1);
            ui->folderBtnTree->addGroup(FolderGroup{group.title, group.buttons});
            groupValues.append(group.values);
            groupModels.append(group.model);
            groupPaths.append(group.path);
            // A second group of the same volume follows at once.
            if (g == volume.groups.size() - 1 && groupBox)
                groupBox->sleep(200);
            if (groupBox)
                groupBox->close();
        }
    }
    CameraStorage::removeWorkingCopies(workFolder);

    // The first camera's listing is part of this scan: let it run now, and
    // whatever was asked for meanwhile after it.
    std::function<void()> waiting = std::move(pendingRequest);
    pendingRequest = nullptr;
    operationRunning = false;
    if (!ui->folderBtnTree->isEmpty())
        ui->folderBtnTree->selectFirstButton(0);
    ui->usbUpData->setEnabled(true);
    if (waiting && !deferWhileBusy(waiting))
        waiting();
}
