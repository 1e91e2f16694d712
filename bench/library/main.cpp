// Time of the picture list over a folder of N pictures:
//   bench_library N
// writes N pictures into a temporary folder and prints
//   pictures=N first_page_ms=… page_ms=…
// first_page_ms runs from the start of a listing until its first 128 items
// carry their thumbnails, page_ms is one further page of 128. The folder is
// listed once before the timed run, so the figures are for a warm file cache.
//
// Time and memory of one listing of camera pictures whose head pictures are
// sound, claim a huge size, or are larger than a camera's:
//   bench_library headers normal|huge|unreadable|large|progressive [N]
// writes N (default 6) full-size pictures with a 640 × 480 head picture; in
// "huge" the head's frame header claims 65,500 × 65,500, in "unreadable"
// 65,535 × 65,535 (more than the decoder reads); "large" has a 6000 × 4000
// head, "progressive" the same written progressively. Prints
//   headers=… pictures=N list_ms=… rss_before_kb=… peak_rss_kb=…
// rss_before_kb is the resident size before the listing, peak_rss_kb the peak
// during it (the peak is reset after the pictures are written).
//
// Time and memory of a click on a picture in the list, which fills the
// information panel and decodes the picture's visible photo:
//   bench_library panel small|photo|truncated|claiming [N]
// writes N (default 6) full-size pictures whose photo is the camera's 64 × 48
// (small), a 4096 × 4096 photo (photo), its first half (truncated) or a
// 32 × 24 photo whose frame header claims 4096 × 4096 (claiming), lists them
// and clicks each once. Prints
//   panel=… pictures=N click_ms=… rss_before_kb=… peak_rss_kb=… photo=W×H
// click_ms is the mean time of one click; rss_before_kb is the resident size
// before the clicks, peak_rss_kb the peak during them (the peak is reset
// after the pictures are written, so writing them does not count); photo is
// the size of the panel's visible preview after the last click.
#include "../processmemory.h"
#include "cf.h"
#include "imagesys.h"
#include "picturefixture.h"
#include "picturefolder.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextStream>

class ImageSysProbe
{
public:
    static void list(ImageSys *page, const QString &path)
    {
        page->loadImageList(path, -10, QStringLiteral("AllDevType"));
    }
    static void page(ImageSys *page)
    {
        page->on_valueChanged(page->findChild<QListWidget *>("listWidget")->verticalScrollBar()->maximum());
    }
    static void click(ImageSys *page, QListWidgetItem *item)
    {
        page->folderPC_message(item);
    }
};

namespace {

// The page at the main window's size, with a picture folder that does not
// exist, so that no PC folder buttons are built.
void showPage(ImageSys *page, const QString &tempRoot)
{
    *CF::GRTE_folderPath() = tempRoot + QStringLiteral("/none");
    page->resize(1280, 727);
    page->show();
    QCoreApplication::processEvents();
}

// Resets the peak resident size and returns the present one in kB, telling
// on stderr and returning -1 when the peak cannot be reset.
long startMeasuring()
{
    if (!ProcessMemory::resetPeakRss()) {
        QTextStream(stderr) << "cannot reset the peak resident size\n";
        return -1;
    }
    return ProcessMemory::statusKb("VmRSS");
}

QByteArray headPicture(const QString &kind, int variant)
{
    if (kind == QLatin1String("large") || kind == QLatin1String("progressive")) {
        // One encoding serves every picture: writing 6000 × 4000 takes a while.
        static QByteArray large[2];
        const bool progressive = kind == QLatin1String("progressive");
        if (large[progressive].isEmpty())
            large[progressive] = PictureFolder::encodeJpeg(PictureFolder::thermalHead(6000, 4000), 50, progressive);
        return large[progressive];
    }
    const QByteArray head = PictureFolder::encodeJpeg(PictureFolder::thermalHead(640, 480, variant), 90);
    if (kind == QLatin1String("huge"))
        return PictureFolder::claimingSize(head, QSize(65500, 65500));
    if (kind == QLatin1String("unreadable"))
        return PictureFolder::claimingSize(head, QSize(65535, 65535));
    if (kind == QLatin1String("normal"))
        return head;
    return QByteArray();
}

bool writeCameraPictures(const QString &folder, int count, const QString &kind)
{
    if (!QDir().mkpath(folder))
        return false;
    for (int i = 0; i < count; ++i) {
        PictureFixture f(320, 240);
        f.captureTime -= qint64(i) * 60000;
        f.head = headPicture(kind, i);
        if (f.head.isEmpty() || !f.writeTo(folder + QStringLiteral("/pic_%1.jpg").arg(i)))
            return false;
    }
    return true;
}

int benchHeaders(const QString &kind, int count)
{
    QTextStream out(stdout);
    if (headPicture(kind, 0).isEmpty() || count <= 0) {
        QTextStream(stderr) << "usage: bench_library headers normal|huge|unreadable|large|progressive [N]\n";
        return 2;
    }
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/pictures");
    if (!writeCameraPictures(folder, count, kind)) {
        QTextStream(stderr) << "cannot write the pictures\n";
        return 1;
    }
    ImageSys page;
    showPage(&page, dir.path());
    const long before = startMeasuring();
    if (before < 0)
        return 1;

    QElapsedTimer clock;
    clock.start();
    ImageSysProbe::list(&page, folder + QLatin1Char('/'));
    const qint64 listed = clock.elapsed();
    const int items = page.findChild<QListWidget *>(QStringLiteral("listWidget"))->count();
    out << "headers=" << kind << " pictures=" << count << " list_ms=" << listed << " rss_before_kb=" << before
        << " peak_rss_kb=" << ProcessMemory::statusKb("VmHWM");
    if (items != count)
        out << " (items=" << items << ")";
    out << "\n";
    return 0;
}

QByteArray panelPhoto(const QString &kind)
{
    if (kind == QLatin1String("small"))
        return PictureFixture().photo;
    if (kind == QLatin1String("claiming"))
        return PictureFolder::claimingSize(PictureFolder::encodeJpeg(PictureFolder::thermalHead(32, 24), 90),
                                           QSize(4096, 4096));
    const QByteArray photo = PictureFolder::encodeJpeg(PictureFolder::thermalHead(4096, 4096), 90);
    if (kind == QLatin1String("photo"))
        return photo;
    if (kind == QLatin1String("truncated"))
        return photo.left(photo.size() / 2);
    return QByteArray();
}

int benchPanel(const QString &kind, int count)
{
    QTextStream out(stdout);
    const QByteArray photo = panelPhoto(kind);
    if (photo.isEmpty() || count <= 0) {
        QTextStream(stderr) << "usage: bench_library panel small|photo|truncated|claiming [N]\n";
        return 2;
    }
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/pictures");
    if (!QDir().mkpath(folder))
        return 1;
    for (int i = 0; i < count; ++i) {
        PictureFixture f;
        f.captureTime -= qint64(i) * 60000;
        f.photo = photo;
        if (!f.writeTo(folder + QStringLiteral("/pic_%1.jpg").arg(i))) {
            QTextStream(stderr) << "cannot write the pictures\n";
            return 1;
        }
    }
    ImageSys page;
    showPage(&page, dir.path());
    ImageSysProbe::list(&page, folder + QLatin1Char('/'));
    auto *list = page.findChild<QListWidget *>(QStringLiteral("listWidget"));
    if (list->count() != count) {
        QTextStream(stderr) << "listed " << list->count() << " of " << count << " pictures\n";
        return 1;
    }
    const long before = startMeasuring();
    if (before < 0)
        return 1;

    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < count; ++i)
        ImageSysProbe::click(&page, list->item(i));
    const double perClick = double(clock.nsecsElapsed()) / 1e6 / count;
    const QSize shownSize = page.findChild<QLabel *>(QStringLiteral("rImage"))->pixmap(Qt::ReturnByValue).size();
    out << "panel=" << kind << " pictures=" << count << " click_ms=" << QString::number(perClick, 'f', 1)
        << " rss_before_kb=" << before << " peak_rss_kb=" << ProcessMemory::statusKb("VmHWM")
        << " photo=" << shownSize.width() << "x" << shownSize.height() << "\n";
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);
    if (argc > 1 && QLatin1String(argv[1]) == QLatin1String("headers"))
        return benchHeaders(argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString(),
                            argc > 3 ? QString::fromLocal8Bit(argv[3]).toInt() : 6);
    if (argc > 1 && QLatin1String(argv[1]) == QLatin1String("panel"))
        return benchPanel(argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString(),
                          argc > 3 ? QString::fromLocal8Bit(argv[3]).toInt() : 6);
    const int count = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 1000;
    if (count <= 0) {
        QTextStream(stderr) << "usage: bench_library N | bench_library headers normal|huge|unreadable|large|progressive [N]\n"
                                 "       bench_library panel small|photo|truncated|claiming [N]\n";
        return 2;
    }
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/pictures");
    if (PictureFolder::writeFolder(folder, count).size() != count) {
        QTextStream(stderr) << "cannot write the pictures\n";
        return 1;
    }
    ImageSys page;
    showPage(&page, dir.path());

    ImageSysProbe::list(&page, folder + QLatin1Char('/'));
    QElapsedTimer clock;
    clock.start();
    ImageSysProbe::list(&page, folder + QLatin1Char('/'));
    const qint64 firstPage = clock.elapsed();
    auto *list = page.findChild<QListWidget *>(QStringLiteral("listWidget"));
    QCoreApplication::processEvents();
    clock.restart();
    ImageSysProbe::page(&page);
    const qint64 nextPage = clock.elapsed();
    const int items = list->count();
    out << "pictures=" << count << " first_page_ms=" << firstPage << " page_ms=" << nextPage;
    if (count > 128 && items != qMin(count, 256))
        out << " (items=" << items << ")";
    out << "\n";
    return 0;
}
