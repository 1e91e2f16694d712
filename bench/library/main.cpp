// Time of the picture list over a folder of N pictures:
//   bench_library N
// writes N pictures into a temporary folder and prints
//   pictures=N first_page_ms=… page_ms=…
// first_page_ms runs from the start of a listing until its first 128 items
// carry their thumbnails, page_ms is one further page of 128. The folder is
// listed once before the timed run, so the figures are for a warm file cache.
#include "cf.h"
#include "imagesys.h"
#include "picturefolder.h"

#include <QApplication>
#include <QElapsedTimer>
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
};

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);
    const int count = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 1000;
    if (count <= 0) {
        QTextStream(stderr) << "usage: bench_library N\n";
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
