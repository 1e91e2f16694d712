#include "analysiswindowhost.h"
#include "customtempmenu.h"
#include "customthread.h"
#include "imageanalysis.h"
#include "imageanalysisthread.h"
#include "modelprofile.h"
#include "picturefixture.h"
#include "testenvironment.h"
#include "vamopicturefixture.h"
#include "workerhold.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPointer>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

// Once an analysis window has begun to shut down, nothing its workers send
// reaches it: a pass that ends while the shutdown waits for the worker, or
// after the wait has given up on it, would otherwise be delivered to a window
// whose tool-bar strip and tool set are gone. The window is kept after its
// shutdown, as a host may do. Built once per camera model, each with its own
// picture file.
class TestWindowShutdown : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void passEndingDuringShutdownReachesNothing_data();
    void passEndingDuringShutdownReachesNothing();

private:
    AnalysisWindowHost *m_host = nullptr;
    ImageAnalysis *m_window = nullptr;
};

namespace {

// A picture of the model the test is built with.
bool writePicture(const QString &path)
{
    if (modelProfile().pictureFormat)
        return VamoPictureFixture().writeTo(path);
    const ModelProfile &profile = modelProfile();
    PictureFixture fixture(profile.sensorWidth, profile.sensorHeight);
    fixture.modelText = profile.modelText;
    return fixture.writeTo(path);
}

// Records the queued calls delivered to the receivers of the workers'
// signals: the window and its colour-scale bar (the analysis thread's) and a
// tool set (the ticker's), by the class of the receiver. Other queued calls,
// such as the list widgets' own when the shutdown empties them, do not count.
class QueuedCallProbe : public QObject
{
public:
    explicit QueuedCallProbe(QWidget *window)
        : m_receivers{window, window->findChild<QWidget *>(QStringLiteral("funscale"))}
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~QueuedCallProbe() override { QCoreApplication::instance()->removeEventFilter(this); }

    QStringList received;

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        if (event->type() == QEvent::MetaCall
            && (m_receivers.contains(receiver) || qobject_cast<CustomTempMenu *>(receiver)))
            received << QString::fromLatin1(receiver->metaObject()->className());
        return false;
    }

private:
    const QList<QObject *> m_receivers;
};

// Whether the ticker has asked for a readout pass that the GUI thread has not
// run yet: the ticks are counted on the ticker's thread as they are sent, and
// on the test's by a call queued behind each pass.
class PendingTick
{
public:
    explicit PendingTick(CustomThread *ticker)
    {
        QObject::connect(ticker, &CustomThread::temperatureUpdata, ticker, [asked = m_asked]() { ++*asked; },
                         Qt::DirectConnection);
        QObject::connect(ticker, &CustomThread::temperatureUpdata, &m_context, [this]() { ++m_answered; },
                         Qt::QueuedConnection);
    }

    bool pending() const { return *m_asked > m_answered; }

private:
    std::shared_ptr<std::atomic<int>> m_asked = std::make_shared<std::atomic<int>>(0);
    QObject m_context;
    int m_answered = 0;
};

} // namespace

void TestWindowShutdown::init()
{
    TestEnvironment::useFreshHome();
    m_host = new AnalysisWindowHost;
    m_window = m_host->open();
    QVERIFY(m_host->show());
}

void TestWindowShutdown::cleanup()
{
    delete m_host;
    m_host = nullptr;
    m_window = nullptr;
}

void TestWindowShutdown::passEndingDuringShutdownReachesNothing_data()
{
    QTest::addColumn<bool>("waitGivesUp");
    // The shutdown lets events run for 300 ms and then waits for the worker
    // without them; 700 ms in, it is waiting.
    QTest::newRow("worker ends while the shutdown waits for it") << false;
    QTest::newRow("worker ends after the wait has given up") << true;
}

void TestWindowShutdown::passEndingDuringShutdownReachesNothing()
{
    QFETCH(bool, waitGivesUp);
    const QString path = m_host->filePath(modelProfile().pictureFormat ? QStringLiteral("held.bmp")
                                                                       : QStringLiteral("held.jpg"));
    QVERIFY(writePicture(path));
    m_window->loadImageName(path);
    m_window->loadImageAnalysis(path);
    QVERIFY(AnalysisWindowHost::waitForFrames(m_window, 1));
    // A rectangle, so that the ticker's passes have a tool to read out.
    QVERIFY(QMetaObject::invokeMethod(m_window, "focus_clicked", Q_ARG(uchar, 1)));

    QPointer<ImageAnalysisThread> worker = m_host->main()->findChild<ImageAnalysisThread *>();
    auto *ticker = m_host->main()->findChild<CustomThread *>();
    QVERIFY(worker && ticker);
    PendingTick tick(ticker);
    WorkerHold hold(worker);
    QTRY_VERIFY(hold.held());
    // The shutdown begins with a readout pass queued. No events may run
    // until then, so the wait polls.
    const QDeadlineTimer deadline(30000);
    while (!tick.pending() && !deadline.hasExpired())
        QThread::msleep(2);
    QVERIFY(tick.pending());

    std::thread releaser;
    if (!waitGivesUp) {
        releaser = std::thread([flag = hold.releaseFlag()]() {
            std::this_thread::sleep_for(std::chrono::milliseconds(700));
            *flag = true;
        });
    } else {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("did not stop within")));
    }
    QVERIFY(m_window->findChild<QWidget *>(QStringLiteral("funscale")));
    QueuedCallProbe probe(m_window);
    m_host->shutDown(m_window);
    if (releaser.joinable())
        releaser.join();
    // The host keeps the window: its deletion, asked for by the shutdown, is
    // taken back, and the window goes with the host.
    QCoreApplication::removePostedEvents(m_window, QEvent::DeferredDelete);

    if (waitGivesUp) {
        QVERIFY(hold.held());
        hold.release();
    }
    // Whatever the worker sends until it has gone is delivered now.
    QTRY_VERIFY_WITH_TIMEOUT(worker.isNull(), 30000);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QVERIFY2(probe.received.isEmpty(), qPrintable(probe.received.join(QStringLiteral(", "))));
}

QTEST_MAIN(TestWindowShutdown)
#include "tst_windowshutdown.moc"
