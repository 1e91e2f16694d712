#include "camerastorage.h"
#include "cf.h"
#include "imagesys.h"
#include "irvofolderbtnitem.h"
#include "irvofolderbtntree.h"
#include "listitems.h"
#include "pausewait.h"
#include "picturefolder.h"
#include "testenvironment.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

const QByteArray head = PictureFolder::encodeJpeg(PictureFolder::thermalHead(64, 48));

void writePicture(const QString &path, const QByteArray &model, qint64 time, const QByteArray &qr = {})
{
    QDir().mkpath(QFileInfo(path).path());
    PictureFolder::Picture p;
    p.model = model;
    p.captureTime = time;
    p.qrText = qr;
    QVERIFY(PictureFolder::writeFile(path, PictureFolder::jpegPicture(p, head)));
}

bool writeFile(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// Folders standing for the mounted volumes; counts how often a scan asks.
class CountedVolumes : public StorageVolumes
{
public:
    QStringList roots() const override
    {
        ++*asked;
        return *folders;
    }
    std::shared_ptr<QStringList> folders = std::make_shared<QStringList>();
    std::shared_ptr<int> asked = std::make_shared<int>(0);
};

} // namespace

class TestStorageScan : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void listsTheFirstCamera();
    void damagedCameraFileIsReported();
    void noCameraLeavesAllEmpty();
    void scanAskedDuringAScanRunsOnceAfter();

private:
    // The page with its own volumes, scanned once.
    void makePage();
    IrvoFolderBtnTree *tree() const { return page->findChild<IrvoFolderBtnTree *>(); }
    QListWidget *list() const { return page->findChild<QListWidget *>(QStringLiteral("listWidget")); }
    QString workFolder() const { return QFileInfo(CF::settingsFilePath()).path(); }

    ImageSys *page = nullptr;
    CountedVolumes volumes;
    QStringList notices;
    std::unique_ptr<QTemporaryDir> disk;
    QString root;
};

void TestStorageScan::init()
{
    TestEnvironment::useFreshHome();
    *CF::GRTE_folderPath() = TestEnvironment::documentsFolder() + "/Calorix/Users Files";
    *CF::GRTE_language() = QStringLiteral("中文简体");
    disk = std::make_unique<QTemporaryDir>();
    root = disk->path() + QLatin1Char('/');
    volumes.folders->clear();
    *volumes.asked = 0;
    notices.clear();
}

void TestStorageScan::cleanup()
{
    delete page;
    page = nullptr;
}

void TestStorageScan::makePage()
{
    page = new ImageSys;
    auto own = std::make_unique<CountedVolumes>();
    own->folders = volumes.folders;
    own->asked = volumes.asked;
    page->setStorageVolumes(std::move(own));
    page->setDamagedCameraNotice([this](const QString &r) { notices << r; });
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    // The page scans once on its own, just after it is built.
    QTRY_COMPARE_WITH_TIMEOUT(*volumes.asked, 1, PauseWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(page->findChild<QPushButton *>(QStringLiteral("usbUpData"))->isEnabled(), PauseWaitMs);
}

void TestStorageScan::listsTheFirstCamera()
{
    // Mounted without its trailing "/", as Linux lists mount points.
    *volumes.folders << disk->path();
    QVERIFY(writeFile(root + "DCIM/sys.ini", "[IrvoQuen]\nqrcode1=配电柜\nvalue1=柜-01\n"));
    writePicture(root + "DCIM/a.jpg", "IrvoQuen", 1000, "柜-01");
    writePicture(root + "DCIM/b.jpg", "IrvoQuen", 2000);
    writePicture(root + "DCIM/other.jpg", "IrvoBrel", 3000);
    makePage();
    QCOMPARE(*volumes.asked, 1);
    // Whatever the event names, the scan is the same.
    page->folderInit_Quen(2, QStringLiteral("IrvoVamo"));
    QCOMPARE(*volumes.asked, 2);

    QCOMPARE(tree()->groupItems().size(), 1);
    IrvoFolderBtnItem *group = tree()->groupItems().at(0);
    QCOMPARE(group->title(), QStringLiteral("IrvoQuen(%1)").arg(root));
    QVERIFY(!group->isCollapsed());
    QAbstractButton *all = group->buttonGroup()->button(0);
    QVERIFY(all && all->isChecked());
    QCOMPARE(sortedItemNames(list()), QStringList({"a.jpg", "b.jpg"}));
    QVERIFY(!QFileInfo::exists(workFolder() + "/sys.ini"));
    QVERIFY(notices.isEmpty());

    // Each folder name shows whole, left of the arrow painted three arrow
    // widths from the button's right edge, and the column does not cut the
    // button. The column was as wide as its Chinese heading, and the arrow
    // covered the end of "ALL Photo".
    const int arrowWidth = QPixmap(QStringLiteral(":/images/ic_xyb.png")).width();
    QVERIFY(arrowWidth > 0);
    QTRY_VERIFY(all->isVisible());
    for (QAbstractButton *button : group->buttonGroup()->buttons()) {
        const int textWidth = button->fontMetrics().horizontalAdvance(button->text());
        QVERIFY2(button->width() - 3 * arrowWidth >= textWidth, qPrintable(button->text()));
        QCOMPARE(button->visibleRegion().boundingRect().width(), button->width());
    }

    // Folder 1 matches the UTF-8 QR text of the picture.
    group->buttonGroup()->button(1)->click();
    QTRY_COMPARE(sortedItemNames(list()), QStringList({"a.jpg"}));
}

void TestStorageScan::damagedCameraFileIsReported()
{
    *volumes.folders << disk->path();
    QVERIFY(writeFile(root + "DCIM/sys.ini", "qrcode1=no group\n"));
    makePage();
    QCOMPARE(notices, QStringList({root}));
    QVERIFY(tree()->isEmpty());
    QVERIFY(!QFileInfo::exists(workFolder() + "/sys.ini"));
}

void TestStorageScan::noCameraLeavesAllEmpty()
{
    *volumes.folders << disk->path();
    QVERIFY(writeFile(root + "savepix/QRconfig.ini", ""));
    makePage();
    QVERIFY(tree()->isEmpty());
    QCOMPARE(list()->count(), 0);
    QVERIFY(notices.isEmpty());
}

void TestStorageScan::scanAskedDuringAScanRunsOnceAfter()
{
    makePage();
    QCOMPARE(*volumes.asked, 1);
    QVERIFY(tree()->isEmpty());

    // Two storage events arrive during the pause of a scan: a camera and a
    // second one appear meanwhile.
    QVERIFY(writeFile(root + "DCIM/sys.ini", "[IrvoQuen]\nfirmware=1\n"));
    QVERIFY(writeFile(root + "savepix/QRconfig.ini", "[Config]\nQR1Name=Halle\n"));
    writePicture(root + "DCIM/a.jpg", "IrvoQuen", 1000);
    QTimer::singleShot(300, page, [this] {
        *volumes.folders << disk->path();
        page->folderInit_Quen(1, QString());
        page->folderInit_Quen(1, QString());
    });
    page->folderInit_Quen(1, QString());
    QTRY_COMPARE_WITH_TIMEOUT(*volumes.asked, 3, PauseWaitMs);
    QTest::qWait(2500);
    QCOMPARE(*volumes.asked, 3);

    QCOMPARE(tree()->groupItems().size(), 2);
    QCOMPARE(tree()->groupItems().at(0)->title(), QStringLiteral("IrvoQuen(%1)").arg(root));
    QCOMPARE(tree()->groupItems().at(1)->title(), QStringLiteral("IrvoVamo(%1)").arg(root));
    QTRY_COMPARE(sortedItemNames(list()), QStringList({"a.jpg"}));
    // The lists follow the tree: the Vamo group reads its own folder.
    tree()->groupItems().at(1)->buttonGroup()->button(0)->click();
    QTRY_COMPARE(list()->count(), 0);
}

QTEST_MAIN(TestStorageScan)
#include "tst_storagescan.moc"
