/*
 * Exercises ImageSys's file operations through its widgets: copying, cutting and pasting pictures
 * between folders, renaming and deleting pictures, creating, renaming and deleting PC folders, and
 * showing a folder's location through a desktop opener. Before each test, init makes a fresh home
 * with a picture root holding folders A and B and two JPEG pictures in A, then shows a new
 * ImageSys page whose opener only records paths. ImageSysProbe reads the page's clipboard state
 * and current path, and fires its folder and list handlers directly. DialogDriver answers and
 * records every message, input and folder dialog the page raises. The read-only cases run the
 * paste or deletion while an Unprivileged object is alive, and FolderVolumes decides which folders
 * the page counts as mounted volumes.
 */
#include "camerastorage.h"
#include "cf.h"
#include "desktopopener.h"
#include "dialogdriver.h"
#include "folderbutton.h"
#include "imagesys.h"
#include "irvofolderbtntree.h"
#include "picturefolder.h"
#include "testenvironment.h"
#include "unprivileged.h"
#include "xdgopenstandin.h"

#include <QAction>
#include <QButtonGroup>
#include <QDir>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

// Static helpers that read ImageSys's paste state, clipboard paths and current path, and drive its
// folder and list handlers without going through a widget.
class ImageSysProbe
{
public:
    static bool pasteReady(ImageSys *page) { return page->pasteReady; }
    static QStringList clipPaths(ImageSys *page) { return page->clipPaths; }
    static QString currentPath(ImageSys *page) { return page->currentPath; }
    // Replaces every camera group with one group for path, with a single model and five values, so
    // the page treats that folder as a camera group folder. pasteRefusals and
    // pasteDestinationLostDuringQuestion use this to get the refusal message.
    static void setCamera(ImageSys *page, const QString &path)
    {
        page->groupPaths = QStringList{path};
        page->groupModels = QStringList{"IrvoQuen"};
        page->groupValues = QList<QStringList>{{"V11", "V12", "V13", "V14", "V15"}};
    }
    // Calls on_FolderPC with the same "DataBaSe"-prefixed name the PC folder buttons carry. In
    // these tests, action 0 creates a folder, 1 refreshes, 2 deletes, 3 renames and 4 shows the
    // location.
    static void folderAction(ImageSys *page, const QString &folder, qint8 action)
    {
        page->on_FolderPC("DataBaSe" + folder, action);
    }
    // value() yields a null pointer for a key that listActions lacks, so only keys the page
    // registers may be passed.
    static void listAction(ImageSys *page, const QString &key) { page->listActions.value(key)->trigger(); }
};

namespace {

// Replaces the desktop opener. open appends each path to the caller's list and returns the fixed
// works flag, so a test chooses whether the opening starts at all. tell later delivers the
// desktop's answer through answer().
class FakeOpener : public DesktopOpener
{
public:
    explicit FakeOpener(QStringList *calls, bool works) : calls(calls), works(works) {}
    bool open(const QString &path) override
    {
        *calls << path;
        return works;
    }
    // As the desktop does once it has shown the path, or found no program.
    void tell(const QString &path, bool opened) const { answer(path, opened); }
    // Points at the fixture's openerCalls, which lives as long as the test object and so outlasts
    // every page.
    QStringList *calls;
    bool works;
};

// The error text the page shows when a location cannot be shown; %1 takes the folder path, which
// ends in a slash.
const QString locationUnopened = QStringLiteral("无法打开文件夹所在位置：\n%1\n没有能显示该文件夹的文件管理器。");

// One encoded 32 by 24 thermal head, built once at static initialisation and shared by every
// picture the tests write.
const QByteArray head = PictureFolder::encodeJpeg(PictureFolder::thermalHead(32, 24));

// Writes a JPEG picture with the given model and capture time. QVERIFY only returns from this void
// helper on failure, so the calling test keeps running after a failed write.
void writePicture(const QString &path, const QByteArray &model = "IrvoQuen", qint64 time = 1000)
{
    PictureFolder::Picture p;
    p.model = model;
    p.captureTime = time;
    QVERIFY(PictureFolder::writeFile(path, PictureFolder::jpegPicture(p, head)));
}

// Lists plain file names sorted by name, so comparisons do not depend on directory order. Folders
// and hidden files are left out, which is why B can look empty while .hidden is still inside it.
QStringList files(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

void openToAll(const QString &path)
{
    // In Qt's permission flags, 0x7777 sets read, write and execute for owner, user, group and
    // others, so the unprivileged user can enter and change the path.
    QFile::setPermissions(path, QFileDevice::Permissions(0x7777));
}

} // namespace

// Each slot runs between init and cleanup on a fresh page. The private helpers find widgets by
// object name and click them the way a user would.
class TestImageSysFiles : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void copyThenPasteIntoAnotherFolder();
    void cutThenPaste();
    void pasteIntoOwnFolder_data();
    void pasteIntoOwnFolder();
    void pasteRefusals();
    void renamePicture_data();
    void renamePicture();
    void deletePictures();
    void newFolder_data();
    void newFolder();
    void openButtonThenPaste();
    void cutIntoReadOnlyFolderKeepsSources();
    void cutFromReadOnlyFolderReportsCopies();
    void pasteIntoCameraVolume_data();
    void pasteIntoCameraVolume();
    void pasteDestinationLostDuringQuestion_data();
    void pasteDestinationLostDuringQuestion();
    void deletePcFolders();
    void deleteLinkedPcFolder();
    void deleteFolderWithHiddenEntryIsReported();
    void deleteFolderTellsWhatCouldNotBeRemoved();
    void deleteFolderFromItsOwnMenu();
    void renamePcFolderShown();
    void openLocation();
    void locationThatCannotBeShownIsTold_data();
    void locationThatCannotBeShownIsTold();
    void locationWithoutFileManagerIsTold();

private:
    // Clicking a PC folder button makes that folder current and lists its pictures.
    void show(const QString &folder);
    void selectAll();
    QListWidget *list() { return page->findChild<QListWidget *>("listWidget"); }
    QToolButton *tool(const char *name) { return page->findChild<QToolButton *>(name); }
    FolderButton *pcButton(const QString &name) { return page->findChild<FolderButton *>("DataBaSe" + name); }
    // Item texts in the list's own order, which for A is IMG_1.jpg then IMG_2.jpg.
    QStringList listed();

    // Folders standing for the mounted volumes from here on, none at first.
    FolderVolumes *fakeVolumes();

    // Reachable by the unprivileged user of the read-only cases.
    QScopedPointer<UnprivilegedFolder> pictureRoot;
    // "Users Files" inside pictureRoot; init stores it as the CF folder path, so A and B appear as
    // PC folder buttons.
    QString pictures;
    ImageSys *page = nullptr;
    QStringList openerCalls;
};

// The home, picture root, pictures and CF settings are all prepared before the ImageSys is
// constructed. The recording opener is installed before anything can ask for a location. The page
// is shown and its exposure awaited so that mouse clicks land on laid-out widgets.
void TestImageSysFiles::init()
{
    TestEnvironment::useFreshHome();
    pictureRoot.reset(new UnprivilegedFolder);
    QVERIFY(pictureRoot->isValid());
    pictures = pictureRoot->filePath("Users Files");
    for (const char *f : {"A", "B"})
        QVERIFY(QDir().mkpath(pictures + "/" + f));
    // The two pictures differ in model and capture time, but the list shows them in name order.
    writePicture(pictures + "/A/IMG_1.jpg", "IrvoQuen", 2000);
    writePicture(pictures + "/A/IMG_2.jpg", "IrvoBrel", 1000);
    *CF::GRTE_folderPath() = pictures;
    *CF::GRTE_language() = QStringLiteral("中文简体");
    page = new ImageSys;
    // The list is a member that outlives each test, so it is cleared for every test.
    openerCalls.clear();
    page->setDesktopOpener(std::make_unique<FakeOpener>(&openerCalls, true));
    page->resize(1280, 727);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page));
}

// The page is deleted before the picture root is reset; page is set back to null so no later use
// finds a stale pointer.
void TestImageSysFiles::cleanup()
{
    delete page;
    page = nullptr;
    pictureRoot.reset();
}

// Hands the page a FolderVolumes that starts with no folders and returns a raw pointer to it. The
// page owns the object, so the pointer is valid only while page lives; tests append to its folders
// afterwards.
FolderVolumes *TestImageSysFiles::fakeVolumes()
{
    auto volumes = std::make_unique<FolderVolumes>(QStringList());
    FolderVolumes *kept = volumes.get();
    page->setStorageVolumes(std::move(volumes));
    return kept;
}

void TestImageSysFiles::show(const QString &folder)
{
    QTest::mouseClick(pcButton(folder), Qt::LeftButton);
}

void TestImageSysFiles::selectAll()
{
    QTest::mouseClick(tool("toolButton_all"), Qt::LeftButton);
}

QStringList TestImageSysFiles::listed()
{
    QStringList names;
    for (int i = 0; i < list()->count(); ++i)
        names << list()->item(i)->text();
    return names;
}

// A copy pasted into another folder leaves the sources in place, and the paste then empties the
// clipboard and disables paste, so a copy is pasted only once.
void TestImageSysFiles::copyThenPasteIntoAnotherFolder()
{
    show("A");
    selectAll();
    QTest::mouseClick(tool("toolButton_copy"), Qt::LeftButton);
    QCOMPARE(ImageSysProbe::clipPaths(page).size(), 2);
    QVERIFY(tool("toolButton_paste")->isEnabled());
    QVERIFY(ImageSysProbe::pasteReady(page));
    show("B");
    QTest::mouseClick(tool("toolButton_paste"), Qt::LeftButton);
    QCOMPARE(files(pictures + "/B"), (QStringList{"IMG_1.jpg", "IMG_2.jpg"}));
    QCOMPARE(files(pictures + "/A"), (QStringList{"IMG_1.jpg", "IMG_2.jpg"}));
    QCOMPARE(listed(), (QStringList{"IMG_1.jpg", "IMG_2.jpg"}));
    QVERIFY(!tool("toolButton_paste")->isEnabled());
    QVERIFY(!ImageSysProbe::pasteReady(page));
    QVERIFY(ImageSysProbe::clipPaths(page).isEmpty());
}

void TestImageSysFiles::cutThenPaste()
{
    show("A");
    // Row 1 is IMG_2.jpg, so only that picture is cut.
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, list()->visualItemRect(list()->item(1)).center());
    QTest::mouseClick(tool("toolButton_cut"), Qt::LeftButton);
    QCOMPARE(files(pictures + "/A").size(), 2); // nothing moves before the paste
    show("B");
    QTest::mouseClick(tool("toolButton_paste"), Qt::LeftButton);
    QCOMPARE(files(pictures + "/A"), QStringList{"IMG_1.jpg"});
    QCOMPARE(files(pictures + "/B"), QStringList{"IMG_2.jpg"});
}

// Each answer drives one paste of IMG_1.jpg back into A. With two "新建" answers, the first paste
// makes IMG_1_N1.jpg and the second, clashing again, makes IMG_1_N2.jpg. Overwrite and skip both
// leave the folder as it was.
void TestImageSysFiles::pasteIntoOwnFolder_data()
{
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("new name twice") << QStringList{"新建", "新建"}
                                    << QStringList{"IMG_1.jpg", "IMG_1_N1.jpg", "IMG_1_N2.jpg", "IMG_2.jpg"};
    QTest::newRow("overwrite") << QStringList{"覆盖"} << QStringList{"IMG_1.jpg", "IMG_2.jpg"};
    QTest::newRow("skip") << QStringList{"跳过"} << QStringList{"IMG_1.jpg", "IMG_2.jpg"};
}

void TestImageSysFiles::pasteIntoOwnFolder()
{
    QFETCH(QStringList, answers);
    QFETCH(QStringList, expected);
    show("A");
    DialogDriver driver;
    // IMG_1.jpg is selected and copied again each round because every paste relists the folder and
    // empties the clipboard.
    for (const QString &answer : answers) {
        const QList<QListWidgetItem *> original = list()->findItems("IMG_1.jpg", Qt::MatchExactly);
        QCOMPARE(original.size(), 1);
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, list()->visualItemRect(original.first()).center());
        QCOMPARE(list()->selectedItems(), original);
        QTest::mouseClick(tool("toolButton_copy"), Qt::LeftButton);
        driver.expect(answer);
        QTest::mouseClick(tool("toolButton_paste"), Qt::LeftButton);
    }
    QCOMPARE(files(pictures + "/A"), expected);
    QCOMPARE(driver.seen.size(), answers.size());
    // Only the first question's title, text, icon and button order are checked; the count above
    // shows one question per paste.
    const DialogDriver::Seen &question = driver.seen.first();
    QCOMPARE(question.title, QStringLiteral("粘贴提示"));
    QCOMPARE(question.text, QStringLiteral("存在重名文件"));
    QCOMPARE(question.icon, int(QMessageBox::Information));
    QCOMPARE(question.buttons, (QStringList{"覆盖", "新建", "跳过"}));
}

// Two refusals. In the first, the destination is a camera group folder. In the second, a refresh
// has left no current folder.
void TestImageSysFiles::pasteRefusals()
{
    DialogDriver driver;
    // A camera group folder.
    const QString camera = TestEnvironment::documentsFolder() + "/volume/DCIM";
    QVERIFY(QDir().mkpath(camera));
    writePicture(camera + "/cam.jpg");
    show("A");
    selectAll();
    QTest::mouseClick(tool("toolButton_copy"), Qt::LeftButton);
    // The camera group is set up after the copy, so the clipboard still holds A's pictures when
    // the camera folder is shown.
    ImageSysProbe::setCamera(page, camera);
    auto *tree = page->findChild<IrvoFolderBtnTree *>("folderBtnTree");
    tree->addGroup({"IrvoQuen(E:/)", {"ALL Photo"}});
    // Selecting the group's first button shows the camera folder, which lists only cam.jpg.
    tree->selectFirstButton(0);
    QCOMPARE(listed(), QStringList{"cam.jpg"});
    QTest::mouseClick(tool("toolButton_paste"), Qt::LeftButton);
    QCOMPARE(driver.seen.size(), 1);
    QCOMPARE(driver.seen.at(0).title, QStringLiteral("粘贴"));
    QCOMPARE(driver.seen.at(0).text, QStringLiteral("分类文件夹无法粘贴！"));
    QCOMPARE(driver.seen.at(0).icon, int(QMessageBox::Critical));
    // A refused paste writes nothing, yet still drops the clipboard and disables paste.
    QCOMPARE(files(camera), QStringList{"cam.jpg"});
    QVERIFY(ImageSysProbe::clipPaths(page).isEmpty());
    QVERIFY(!ImageSysProbe::pasteReady(page));
    QVERIFY(!tool("toolButton_paste")->isEnabled());

    // No current folder after a refresh: the paste entry stays in the menu.
    show("A");
    selectAll();
    QTest::mouseClick(tool("toolButton_copy"), Qt::LeftButton);
    // A refresh clears the current path. The slot is then invoked by name rather than through the
    // tool button.
    ImageSysProbe::folderAction(page, "A", 1);
    QVERIFY(ImageSysProbe::currentPath(page).isEmpty());
    QMetaObject::invokeMethod(page, "on_toolButton_paste_clicked");
    QCOMPARE(driver.seen.size(), 2);
    QCOMPARE(driver.seen.at(1).text, QStringLiteral("路径错误！"));
    // Here the clipboard paths are emptied and the button disabled, yet pasteReady stays true.
    QVERIFY(ImageSysProbe::clipPaths(page).isEmpty());
    QVERIFY(ImageSysProbe::pasteReady(page));
    QVERIFY(!tool("toolButton_paste")->isEnabled());
}

// Each row gives the typed name, the text expected in a second dialog (empty for none) and the
// folder's files afterwards. "new" gets ".jpg" appended, and "x.bmp.jpg" is kept whole because it
// already ends in ".jpg". Names ending in upper-case ".JPG", another extension, or starting with a
// dot are refused.
void TestImageSysFiles::renamePicture_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("own name") << "IMG_1.jpg" << "命名已存在！" << QStringList{"IMG_1.jpg", "IMG_2.jpg"};
    QTest::newRow("blank") << "a b" << "命名错误！" << QStringList{"IMG_1.jpg", "IMG_2.jpg"};
    QTest::newRow("capitals") << "new.JPG" << "命名错误！" << QStringList{"IMG_1.jpg", "IMG_2.jpg"};
    QTest::newRow("extension added") << "new" << "" << QStringList{"IMG_2.jpg", "new.jpg"};
    QTest::newRow("taken whole") << "x.bmp.jpg" << "" << QStringList{"IMG_2.jpg", "x.bmp.jpg"};
    // Names the list would not show as a JPEG picture.
    QTest::newRow("to bmp") << "x.bmp" << "命名错误！" << QStringList{"IMG_1.jpg", "IMG_2.jpg"};
    QTest::newRow("jpg then txt") << "x.jpg.txt" << "命名错误！" << QStringList{"IMG_1.jpg", "IMG_2.jpg"};
    QTest::newRow("jpgx") << "x.jpgx" << "命名错误！" << QStringList{"IMG_1.jpg", "IMG_2.jpg"};
    QTest::newRow("jpg then bak") << "x.jpg.bak" << "命名错误！" << QStringList{"IMG_1.jpg", "IMG_2.jpg"};
    // The row named cancelled answers "<cancel>" and expects only the input dialog and no change
    // on disk.
    QTest::newRow("cancelled") << "<cancel>" << "" << QStringList{"IMG_1.jpg", "IMG_2.jpg"};
    QTest::newRow("hidden") << ".x.jpg" << "命名错误！" << QStringList{"IMG_1.jpg", "IMG_2.jpg"};
}

void TestImageSysFiles::renamePicture()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QStringList, expected);
    show("A");
    // Row 0 is IMG_1.jpg, which is why the input dialog is preset to that name.
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, list()->visualItemRect(list()->item(0)).center());
    DialogDriver driver;
    driver.expect(typed);
    QTest::mouseClick(tool("toolButton_rename"), Qt::LeftButton);
    QCOMPARE(files(pictures + "/A"), expected);
    // Every picture of the folder is still in the list.
    QStringList shown = listed();
    shown.sort();
    QCOMPARE(shown, expected);
    QVERIFY(!driver.seen.isEmpty());
    QCOMPARE(driver.seen.at(0).kind, QStringLiteral("input"));
    QCOMPARE(driver.seen.at(0).title, QStringLiteral("重命名"));
    QCOMPARE(driver.seen.at(0).text, QStringLiteral("请输入："));
    QCOMPARE(driver.seen.at(0).preset, QStringLiteral("IMG_1.jpg"));
    if (message.isEmpty()) {
        QCOMPARE(driver.seen.size(), 1);
    } else {
        QCOMPARE(driver.seen.size(), 2);
        QCOMPARE(driver.seen.at(1).title, QStringLiteral("重命名"));
        QCOMPARE(driver.seen.at(1).text, message);
    }
}

// IMG_1.jpg is copied before it is deleted. The deletion must also empty the clipboard and disable
// paste, so that no later paste refers to the removed file.
void TestImageSysFiles::deletePictures()
{
    show("A");
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, list()->visualItemRect(list()->item(0)).center());
    QTest::mouseClick(tool("toolButton_copy"), Qt::LeftButton);
    QTest::mouseClick(tool("toolButton_del"), Qt::LeftButton);
    QCOMPARE(files(pictures + "/A"), QStringList{"IMG_2.jpg"});
    QCOMPARE(listed(), QStringList{"IMG_2.jpg"});
    QVERIFY(ImageSysProbe::clipPaths(page).isEmpty());
    QVERIFY(!tool("toolButton_paste")->isEnabled());
    QVERIFY(!ImageSysProbe::pasteReady(page));
}

// Forty characters is accepted and forty-one refused as too long. Names with a dot and names of an
// existing folder are refused with the naming error, each under its own title.
void TestImageSysFiles::newFolder_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("made");
    QTest::newRow("40 characters") << QString(40, 'n') << "" << "" << true;
    QTest::newRow("41 characters") << QString(41, 'n') << "新建文件夹" << "文件名太长！" << false;
    QTest::newRow("a.b") << "a.b" << "新建文件夹" << "命名错误！" << false;
    QTest::newRow("hidden") << ".x" << "新建文件夹" << "命名错误！" << false;
    QTest::newRow("exists") << "A" << "文件夹已存在" << "命名错误！" << false;
}

void TestImageSysFiles::newFolder()
{
    QFETCH(QString, typed);
    QFETCH(QString, title);
    QFETCH(QString, message);
    QFETCH(bool, made);
    DialogDriver driver;
    driver.expect(typed);
    // Action 0 on A creates the new folder in the picture folder itself, next to A, not inside it.
    ImageSysProbe::folderAction(page, "A", 0);
    QCOMPARE(driver.seen.at(0).title, QStringLiteral("新建文件夹"));
    QCOMPARE(driver.seen.at(0).preset, QString());
    if (made) {
        QVERIFY(QFileInfo(pictures + "/" + typed).isDir());
        // Deferred deletes are flushed so that only the rebuilt buttons remain. That gives 3 for
        // A, B and the new folder.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(pcButton(typed));
        QCOMPARE(page->findChildren<FolderButton *>(QRegularExpression("^DataBaSe")).size(), 3);
    } else {
        QCOMPARE(driver.seen.size(), 2);
        QCOMPARE(driver.seen.at(1).title, title);
        QCOMPARE(driver.seen.at(1).text, message);
        QCOMPARE(QDir(pictures).entryList(QDir::Dirs | QDir::NoDotAndDotDot), (QStringList{"A", "B"}));
    }
}

// A folder chosen with the open button becomes current with a trailing slash added, unchecks A and
// empties the list. Paste then writes into that folder.
void TestImageSysFiles::openButtonThenPaste()
{
    const QString elsewhere = TestEnvironment::documentsFolder() + "/elsewhere";
    QVERIFY(QDir().mkpath(elsewhere));
    show("A");
    selectAll();
    QTest::mouseClick(tool("toolButton_copy"), Qt::LeftButton);
    DialogDriver driver;
    driver.expect(elsewhere);
    QTest::mouseClick(tool("toolButton_open"), Qt::LeftButton);
    QCOMPARE(driver.seen.at(0).kind, QStringLiteral("folder"));
    QCOMPARE(driver.seen.at(0).title, QStringLiteral("选择文件夹"));
    QCOMPARE(ImageSysProbe::currentPath(page), elsewhere + "/");
    QVERIFY(!pcButton("A")->isChecked());
    QCOMPARE(list()->count(), 0);
    QTest::mouseClick(tool("toolButton_paste"), Qt::LeftButton);
    QCOMPARE(files(elsewhere), (QStringList{"IMG_1.jpg", "IMG_2.jpg"}));
    QCOMPARE(listed(), (QStringList{"IMG_1.jpg", "IMG_2.jpg"}));
}

// The picture folder and A are opened to all, and the pictures get read and write for everyone
// (0x6666). locked gets read and execute but no write (0x5555). The refresh and the flush of
// deferred deletes make a button for locked exist before it is shown.
void TestImageSysFiles::cutIntoReadOnlyFolderKeepsSources()
{
    QVERIFY(QDir().mkpath(pictures + "/locked"));
    for (const QString &path : QStringList{pictures, pictures + "/A"})
        openToAll(path);
    for (const char *f : {"IMG_1.jpg", "IMG_2.jpg"})
        QFile::setPermissions(pictures + "/A/" + f, QFileDevice::Permissions(0x6666));
    QFile::setPermissions(pictures + "/locked", QFileDevice::Permissions(0x5555));
    ImageSysProbe::folderAction(page, "A", 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    show("A");
    selectAll();
    QTest::mouseClick(tool("toolButton_cut"), Qt::LeftButton);
    show("locked");
    DialogDriver driver;
    {
        // The paste runs only while this object exists. Every permission change above is made
        // before it, and the checks below run after it.
        Unprivileged user;
        QVERIFY(user.effective());
        // Refused by the lock alone: the sources can be read.
        const QStringList used{pictures + "/A/IMG_1.jpg", pictures + "/A/IMG_2.jpg", pictures + "/locked"};
        // unreachable returns an empty string here, so every source and locked itself can be
        // reached; only the missing write permission on locked refuses the files.
        QCOMPARE(Unprivileged::unreachable(used), QString());
        QTest::mouseClick(tool("toolButton_paste"), Qt::LeftButton);
    }
    // A refused cut keeps both sources, and one box names both files.
    QCOMPARE(files(pictures + "/A"), (QStringList{"IMG_1.jpg", "IMG_2.jpg"}));
    QVERIFY(files(pictures + "/locked").isEmpty());
    QCOMPARE(driver.seen.size(), 1);
    QCOMPARE(driver.seen.at(0).title, QStringLiteral("粘贴"));
    QVERIFY(driver.seen.at(0).text.contains("IMG_1.jpg"));
    QVERIFY(driver.seen.at(0).text.contains("IMG_2.jpg"));
}

// A is read and execute only (0x5555), so the cut can copy its pictures into B but cannot remove
// them from A.
void TestImageSysFiles::cutFromReadOnlyFolderReportsCopies()
{
    for (const QString &path : QStringList{pictures, pictures + "/B"})
        openToAll(path);
    for (const char *f : {"IMG_1.jpg", "IMG_2.jpg"})
        QFile::setPermissions(pictures + "/A/" + f, QFileDevice::Permissions(0x6666));
    QFile::setPermissions(pictures + "/A", QFileDevice::Permissions(0x5555));
    show("A");
    selectAll();
    QTest::mouseClick(tool("toolButton_cut"), Qt::LeftButton);
    show("B");
    DialogDriver driver;
    {
        Unprivileged user;
        QVERIFY(user.effective());
        const QStringList used{pictures + "/A/IMG_1.jpg", pictures + "/A/IMG_2.jpg", pictures + "/B"};
        QCOMPARE(Unprivileged::unreachable(used), QString());
        QTest::mouseClick(tool("toolButton_paste"), Qt::LeftButton);
    }
    // A is opened again so files() can read it afterwards.
    openToAll(pictures + "/A");
    QCOMPARE(files(pictures + "/B"), (QStringList{"IMG_1.jpg", "IMG_2.jpg"}));
    QCOMPARE(files(pictures + "/A"), (QStringList{"IMG_1.jpg", "IMG_2.jpg"}));
    QCOMPARE(listed(), (QStringList{"IMG_1.jpg", "IMG_2.jpg"}));
    QCOMPARE(driver.seen.size(), 1);
    QCOMPARE(driver.seen.at(0).title, QStringLiteral("粘贴"));
    const QString text = driver.seen.at(0).text;
    // The report starts with the copied-but-not-removed heading, has no part about files that were
    // not pasted, and names each source by its full path.
    QVERIFY2(text.startsWith(QStringLiteral("以下文件已复制，但原文件未能删除：\n")), qPrintable(text));
    QVERIFY(!text.contains(QStringLiteral("未能粘贴")));
    QVERIFY(text.contains(pictures + "/A/IMG_1.jpg"));
    QVERIFY(text.contains(pictures + "/A/IMG_2.jpg"));
}

// Each row places a marker file on the disk, decides whether the disk is a volume of its own,
// picks the folder opened below it, and may put a clashing IMG_1.jpg there. refused says whether
// the paste is turned down.
void TestImageSysFiles::pasteIntoCameraVolume_data()
{
    QTest::addColumn<QString>("cameraFile"); // on the disk, empty for none
    QTest::addColumn<bool>("mounted");       // the disk is a volume of its own
    QTest::addColumn<QString>("opened");     // below the disk, or "link" for a link to it
    QTest::addColumn<bool>("clash");         // the folder opened holds an IMG_1.jpg
    QTest::addColumn<bool>("refused");

    const QString sysIni = "DCIM/sys.ini";
    const QString qrConfig = "savepix/QRconfig.ini";
    QTest::newRow("camera's root") << sysIni << true << "" << false << true;
    QTest::newRow("camera's root, name clash") << sysIni << true << "" << true << true;
    QTest::newRow("camera's DCIM folder") << sysIni << true << "DCIM" << false << true;
    QTest::newRow("Vamo's root") << qrConfig << true << "" << false << true;
    QTest::newRow("Vamo's savepix folder") << qrConfig << true << "savepix" << false << true;
    // A link that resolves to a camera's root is refused like the root itself. A marker on a disk
    // that is not a volume, or a volume without a marker, takes the pictures.
    QTest::newRow("link to a camera's root") << sysIni << true << "link" << false << true;
    // A camera's files copied onto a PC disk make no camera of it.
    QTest::newRow("camera's files in a PC folder") << sysIni << false << "" << false << false;
    QTest::newRow("PC volume") << "" << true << "" << false << false;
}

void TestImageSysFiles::pasteIntoCameraVolume()
{
    // A and B's pictures go to a folder chosen with the open button: the
    // camera's disk takes none of them.
    QFETCH(QString, cameraFile);
    QFETCH(bool, mounted);
    QFETCH(QString, opened);
    QFETCH(bool, clash);
    QFETCH(bool, refused);
    const QString disk = TestEnvironment::documentsFolder() + "/disk";
    QVERIFY(QDir().mkpath(disk + "/DCIM"));
    QVERIFY(QDir().mkpath(disk + "/savepix"));
    if (!cameraFile.isEmpty())
        QVERIFY(PictureFolder::writeFile(disk + "/" + cameraFile, "[IrvoQuen]\n"));
    // The documents folder is always listed as a volume; the disk is listed as well only when
    // mounted is set.
    FolderVolumes *volumes = fakeVolumes();
    // The documents folder is a PC disk; the camera's is mounted inside it.
    volumes->folders << TestEnvironment::documentsFolder();
    if (mounted)
        volumes->folders << disk;
    // The folder is the disk itself or the subfolder named by opened. For "link" it is replaced by
    // a link in the documents folder that points at the disk.
    QString folder = disk + (opened.isEmpty() || opened == "link" ? QString() : "/" + opened);
    if (opened == "link") {
        folder = TestEnvironment::documentsFolder() + "/link";
        QVERIFY(QFile::link(disk, folder));
    }
    // The clash shows that a refusal comes before any question about same-named files.
    if (clash)
        writePicture(folder + "/IMG_1.jpg", "IrvoQuen", 5000);
    // A snapshot of the folder, so a refused paste can be shown to leave it exactly as it was.
    const QStringList before = files(folder);

    show("A");
    selectAll();
    QTest::mouseClick(tool("toolButton_copy"), Qt::LeftButton);
    DialogDriver driver;
    driver.expect(folder);
    QTest::mouseClick(tool("toolButton_open"), Qt::LeftButton);
    QCOMPARE(ImageSysProbe::currentPath(page), folder + "/");
    QTest::mouseClick(tool("toolButton_paste"), Qt::LeftButton);

    if (refused) {
        QCOMPARE(files(folder), before);
        QCOMPARE(driver.seen.size(), 2); // no question about the clash
        QCOMPARE(driver.seen.at(1).title, QStringLiteral("粘贴"));
        QCOMPARE(driver.seen.at(1).text, QStringLiteral("分类文件夹无法粘贴！"));
        QCOMPARE(driver.seen.at(1).icon, int(QMessageBox::Critical));
    } else {
        QCOMPARE(files(folder), (QStringList{"IMG_1.jpg", "IMG_2.jpg"}));
        // Only the folder dialog: the two pictures go in without a question.
        QCOMPARE(driver.seen.size(), 1);
    }
    // The sources stay in every row because they were copied, and the clipboard is emptied whether
    // or not the paste was refused.
    QCOMPARE(files(pictures + "/A"), (QStringList{"IMG_1.jpg", "IMG_2.jpg"}));
    QVERIFY(ImageSysProbe::clipPaths(page).isEmpty());
    QVERIFY(!ImageSysProbe::pasteReady(page));
    QVERIFY(!tool("toolButton_paste")->isEnabled());
}

// change says how B is altered while the clash question is open. message is the box expected after
// it, and its %1 takes B's path with a trailing slash.
void TestImageSysFiles::pasteDestinationLostDuringQuestion_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("message");
    const QString camera = QStringLiteral("分类文件夹无法粘贴！");
    QTest::newRow("folder removed") << "removed" << QStringLiteral("目标文件夹已不存在或不能粘贴，未粘贴任何文件：\n%1");
    QTest::newRow("now a camera group folder") << "group" << camera;
    // The camera's volume only: the groups wait for the operation to end.
    QTest::newRow("camera mounted over it") << "mounted" << camera;
}

void TestImageSysFiles::pasteDestinationLostDuringQuestion()
{
    // B holds an IMG_1.jpg of its own, so the paste asks; while it asks, B
    // goes away or stops being a PC folder.
    QFETCH(QString, change);
    QFETCH(QString, message);
    // Starts with no volumes, so B counts as a PC folder until the "mounted" branch adds it.
    FolderVolumes *volumes = fakeVolumes();
    writePicture(pictures + "/B/IMG_1.jpg", "IrvoQuen", 5000);
    show("A");
    selectAll();
    QTest::mouseClick(tool("toolButton_cut"), Qt::LeftButton);
    show("B");
    DialogDriver driver;
    // Runs while the clash question is open, after the paste has checked its destination once.
    driver.whileOpen = [&] {
        if (change == "removed") {
            QVERIFY(QDir(pictures + "/B").removeRecursively());
        } else if (change == "group") {
            ImageSysProbe::setCamera(page, pictures + "/B");
        } else {
            // B gets a marker file and is added as a volume, so it now looks like a camera's
            // volume.
            QVERIFY(QDir().mkpath(pictures + "/B/savepix"));
            QVERIFY(PictureFolder::writeFile(pictures + "/B/savepix/QRconfig.ini", "[Config]\n"));
            volumes->folders << pictures + "/B";
        }
    };
    driver.expect("新建");
    QTest::mouseClick(tool("toolButton_paste"), Qt::LeftButton);
    // Nothing moves out of A, and B holds only its own IMG_1.jpg, unless it was removed.
    QCOMPARE(files(pictures + "/A"), (QStringList{"IMG_1.jpg", "IMG_2.jpg"}));
    QCOMPARE(files(pictures + "/B"), change == "removed" ? QStringList() : QStringList{"IMG_1.jpg"});
    // No file, hidden ones included, is left in the picture folder by the abandoned paste.
    QCOMPARE(QDir(pictures).entryList(QDir::Files | QDir::Hidden), QStringList());
    QCOMPARE(driver.seen.size(), 2);
    QCOMPARE(driver.seen.at(0).text, QStringLiteral("存在重名文件"));
    QCOMPARE(driver.seen.at(1).title, QStringLiteral("粘贴"));
    QCOMPARE(driver.seen.at(1).text, message.arg(pictures + "/B/"));
    QVERIFY(ImageSysProbe::clipPaths(page).isEmpty());
    QVERIFY(!ImageSysProbe::pasteReady(page));
    QVERIFY(!tool("toolButton_paste")->isEnabled());
}

// B holds a link to a folder outside the picture folder. Deleting B removes the link but leaves
// the sentinel behind it.
void TestImageSysFiles::deletePcFolders()
{
    const QString outside = TestEnvironment::documentsFolder() + "/outside";
    QVERIFY(QDir().mkpath(outside));
    QVERIFY(PictureFolder::writeFile(outside + "/sentinel", "keep"));
    QVERIFY(QFile::link(outside, pictures + "/B/link"));
    writePicture(pictures + "/B/b.jpg");
    show("A");
    // B is not the folder shown: A comes back after the deletion.
    ImageSysProbe::folderAction(page, "B", 2);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!QFileInfo::exists(pictures + "/B"));
    QCOMPARE(files(outside), QStringList{"sentinel"});
    QCOMPARE(ImageSysProbe::currentPath(page), pictures + "/A/");
    QCOMPARE(listed(), (QStringList{"IMG_1.jpg", "IMG_2.jpg"}));
    QVERIFY(!pcButton("B"));

    // The last folder, shown: an empty page, and the picture folder stays.
    ImageSysProbe::folderAction(page, "A", 2);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!QFileInfo::exists(pictures + "/A"));
    QVERIFY(QFileInfo(pictures).isDir());
    QVERIFY(ImageSysProbe::currentPath(page).isEmpty());
    QCOMPARE(list()->count(), 0);
}

// The refresh and the flush of deferred deletes give Card a button before it is shown.
void TestImageSysFiles::deleteLinkedPcFolder()
{
    // The PC folder Card is a link to a memory card outside the picture
    // folder, with pictures in a subfolder too: only the link goes.
    const QString card = TestEnvironment::documentsFolder() + "/card";
    QVERIFY(QDir().mkpath(card + "/sub"));
    writePicture(card + "/c.jpg");
    writePicture(card + "/sub/d.jpg");
    QVERIFY(QFile::link(card, pictures + "/Card"));
    ImageSysProbe::folderAction(page, "A", 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    show("Card");
    // Only c.jpg is listed; the picture in sub is not.
    QCOMPARE(listed(), QStringList{"c.jpg"});
    DialogDriver driver;
    ImageSysProbe::folderAction(page, "Card", 2);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // No box is raised, the link is gone, and the card's files and subfolder are untouched.
    QCOMPARE(driver.seen.size(), 0);
    QVERIFY(!QFileInfo(pictures + "/Card").isSymLink());
    QVERIFY(!pcButton("Card"));
    QCOMPARE(files(card), QStringList{"c.jpg"});
    QCOMPARE(files(card + "/sub"), QStringList{"d.jpg"});
    QCOMPARE(QDir(pictures).entryList(QDir::Dirs | QDir::NoDotAndDotDot), (QStringList{"A", "B"}));
    QVERIFY(ImageSysProbe::currentPath(page).isEmpty());
    QCOMPARE(list()->count(), 0);
}

void TestImageSysFiles::deleteFolderFromItsOwnMenu()
{
    // The button whose menu runs the deletion goes with the folder, while
    // the relisting of the folder shown lets events run.
    show("A");
    // QPointer turns null once the button is deleted, which is what QTRY_VERIFY waits for below.
    QPointer<FolderButton> b = pcButton("B");
    bool triggered = false;
    // Fires once the context menu's own event loop runs. If no popup is active it returns and
    // leaves triggered false; otherwise it triggers the menu's third action.
    QTimer::singleShot(0, page, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        triggered = true;
        menu->actions().at(2)->trigger();
    });
    // The menu runs inside this emit, so triggered can be checked as soon as it returns.
    emit b->customContextMenuRequested(QPoint(5, 5));
    QVERIFY(triggered);
    QTRY_VERIFY(!b);
    QVERIFY(!QFileInfo::exists(pictures + "/B"));
    QCOMPARE(listed(), (QStringList{"IMG_1.jpg", "IMG_2.jpg"}));
}

void TestImageSysFiles::deleteFolderWithHiddenEntryIsReported()
{
    // Deletion removes b.jpg but leaves the hidden entry. files() skips hidden entries, so B looks
    // empty while .hidden is still there.
    QVERIFY(PictureFolder::writeFile(pictures + "/B/.hidden", "h"));
    writePicture(pictures + "/B/b.jpg");
    DialogDriver driver;
    ImageSysProbe::folderAction(page, "B", 2);
    QCOMPARE(files(pictures + "/B"), QStringList{});
    QVERIFY(QFileInfo::exists(pictures + "/B/.hidden"));
    QCOMPARE(driver.seen.size(), 1);
    QCOMPARE(driver.seen.at(0).title, QStringLiteral("删除"));
    // The report names the folder with a trailing slash, then, under its own heading, each hidden
    // path it kept.
    QCOMPARE(driver.seen.at(0).text, QStringLiteral("文件夹未能完全删除：%1/B/\n\n隐藏的文件和文件夹不会删除：\n%1/B/.hidden")
                                         .arg(pictures));
}

// Opening this chain of paths to all lets the unprivileged user reach B.
void TestImageSysFiles::deleteFolderTellsWhatCouldNotBeRemoved()
{
    // B's subfolder is read-only: its picture stays, and nothing is hidden.
    QVERIFY(QDir().mkpath(pictures + "/B/sub"));
    writePicture(pictures + "/B/b.jpg");
    writePicture(pictures + "/B/sub/c.jpg");
    const QStringList open{TestEnvironment::documentsFolder(), TestEnvironment::documentsFolder() + "/Calorix",
                           pictures, pictures + "/B"};
    for (const QString &path : open)
        openToAll(path);
    // sub is read and execute only (0x5555), so c.jpg cannot be removed from it.
    QFile::setPermissions(pictures + "/B/sub", QFileDevice::Permissions(0x5555));
    DialogDriver driver;
    {
        Unprivileged user;
        QVERIFY(user.effective());
        ImageSysProbe::folderAction(page, "B", 2);
    }
    // sub is opened again so files() and cleanup can reach it.
    openToAll(pictures + "/B/sub");
    QCOMPARE(files(pictures + "/B"), QStringList{});
    QCOMPARE(files(pictures + "/B/sub"), QStringList{"c.jpg"});
    QCOMPARE(driver.seen.size(), 1);
    QCOMPARE(driver.seen.at(0).title, QStringLiteral("删除"));
    // The report lists under its heading the file that could not be removed, and mentions no
    // hidden entries.
    QCOMPARE(driver.seen.at(0).text, QStringLiteral("文件夹未能完全删除：%1/B/\n\n没有权限删除：\n%1/B/sub/c.jpg")
                                         .arg(pictures));
}

// Renaming the folder that is shown keeps it shown: the renamed button is checked, and the current
// path and list follow the new name.
void TestImageSysFiles::renamePcFolderShown()
{
    show("A");
    DialogDriver driver;
    driver.expect("Renamed");
    ImageSysProbe::folderAction(page, "A", 3);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(driver.seen.at(0).preset, QStringLiteral("A"));
    QVERIFY(QFileInfo(pictures + "/Renamed").isDir());
    QVERIFY(pcButton("Renamed")->isChecked());
    QCOMPARE(ImageSysProbe::currentPath(page), pictures + "/Renamed/");
    QCOMPARE(listed(), (QStringList{"IMG_1.jpg", "IMG_2.jpg"}));

    // Renaming a folder not shown leaves the page empty; to an existing name, refused.
    driver.expect("Renamed");
    ImageSysProbe::folderAction(page, "B", 3);
    QCOMPARE(driver.seen.last().text, QStringLiteral("命名已存在！"));
    driver.expect("C");
    ImageSysProbe::folderAction(page, "B", 3);
    QVERIFY(QFileInfo(pictures + "/C").isDir());
    QVERIFY(ImageSysProbe::currentPath(page).isEmpty());
    QCOMPARE(list()->count(), 0);
}

// With no current folder, explorerShow calls no opener. With A current, it opens A's path with a
// trailing slash and leaves the current path as it was.
void TestImageSysFiles::openLocation()
{
    ImageSysProbe::listAction(page, "explorerShow");
    QVERIFY(openerCalls.isEmpty()); // no folder yet
    show("A");
    ImageSysProbe::listAction(page, "explorerShow");
    QCOMPARE(openerCalls, QStringList{pictures + "/A/"});
    QCOMPARE(ImageSysProbe::currentPath(page), pictures + "/A/");

    // An opener whose open fails makes action 4 raise the error box at once, with no later answer
    // needed.
    page->setDesktopOpener(std::make_unique<FakeOpener>(&openerCalls, false));
    DialogDriver driver;
    ImageSysProbe::folderAction(page, "A", 4);
    QCOMPARE(driver.seen.size(), 1);
    QCOMPARE(driver.seen.at(0).title, QStringLiteral("错误"));
    QCOMPARE(driver.seen.at(0).text, locationUnopened.arg(pictures + "/A/"));
}

// starts is what open returns, shown is the answer tell delivers later, and told says whether an
// error box is expected.
void TestImageSysFiles::locationThatCannotBeShownIsTold_data()
{
    QTest::addColumn<bool>("starts");
    QTest::addColumn<bool>("shown"); // the desktop's answer once started
    QTest::addColumn<bool>("told");
    QTest::newRow("shown") << true << true << false;
    QTest::newRow("no file manager") << true << false << true;
    QTest::newRow("nothing starts") << false << false << true;
}

void TestImageSysFiles::locationThatCannotBeShownIsTold()
{
    QFETCH(bool, starts);
    QFETCH(bool, shown);
    QFETCH(bool, told);
    auto opener = std::make_unique<FakeOpener>(&openerCalls, starts);
    // The page owns the opener after the move; this pointer stays valid because the page outlives
    // the test body.
    const FakeOpener *desktop = opener.get();
    page->setDesktopOpener(std::move(opener));
    show("B");
    DialogDriver driver;
    ImageSysProbe::listAction(page, "explorerShow");
    QCOMPARE(openerCalls, QStringList{pictures + "/B/"});
    // While the opening has started and no answer has come, no box may appear. tell then gives the
    // desktop's answer.
    if (starts) {
        QVERIFY(driver.seen.isEmpty());
        desktop->tell(pictures + "/B/", shown);
    }
    if (told) {
        // QTRY_COMPARE waits for the box, which may arrive through the event loop.
        QTRY_COMPARE(driver.seen.size(), 1);
        QCOMPARE(driver.seen.at(0).title, QStringLiteral("错误"));
        QCOMPARE(driver.seen.at(0).text, locationUnopened.arg(pictures + "/B/"));
        QCOMPARE(driver.seen.at(0).icon, int(QMessageBox::Critical));
    } else {
        // The page's events run, and no box comes of them.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QVERIFY(driver.seen.isEmpty());
        QVERIFY(!QApplication::activeModalWidget());
    }
    // In every row the current folder is unchanged by showing its location.
    QCOMPARE(ImageSysProbe::currentPath(page), pictures + "/B/");
}

void TestImageSysFiles::locationWithoutFileManagerIsTold()
{
    // The desktop's own opener, over an xdg-open that finds no program for
    // the folder.
    XdgOpenStandIn xdgOpen;
    // Installs the recorder for xdg-open calls, which answers that no program shows the folder;
    // the page then uses its desktop opener.
    QVERIFY(xdgOpen.install(3));
    page->setDesktopOpener(std::make_unique<XdgDesktopOpener>());
    show("A");
    DialogDriver driver;
    ImageSysProbe::listAction(page, "explorerShow");
    // Waits up to ten seconds for the error box, then checks that xdg-open was given only the
    // folder path.
    QTRY_COMPARE_WITH_TIMEOUT(driver.seen.size(), 1, 10000);
    QCOMPARE(xdgOpen.recordedArguments(), QStringList{pictures + "/A/"});
    QCOMPARE(driver.seen.at(0).title, QStringLiteral("错误"));
    QCOMPARE(driver.seen.at(0).text, locationUnopened.arg(pictures + "/A/"));
}

QTEST_MAIN(TestImageSysFiles)
#include "tst_imagesysfiles.moc"
