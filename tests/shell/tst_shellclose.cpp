#include "calorix.h"
#include "imagesys.h"

#include "picturefixture.h"
#include "shellprobe.h"
#include "testenvironment.h"

#include <QElapsedTimer>
#include <QPropertyAnimation>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Watches a main window while it closes: every object added to it, with
// whether the given threads had stopped at that moment, and every shrink
// animation with the window's geometry when the animation ended.
class CloseWatch : public QObject
{
public:
    struct Added
    {
        QPointer<QObject> child;
        bool threadsStopped;
    };

    CloseWatch(QWidget *window, QList<QPointer<QThread>> threads)
        : m_window(window), m_threads(threads)
    {
        window->installEventFilter(this);
        // Poll while the close handler's event loop runs, to recognise the
        // animations among the added objects while they exist.
        m_poll.setInterval(10);
        connect(&m_poll, &QTimer::timeout, this, &CloseWatch::classify);
        m_poll.start();
    }

    QList<Added> added;
    QList<bool> threadsStoppedAtAnimation;
    QList<QRect> animationEnds;   // end values
    QList<QRect> geometriesAtEnd; // the window, when an animation finished

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::ChildAdded)
            added.append({static_cast<QChildEvent *>(event)->child(), ShellProbe::allStopped(m_threads)});
        return false;
    }

private:
    void classify()
    {
        for (Added &entry : added) {
            auto *animation = qobject_cast<QPropertyAnimation *>(entry.child.data());
            if (!animation)
                continue;
            entry.child.clear();
            threadsStoppedAtAnimation << entry.threadsStopped;
            animationEnds << animation->endValue().toRect();
            QPointer<QWidget> window = m_window;
            connect(animation, &QAbstractAnimation::finished, this, [this, window] {
                geometriesAtEnd << (window ? window->geometry() : QRect());
            });
        }
    }

    QWidget *m_window;
    QList<QPointer<QThread>> m_threads;
    QTimer m_poll;
};

} // namespace

// The program's whole run, as main() makes it: the window closes by shrinking
// into a strip at its top-right corner, the application quits, the window is
// closed once more while hidden, then deleted, and the run returns 0.
class TestShellClose : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void closeShrinksToStripAndQuits();
    void openPictureStopsBeforeAnimation();

private:
    // Runs the program; when its window is shown, calls whenShown with it and
    // then closes it as the user would.
    int runAndClose(const std::function<void(Calorix *)> &whenShown);

    CloseWatch *m_watch = nullptr;
    QList<QPointer<QThread>> m_threads;
    QRect m_geometryBeforeClose;
};

void TestShellClose::init()
{
    TestEnvironment::useFreshHome();
    m_threads.clear();
}

int TestShellClose::runAndClose(const std::function<void(Calorix *)> &whenShown)
{
    QTimer::singleShot(0, this, [this, whenShown] {
        Calorix *window = ShellProbe::mainWindow();
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        if (whenShown)
            whenShown(window);
        m_geometryBeforeClose = window->geometry();
        // Outlives the window: the second pass happens after the event loop.
        m_watch = new CloseWatch(window, m_threads);
        connect(window, &QObject::destroyed, m_watch, [this] { m_watch->setParent(nullptr); });
        window->close();
    });
    return Calorix::runProgram();
}

void TestShellClose::closeShrinksToStripAndQuits()
{
    QElapsedTimer clock;
    clock.start();
    const int result = runAndClose(nullptr);
    const qint64 elapsed = clock.elapsed();
    QScopedPointer<CloseWatch> watch(m_watch);

    QCOMPARE(result, 0);
    QVERIFY(!ShellProbe::mainWindow());

    // Once when the user closes, once more on the hidden window after the event loop.
    QCOMPARE(watch->animationEnds.size(), 2);
    const QRect before = m_geometryBeforeClose;
    QCOMPARE(watch->animationEnds.first(), QRect(before.right() - 199, before.top(), 200, 0));
    QCOMPARE(watch->geometriesAtEnd.size(), 2);
    QCOMPARE(watch->geometriesAtEnd.first(), QRect(before.right() - 199, before.top(), 200, 0));
    QVERIFY(elapsed >= 2 * 800);

    QCOMPARE(ShellProbe::storedKeys().size(), 6);
    QCOMPARE(ShellProbe::storedSetting("language"), QStringLiteral("中文简体"));
}

void TestShellClose::openPictureStopsBeforeAnimation()
{
    QTemporaryDir folder;
    PictureFixture fixture;
    const QString picture = folder.filePath(QStringLiteral("quen.jpg"));
    QVERIFY(fixture.writeTo(picture));

    const int result = runAndClose([this, picture](Calorix *window) {
        auto *library = qobject_cast<ImageSys *>(ShellProbe::page(window, "page_1"));
        emit library->imageSysAnalysis(picture, QStringLiteral("IrvoQuen"));
        QCOMPARE(ShellProbe::analysisWindows(window).size(), 1);
        m_threads = ShellProbe::runningThreads(window);
    });
    QScopedPointer<CloseWatch> watch(m_watch);

    QCOMPARE(result, 0);
    QVERIFY(!m_threads.isEmpty());
    QCOMPARE(watch->threadsStoppedAtAnimation, QList<bool>({true, true}));
    QVERIFY(ShellProbe::allStopped(m_threads));
}

QTEST_MAIN(TestShellClose)
#include "tst_shellclose.moc"
