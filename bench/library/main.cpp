// Time of the picture list over a folder of N pictures:
//   bench_library N
// writes N pictures into a temporary folder and prints
//   pictures=N first_page_ms=… page_ms=…
// first_page_ms runs from the start of a listing until its first 128 items
// carry their thumbnails, page_ms is one further page of 128. The folder is
// listed once before the timed run, so the figures are for a warm file cache.
//
// Time and memory of one listing of camera pictures whose head pictures are
// sound or claim a huge size:
//   bench_library headers normal|huge [N]
// writes N (default 6) full-size pictures with a 640 × 480 head picture; in
// "huge" the head's frame header claims 65,500 × 65,500. Prints
//   headers=… pictures=N list_ms=… rss_before_kb=… peak_rss_kb=…
// rss_before_kb is the process's peak before the listing, peak_rss_kb after
// it (run each kind in a process of its own).
#include "cf.h"
#include "imagesys.h"
#include "picturefixture.h"
#include "picturefolder.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QListWidget>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextStream>

#include <sys/resource.h>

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
};

namespace {

long peakRssKb()
{
    struct rusage usage;
    return getrusage(RUSAGE_SELF, &usage) == 0 ? usage.ru_maxrss : -1;
}

bool writeCameraPictures(const QString &folder, int count, bool hugeHeaders)
{
    if (!QDir().mkpath(folder))
        return false;
    for (int i = 0; i < count; ++i) {
        PictureFixture f(320, 240);
        f.captureTime -= qint64(i) * 60000;
        f.head = PictureFolder::encodeJpeg(PictureFolder::thermalHead(640, 480, i), 90);
        if (hugeHeaders)
            f.head = PictureFolder::claimingSize(f.head, QSize(65500, 65500));
        if (f.head.isEmpty() || !f.writeTo(folder + QStringLiteral("/pic_%1.jpg").arg(i)))
            return false;
    }
    return true;
}

int benchHeaders(const QString &kind, int count)
{
    QTextStream out(stdout);
    if ((kind != QLatin1String("normal") && kind != QLatin1String("huge")) || count <= 0) {
        QTextStream(stderr) << "usage: bench_library headers normal|huge [N]\n";
        return 2;
    }
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/pictures");
    if (!writeCameraPictures(folder, count, kind == QLatin1String("huge"))) {
        QTextStream(stderr) << "cannot write the pictures\n";
        return 1;
    }
    *CF::GRTE_folderPath() = dir.path() + QStringLiteral("/none");

    ImageSys page;
    page.resize(1280, 727);
    page.show();
    QCoreApplication::processEvents();
    const long before = peakRssKb();

    QElapsedTimer clock;
    clock.start();
    ImageSysProbe::list(&page, folder + QLatin1Char('/'));
    const qint64 listed = clock.elapsed();
    const int items = page.findChild<QListWidget *>(QStringLiteral("listWidget"))->count();
    out << "headers=" << kind << " pictures=" << count << " list_ms=" << listed << " rss_before_kb=" << before
        << " peak_rss_kb=" << peakRssKb();
    if (items != count)
        out << " (items=" << items << ")";
    out << "\n";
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
    const int count = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 1000;
    if (count <= 0) {
        QTextStream(stderr) << "usage: bench_library N | bench_library headers normal|huge [N]\n";
        return 2;
    }
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/pictures");
    if (PictureFolder::writeFolder(folder, count).size() != count) {
        QTextStream(stderr) << "cannot write the pictures\n";
        return 1;
    }
    *CF::GRTE_folderPath() = dir.path() + QStringLiteral("/none");

    ImageSys page;
    page.resize(1280, 727);
    page.show();
    QCoreApplication::processEvents();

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
