// Where the library page takes its pictures from: the PC folders under the
// picture folder and the camera groups of the folder tree.
#include "imagesys.h"

#include "cf.h"
#include "folderbutton.h"
#include "imagesysform.h"
#include "irvofolderbtntree.h"
#include "librarystyles.h"

#include <QButtonGroup>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QVBoxLayout>

#include <algorithm>

bool ImageSys::isFileAt(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() && info.isFile();
}

void ImageSys::loadPcFolders(const QString &path)
{
    const QDir dir(path);
    if (path.isEmpty() || !dir.exists())
        return;
    QStringList names = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
    std::sort(names.begin(), names.end());
    for (int i = 0; i < names.size(); ++i) {
        const QString &name = names.at(i);
        auto *button = new FolderButton(ui->DataBase);
        connect(button, SIGNAL(on_trig(QString, qint8)), this, SLOT(on_FolderPC(QString, qint8)));
        button->setObjectName(QStringLiteral("DataBaSe") + name);
        button->setText(name);
        button->setToolTip(name);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        button->setMinimumSize(0, 34);
        button->setMaximumSize(QWIDGETSIZE_MAX, 50);
        button->setStyleSheet(LibraryStyles::folderButton());
        ui->verticalLayout_15->insertWidget(ui->verticalLayout_15->count() - 1, button);
        pcButtonGroup->addButton(button, i);
    }
}

FolderButton *ImageSys::pcButtonNamed(const QString &objectName) const
{
    // Through the group: buttons of an earlier refresh may still wait for
    // their deletion under the same name.
    const QList<QAbstractButton *> buttons = pcButtonGroup->buttons();
    for (QAbstractButton *button : buttons) {
        if (button->objectName() == objectName)
            return qobject_cast<FolderButton *>(button);
    }
    return nullptr;
}

void ImageSys::on_pcUpData_clicked()
{
    if (deferWhileBusy([this] { on_pcUpData_clicked(); }))
        return;
    const QList<QAbstractButton *> buttons = pcButtonGroup->buttons();
    for (QAbstractButton *button : buttons) {
        ui->verticalLayout_15->removeWidget(button);
        pcButtonGroup->removeButton(button);
        button->close();
        button->deleteLater();
    }
    ui->listWidget->clear();
    // The items are gone, so must be the entries they showed: paging would
    // otherwise continue a listing that is no longer on screen.
    pictureList.clear();
    loadedCount = 0;
    showUnreadableNames(0);
    clearInfoPanel();
    currentPath.clear();
    loadPcFolders(*CF::GRTE_folderPath() + QLatin1Char('/'));
}

void ImageSys::buttonTabClickResponse(int id)
{
    auto *button = qobject_cast<FolderButton *>(pcButtonGroup->button(id));
    if (!button)
        return;
    ui->folderBtnTree->uncheckAll();
    currentFolder = button->text();
    currentPath = *CF::GRTE_folderPath() + QLatin1Char('/') + currentFolder + QLatin1Char('/');
    pcSource = true;
    folderIndex = -10;
    button->setCheckable(true);
    button->setChecked(true);
    loadImageList(currentPath, -10, PictureListing::allDevTypes);
}

void ImageSys::IrvoGroupClickResponse(int groupId, int btnId)
{
    uncheckPcButtons();
    pcSource = false;
    folderIndex = qint8(btnId);
    currentPath = groupPaths.value(groupId);
    currentDevType = groupModels.value(groupId);
    currentGroup = groupId;
    loadImageList(currentPath, folderIndex, currentDevType);
}

void ImageSys::folderInit_Quen(qint8, QString)
{
    on_usbUpData_clicked();
}
