// Memory over a long session: pictures of the five camera models opened one
// after another through the main window.
//   bench_switching [N] [user|row] [dwell_ms]
// writes the sample pictures (two of each model) into a private Documents
// folder, shows the main window and opens them in turn, N times in all
// (default 2000).
//   user (the default): as a user goes: the library tab, a click on the
//     picture in the sample folder's list, a double-click, then dwell_ms
//     (default 100) in the event loop looking at the analysis window.
//   row: the library's request to open a picture, one after another, with
//     events processed for dwell_ms between them but no return to an event
//     loop, so that nothing left to the event loop is ever deleted.
// After the first switch and every 100 it prints
//   switch=… rss_kb=… heap_kb=… qobjects=… ms_per_switch=…
// rss_kb is VmRSS, heap_kb the malloc heap in use after malloc_trim(0),
// qobjects the QObjects alive in the process and ms_per_switch the mean time
// of the switches since the previous line. Run it off screen
// (QT_QPA_PLATFORM=offscreen) from the build's bin folder, beside the
// libraries and their translations.
#include "calorix.h"
#include "folderbutton.h"
#include "imagesys.h"
#include "ttabwidget.h"

#include "../processmemory.h"
#include "liveobjects.h"
#include "picturefolder.h"
#include "testenvironment.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QListWidget>
#include <QTest>
#include <QTextStream>
#include <QThread>


namespace {

int fail(const char *what)
{
    QTextStream(stderr) << what << '\n';
    return 1;
}

// Events for ms, without entering an event loop.
void processEventsFor(int ms)
{
    QElapsedTimer clock;
    clock.start();
    do {
        QCoreApplication::processEvents();
        QThread::msleep(2);
    } while (clock.elapsed() < ms);
}

// The model text of a sample picture, from its name: "brel_board.jpg" is a
// picture of the IrvoBrel camera.
QString modelOf(const QString &name)
{
    const QString kind = name.section(QLatin1Char('_'), 0, 0);
    return QStringLiteral("Irvo") + kind.left(1).toUpper() + kind.mid(1);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const QStringList args = application.arguments();
    const int switches = args.size() > 1 ? args.at(1).toInt() : 2000;
    const QString mode = args.value(2, QStringLiteral("user"));
    const int dwellMs = args.size() > 3 ? args.at(3).toInt() : 100;
    if (switches <= 0 || dwellMs < 0 || (mode != QLatin1String("user") && mode != QLatin1String("row"))) {
        QTextStream(stderr) << "usage: bench_switching [N] [user|row] [dwell_ms]\n";
        return 2;
    }
    const bool asUser = mode == QLatin1String("user");

    const QString home = TestEnvironment::useFreshHome();
    const QString folder = TestEnvironment::documentsFolder() + QStringLiteral("/Calorix/Users Files/Samples");
    const QStringList samples = PictureFolder::writeSamples(folder);
    if (samples.isEmpty())
        return fail("cannot write the sample pictures");

    auto *window = new Calorix;
    window->resize(1400, 900);
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        return fail("the main window is not shown");
    auto *library = window->findChild<ImageSys *>(QStringLiteral("page_1"));
    auto *tabBar = window->findChild<tTabwidget *>(QStringLiteral("IrvoMenu"));
    auto *list = window->findChild<QListWidget *>(QStringLiteral("listWidget"));
    FolderButton *samplesButton = nullptr;
    QElapsedTimer waited;
    waited.start();
    while (!(samplesButton = window->findChild<FolderButton *>(QStringLiteral("DataBaSeSamples")))
           && waited.elapsed() < 10000)
        QTest::qWait(20);
    if (!library || !tabBar || !list || !samplesButton)
        return fail("no library page with the sample folder");
    QTest::mouseClick(samplesButton, Qt::LeftButton);
    QTest::qWait(50);
    if (list->count() != samples.size())
        return fail("the sample folder is not listed");
    // The list shows the samples newest first, in which order no two
    // neighbours (nor the last and the first) are of the same model.
    QStringList listed;
    for (int k = 0; k < list->count(); ++k)
        listed << list->item(k)->text();

    QTextStream out(stdout);
    QElapsedTimer sinceLine;
    sinceLine.start();
    int sinceLineSwitches = 0;
    for (int n = 1; n <= switches; ++n) {
        const int index = (n - 1) % listed.size();
        if (asUser) {
            tabBar->selectTabwidget(0);
            if (list->count() != listed.size())
                return fail("the sample folder is no longer listed");
            QListWidgetItem *item = list->item(index);
            list->scrollToItem(item);
            const QPoint at = list->visualItemRect(item).center();
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
            QTest::qWait(dwellMs);
        } else {
            emit library->imageSysAnalysis(folder + QLatin1Char('/') + listed.at(index), modelOf(listed.at(index)));
            processEventsFor(dwellMs);
        }
        ++sinceLineSwitches;
        if (n == 1 || n % 100 == 0) {
            const double msPerSwitch = double(sinceLine.elapsed()) / sinceLineSwitches;
            out << "switch=" << n << " rss_kb=" << ProcessMemory::statusKb("VmRSS")
                << " heap_kb=" << ProcessMemory::heapInUseKb() << " qobjects=" << LiveObjects::count() << " ms_per_switch=" << qRound(msPerSwitch) << Qt::endl;
            sinceLine.restart();
            sinceLineSwitches = 0;
        }
    }

    window->close();
    delete window;
    QDir(home).removeRecursively();
    return 0;
}
