#include "BrelLab.h"
#include "QuenLab.h"
#include "picturefixture.h"
#include "testenvironment.h"
#include "windowhost.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

// A BrelLab and a QuenLab window in one process: the Brel render thread ends
// once the Brel window is gone, whatever other windows are left, and the
// Quen thread goes on.
class TestCompactWorker : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void brelWorkerEndsWithItsWindowQuenWorkerGoesOn();

private:
    QString picture(const QByteArray &model, int width, int height);
    QList<QThread *> renderThreads() const;

    WindowHost *m_host = nullptr;
};

void TestCompactWorker::init()
{
    TestEnvironment::useFreshHome();
    m_host = new WindowHost;
    QVERIFY(m_host->show());
}

void TestCompactWorker::cleanup()
{
    delete m_host;
    m_host = nullptr;
}

QString TestCompactWorker::picture(const QByteArray &model, int width, int height)
{
    PictureFixture fixture(width, height);
    fixture.modelText = model;
    const QString path = m_host->filePath(QString::fromLatin1(model) + QStringLiteral(".jpg"));
    return fixture.writeTo(path) ? path : QString();
}

// Each library's render thread is a QThread named by its class under the main window.
QList<QThread *> TestCompactWorker::renderThreads() const
{
    QList<QThread *> found;
    for (QThread *t : m_host->main()->findChildren<QThread *>()) {
        if (QByteArray(t->metaObject()->className()) == "ImageAnalysisThread")
            found << t;
    }
    return found;
}

void TestCompactWorker::brelWorkerEndsWithItsWindowQuenWorkerGoesOn()
{
    QuenLab quen(m_host->page(), m_host->layout(), picture("IrvoQuen", 320, 240));
    quen.CreatImageAnalysis();
    const QList<QThread *> quenThreads = renderThreads();
    QCOMPARE(quenThreads.size(), 1);
    QWidget *quenWindow = m_host->layout()->itemAt(0)->widget();

    BrelLab brel(m_host->page(), m_host->layout(), picture("IrvoBrel", 256, 192));
    brel.CreatImageAnalysis();
    QList<QThread *> all = renderThreads();
    QCOMPARE(all.size(), 2);
    all.removeAll(quenThreads.first());
    QPointer<QThread> brelThread = all.first();
    QWidget *brelWindow = m_host->layout()->itemAt(1)->widget();
    QVERIFY(brelWindow->metaObject() != quenWindow->metaObject());

    QSignalSpy quenFrames(quenWindow, SIGNAL(temperatureDoingData(float*)));
    QSignalSpy brelFrames(brelWindow, SIGNAL(temperatureDoingData(float*)));
    // The bounds below only guard against a hang: frames come every 200 ms,
    // and the thread ends within a pass and its pause (bench_threads).
    QTRY_VERIFY_WITH_TIMEOUT(quenFrames.count() >= 2 && brelFrames.count() >= 2, 30000);
    QVERIFY(brelThread && brelThread->isRunning());

    // Not through the library: the window is simply deleted.
    delete brelWindow;
    QTRY_VERIFY_WITH_TIMEOUT(!brelThread || brelThread->isFinished(), 30000);

    const int quenBefore = quenFrames.count();
    QTRY_VERIFY_WITH_TIMEOUT(quenFrames.count() >= quenBefore + 3, 30000);
    QVERIFY(quenThreads.first()->isRunning());
    quen.closeImageAnalysis();
}

QTEST_MAIN(TestCompactWorker)
#include "tst_compactworker.moc"
