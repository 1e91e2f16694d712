/*
 * Builds the library page: the constructor installs the xdg-open opener, sets up the form, reads
 * the device table, styles and wires the widgets, loads the PC folders and leaves the USB scan to
 * the event loop. The list's context menu is rebuilt at each request from actions made once,
 * showing the selection actions only when there is a selection and paste only while pasteReady is
 * set. The four selection tool buttons are greyed or made usable together, style and enabled state
 * at once.
 */
#include "imagesys.h"

#include "cf.h"
#include "desktopopener.h"
#include "fileoperations.h"
#include "imagesysform.h"
#include "imagesysstyles.h"
#include "irvofolderbtntree.h"
#include "librarystyles.h"

#include <QTimer>
#include <QAction>
#include <QButtonGroup>
#include <QCursor>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

ImageSys::ImageSys(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::ImageSys)
    , pcButtonGroup(new QButtonGroup(this))
{
    setDesktopOpener(std::make_unique<XdgDesktopOpener>());
    ui->setupUi(this);
    currentGroup = -1;
    deviceTable = CF::getIrvoDeviceInfo();
    initImageSysConnections();
    initImageSysMenus();
}

ImageSys::~ImageSys()
{
    delete ui;
}

void ImageSys::initImageSysConnections()
{
    // Only styled here; setSelectionToolsUsable and setPasteEnabled change style and enabled state
    // together.
    for (QToolButton *button : {ui->toolButton_open, ui->toolButton_all, ui->toolButton_allcancel})
        applyToolStyle(button, true);
    for (QToolButton *button : {ui->toolButton_copy, ui->toolButton_paste, ui->toolButton_cut,
                                ui->toolButton_del, ui->toolButton_rename})
        applyToolStyle(button, false);
    const QString &nameStyle = ImageSysStyles::infoNameLabel(*CF::GRTE_language());
    for (QLabel *label : {ui->messNameN, ui->messFlieResizeN, ui->messResolutionN, ui->messCreationTimeN,
                          ui->messModificationTimeN, ui->messQrCodeN, ui->messMedackN})
        label->setStyleSheet(nameStyle);

    // The string form picks QButtonGroup's buttonClicked(int) overload, which passes the clicked
    // button's id.
    connect(pcButtonGroup, SIGNAL(buttonClicked(int)), this, SLOT(buttonTabClickResponse(int)));
    connect(ui->folderBtnTree, &IrvoFolderBtnTree::renderIrvoFolderBtnInfo, this, &ImageSys::IrvoGroupClickResponse);
    initPictureList();
    ui->verticalLayout_15->addStretch();
    loadPcFolders(*CF::GRTE_folderPath());
    // The scan pauses with the event loop running; inside the constructor
    // that would run the owner's queued work before the page even exists.
    QTimer::singleShot(0, this, &ImageSys::on_usbUpData_clicked);
}

void ImageSys::initImageSysMenus()
{
    ui->DataBaseArea->verticalScrollBar()->setStyleSheet(LibraryStyles::thinScrollBar());
    ui->DataBaseArea->setContextMenuPolicy(Qt::CustomContextMenu);

    // Parented to the scroll area, the menu goes with it.
    folderMenu = new QMenu(ui->DataBaseArea);
    folderMenu->setStyleSheet(LibraryStyles::darkMenu());
    auto *newAction = new QAction(tr("新建"), this);
    connect(newAction, &QAction::triggered, this, &ImageSys::on_New_clicked);
    auto *refreshAction = new QAction(tr("刷新"), this);
    connect(refreshAction, &QAction::triggered, this, &ImageSys::on_pcUpData_clicked);
    folderMenu->addAction(newAction);
    folderMenu->addAction(refreshAction);

    listMenu = new QMenu(ui->listWidget);
    listMenu->setStyleSheet(LibraryStyles::darkMenu());
    // Each key names one action in listActions; the list menu handler looks them up by these keys,
    // so a key changed here must change there too.
    const struct
    {
        const char *key;
        const char *text;
        void (ImageSys::*handler)();
    } keyed[] = {
        {"all", QT_TR_NOOP("选择全部"), &ImageSys::on_toolButton_all_clicked},
        {"copy", QT_TR_NOOP("复制"), &ImageSys::on_toolButton_copy_clicked},
        {"paste", QT_TR_NOOP("粘贴"), &ImageSys::on_toolButton_paste_clicked},
        {"cut", QT_TR_NOOP("剪切"), &ImageSys::on_toolButton_cut_clicked},
        {"del", QT_TR_NOOP("删除"), &ImageSys::on_toolButton_del_clicked},
        {"rename", QT_TR_NOOP("重命名"), &ImageSys::on_toolButton_rename_clicked},
        {"allcancel", QT_TR_NOOP("全部取消"), &ImageSys::on_toolButton_allcancel_clicked},
        {"explorerShow", QT_TR_NOOP("打开文件夹所在位置"), &ImageSys::on_openExplorerFile_clicked},
    };
    for (const auto &entry : keyed) {
        auto *action = new QAction(tr(entry.text), this);
        connect(action, &QAction::triggered, this, entry.handler);
        listActions.insert(QLatin1String(entry.key), action);
    }
    // The list menu offers paste only while pasteReady is set.
    pasteReady = false;
}

void ImageSys::applyToolStyle(QToolButton *button, bool usable)
{
    const QString &language = *CF::GRTE_language();
    button->setStyleSheet(usable ? ImageSysStyles::usableToolButton(language)
                                 : ImageSysStyles::greyedToolButton(language));
}

void ImageSys::setSelectionToolsUsable(bool usable)
{
    for (QToolButton *button : {ui->toolButton_del, ui->toolButton_cut, ui->toolButton_rename,
                                ui->toolButton_copy}) {
        applyToolStyle(button, usable);
        // Style and enabled state change together, so a greyed button is never clickable.
        button->setEnabled(usable);
    }
}

void ImageSys::setPasteEnabled(bool enabled)
{
    applyToolStyle(ui->toolButton_paste, enabled);
    ui->toolButton_paste->setEnabled(enabled);
}

void ImageSys::on_DataBaseArea_customContextMenuRequested(QPoint)
{
    folderMenu->exec(QCursor::pos());
}

void ImageSys::on_listWidget_customContextMenuRequested(QPoint)
{
    // clear only removes the actions from the menu: they are children of the page, so they are not
    // deleted and can be added again.
    listMenu->clear();
    listMenu->addAction(listActions.value(QStringLiteral("all")));
    if (!ui->listWidget->selectedItems().isEmpty()) {
        for (const char *key : {"copy", "cut", "del", "rename"})
            listMenu->addAction(listActions.value(QLatin1String(key)));
    }
    if (pasteReady)
        listMenu->addAction(listActions.value(QStringLiteral("paste")));
    listMenu->addAction(listActions.value(QStringLiteral("allcancel")));
    listMenu->addAction(listActions.value(QStringLiteral("explorerShow")));
    listMenu->exec(QCursor::pos());
}

void ImageSys::on_toolButton_all_clicked()
{
    // On an empty list nothing changes, the tool buttons included.
    if (ui->listWidget->count() == 0)
        return;
    ui->listWidget->selectAll();
    setSelectionToolsUsable(true);
    // Selecting all takes paste out of the list menu.
    pasteReady = false;
}

void ImageSys::on_toolButton_allcancel_clicked()
{
    if (ui->listWidget->count() == 0)
        return;
    ui->listWidget->clearSelection();
    setSelectionToolsUsable(false);
}

void ImageSys::on_listWidget_itemSelectionChanged()
{
    // Losing the last selected item greys the tools through the same path; on an empty list that
    // path returns early and leaves them as they are.
    if (ui->listWidget->selectedItems().isEmpty())
        on_toolButton_allcancel_clicked();
}

void ImageSys::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // Rebuilt after retranslateUi with the stored count, so that the message follows the new
        // language.
        showUnreadableNames(unreadableCount);
    }
}
