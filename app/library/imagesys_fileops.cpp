// File operations of the library page's tool bar and menus: the page's
// clipboard (copy, cut, paste), delete and rename of pictures, the open
// button, and new, delete and rename of PC folders.
#include "imagesys.h"

#include "cf.h"
#include "desktopopener.h"
#include "fileoperations.h"
#include "folderbutton.h"
#include "imagesysform.h"
#include "irvofolderbtntree.h"

#include <QButtonGroup>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <functional>

using FileOperations::NameStatus;

namespace {

// Title bar with a close button only.
const Qt::WindowFlags closeOnly = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
    | Qt::WindowCloseButtonHint;


// One path per line, at most ten, so that the box stays on the screen.
QString listed(const QStringList &names)
{
    QStringList lines = names.mid(0, 10);
    // Names past the tenth become one "…" line: twelve names give ten lines plus the ellipsis,
    // eleven in all, while exactly ten give no ellipsis.
    if (names.size() > 10)
        lines << QStringLiteral("…");
    return lines.join(QLatin1Char('\n'));
}

// What stayed of a folder that was deleted: the folder, then one paragraph
// per reason, each a heading and the entries it covers.
QString whatStayed(const QString &folder, const QVector<FileOperations::LeftEntry> &left)
{
    using FileOperations::LeftEntry;
    using FileOperations::LeftReason;
    // The folder comes first. The reason paragraphs follow in a fixed order: permission, in use,
    // read-only, each distinct other detail, hidden, then special files.
    QStringList paragraphs{ImageSys::tr("文件夹未能完全删除：%1").arg(folder)};
    // Gathers the entries that covers accepts and adds a paragraph only when at least one matched,
    // so a reason with no entries leaves no bare heading.
    const auto paragraph = [&left, &paragraphs](const QString &heading,
                                                const std::function<bool(const LeftEntry &)> &covers) {
        QStringList paths;
        for (const LeftEntry &entry : left) {
            if (covers(entry))
                paths << entry.path;
        }
        if (!paths.isEmpty())
            paragraphs << heading + QLatin1Char('\n') + listed(paths);
    };
    // Builds a predicate for one LeftReason. wanted is captured by value, so the predicate stays
    // valid after reason returns.
    const auto reason = [](LeftReason wanted) {
        return [wanted](const LeftEntry &entry) { return entry.reason == wanted; };
    };
    paragraph(ImageSys::tr("没有权限删除："), reason(LeftReason::NoPermission));
    paragraph(ImageSys::tr("正在使用，无法删除："), reason(LeftReason::InUse));
    paragraph(ImageSys::tr("磁盘只读，无法删除："), reason(LeftReason::ReadOnly));
    QStringList details; // the system's words for the other refusals, each once
    // Other refusals are grouped by their detail text in first-seen order. Each distinct system
    // message then gets its own paragraph below.
    for (const LeftEntry &entry : left) {
        if (entry.reason == LeftReason::Other && !details.contains(entry.detail))
            details << entry.detail;
    }
    for (const QString &detail : qAsConst(details)) {
        paragraph(ImageSys::tr("未能删除（%1）：").arg(detail), [&detail](const LeftEntry &entry) {
            return entry.reason == LeftReason::Other && entry.detail == detail;
        });
    }
    paragraph(ImageSys::tr("隐藏的文件和文件夹不会删除："), reason(LeftReason::Hidden));
    paragraph(ImageSys::tr("设备、管道等特殊文件不会删除："), reason(LeftReason::Special));
    // A blank line separates the paragraphs.
    return paragraphs.join(QStringLiteral("\n\n"));
}

QString absoluteFolder(const QString &path)
{
    // An empty path stays empty instead of turning into the working directory. cleanPath drops a
    // trailing slash, so "a/b/" and "a/b" compare equal.
    return path.isEmpty() ? QString() : QDir::cleanPath(QDir(path).absolutePath());
}

} // namespace

ImageSys::FileOperationScope::FileOperationScope(ImageSys *page) : page(page)
{
    // Scopes nest: on_FolderPC holds one, and the action it calls holds its own.
    ++page->fileOperationDepth;
}

ImageSys::FileOperationScope::~FileOperationScope()
{
    // Only the end of the outermost scope emits fileOperationsEnded.
    if (--page->fileOperationDepth == 0)
        emit page->fileOperationsEnded();
}

bool ImageSys::removeFolder(QString path)
{
    return FileOperations::removeFolder(path);
}

void ImageSys::setDesktopOpener(std::unique_ptr<DesktopOpener> opener)
{
    // A null opener is kept. on_openExplorerFile_clicked then reports the location unopened at
    // once.
    desktopOpener = std::move(opener);
    if (!desktopOpener)
        return;
    // The page opens nothing but folder locations. The answer comes from the
    // opener's own process handling: the box waits until that has returned.
    desktopOpener->onAnswer([this](const QString &path, bool opened) {
        // A failed answer is posted through a zero-delay timer, so the box runs from the event
        // loop and not inside the opener's callback. The timer is tied to this page and is dropped
        // if the page is destroyed first.
        if (!opened)
            QTimer::singleShot(0, this, [this, path] { showLocationUnopened(path); });
    });
}

void ImageSys::showLocationUnopened(const QString &path)
{
    // Holds its own scope because it can run from the timer, outside any other operation, while
    // the modal box waits for the user.
    const FileOperationScope scope(this);
    showCritical(tr("错误"), tr("无法打开文件夹所在位置：\n%1\n没有能显示该文件夹的文件管理器。")
                                 .arg(QDir::toNativeSeparators(path)));
}

void ImageSys::showCritical(const QString &title, const QString &text)
{
    // exec runs a nested event loop until the user dismisses the box.
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, this);
    box.exec();
}

QStringList ImageSys::selectedPaths() const
{
    QStringList paths;
    const QList<QListWidgetItem *> items = ui->listWidget->selectedItems();
    // Each item keeps its absolute file path in whatsThis, as addPictureItem sets it.
    for (const QListWidgetItem *item : items)
        paths << item->whatsThis();
    return paths;
}

void ImageSys::relistCurrent(bool anyModel)
{
    // A folder reached as a PC folder always lists every model. A camera folder keeps its current
    // model unless anyModel is set.
    loadImageList(currentPath, folderIndex,
                  anyModel || pcSource ? PictureListing::allDevTypes : currentDevType);
}

void ImageSys::keepSelection(qint8 mode, const QString &title)
{
    const FileOperationScope scope(this);
    // With nothing selected, the clipboard keeps whatever it held before.
    if (ui->listWidget->count() == 0 || ui->listWidget->selectedItems().isEmpty())
        return;
    clipPaths = selectedPaths();
    // The mode (1 copy, 2 cut) is set, and paste offered, only when the last kept path is
    // non-empty.
    if (!clipPaths.last().isEmpty()) {
        clipMode = mode;
        setPasteEnabled(true);
        pasteReady = true;
    } else {
        showCritical(title, tr("文件错误！"));
    }
}

void ImageSys::on_toolButton_copy_clicked()
{
    // Mode 1: paste copies the files.
    keepSelection(1, tr("复制"));
}

void ImageSys::on_toolButton_cut_clicked()
{
    // Mode 2: paste moves the files.
    keepSelection(2, tr("剪切"));
}

FileOperations::ClashAnswer ImageSys::askClash()
{
    QMessageBox box(QMessageBox::Information, tr("粘贴提示"), tr("存在重名文件"), QMessageBox::NoButton, this);
    // Action roles only: the box has no escape button, and a box closed all
    // the same skips.
    QPushButton *overwrite = box.addButton(tr("覆盖"), QMessageBox::ActionRole);
    QPushButton *rename = box.addButton(tr("新建", "paste under a new name"), QMessageBox::ActionRole);
    box.addButton(tr("跳过"), QMessageBox::ActionRole);
    // Overwrite is the default, so Enter overwrites.
    box.setDefaultButton(overwrite);
    box.exec();
    if (box.clickedButton() == overwrite)
        return FileOperations::ClashAnswer::Overwrite;
    if (box.clickedButton() == rename)
        return FileOperations::ClashAnswer::NewName;
    // The skip button and a box closed without a choice both give Skip. One answer covers every
    // clash of the paste.
    return FileOperations::ClashAnswer::Skip;
}

ImageSys::PasteTarget ImageSys::pasteTarget(const QString &folder)
{
    // A path that is missing or not a directory gives Missing.
    if (!QFileInfo(folder).isDir())
        return PasteTarget::Missing;
    const QString clean = QDir::cleanPath(folder);
    for (const QString &group : qAsConst(groupPaths)) {
        // Both sides are cleaned, so a trailing slash on either one does not prevent a match.
        if (QDir::cleanPath(group) == clean)
            return PasteTarget::CameraFolder;
    }
    // Asked of the folder itself, not of the camera groups: a camera's root
    // chosen with the open button is in no group, and a camera mounted over
    // the folder while the user answers joins the groups only after the
    // operation.
    const QString root = mountedVolumes().rootOf(folder);
    if (!root.isEmpty() && CameraStorage::isCameraVolume(CameraStorage::rootWithSlash(root)))
        return PasteTarget::CameraFolder;
    return PasteTarget::PcFolder;
}

void ImageSys::on_toolButton_paste_clicked()
{
    // One scope covers the clash box and the error boxes, so camera events are held back until the
    // paste is over.
    const FileOperationScope scope(this);
    // With no folder shown, the clipboard is dropped along with the error.
    if (currentPath.isEmpty()) {
        showCritical(tr("粘贴"), tr("路径错误！"));
        setPasteEnabled(false);
        clipPaths.clear();
        clipMode = 0;
        return;
    }
    // A folderIndex of 0 or more marks a camera classification folder. The PC folders and the open
    // button set -10, which passes this check.
    if (folderIndex >= 0 || pasteTarget(currentPath) == PasteTarget::CameraFolder) {
        showCritical(tr("粘贴"), tr("分类文件夹无法粘贴！"));
        setPasteEnabled(false);
        clipPaths.clear();
        clipMode = 0;
        pasteReady = false;
        return;
    }
    // Taken once: the folder shown may change while the user answers.
    const QString destination = currentPath;
    // Mode 2 means cut: copyFile moves the files.
    const bool move = clipMode == 2;
    // planPaste pairs each clipped source with a target in the destination and lists the names
    // that clash.
    FileOperations::PastePlan plan = FileOperations::planPaste(clipPaths, destination);
    // Without clashes no dialog runs, so the check above still holds and the target stays
    // PcFolder.
    PasteTarget target = PasteTarget::PcFolder;
    if (!plan.clashes.isEmpty()) {
        const FileOperations::ClashAnswer answer = askClash();
        // Checked again after the answer, because the folder may have vanished or become a camera
        // volume while the box was open.
        target = pasteTarget(destination);
        FileOperations::resolveClashes(plan, answer, destination);
    }
    QStringList failed;
    QStringList sourcesKept;
    // Nothing is copied unless the destination is still a PC folder.
    if (target == PasteTarget::PcFolder) {
        for (const FileOperations::CopyPair &pair : qAsConst(plan.pairs)) {
            // Each pair is tried on its own, and one failure does not stop the rest. A move whose
            // copy worked but whose source stayed is reported apart from a failed copy.
            switch (FileOperations::copyFile(pair, move)) {
            case FileOperations::CopyResult::Copied:
                break;
            case FileOperations::CopyResult::Failed:
                failed << pair.source;
                break;
            case FileOperations::CopyResult::SourceKept:
                sourcesKept << pair.source;
                break;
            }
        }
    }
    // The clipboard is cleared after every paste, whatever the outcome, so a second paste needs a
    // new copy or cut.
    pasteReady = false;
    setPasteEnabled(false);
    clipPaths.clear();
    clipMode = 0;
    // Relisted with every model, so pasted pictures of other models show. The list is refreshed
    // before any box appears.
    relistCurrent(true);
    if (target == PasteTarget::CameraFolder) {
        showCritical(tr("粘贴"), tr("分类文件夹无法粘贴！"));
        return;
    }
    if (target == PasteTarget::Missing) {
        showCritical(tr("粘贴"), tr("目标文件夹已不存在或不能粘贴，未粘贴任何文件：\n%1").arg(destination));
        return;
    }
    // Both kinds of failure go into one box, a blank line apart.
    QStringList report;
    if (!failed.isEmpty())
        report << tr("以下文件未能粘贴，原文件保留：\n%1").arg(listed(failed));
    if (!sourcesKept.isEmpty())
        report << tr("以下文件已复制，但原文件未能删除：\n%1").arg(listed(sourcesKept));
    if (!report.isEmpty())
        showCritical(tr("粘贴"), report.join(QStringLiteral("\n\n")));
}

void ImageSys::on_toolButton_del_clicked()
{
    const FileOperationScope scope(this);
    // An empty list returns without touching the clipboard. Items with none selected go on:
    // nothing is removed, but the clipboard is still cleared.
    if (ui->listWidget->count() == 0)
        return;
    QStringList failed;
    const QStringList paths = selectedPaths();
    for (const QString &path : paths) {
        // Each file is removed on its own, and a failed removal does not stop the rest.
        if (!QFile::remove(path))
            failed << path;
    }
    clipPaths.clear();
    clipMode = 0;
    setPasteEnabled(false);
    // Relisted with the current model, unless the folder is a PC folder.
    relistCurrent(false);
    pasteReady = false;
    if (!failed.isEmpty())
        showCritical(tr("删除"), tr("以下文件未能删除：\n%1").arg(listed(failed)));
}

void ImageSys::on_toolButton_rename_clicked()
{
    const FileOperationScope scope(this);
    if (ui->listWidget->count() == 0 || ui->listWidget->selectedItems().isEmpty())
        return;
    // Only the first selected picture is renamed.
    const QString oldPath = selectedPaths().first();
    bool ok = false;
    // The box is prefilled with the current file name, and cancelling changes nothing.
    const QString typed = QInputDialog::getText(this, tr("重命名"), tr("请输入："), QLineEdit::Normal,
                                                QFileInfo(oldPath).fileName(), &ok);
    if (!ok)
        return;
    // The rename itself happens below, and only after the Accepted status.
    const FileOperations::NameResult result = FileOperations::renameFile(oldPath, typed);
    switch (result.status) {
    case NameStatus::Ignored:
    // A name that is too long returns silently, like Ignored, with no box.
    case NameStatus::TooLong:
        return;
    case NameStatus::Invalid:
        showCritical(tr("重命名"), tr("命名错误！"));
        return;
    case NameStatus::Exists:
        showCritical(tr("重命名"), tr("命名已存在！"));
        return;
    case NameStatus::Accepted:
        break;
    }
    const bool renamed = QFile::rename(oldPath, result.path);
    // The list is refreshed whether or not the rename worked.
    relistCurrent(false);
    if (!renamed)
        showCritical(tr("重命名"), tr("未能重命名：%1").arg(oldPath));
}

void ImageSys::uncheckPcButtons()
{
    const QList<QAbstractButton *> buttons = pcButtonGroup->buttons();
    for (QAbstractButton *button : buttons) {
        // Turning checkable off also clears the checked look. renamePcFolder makes one button
        // checkable again when its folder stays shown.
        button->setCheckable(false);
        button->setChecked(false);
    }
    ui->DataBase->update();
}

void ImageSys::on_toolButton_open_clicked()
{
    const FileOperationScope scope(this);
    // The dialog opens in the pictures folder. DontResolveSymlinks keeps the path in the form the
    // user chose.
    const QString chosen = QFileDialog::getExistingDirectory(
        this, tr("选择文件夹"), *CF::GRTE_folderPath() + QLatin1Char('/'),
        QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (chosen.isEmpty())
        return;
    // The trailing slash matches the form of the PC folder paths.
    currentPath = chosen + QLatin1Char('/');
    currentFolder.clear();
    // -10 marks a folder outside the camera groups. loadImageList then lists every picture with no
    // match value, and paste is allowed there.
    folderIndex = -10;
    pcSource = true;
    ui->folderBtnTree->uncheckAll();
    uncheckPcButtons();
    loadImageList(currentPath, -10, PictureListing::allDevTypes);
}

void ImageSys::on_New_clicked()
{
    const FileOperationScope scope(this);
    bool ok = false;
    // closeOnly leaves the box with a title bar and a close button only.
    const QString typed = QInputDialog::getText(this, tr("新建文件夹"), tr("请输入："), QLineEdit::Normal,
                                                QString(), &ok, closeOnly);
    if (!ok)
        return;
    const FileOperations::NameResult result = FileOperations::folderName(*CF::GRTE_folderPath(), typed, false);
    switch (result.status) {
    case NameStatus::Ignored:
        return;
    case NameStatus::Invalid:
        showCritical(tr("新建文件夹"), tr("命名错误！"));
        return;
    case NameStatus::TooLong:
        showCritical(tr("新建文件夹"), tr("文件名太长！"));
        return;
    case NameStatus::Exists:
        showCritical(tr("文件夹已存在"), tr("命名错误！"));
        return;
    case NameStatus::Accepted:
        break;
    }
    // The folder buttons are rebuilt whether or not the folder was made.
    const bool made = QDir().mkpath(result.path);
    on_pcUpData_clicked();
    if (!made)
        showCritical(tr("新建文件夹"), tr("未能创建文件夹：%1").arg(result.path));
}

void ImageSys::on_FolderPC(QString n, qint8 i)
{
    const FileOperationScope scope(this);
    // i picks the folder menu action: 0 new, 1 rebuild, 2 delete, 3 rename, 4 show in the file
    // manager. Any other value does nothing. n is the button's object name.
    switch (i) {
    case 0:
        on_New_clicked();
        break;
    case 1:
        on_pcUpData_clicked();
        break;
    case 2:
        deletePcFolder(n);
        break;
    case 3:
        renamePcFolder(n);
        break;
    case 4:
        on_openExplorerFile_clicked();
        break;
    default:
        break;
    }
}

void ImageSys::deletePcFolder(const QString &buttonName)
{
    FolderButton *button = pcButtonNamed(buttonName);
    if (!button)
        return;
    // The folder path is built from the button's text under the pictures folder.
    const QString path = *CF::GRTE_folderPath() + QLatin1Char('/') + button->text() + QLatin1Char('/');
    const bool wasShown = absoluteFolder(path) == absoluteFolder(currentPath);
    // Kept because the folder rebuild may change currentPath.
    const QString shown = currentPath;
    const FileOperations::FolderRemoval removal = FileOperations::removeFolderTelling(path);
    on_pcUpData_clicked();
    // When another folder was shown, it is set back and relisted as a PC folder. A deleted shown
    // folder is not relisted.
    if (!wasShown) {
        currentPath = shown;
        currentFolder.clear();
        folderIndex = -10;
        relistCurrent(false);
    }
    // Lists what stayed, grouped by reason.
    if (!removal.removed)
        showCritical(tr("删除"), whatStayed(path, removal.left));
}

void ImageSys::renamePcFolder(const QString &buttonName)
{
    // Drops the eight-character "DataBaSe" prefix of the button's object name: "DataBaSeSummer"
    // gives "Summer".
    const QString oldName = buttonName.mid(8);
    bool ok = false;
    const QString typed = QInputDialog::getText(this, tr("重命名"), tr("请输入："), QLineEdit::Normal, oldName,
                                                &ok, closeOnly);
    if (!ok)
        return;
    const QString pictures = *CF::GRTE_folderPath();
    const FileOperations::NameResult result = FileOperations::folderName(pictures, typed, true);
    switch (result.status) {
    case NameStatus::Ignored:
        return;
    case NameStatus::Invalid:
        showCritical(tr("重命名"), tr("命名错误！"));
        return;
    case NameStatus::TooLong:
        showCritical(tr("重命名"), tr("文件名太长！"));
        return;
    case NameStatus::Exists:
        showCritical(tr("重命名"), tr("命名已存在！"));
        return;
    case NameStatus::Accepted:
        break;
    }
    const QString oldPath = pictures + QLatin1Char('/') + oldName + QLatin1Char('/');
    const bool wasShown = absoluteFolder(oldPath) == absoluteFolder(currentPath);
    // The rename uses paths without the trailing slash.
    const bool renamed = QDir().rename(pictures + QLatin1Char('/') + oldName, pictures + QLatin1Char('/') + typed);
    on_pcUpData_clicked();
    // After a failed rename the folder keeps its old name, and is shown again
    // under it when it was shown.
    const QString shownName = renamed ? typed : oldName;
    if (wasShown) {
        // After the rebuild, the button of the shown folder is found by prefix plus name and
        // checked again.
        if (FolderButton *button = pcButtonNamed(QStringLiteral("DataBaSe") + shownName)) {
            button->setCheckable(true);
            button->setChecked(true);
        }
        currentPath = pictures + QLatin1Char('/') + shownName + QLatin1Char('/');
        currentFolder = shownName;
        folderIndex = -10;
        loadImageList(currentPath, -10, PictureListing::allDevTypes);
    }
    if (!renamed)
        showCritical(tr("重命名"), tr("未能重命名：%1").arg(oldPath));
}

void ImageSys::on_openExplorerFile_clicked()
{
    const FileOperationScope scope(this);
    // With no folder shown, nothing is opened.
    if (currentPath.isEmpty())
        return;
    // With no opener, or when open refuses at once, the box shows now. A later failure arrives
    // through the onAnswer callback set in setDesktopOpener.
    if (!desktopOpener || !desktopOpener->open(currentPath))
        showLocationUnopened(currentPath);
}
