#pragma once

#include "camerastorage.h"
#include "irvodeviceinfo.h"
#include "picturelisting.h"

#include <QElapsedTimer>
#include <QHash>
#include <QMap>
#include <QPixmap>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

class QAction;
class QButtonGroup;
class QListWidgetItem;
class QMenu;
class QToolButton;
class DesktopOpener;
class FolderButton;
class WaitingBox;

namespace FileOperations {
enum class ClashAnswer;
}

namespace Ui {
class ImageSys;
}

// The picture library page: camera storage groups and PC folders on the left,
// the thumbnail list of the chosen folder, the information panel of the picture
// last clicked, and a tool bar of file operations. A double-click hands a
// picture to the analysis library of its model through imageSysAnalysis.
//
// Listings, pages and folder rebuilds run on the GUI thread under a busy
// overlay and keep processing events; a request that arrives while one of
// them runs waits until it ends, and only the latest waiting one is run.
class ImageSys : public QWidget
{
    Q_OBJECT

public:
    explicit ImageSys(QWidget *parent = nullptr);
    ~ImageSys() override;

    // Lists the pictures of path: index below 1 all of them, 1 to 5 those of
    // QR folder index of the current camera group, above 5 none. deviceType is
    // "AllDevType" or one model text.
    void loadImageList(const QString &path, qint8 index, const QString &deviceType);
    // One folder button per subfolder of path, sorted by name.
    void loadPcFolders(const QString &path);
    // Greys out and disables the paste button, or makes it usable.
    void setPasteEnabled(bool enabled);

    static bool isFileAt(const QString &path);
    // Deletes a folder with what is in it; see FileOperations::removeFolder.
    static bool removeFolder(QString path);
    // How the current folder is shown in the desktop's file manager; the page
    // tells the user when it could not be shown.
    void setDesktopOpener(std::unique_ptr<DesktopOpener> opener);
    // Where the storage scan looks for camera volumes, and how it tells of a
    // camera file it cannot read (root of the volume); tests replace both.
    void setStorageVolumes(std::unique_ptr<StorageVolumes> volumes);
    void setDamagedCameraNotice(std::function<void(const QString &root)> notice);
    // A file operation runs, possibly waiting for the user in a dialog;
    // fileOperationsEnded() follows when the outermost one has returned.
    bool fileOperationRunning() const { return fileOperationDepth > 0; }

signals:
    void imageSysAnalysis(QString path, QString deviceType);
    void fileOperationsEnded();

public slots:
    void CurrentIndex(int num);
    void folderInit_Quen(qint8 en, QString name);

private slots:
    void folderPC_message(QListWidgetItem *Wid);
    QPixmap createImageWithOverlay(QString pathName, qint8 flag);
    void on_valueChanged(int value);
    void IrvoGroupClickResponse(int groupId, int btnId);
    void buttonTabClickResponse(int id);
    void on_FolderPC(QString n, qint8 i);
    void on_pcUpData_clicked();
    void on_DataBaseArea_customContextMenuRequested(QPoint pos);
    void on_toolButton_open_clicked();
    void on_toolButton_paste_clicked();
    void on_toolButton_cut_clicked();
    void on_toolButton_del_clicked();
    void on_toolButton_rename_clicked();
    void on_toolButton_all_clicked();
    void on_toolButton_allcancel_clicked();
    void on_toolButton_copy_clicked();
    void on_usbUpData_clicked();
    void on_listWidget_customContextMenuRequested(QPoint pos);
    void on_listWidget_itemSelectionChanged();

protected:
    void changeEvent(QEvent *event) override;

private:
    friend class ImageSysProbe;

    // Reached through their menu actions only. Named like the slots the form
    // connects by name, but no form object bears their names: as slots they
    // would draw a warning from that connection on every start.
    void on_New_clicked();
    void on_openExplorerFile_clicked();

    void initImageSysConnections();
    void initImageSysMenus();
    void initPictureList();
    void applyToolStyle(QToolButton *button, bool usable);
    void setSelectionToolsUsable(bool usable);
    void clearInfoPanel();
    // The notice under the list: how many picture files of the folder listed
    // could not be read by name (hidden when none).
    void showUnreadableNames(int count);
    void openItem(QListWidgetItem *item);
    void addPictureItem(int position);
    void uncheckPcButtons();
    FolderButton *pcButtonNamed(const QString &objectName) const;

    // File operations.
    void showCritical(const QString &title, const QString &text);
    QStringList selectedPaths() const;
    void relistCurrent(bool anyModel);
    void keepSelection(qint8 mode, const QString &title);
    FileOperations::ClashAnswer askClash();
    // Pictures are pasted into PC folders only; a folder on a camera's
    // volume is a camera folder however it was reached.
    enum class PasteTarget { PcFolder, CameraFolder, Missing };
    PasteTarget pasteTarget(const QString &folder);
    // No file manager could be started for path, or none could show it.
    void showLocationUnopened(const QString &path);
    void deletePcFolder(const QString &buttonName);
    void renamePcFolder(const QString &buttonName);

    // Held while a file operation runs: it may wait for the user in a dialog,
    // and the folder it works on must not change meanwhile. The main window
    // holds back the camera connection events that would rescan or switch
    // pages (fileOperationRunning) until the outermost operation has ended.
    class FileOperationScope
    {
    public:
        explicit FileOperationScope(ImageSys *page);
        ~FileOperationScope();
        FileOperationScope(const FileOperationScope &) = delete;
        FileOperationScope &operator=(const FileOperationScope &) = delete;

    private:
        ImageSys *page;
    };

    // Busy overlay over this page, for one listing, page or scan. A scan that
    // a storage event starts while another page is shown keeps its overlay
    // hidden with the page.
    WaitingBox *showBusy();
    // Lets the event loop run when some tens of milliseconds have passed since
    // it last did: keeps the busy picture turning without pausing per file.
    void keepAlive();
    // Queues request when a listing, a page or a folder rebuild is running
    // (the latest queued request replaces an earlier one); false when nothing
    // runs and the caller may go ahead.
    bool deferWhileBusy(std::function<void()> request);
    void beginOperation();
    void endOperation();

    Ui::ImageSys *ui;
    int currentGroup = -1;
    QStringList clipPaths;
    qint8 clipMode = 0;
    QString currentPath;
    QString currentFolder;
    qint8 folderIndex = -1;
    QButtonGroup *pcButtonGroup = nullptr;
    QString currentDevType;
    QMenu *folderMenu = nullptr;
    QMenu *listMenu = nullptr;
    QHash<QString, QAction *> listActions;
    bool pasteReady = false;
    QMap<QString, IrvoDeviceInfo> deviceTable;
    bool pcSource = false;

    // Listing.
    QList<PictureEntry> pictureList;
    int loadedCount = 0;
    int unreadableCount = 0;
    QString currentName;
    // The picture whose information the panel shows; empty when it is cleared.
    QString shownPath;

    // Camera groups, entry g for group g of the folder tree.
    QStringList groupPaths;
    QStringList groupModels;
    QList<QStringList> groupValues;
    QStringList qrFolderNames;

    std::unique_ptr<DesktopOpener> desktopOpener;

    // Storage scan.
    void showDamagedCameraNotice(const QString &root);
    // The volumes set for the page, the machine's until tests set their own.
    StorageVolumes &mountedVolumes();
    std::unique_ptr<StorageVolumes> storageVolumes;
    std::function<void(const QString &root)> damagedCameraNotice;

    // File operations under way, one inside another at times.
    int fileOperationDepth = 0;

    // Re-entry guard.
    bool operationRunning = false;
    std::function<void()> pendingRequest;
    bool pageRequested = false;
    QElapsedTimer sinceEventPass;
};
