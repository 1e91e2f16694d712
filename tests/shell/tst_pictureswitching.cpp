// A long session in the main program: pictures of the five camera models
// opened one after another through the main window. Each switch closes the
// open analysis window and opens another; what the closed window owned must
// be gone when the switch is done, not when the event loop next gets control,
// so that the objects alive, and with them the memory, stay the same however
// many switches follow one another.
#include "calorix.h"
#include "imagesys.h"

#include "liveobjects.h"
#include "picturefixture.h"
#include "shellprobe.h"
#include "testenvironment.h"
#include "vamopicturefixture.h"

#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

#include <memory>

namespace {

// A worker thread makes its event dispatcher, an object, as it starts: the
// counts are taken once every worker under the main window has started.
// Events are processed meanwhile, but no event loop runs.
bool workersStarted(QWidget *window)
{
    QDeadlineTimer deadline(30000);
    for (;;) {
        bool started = true;
        const QList<QPointer<QThread>> threads = ShellProbe::runningThreads(window);
        for (const QPointer<QThread> &thread : threads)
            started = started && (!thread || thread->eventDispatcher());
        if (started)
            return true;
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents();
        QThread::msleep(2);
    }
}

// Qt converts large images on its global thread pool, which keeps up to one
// thread per core, each with its event dispatcher, for 30 s after its last
// task: how many are alive depends on the machine's pace, not on the switches.
// Emptying the pool before each count leaves them out.
void emptyQtThreadPool()
{
    QThreadPool::globalInstance()->waitForDone();
}

} // namespace

class TestPictureSwitching : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void objectsStayTheSameOverManySwitches_data();
    void objectsStayTheSameOverManySwitches();

private:
    struct Picture
    {
        QString path;
        QString model;
    };
    QTemporaryDir m_folder;
    QList<Picture> m_pictures;
};

void TestPictureSwitching::initTestCase()
{
    TestEnvironment::useFreshHome();
    QVERIFY(m_folder.isValid());
    // In the order of the dispatch's table, so that every switch goes to
    // another library.
    const struct
    {
        const char *model;
        int width, height;
    } jpegModels[] = {{"IrvoQuen", 320, 240}, {"IrvoBrel", 256, 192}, {"IrvoDask", 256, 192}, {"IrvoTovi", 320, 240}};
    for (const auto &m : jpegModels) {
        PictureFixture fixture(m.width, m.height);
        fixture.modelText = m.model;
        const QString path = m_folder.filePath(QLatin1String(m.model) + QStringLiteral(".jpg"));
        QVERIFY(fixture.writeTo(path));
        m_pictures << Picture{path, QLatin1String(m.model)};
    }
    const QString vamo = m_folder.filePath(QStringLiteral("IrvoVamo.bmp"));
    QVERIFY(VamoPictureFixture().writeTo(vamo));
    m_pictures.insert(2, Picture{vamo, QStringLiteral("IrvoVamo")});
}

void TestPictureSwitching::objectsStayTheSameOverManySwitches_data()
{
    QTest::addColumn<bool>("eventLoopBetween");

    // As a user switches: the event loop runs between two double-clicks.
    QTest::newRow("event loop between switches") << true;
    // Switches in a row, events processed but no return to an event loop: any
    // deferred deletion waits until the program ends.
    QTest::newRow("switches in a row") << false;
}

void TestPictureSwitching::objectsStayTheSameOverManySwitches()
{
    QFETCH(bool, eventLoopBetween);

    auto window = std::make_unique<Calorix>();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    auto *library = qobject_cast<ImageSys *>(ShellProbe::page(window.get(), "page_1"));
    QVERIFY(library);

    constexpr int FirstCount = 5;
    constexpr int SecondCount = 15;
    long aliveAtFirst = 0;
    for (int n = 1; n <= SecondCount; ++n) {
        const Picture &picture = m_pictures.at((n - 1) % m_pictures.size());
        emit library->imageSysAnalysis(picture.path, picture.model);
        if (eventLoopBetween)
            QTest::qWait(20);
        else
            QCoreApplication::processEvents();
        QVERIFY(workersStarted(window.get()));

        QCOMPARE(ShellProbe::analysisWindows(window.get()).size(), 1);
        QCOMPARE(ShellProbe::entries(window.get()).size(), 1);
        if (n == FirstCount) {
            emptyQtThreadPool();
            aliveAtFirst = LiveObjects::count();
        }
    }
    emptyQtThreadPool();
    // Two picture cycles apart, the same kinds of window have been open:
    // nothing of a closed window may stay. A few objects either way allow for
    // what the workers do at their own pace. Without an event loop, Qt's own
    // main-window layout leaves one finished geometry animation per relayout,
    // one per switch, for the event loop to delete.
    constexpr int Switches = SecondCount - FirstCount;
    constexpr long Slack = 3;
    const long allowance = (eventLoopBetween ? 0 : Switches) + Slack;
    const long grown = LiveObjects::count() - aliveAtFirst;
    QVERIFY2(grown <= allowance,
             qPrintable(QStringLiteral("%1 more objects alive after %2 further switches").arg(grown).arg(Switches)));
}

QTEST_MAIN(TestPictureSwitching)
#include "tst_pictureswitching.moc"
