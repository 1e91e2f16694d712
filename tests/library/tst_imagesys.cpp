/*
 * Qt Test suite for the ImageSys picture-browser page. init gives each test a fresh home with the
 * PC folders b, a, B and .hidden under one pictures root, and sets the global folder path and
 * language; cleanup deletes the page. Each test builds and shows a page with makePage, then drives
 * it through clicks on PC folder buttons, camera-group buttons, tool buttons and list items, and
 * checks the list, the information panel, the tool buttons and the styles. writePicture and
 * PictureFolder write the JPEGs the page reads. ImageSysProbe sets or reads page state that no
 * widget exposes and calls its slots directly. menuTexts captures a context menu's entries.
 */
#include "cf.h"
#include "folderbutton.h"
#include "imagesys.h"
#include "imagesysstyles.h"
#include "irvofolderbtntree.h"
#include "picturefixture.h"
#include "listitems.h"
#include "picturefolder.h"
#include "testenvironment.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <QVBoxLayout>

#include <fcntl.h>
#include <unistd.h>

// Reaches into the page for what a test must arrange or observe and no
// widget shows: the camera groups, the clipboard flag, the listing.
class ImageSysProbe
{
public:
    // Replaces the three lists the page uses for camera groups. Here each list has one entry, so
    // group 0 is that camera's path, its model and its QR match values, and any other group number
    // refers to no group.
    static void setGroups(ImageSys *page, const QStringList &paths, const QStringList &models,
                          const QList<QStringList> &values)
    {
        page->groupPaths = paths;
        page->groupModels = models;
        page->groupValues = values;
    }
    static void setCurrentGroup(ImageSys *page, int group) { page->currentGroup = group; }
    static void setPasteReady(ImageSys *page, bool ready) { page->pasteReady = ready; }
    static bool pasteReady(ImageSys *page) { return page->pasteReady; }
    static int listed(ImageSys *page) { return page->pictureList.size(); }
    static int loadedCount(ImageSys *page) { return page->loadedCount; }
    static QString currentPath(ImageSys *page) { return page->currentPath; }
    // Calls the page's listing directly. Tests pass -10 with "AllDevType" for a plain folder
    // listing, and 0 to 6 for a camera folder, where 0 is every photo of the model and 1 to 5 pick
    // a QR match value.
    static void list(ImageSys *page, const QString &path, qint8 index, const QString &type)
    {
        page->loadImageList(path, index, type);
    }
    static void refreshPcFolders(ImageSys *page) { page->on_pcUpData_clicked(); }
    // Passes the scroll bar's maximum to the page's scroll slot, as if the list had been dragged
    // to its end, which asks for the next page of items.
    static void page(ImageSys *page) { page->on_valueChanged(page->findChild<QListWidget *>("listWidget")->verticalScrollBar()->maximum()); }
    static void selectAll(ImageSys *page) { page->on_toolButton_all_clicked(); }
    static void selectNone(ImageSys *page) { page->on_toolButton_allcancel_clicked(); }
};

namespace {

// One small thermal image, encoded once, is shared as the picture data of every JPEG these tests
// write.
const QByteArray head = PictureFolder::encodeJpeg(PictureFolder::thermalHead(64, 48));

// Writes a JPEG at path carrying the given camera model and capture time, and the QR text if one
// is given. The page filters by model, sorts by time and matches the QR text against camera
// values.
void writePicture(const QString &path, const QByteArray &model, qint64 time, const QByteArray &qr = {})
{
    PictureFolder::Picture p;
    p.model = model;
    p.captureTime = time;
    p.qrText = qr;
    QVERIFY(PictureFolder::writeFile(path, PictureFolder::jpegPicture(p, head)));
}

// Opens the page's context menu through its slot and returns the texts it
// shows; the menu is closed again at once.
QStringList menuTexts(QObject *page, const char *slot)
{
    // The timer is armed before the slot is invoked. Once the menu is up inside that call, the
    // timer reads the active popup's entries and closes it so the slot can return. If no popup is
    // active when it fires, nothing is collected.
    QStringList texts;
    QTimer::singleShot(0, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        const auto actions = menu->actions();
        for (QAction *a : actions)
            texts << a->text();
        menu->close();
    });
    QMetaObject::invokeMethod(page, slot, Q_ARG(QPoint, QPoint(5, 5)));
    return texts;
}

} // namespace

// Each private slot is one test case, and each _data slot supplies rows for the test of the same
// name. The helpers find children by object name, and page holds the current page so cleanup can
// delete it.
class TestImageSys : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void formAfterConstruction();
    void pcFolderButtons();
    void pcFolderColumnFitsItsWidestButton_data();
    void pcFolderColumnFitsItsWidestButton();
    void contextMenus();
    void selectAllAndNone();
    void russianStyles_data();
    void russianStyles();
    void pcFolderClickListsNewestFirst();
    void pagingAt129();
    void qrFolders_data();
    void qrFolders();
    void cameraGroupAndPcFolderTakeTurns();
    void doubleClick();
    void clickFillsInformationPanel();
    void currentIndexRelists();
    void requestsDuringAListing_data();
    void requestsDuringAListing();
    void retranslation();
    void hugeHeaderListedWithNoPictureMark();
    void unreadableNamesNoticed();
    void longNameStaysInsideItsItem();

private:
    ImageSys *makePage();
    QListWidget *list() { return page->findChild<QListWidget *>("listWidget"); }
    QToolButton *tool(const char *name) { return page->findChild<QToolButton *>(name); }
    // PC folder buttons are named "DataBaSe" followed by the folder name. The same prefix is
    // matched by the regular expression that counts them.
    FolderButton *pcButton(const QString &name) { return page->findChild<FolderButton *>("DataBaSe" + name); }

    // Root folder whose subfolders become PC folder buttons; set by init.
    QString pictures;
    ImageSys *page = nullptr;
};

// The folders are made in the order b, a, B so that the displayed order has to come from sorting,
// and .hidden checks that dot folders get no button. The globals are set before any page exists.
// Tests that need another language change it before calling makePage.
void TestImageSys::init()
{
    TestEnvironment::useFreshHome();
    pictures = TestEnvironment::documentsFolder() + "/Calorix/Users Files";
    QVERIFY(QDir().mkpath(pictures + "/b"));
    QVERIFY(QDir().mkpath(pictures + "/a"));
    QVERIFY(QDir().mkpath(pictures + "/B"));
    QVERIFY(QDir().mkpath(pictures + "/.hidden"));
    *CF::GRTE_folderPath() = pictures;
    *CF::GRTE_language() = QStringLiteral("中文简体");
}

// Deleting the page here means the next test's makePage starts from a new page, even after a
// failed check.
void TestImageSys::cleanup()
{
    delete page;
    page = nullptr;
}

// The page is stored before it is shown, so cleanup deletes it even when exposure fails. Callers
// turn the nullptr into a failure with QVERIFY.
ImageSys *TestImageSys::makePage()
{
    page = new ImageSys;
    page->show();
    if (!QTest::qWaitForWindowExposed(page))
        return nullptr;
    return page;
}

void TestImageSys::formAfterConstruction()
{
    QVERIFY(makePage());
    QCOMPARE(page->objectName(), QStringLiteral("ImageSys"));
    QCOMPARE(page->windowTitle(), QStringLiteral("Form"));
    // With nothing listed or selected, only open, select all and select none are usable, and each
    // has the matching style sheet.
    const struct { const char *name; const char *text; bool enabled; } tools[] = {
        {"toolButton_open", "打开", true}, {"toolButton_copy", "复制", false},
        {"toolButton_paste", "粘贴", false}, {"toolButton_cut", "剪切", false},
        {"toolButton_del", "删除", false}, {"toolButton_rename", "重新命名", false},
        {"toolButton_all", "全部选择", true}, {"toolButton_allcancel", "全部取消", true},
    };
    const QString &usable = ImageSysStyles::usableToolButton("中文简体");
    const QString &greyed = ImageSysStyles::greyedToolButton("中文简体");
    for (const auto &t : tools) {
        QToolButton *button = tool(t.name);
        QVERIFY2(button, t.name);
        QCOMPARE(button->text(), QString::fromUtf8(t.text));
        QCOMPARE(button->isEnabled(), t.enabled);
        QCOMPARE(button->styleSheet(), t.enabled ? usable : greyed);
        QCOMPARE(button->iconSize(), QSize(30, 25));
    }
    // Checks that the two sheets really differ by text colour, so the comparison above cannot pass
    // with identical strings.
    QVERIFY(usable.contains("color: #333333;") && greyed.contains("color: #aaaaaa;"));
    QCOMPARE(page->findChild<QLabel *>("messQrCodeN")->text(), QStringLiteral("QrCode"));
    QCOMPARE(page->findChild<QLabel *>("messNameN")->styleSheet(), ImageSysStyles::infoNameLabel("中文简体"));
    // A new page has no camera groups and no items, and the list shows 157 × 110 icons.
    QVERIFY(page->findChild<IrvoFolderBtnTree *>("folderBtnTree")->isEmpty());
    QCOMPARE(list()->count(), 0);
    QCOMPARE(list()->viewMode(), QListView::IconMode);
    QCOMPARE(list()->iconSize(), QSize(157, 110));
}

void TestImageSys::pcFolderButtons()
{
    QVERIFY(makePage());
    auto *layout = page->findChild<QVBoxLayout *>("verticalLayout_15");
    QVERIFY(layout);
    // Case-sensitive order: B before a before b; no hidden folder; the stretch last.
    QCOMPARE(layout->count(), 4);
    QStringList order;
    for (int i = 0; i < 3; ++i)
        order << qobject_cast<FolderButton *>(layout->itemAt(i)->widget())->text();
    QCOMPARE(order, (QStringList{"B", "a", "b"}));
    QVERIFY(layout->itemAt(3)->spacerItem());
    QVERIFY(!pcButton(".hidden"));
    FolderButton *a = pcButton("a");
    QCOMPARE(a->toolTip(), QStringLiteral("a"));
    QCOMPARE(a->maximumHeight(), 50);
    QCOMPARE(a->minimumHeight(), 34);
    // Button ids follow display order: B is 0, a is 1, b is 2. After the refresh, c follows them
    // as 3.
    QCOMPARE(a->group()->id(a), 1);

    // Refresh picks up a new folder and drops the old buttons.
    QVERIFY(QDir().mkpath(pictures + "/c"));
    ImageSysProbe::refreshPcFolders(page);
    // Buttons dropped by the refresh are only gone once deferred deletes are delivered. Without
    // this the count below would include them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Four buttons (B, a, b, c) plus the trailing stretch.
    QCOMPARE(layout->count(), 5);
    QCOMPARE(page->findChildren<FolderButton *>(QRegularExpression("^DataBaSe")).size(), 4);
    QCOMPARE(pcButton("c")->group()->id(pcButton("c")), 3);
}

void TestImageSys::pcFolderColumnFitsItsWidestButton_data()
{
    QTest::addColumn<bool>("english");
    QTest::newRow("Chinese") << false;
    QTest::newRow("English") << true;
}

// The buttons of long folder names were a few pixels wider than the column,
// which then scrolled sideways under them.
void TestImageSys::pcFolderColumnFitsItsWidestButton()
{
    QFETCH(bool, english);
    // A short name, a long Latin one and a long CJK one, so the column must fit the widest text in
    // either script.
    QStringList names = {QStringLiteral("a"), QStringLiteral("Heizungsanlage Kellergeschoss"),
                         QStringLiteral("二号车间配电柜热成像巡检")};
    for (const QString &name : qAsConst(names))
        QVERIFY(QDir().mkpath(pictures + QLatin1Char('/') + name));
    QTranslator translator;
    if (english) {
        QVERIFY(translator.load(QStringLiteral(LIBRARY_TEST_QM_EN)));
        QCoreApplication::installTranslator(&translator);
    }
    QVERIFY(makePage());
    // The translator only has to be in place while the page is built; it is removed before it goes
    // out of scope.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(page->findChild<QLabel *>("label_8")->text(),
             english ? QStringLiteral("My computer") : QStringLiteral("我的电脑"));

    auto *area = page->findChild<QScrollArea *>("DataBaseArea");
    const int arrowWidth = QPixmap(QStringLiteral(":/images/ic_xyb.png")).width();
    QVERIFY(arrowWidth > 0);
    // What the user would see cut off, once the layout has settled.
    const auto cutOff = [&]() -> QString {
        if (area->horizontalScrollBar()->isVisible())
            return QStringLiteral("a horizontal scroll bar");
        for (const QString &name : qAsConst(names)) {
            FolderButton *button = pcButton(name);
            if (!button || !button->isVisible())
                return name + QStringLiteral(" not shown");
            // The name whole, left of the arrow painted three arrow widths
            // from the button's right edge, and the button whole in the column.
            const int textWidth = button->fontMetrics().horizontalAdvance(button->QPushButton::text());
            if (button->width() - 3 * arrowWidth < textWidth
                || button->visibleRegion().boundingRect().width() != button->width())
                return name;
        }
        return QString();
    };
    // Retries until the layout has settled, since widths are only final after pending layout
    // events.
    QTRY_COMPARE(cutOff(), QString());
    // A longer name that a refresh of the shown page brings widens the column too.
    names << QStringLiteral("Heizungsanlage Kellergeschoss Ostflügel Verteilung");
    QVERIFY(QDir().mkpath(pictures + QLatin1Char('/') + names.last()));
    ImageSysProbe::refreshPcFolders(page);
    QTRY_COMPARE(cutOff(), QString());
}

void TestImageSys::contextMenus()
{
    QVERIFY(makePage());
    // With an empty list the menu offers only select all, select none and opening the folder's
    // location.
    QCOMPARE(menuTexts(page, "on_listWidget_customContextMenuRequested"),
             (QStringList{"选择全部", "全部取消", "打开文件夹所在位置"}));
    QCOMPARE(menuTexts(page, "on_DataBaseArea_customContextMenuRequested"), (QStringList{"新建", "刷新"}));

    writePicture(pictures + "/a/one.jpg", "IrvoQuen", 2000);
    writePicture(pictures + "/a/two.jpg", "IrvoQuen", 1000);
    QTest::mouseClick(pcButton("a"), Qt::LeftButton);
    QCOMPARE(list()->count(), 2);
    // Everything is selected and the paste flag set directly, so every entry appears, in the order
    // shown.
    ImageSysProbe::selectAll(page);
    ImageSysProbe::setPasteReady(page, true);
    QCOMPARE(menuTexts(page, "on_listWidget_customContextMenuRequested"),
             (QStringList{"选择全部", "复制", "剪切", "删除", "重命名", "粘贴", "全部取消", "打开文件夹所在位置"}));
    // Select all takes paste out of the menu, not off the tool bar.
    ImageSysProbe::selectAll(page);
    QVERIFY(!ImageSysProbe::pasteReady(page));
    QVERIFY(!menuTexts(page, "on_listWidget_customContextMenuRequested").contains("粘贴"));
}

void TestImageSys::selectAllAndNone()
{
    QVERIFY(makePage());
    // Captured while copy is still disabled, so it is the greyed sheet for this language.
    const QString greyed = tool("toolButton_copy")->styleSheet();
    // Empty list: nothing changes.
    ImageSysProbe::setPasteReady(page, true);
    ImageSysProbe::selectAll(page);
    QVERIFY(!tool("toolButton_copy")->isEnabled());
    QVERIFY(ImageSysProbe::pasteReady(page));
    ImageSysProbe::selectNone(page);

    writePicture(pictures + "/b/one.jpg", "IrvoBrel", 2000);
    writePicture(pictures + "/b/two.jpg", "IrvoDask", 1000);
    QTest::mouseClick(pcButton("b"), Qt::LeftButton);
    QCOMPARE(list()->count(), 2);
    QTest::mouseClick(tool("toolButton_all"), Qt::LeftButton);
    QCOMPARE(list()->selectedItems().size(), 2);
    // The four editing buttons become usable with a selection. Paste stays disabled because
    // nothing was copied.
    for (const char *name : {"toolButton_copy", "toolButton_cut", "toolButton_del", "toolButton_rename"}) {
        QVERIFY(tool(name)->isEnabled());
        QCOMPARE(tool(name)->styleSheet(), ImageSysStyles::usableToolButton("中文简体"));
    }
    QVERIFY(!tool("toolButton_paste")->isEnabled());
    QTest::mouseClick(tool("toolButton_allcancel"), Qt::LeftButton);
    QVERIFY(list()->selectedItems().isEmpty());
    QVERIFY(!tool("toolButton_copy")->isEnabled());
    QCOMPARE(tool("toolButton_copy")->styleSheet(), greyed);

    // A click on an item makes them usable; emptying the selection greys them.
    const QRect first = list()->visualItemRect(list()->item(0));
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, first.center());
    QVERIFY(tool("toolButton_del")->isEnabled());
    list()->clearSelection();
    QVERIFY(!tool("toolButton_del")->isEnabled());
}

void TestImageSys::russianStyles_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("family");
    // Only the exact text "Russian" switches to Arial; the match is case-sensitive, so "russian"
    // keeps the default family.
    QTest::newRow("Russian") << "Russian" << "font-family: Arial;";
    QTest::newRow("russian, other case") << "russian" << "font-family: PingFang SC;";
    QTest::newRow("English") << "English" << "font-family: PingFang SC;";
}

void TestImageSys::russianStyles()
{
    QFETCH(QString, language);
    QFETCH(QString, family);
    *CF::GRTE_language() = language;
    QVERIFY(makePage());
    for (const char *name : {"toolButton_open", "toolButton_copy", "toolButton_allcancel"})
        QVERIFY2(tool(name)->styleSheet().contains(family), name);
    for (const char *name : {"messNameN", "messMedackN", "messQrCodeN"})
        QVERIFY2(page->findChild<QLabel *>(name)->styleSheet().contains(family), name);
}

void TestImageSys::pcFolderClickListsNewestFirst()
{
    // Only old, new and mid should be listed. The model IrvoXXX, the empty model and the
    // upper-case .JPG extension are left out, as is the other folder's picture.
    writePicture(pictures + "/a/old.jpg", "IrvoQuen", 1000);
    writePicture(pictures + "/a/new.jpg", "IrvoBrel", 3000, "V11");
    writePicture(pictures + "/a/mid.jpg", "IrvoTovi", 2000);
    writePicture(pictures + "/a/unknown.jpg", "IrvoXXX", 4000);
    writePicture(pictures + "/a/nomodel.jpg", "", 5000);
    writePicture(pictures + "/a/PIC.JPG", "IrvoQuen", 6000);
    writePicture(pictures + "/b/other.jpg", "IrvoQuen", 6000);
    QVERIFY(makePage());
    QTest::mouseClick(pcButton("a"), Qt::LeftButton);
    // Newest capture time first: 3000, then 2000, then 1000.
    QCOMPARE(itemNames(list()), (QStringList{"new.jpg", "mid.jpg", "old.jpg"}));
    QVERIFY(pcButton("a")->isChecked());
    // The stored path ends with a slash.
    QCOMPARE(ImageSysProbe::currentPath(page), pictures + "/a/");

    QListWidgetItem *item = list()->item(0);
    // Each item keeps its absolute file path in whatsThis and its camera model under role 256
    // (Qt::UserRole).
    QCOMPARE(item->whatsThis(), QFileInfo(pictures + "/a/new.jpg").absoluteFilePath());
    QCOMPARE(item->data(256).toString(), QStringLiteral("IrvoBrel"));
    QCOMPARE(item->toolTip(), QStringLiteral("new.jpg"));
    // 157 × 130 is the 157 × 110 icon plus 20 px for the name.
    QCOMPARE(item->sizeHint(), QSize(157, 130));
    QCOMPARE(item->font().family(), QStringLiteral("agency fb"));
    QCOMPARE(item->font().pointSize(), 11);
    QCOMPARE(item->foreground().color(), QColor(0, 0, 0, 255));
    QVERIFY(!item->icon().isNull());

    // Another folder replaces the list.
    QTest::mouseClick(pcButton("b"), Qt::LeftButton);
    QCOMPARE(itemNames(list()), QStringList{"other.jpg"});
    QVERIFY(!pcButton("a")->isChecked());
}

void TestImageSys::pagingAt129()
{
    // 129 is one more than the 128 items loaded in a first page, so exactly one item waits for
    // paging.
    QCOMPARE(PictureFolder::writeFolder(pictures + "/a", 129).size(), 129);
    QVERIFY(makePage());
    // A fixed window size gives a known scroll range for the offsets below.
    page->resize(1280, 727);
    QTest::mouseClick(pcButton("a"), Qt::LeftButton);
    QCOMPARE(ImageSysProbe::listed(page), 129);
    QCOMPARE(list()->count(), 128);
    QCOMPARE(ImageSysProbe::loadedCount(page), 128);
    QScrollBar *bar = list()->verticalScrollBar();
    QTRY_VERIFY(bar->maximum() > 150);
    // 200 px before the end loads nothing more, but 150 px before the end does.
    bar->setValue(bar->maximum() - 200); // not yet near the end
    QCOMPARE(list()->count(), 128);
    bar->setValue(bar->maximum() - 150);
    QCOMPARE(list()->count(), 129);
    QCOMPARE(ImageSysProbe::loadedCount(page), 129);
    // Files are named pic_ plus the index padded to five digits, so the 129th item is
    // pic_00128.jpg.
    QCOMPARE(list()->item(128)->text(), QStringLiteral("pic_00128.jpg"));
    // Paging once everything is loaded adds nothing.
    ImageSysProbe::page(page);
    QCOMPARE(list()->count(), 129);
    // Every sixteenth item still shows its own index, so the two pages were joined in order.
    for (int i = 0; i < list()->count(); i += 16)
        QCOMPARE(list()->item(i)->text(), QStringLiteral("pic_%1.jpg").arg(i, 5, 10, QLatin1Char('0')));
}

void TestImageSys::qrFolders_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QStringList>("expected");
    // Five QR match values, one per QR folder, with the third left empty to check that an empty
    // value matches no picture.
    const QStringList values{"V11", "V12", "", "V14", "V15"};
    // Index 0 lists every IrvoBrel picture newest first: v12 (3000), v11 (2000), none (1000).
    // quen.jpg is a different model, so it is never listed.
    QTest::newRow("all photo") << 0 << 0 << values << QStringList{"v12.jpg", "v11.jpg", "none.jpg"};
    QTest::newRow("QR folder 1, V11") << 0 << 1 << values << QStringList{"v11.jpg"};
    QTest::newRow("QR folder 2, V12") << 0 << 2 << values << QStringList{"v12.jpg"};
    // Index 3 selects the empty value, which does not even match none.jpg, a picture without QR
    // text.
    QTest::newRow("empty match value") << 0 << 3 << values << QStringList{};
    QTest::newRow("index above 5") << 0 << 6 << values << QStringList{};
    // Group 3 does not exist among the single group set here, so nothing is listed.
    QTest::newRow("stale group") << 3 << 1 << values << QStringList{};
    // Index 5 needs a fifth value, but this group has only one.
    QTest::newRow("group with too few values") << 0 << 5 << QStringList{"V11"} << QStringList{};
}

void TestImageSys::qrFolders()
{
    QFETCH(int, group);
    QFETCH(int, index);
    QFETCH(QStringList, values);
    QFETCH(QStringList, expected);
    const QString camera = TestEnvironment::documentsFolder() + "/camera/DCIM";
    QVERIFY(QDir().mkpath(camera));
    writePicture(camera + "/v11.jpg", "IrvoBrel", 2000, "V11");
    writePicture(camera + "/v12.jpg", "IrvoBrel", 3000, "V12");
    writePicture(camera + "/none.jpg", "IrvoBrel", 1000);
    writePicture(camera + "/quen.jpg", "IrvoQuen", 4000, "V11");
    QVERIFY(makePage());
    ImageSysProbe::setGroups(page, {camera}, {"IrvoBrel"}, {values});
    ImageSysProbe::setCurrentGroup(page, group);
    // A stale panel text shows whether the listing clears it.
    page->findChild<QLabel *>("messName")->setText("stale");
    ImageSysProbe::list(page, camera, qint8(index), "IrvoBrel");
    QCOMPARE(itemNames(list()), expected);
    // The panel is cleared whatever is listed.
    QVERIFY(page->findChild<QLabel *>("messName")->text().isEmpty());
}

void TestImageSys::cameraGroupAndPcFolderTakeTurns()
{
    const QString camera = TestEnvironment::documentsFolder() + "/volume/DCIM";
    QVERIFY(QDir().mkpath(camera));
    writePicture(camera + "/brel.jpg", "IrvoBrel", 2000, "V12");
    writePicture(camera + "/quen.jpg", "IrvoQuen", 3000, "V12");
    writePicture(pictures + "/a/pc.jpg", "IrvoQuen", 1000);
    QVERIFY(makePage());
    auto *tree = page->findChild<IrvoFolderBtnTree *>("folderBtnTree");
    // One camera group for model IrvoBrel with five QR values. The tree gets a group with an "ALL
    // Photo" button and five QR buttons.
    ImageSysProbe::setGroups(page, {camera}, {"IrvoBrel"}, {{"V11", "V12", "V13", "V14", "V15"}});
    tree->addGroup({"IrvoBrel(E:/)", {"ALL Photo", "11", "12", "13", "14", "15"}});
    // Delivers pending events so the new group is in place before its buttons are used.
    QCoreApplication::processEvents();

    QTest::mouseClick(pcButton("a"), Qt::LeftButton);
    QCOMPARE(itemNames(list()), QStringList{"pc.jpg"});

    // The camera's first button: its model only; the PC button lets go.
    tree->selectFirstButton(0);
    QCOMPARE(itemNames(list()), QStringList{"brel.jpg"});
    QCOMPARE(ImageSysProbe::currentPath(page), camera);
    QVERIFY(!pcButton("a")->isChecked());
    QVERIFY(!pcButton("a")->isCheckable());

    // QR folder 2 matches V12; relisting the tab keeps the camera's model.
    QTest::mouseClick(tree->findChild<FolderButton *>("folderBtn_0_2"), Qt::LeftButton);
    QCOMPARE(itemNames(list()), QStringList{"brel.jpg"});
    page->CurrentIndex(0);
    QCOMPARE(itemNames(list()), QStringList{"brel.jpg"});
    // QR folder 1 matches V11, which no IrvoBrel picture carries, so the list empties.
    QTest::mouseClick(tree->findChild<FolderButton *>("folderBtn_0_1"), Qt::LeftButton);
    QCOMPARE(list()->count(), 0);

    // Back to the PC folder: every model of the table, the tree unchecked.
    QTest::mouseClick(pcButton("a"), Qt::LeftButton);
    QCOMPARE(itemNames(list()), QStringList{"pc.jpg"});
    QVERIFY(!tree->findChild<FolderButton *>("folderBtn_0_1")->isChecked());
    page->CurrentIndex(0);
    QCOMPARE(itemNames(list()), QStringList{"pc.jpg"});
}

void TestImageSys::doubleClick()
{
    writePicture(pictures + "/a/brel.jpg", "IrvoBrel", 2000);
    writePicture(pictures + "/a/quen.jpg", "IrvoQuen", 1000);
    QVERIFY(makePage());
    QTest::mouseClick(pcButton("a"), Qt::LeftButton);
    QCOMPARE(list()->count(), 2);
    // imageSysAnalysis carries the picture's absolute path and its model, checked below.
    QSignalSpy opened(page, &ImageSys::imageSysAnalysis);
    QLabel *name = page->findChild<QLabel *>("messName");

    // A double-click is a press, a release and the double-click event on the
    // item that was pressed.
    const auto doubleClick = [this](int row) {
        const QPoint at = list()->visualItemRect(list()->item(row)).center();
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list()->viewport(), Qt::LeftButton, {}, at);
    };
    // Marks the panel so the delayed clearing after a double-click can be observed.
    name->setText("brel.jpg");
    doubleClick(0);
    QCOMPARE(opened.count(), 1);
    QCOMPARE(opened.at(0).at(0).toString(), QFileInfo(pictures + "/a/brel.jpg").absoluteFilePath());
    QCOMPARE(opened.at(0).at(1).toString(), QStringLiteral("IrvoBrel"));
    QCOMPARE(name->text(), QStringLiteral("brel.jpg")); // cleared only later
    QTRY_VERIFY_WITH_TIMEOUT(name->text().isEmpty(), 2000);

    // Deleted meanwhile: nothing is sent and the panel stays. Its click finds
    // no file and clears the panel, so the mark is set between the click and
    // the double-click event.
    QVERIFY(QFile::remove(pictures + "/a/quen.jpg"));
    const QPoint at = list()->visualItemRect(list()->item(1)).center();
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, at);
    QVERIFY(name->text().isEmpty());
    name->setText("quen.jpg");
    QTest::mouseDClick(list()->viewport(), Qt::LeftButton, {}, at);
    QTest::qWait(200); // longer than the panel's 100 ms clearing would take
    QCOMPARE(opened.count(), 1);
    QCOMPARE(name->text(), QStringLiteral("quen.jpg"));
}

void TestImageSys::clickFillsInformationPanel()
{
    // b.jpg is newer (1700000000000 ms) than ab.jpg (1600000000000 ms), so it is listed first.
    // b.jpg keeps the fixture's default QR text, and only ab.jpg gets "QR-AB".
    PictureFixture fixture;
    fixture.note = "Pump bearing north 7";
    fixture.captureTime = Q_INT64_C(1700000000000);
    QVERIFY(fixture.writeTo(pictures + "/a/b.jpg"));
    fixture.qrText = "QR-AB";
    fixture.note = "short";
    fixture.captureTime = Q_INT64_C(1600000000000);
    QVERIFY(fixture.writeTo(pictures + "/a/ab.jpg"));
    QVERIFY(makePage());
    QTest::mouseClick(pcButton("a"), Qt::LeftButton);
    QCOMPARE(itemNames(list()), (QStringList{"b.jpg", "ab.jpg"}));
    QVERIFY(!tool("toolButton_copy")->isEnabled());
    const auto label = [this](const char *name) { return page->findChild<QLabel *>(name); };
    const auto click = [this](int row) {
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, list()->visualItemRect(list()->item(row)).center());
    };

    click(0);
    for (const char *name : {"toolButton_copy", "toolButton_cut", "toolButton_del", "toolButton_rename"})
        QVERIFY2(tool(name)->isEnabled(), name);
    QCOMPARE(label("messName")->text(), QStringLiteral("b.jpg"));
    QCOMPARE(label("messName")->toolTip(), QStringLiteral("b.jpg"));
    // Size in whole kilobytes by integer division: for example, 5000 bytes shows as 4KB.
    QCOMPARE(label("messFlieResizeV")->text(), QString::number(fixture.blocks().size / 1024) + "KB");
    QCOMPARE(label("messResolutionV")->text(), QStringLiteral("320x240"));
    // 1700000000000 ms is 1700000000 s after the epoch, shown to the second.
    QCOMPARE(label("messCreationTimeV")->text(), QStringLiteral("2023-11-14 22:13:20"));
    QCOMPARE(label("messCreationTimeV")->toolTip(), QStringLiteral("2023-11-14 22:13:20"));
    QCOMPARE(label("messModificationTimeV")->text(),
             QFileInfo(pictures + "/a/b.jpg").lastModified().toString("yyyy-MM-dd hh:mm:ss"));
    // Texts longer than the label allows are cut, here to their first 12 characters plus "...",
    // with the whole text in the tooltip. "QR-AB" and "short" are shown whole.
    QCOMPARE(label("messQrCodeV")->text(), QStringLiteral("QR-PLANT-7/P..."));
    QCOMPARE(label("messQrCodeV")->toolTip(), QStringLiteral("QR-PLANT-7/PUMP-12"));
    QCOMPARE(label("messMedackV")->text(), QStringLiteral("Pump bearing..."));
    QCOMPARE(label("messMedackV")->toolTip(), QStringLiteral("Pump bearing north 7"));
    // 320 × 240 and 64 × 48 both fit 200 × 150 whole.
    QCOMPARE(label("tImage")->pixmap()->size(), QSize(200, 150));
    QCOMPARE(label("rImage")->pixmap()->size(), QSize(200, 150));

    // "b.jpg" occurs in the path of ab.jpg: ab.jpg is shown all the same.
    click(1);
    QCOMPARE(label("messName")->text(), QStringLiteral("ab.jpg"));
    QCOMPARE(label("messQrCodeV")->text(), QStringLiteral("QR-AB"));
    QCOMPARE(label("messMedackV")->text(), QStringLiteral("short"));
    QCOMPARE(label("messCreationTimeV")->text(), QStringLiteral("2020-09-13 12:26:40"));

    // The same picture again: the panel is kept as it is.
    label("messQrCodeV")->setText("kept");
    click(1);
    QCOMPARE(label("messQrCodeV")->text(), QStringLiteral("kept"));

    // A listing clears the panel and forgets the picture shown.
    QTest::mouseClick(pcButton("a"), Qt::LeftButton);
    QVERIFY(label("messName")->text().isEmpty());
    QVERIFY(label("messQrCodeV")->toolTip().isEmpty());
    QVERIFY(!tool("toolButton_copy")->isEnabled());
    click(1);
    QCOMPARE(label("messQrCodeV")->text(), QStringLiteral("QR-AB"));

    // So does the clearing after a double-click.
    const QPoint at = list()->visualItemRect(list()->item(1)).center();
    QTest::mouseDClick(list()->viewport(), Qt::LeftButton, {}, at);
    QTRY_VERIFY_WITH_TIMEOUT(label("messName")->text().isEmpty(), 2000);
    click(1);
    QCOMPARE(label("messName")->text(), QStringLiteral("ab.jpg"));
}

void TestImageSys::currentIndexRelists()
{
    writePicture(pictures + "/a/first.jpg", "IrvoQuen", 1000);
    QVERIFY(makePage());
    // Nothing chosen yet: an empty path lists nothing.
    page->CurrentIndex(0);
    QCOMPARE(list()->count(), 0);
    QTest::mouseClick(pcButton("a"), Qt::LeftButton);
    QCOMPARE(list()->count(), 1);
    writePicture(pictures + "/a/second.jpg", "IrvoQuen", 2000);
    // Index 1 does not relist, so second.jpg, written after the listing, stays out until index 0
    // relists.
    page->CurrentIndex(1);
    QCOMPARE(list()->count(), 1);
    page->CurrentIndex(0);
    // Newest first: second (2000) before first (1000).
    QCOMPARE(itemNames(list()), (QStringList{"second.jpg", "first.jpg"}));
}

void TestImageSys::requestsDuringAListing_data()
{
    QTest::addColumn<QStringList>("requests");
    QTest::addColumn<QStringList>("expected");
    // Folder a holds 200 pictures, b holds b.jpg, B holds B.jpg.
    QTest::newRow("listing") << QStringList{"list b"} << QStringList{"b.jpg"};
    QTest::newRow("two listings, the later wins") << QStringList{"list b", "list B"} << QStringList{"B.jpg"};
    // A page request alone leaves the listing of a in place; "a" is a marker checked below rather
    // than an item name.
    QTest::newRow("page") << QStringList{"page"} << QStringList{"a"};
    // A refresh alone abandons the running listing and leaves the list empty.
    QTest::newRow("PC folder refresh") << QStringList{"refresh"} << QStringList{};
    QTest::newRow("refresh, then a listing") << QStringList{"refresh", "list b"} << QStringList{"b.jpg"};
    QTest::newRow("listing, then a page") << QStringList{"list b", "page"} << QStringList{"b.jpg"};
}

void TestImageSys::requestsDuringAListing()
{
    QFETCH(QStringList, requests);
    QFETCH(QStringList, expected);
    QCOMPARE(PictureFolder::writeFolder(pictures + "/a", 200).size(), 200);
    writePicture(pictures + "/b/b.jpg", "IrvoQuen", 1000);
    writePicture(pictures + "/B/B.jpg", "IrvoQuen", 1000);
    QVERIFY(makePage());

    // Sent from inside the listing of a: its first pause runs this timer.
    bool sent = false;
    QTimer::singleShot(0, page, [&] {
        for (const QString &r : qAsConst(requests)) {
            if (r == "list b")
                ImageSysProbe::list(page, pictures + "/b/", -10, "AllDevType");
            else if (r == "list B")
                ImageSysProbe::list(page, pictures + "/B/", -10, "AllDevType");
            else if (r == "page")
                ImageSysProbe::page(page);
            else if (r == "refresh")
                ImageSysProbe::refreshPcFolders(page);
        }
        // Set inside the timer; checked once the listing of a returns to prove the requests
        // arrived during that listing.
        sent = true;
    });
    ImageSysProbe::list(page, pictures + "/a/", -10, "AllDevType");
    QVERIFY(sent);
    // Delivers the deletion of buttons replaced by a refresh before they are counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (expected == QStringList{"a"}) {
        QCOMPARE(ImageSysProbe::listed(page), 200);
        QCOMPARE(list()->count(), 128);
        QCOMPARE(list()->item(0)->text(), QStringLiteral("pic_00000.jpg"));
    } else {
        QCOMPARE(itemNames(list()), expected);
        QCOMPARE(ImageSysProbe::listed(page), expected.size());
    }
    // Every item shows the entry at its position.
    for (int i = 0; i < list()->count(); ++i)
        QVERIFY(!list()->item(i)->whatsThis().isEmpty());
    // After a refresh, the buttons are B, a and b again.
    if (requests.contains("refresh"))
        QCOMPARE(page->findChildren<FolderButton *>(QRegularExpression("^DataBaSe")).size(), 3);
}

void TestImageSys::retranslation()
{
    QVERIFY(makePage());
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(LIBRARY_TEST_QM_EN)));
    QCoreApplication::installTranslator(&translator);
    // Installing a translator posts a language-change event, so the text is polled until the page
    // has retranslated.
    QTRY_COMPARE(tool("toolButton_open")->text(), QStringLiteral("Open"));
    QCOMPARE(tool("toolButton_allcancel")->text(), QStringLiteral("Select none"));
    QCOMPARE(page->findChild<QLabel *>("label_8")->text(), QStringLiteral("My computer"));
    // Menu texts were translated once, at construction.
    QCOMPARE(menuTexts(page, "on_DataBaseArea_customContextMenuRequested"), (QStringList{"新建", "刷新"}));
    QCoreApplication::removeTranslator(&translator);
    // Removing the translator brings the original texts back the same way.
    QTRY_COMPARE(tool("toolButton_open")->text(), QStringLiteral("打开"));
}

void TestImageSys::hugeHeaderListedWithNoPictureMark()
{
    PictureFolder::Picture p;
    p.model = "IrvoQuen";
    p.captureTime = 2000;
    // The picture data claims 65500 × 65500 pixels. The file is still listed, but its icon is the
    // no-picture mark.
    QVERIFY(PictureFolder::writeFile(pictures + "/a/huge.jpg",
                                     PictureFolder::jpegPicture(p, PictureFolder::claimingSize(head, QSize(65500, 65500)))));
    writePicture(pictures + "/a/sound.jpg", "IrvoQuen", 1000);
    QVERIFY(makePage());
    QTest::mouseClick(pcButton("a"), Qt::LeftButton);
    QCOMPARE(itemNames(list()), (QStringList{"huge.jpg", "sound.jpg"}));
    const QImage noPicture = QPixmap(":/images/im_tpqs.png").toImage();
    // Both icons are drawn at the mark's own size so the images can be compared pixel for pixel.
    const auto iconImage = [&](int row) { return list()->item(row)->icon().pixmap(noPicture.size()).toImage(); };
    QCOMPARE(iconImage(0), noPicture);
    QVERIFY(iconImage(1) != noPicture);
}

void TestImageSys::unreadableNamesNoticed()
{
    writePicture(pictures + "/a/readable.jpg", "IrvoQuen", 1000);
    writePicture(pictures + "/b/other.jpg", "IrvoQuen", 1000);
    const QByteArray folder = QFile::encodeName(pictures + "/a/");
    const QByteArray bytes = PictureFolder::jpegPicture({"", "IrvoQuen", 2000, {}, 0}, head);
    for (const QByteArray &name : {QByteArray("bad\xff.jpg"), QByteArray("\xe9t\xe9.jpg")}) {
        // The raw names are passed to open() directly, so their bytes reach the file system
        // unchanged and never pass through a QString path.
        const int fd = ::open(QByteArray(folder + name).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        QVERIFY(fd >= 0);
        QCOMPARE(::write(fd, bytes.constData(), size_t(bytes.size())), ssize_t(bytes.size()));
        QCOMPARE(::close(fd), 0);
    }
    QVERIFY(makePage());
    auto *notice = page->findChild<QLabel *>("listNotice");
    QVERIFY(notice);
    QVERIFY(notice->isHidden());

    QTest::mouseClick(pcButton("a"), Qt::LeftButton);
    QCOMPARE(itemNames(list()), QStringList{"readable.jpg"});
    QVERIFY(notice->isVisible());
    // The notice counts the two files that were not listed.
    QCOMPARE(notice->text(), QStringLiteral("此文件夹中有 2 个图片文件因文件名无法识别而未列出"));
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(LIBRARY_TEST_QM_EN)));
    QCoreApplication::installTranslator(&translator);
    QTRY_COMPARE(notice->text(),
                 QStringLiteral("2 picture files in this folder are not listed: their names cannot be read"));
    QCoreApplication::removeTranslator(&translator);

    // A folder without such files, and a refresh of the folders, hide it.
    QTest::mouseClick(pcButton("b"), Qt::LeftButton);
    QVERIFY(notice->isHidden());
    QTest::mouseClick(pcButton("a"), Qt::LeftButton);
    QVERIFY(notice->isVisible());
    ImageSysProbe::refreshPcFolders(page);
    QVERIFY(notice->isHidden());
}

// A name wider than its item was drawn centred and cut at both ends, so
// neither its start nor its extension showed; it is shortened inside the item.
void TestImageSys::longNameStaysInsideItsItem()
{
    writePicture(pictures + "/a/IR_20241212_153012_pump_station_north_side.jpg", "IrvoQuen", 2000);
    writePicture(pictures + "/a/a.jpg", "IrvoQuen", 1000);
    QVERIFY(makePage());
    QTest::mouseClick(pcButton("a"), Qt::LeftButton);
    QCOMPARE(list()->count(), 2);
    QCOMPARE(list()->item(0)->toolTip(), QStringLiteral("IR_20241212_153012_pump_station_north_side.jpg"));

    // The ink of each item's name, in the band under its thumbnail.
    const QImage shot = list()->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int row = 0; row < 2; ++row) {
        const QRect item = list()->visualItemRect(list()->item(row));
        // left and right start crossed, so they only meet once some ink is found.
        int left = item.right() + 1, right = item.left() - 1;
        // The band starts 112 px below the item's top, just under the 110 px icon, and runs to the
        // item's bottom.
        for (int y = item.top() + 112; y <= item.bottom() && y < shot.height(); ++y) {
            for (int x = item.left(); x <= item.right() && x < shot.width(); ++x) {
                // Pixels darker than mid-grey count as ink.
                if (qGray(shot.pixel(x, y)) < 128) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        }
        QVERIFY2(left <= right, "no name drawn");
        // The ink must keep more than a pixel of margin on both sides. A centred name wider than
        // its item would touch both edges.
        QVERIFY2(left > item.left() + 1 && right < item.right() - 1,
                 qPrintable(QStringLiteral("row %1: ink from %2 to %3 in %4..%5")
                                .arg(row).arg(left).arg(right).arg(item.left()).arg(item.right())));
    }
}

// QTEST_MAIN builds the QApplication that the widgets and popup menus need.
QTEST_MAIN(TestImageSys)
#include "tst_imagesys.moc"
