// The picture list of the library page: listing, paging, thumbnails and the
// double-click that opens a picture for analysis.
#include "imagesys.h"

#include "imagesysform.h"
#include "pictureinfopanel.h"
#include "picturetail.h"
#include "thumbnail.h"
#include "waitingbox.h"

#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QTimer>

namespace {

// How long the GUI thread may go without an event pass while a listing runs.
constexpr qint64 eventPassInterval = 30;

// Items added per batch, both on the first listing and on each scroll page.
constexpr int pageSize = 128;
// The next page loads once the scroll value is within this many steps of the scroll bar's maximum.
constexpr int pagingMargin = 150;

QString listScrollBarStyle()
{
    return QStringLiteral(
        "QScrollBar:vertical{width: 16px; background: transparent; padding-top: 9px; padding-bottom: 9px;}\n"
        "QScrollBar::handle:vertical{background: rgba(0,0,0,25%); border-radius: 8px; min-height: 20px;}\n"
        "QScrollBar::handle:vertical:hover{background: rgba(0,0,0,50%);}\n"
        "QScrollBar::sub-line:vertical{height: 9px; width: 16px; subcontrol-position: top;"
        " border-image: url(:/images/a/1.png);}\n"
        "QScrollBar::sub-line:vertical:hover{border-image: url(:/images/a/2.png);}\n"
        "QScrollBar::add-line:vertical{height: 9px; width: 16px; subcontrol-position: bottom;"
        " border-image: url(:/images/a/3.png);}\n"
        "QScrollBar::add-line:vertical:hover{border-image: url(:/images/a/4.png);}\n"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical{background: rgba(0,0,0,10%); border-radius: 8px;}");
}

} // namespace

void ImageSys::initPictureList()
{
    QListWidget *list = ui->listWidget;
    list->verticalScrollBar()->setStyleSheet(listScrollBarStyle());
    // Scrolling drives paging through on_valueChanged.
    connect(list->verticalScrollBar(), &QScrollBar::valueChanged, this, &ImageSys::on_valueChanged);
    list->setViewMode(QListView::IconMode);
    list->setIconSize(QSize(157, 110));
    list->setSpacing(0);
    list->setResizeMode(QListView::Adjust);
    list->setMovement(QListView::Static);
    // A single click fills the information panel, and a double-click opens the picture for
    // analysis.
    connect(list, SIGNAL(itemClicked(QListWidgetItem *)), this, SLOT(folderPC_message(QListWidgetItem *)));
    connect(list, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) { openItem(item); });
}

bool ImageSys::deferWhileBusy(std::function<void()> request)
{
    if (!operationRunning)
        return false;
    // A newer request replaces any waiting one, so only the latest runs.
    pendingRequest = std::move(request);
    return true;
}

void ImageSys::beginOperation()
{
    operationRunning = true;
    // Starting the timer here makes the first keepAlive pass events only after the interval.
    sinceEventPass.start();
}

void ImageSys::endOperation()
{
    operationRunning = false;
    if (pendingRequest) {
        // The request is moved out and cleared before it runs, because it begins its own operation
        // and may queue another. pageRequested stays set and is handled when that operation ends.
        const std::function<void()> request = std::move(pendingRequest);
        pendingRequest = nullptr;
        request();
        return;
    }
    if (pageRequested) {
        pageRequested = false;
        // Pages are checked again against the current scroll value, since items changed meanwhile.
        on_valueChanged(ui->listWidget->verticalScrollBar()->value());
    }
}

WaitingBox *ImageSys::showBusy()
{
    // The box is parented to the page, so it hides with the page. Callers hold it in a QPointer
    // because it may be destroyed while events are processed.
    auto *box = new WaitingBox(this);
    box->raise();
    box->show();
    box->setFocus();
    return box;
}

void ImageSys::keepAlive()
{
    // Before the timer has ever started, events pass at once.
    if (sinceEventPass.isValid() && sinceEventPass.elapsed() < eventPassInterval)
        return;
    // processEvents can run other slots of this page, which is why operationRunning guards
    // listings and pages.
    QCoreApplication::processEvents();
    sinceEventPass.start();
}

void ImageSys::clearInfoPanel()
{
    for (QLabel *label : {ui->messName, ui->messFlieResizeV, ui->messResolutionV, ui->messCreationTimeV,
                          ui->messModificationTimeV, ui->messMedackV, ui->messQrCodeV, ui->tImage, ui->rImage}) {
        label->clear();
        label->setToolTip(QString());
    }
    shownPath.clear();
}

void ImageSys::showUnreadableNames(int count)
{
    unreadableCount = count;
    // %n takes the plural form for count.
    ui->listNotice->setText(count > 0 ? tr("此文件夹中有 %n 个图片文件因文件名无法识别而未列出", nullptr, count)
                                      : QString());
    ui->listNotice->setVisible(count > 0);
}

void ImageSys::loadImageList(const QString &path, qint8 index, const QString &deviceType)
{
    if (path.isEmpty())
        return;
    // The arguments are captured by value, so a queued request keeps its own copies.
    if (deferWhileBusy([this, path, index, deviceType] { loadImageList(path, index, deviceType); }))
        return;
    beginOperation();
    QPointer<WaitingBox> box = showBusy();
    setSelectionToolsUsable(false);

    box->sleep(20);
    // currentName is reset before addPictureItem sets it for each item.
    currentName = QStringLiteral(" ");
    ui->listWidget->clear();
    pictureList.clear();
    loadedCount = 0;
    clearInfoPanel();
    showUnreadableNames(0);

    QString matchValue;
    // Index 5 or below lists. Index -10 lists all pictures with no match, index 3 matches
    // groupValues of the current group at 2, and index 6 or above lists nothing.
    bool listAny = index <= 5;
    if (index >= 1 && index <= 5) {
        // A camera group that a rescan dropped has no match values left:
        // nothing to list rather than a guess.
        if (currentGroup < 0 || currentGroup >= groupValues.size()
            || index - 1 >= groupValues.at(currentGroup).size())
            listAny = false;
        else
            matchValue = groupValues.at(currentGroup).at(index - 1);
        // An empty match value lists nothing as well.
        if (matchValue.isEmpty())
            listAny = false;
    }

    if (listAny) {
        pictureList = PictureListing::listPictures(path, deviceType, deviceTable,
                                                   index >= 1 ? &matchValue : nullptr,
                                                   [this] { keepAlive(); });
        // The first page holds at most 128 pictures: with 300, 128 are shown and loadedCount is
        // 128.
        const int first = qMin(pictureList.size(), pageSize);
        for (int position = 0; position < first; ++position) {
            keepAlive();
            addPictureItem(position);
        }
        loadedCount = first;
        showUnreadableNames(PictureListing::unreadableNames(path));
        // The busy box may already be gone after the event passes.
        if (!pictureList.isEmpty() && box)
            box->sleep(50);
    }
    if (box)
        box->close();
    endOperation();
}

void ImageSys::addPictureItem(int position)
{
    const PictureEntry &entry = pictureList.at(position);
    currentName = entry.file.fileName();
    qint8 flag;
    // The check uses contains, not a suffix test. Files with none of these extensions get no item,
    // yet their position still counts toward loadedCount.
    if (currentName.contains(QLatin1String(".avi")))
        flag = 2;
    else if (currentName.contains(QLatin1String(".jpg")) || currentName.contains(QLatin1String(".bmp"))
             || currentName.contains(QLatin1String(".png")))
        flag = 0;
    else
        return;
    auto *item = new QListWidgetItem;
    item->setIcon(QIcon(createImageWithOverlay(entry.file.absoluteFilePath(), flag)));
    item->setFont(QFont(QStringLiteral("agency fb"), 11));
    item->setText(currentName);
    item->setForeground(QColor(0, 0, 0, 255));
    item->setSizeHint(QSize(157, 130));
    // The absolute path in whatsThis serves selection, open and the information panel. UserRole
    // holds the model text.
    item->setWhatsThis(entry.file.absoluteFilePath());
    item->setData(Qt::UserRole, entry.model);
    item->setToolTip(currentName);
    ui->listWidget->addItem(item);
}

void ImageSys::on_valueChanged(int value)
{
    // A scroll during a running listing only sets a flag, which endOperation acts on.
    if (operationRunning) {
        // Items come and go under a running listing; look again once it ends.
        pageRequested = true;
        return;
    }
    const int total = pictureList.size();
    // Paging needs more than 128 pictures and some still unloaded. With a maximum of 2000, values
    // from 1850 up load the next page.
    if (value < ui->listWidget->verticalScrollBar()->maximum() - pagingMargin || total <= pageSize
        || loadedCount == total)
        return;
    beginOperation();
    QPointer<WaitingBox> box = showBusy();
    box->sleep(50);
    // With 300 pictures, 128 loaded gives positions 128 to 255, and the next page gives 256 to
    // 299.
    const int end = qMin(loadedCount + pageSize, total);
    for (int position = loadedCount; position < end; ++position) {
        keepAlive();
        addPictureItem(position);
        loadedCount = position + 1;
    }
    loadedCount = end;
    if (box)
        box->close();
    endOperation();
}

QPixmap ImageSys::createImageWithOverlay(QString pathName, qint8 flag)
{
    return Thumbnail::create(pathName, flag);
}

void ImageSys::openItem(QListWidgetItem *item)
{
    if (!item)
        return;
    const QString path = item->whatsThis();
    // A file that is gone by now opens nothing.
    if (!isFileAt(path))
        return;
    emit imageSysAnalysis(path, item->data(Qt::UserRole).toString());
    // The panel is cleared 100 ms after the picture is handed on.
    QTimer::singleShot(100, Qt::PreciseTimer, this, [this] { clearInfoPanel(); });
}

void ImageSys::CurrentIndex(int num)
{
    // Only num 0 relists the current folder, keeping its folder index and model.
    if (num != 0)
        return;
    loadImageList(currentPath, folderIndex, pcSource ? PictureListing::allDevTypes : currentDevType);
}

void ImageSys::folderPC_message(QListWidgetItem *Wid)
{
    if (!Wid)
        return;
    setSelectionToolsUsable(true);
    // Compared with the whole path: a shown name may be shortened, and the
    // name of one picture may occur within the path of another.
    const QString path = Wid->whatsThis();
    // Clicking the picture already shown keeps the panel as it is.
    if (!shownPath.isEmpty() && shownPath == path)
        return;
    clearInfoPanel();
    const PictureInfoPanel::PictureInfo info
        = PictureInfoPanel::read(path, Wid->text(), deviceTable.value(Wid->data(Qt::UserRole).toString()));
    // A picture that no longer exists leaves the panel cleared and shownPath empty.
    if (!info.exists)
        return;
    shownPath = path;

    // The full text always goes in the tooltip, even when the label shows a shortened form.
    const auto showText = [](QLabel *label, const QString &text, bool shorten) {
        label->setText(shorten ? PictureInfoPanel::shortened(text) : text);
        label->setToolTip(text);
    };
    const auto showPreview = [](QLabel *label, const QImage &image) {
        if (!image.isNull())
            label->setPixmap(QPixmap::fromImage(image.scaled(PictureInfoPanel::previewWidth,
                                                             PictureInfoPanel::previewHeight, Qt::KeepAspectRatio,
                                                             Qt::SmoothTransformation)));
    };
    showText(ui->messModificationTimeV, info.modificationTime, false);
    showText(ui->messName, info.name, true);
    ui->messFlieResizeV->setText(info.sizeText);
    showPreview(ui->tImage, info.thermal);
    showPreview(ui->rImage, info.photo);
    ui->messResolutionV->setText(info.resolution);
    ui->messCreationTimeV->setText(info.captureTime);
    // The capture time is copied to the tooltip only when the panel asks for it.
    if (info.captureTimeTip)
        ui->messCreationTimeV->setToolTip(info.captureTime);
    // The QR and note labels stay empty when the picture carries none.
    if (info.hasQrText)
        showText(ui->messQrCodeV, info.qrText, true);
    if (info.hasNote)
        showText(ui->messMedackV, info.note, true);
}
