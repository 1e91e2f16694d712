#include "imageanalysisthread.h"
#include "queuedsignalspy.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <atomic>
#include <vector>

// The render thread of the 256 × 192 cameras: it also ends after a pass and
// its pause once no analysis window of its library is left, and it works on
// frames of 256 × 192.
class TestSelfStoppingThread : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void framesAre256x192();
    void workerWithoutWindowEndsAfterOnePass();
    void workerEndsWithinOnePassOfTheLastWindow();
    void maximumOfAFrameBelowZero();
    void levelAndTurnTwiceRestore_data();
    void levelAndTurnTwiceRestore();

private:
    int m_windows = 0;
    void openWindow()
    {
        ImageAnalysisThread::windowOpened();
        ++m_windows;
    }
    void closeWindow()
    {
        ImageAnalysisThread::windowClosed();
        --m_windows;
    }
};

namespace {

constexpr int W = 256;
constexpr int H = 192;
constexpr int N = W * H;

// A frame at −20 ℃ with one pixel at −12.5 ℃ in column 200, row 150, and
// distinct counts and temperatures elsewhere (for the level and turn checks).
void loadFrame()
{
    std::vector<quint16> raw(N);
    std::vector<float> base(N);
    for (int i = 0; i < N; ++i) {
        raw[std::size_t(i)] = quint16(6000 + i % 1000);
        base[std::size_t(i)] = -20.0f - float(i % 97) / 100.0f;
    }
    base[150 * W + 200] = -12.5f;
    ImageAnalysisThread::setFrames(raw.data(), base.data(), 1.0f);
}

} // namespace

void TestSelfStoppingThread::init()
{
    loadFrame();
}

void TestSelfStoppingThread::cleanup()
{
    while (m_windows > 0)
        closeWindow();
}

void TestSelfStoppingThread::framesAre256x192()
{
    QCOMPARE(ImageAnalysisThread::frameWidth(), 256);
    QCOMPARE(ImageAnalysisThread::frameHeight(), 192);
    QCOMPARE(ImageAnalysisThread::framePixels(), 49152);
}

void TestSelfStoppingThread::workerWithoutWindowEndsAfterOnePass()
{
    QCOMPARE(ImageAnalysisThread::openWindows(), 0);
    ImageAnalysisThread thread;
    QueuedSignalSpy passes(&thread, SIGNAL(updateIrImage(QImage,IrTemp,uint16_t*,float*,qint8)));
    QElapsedTimer timer;
    timer.start();
    thread.clearStopFlag();
    thread.start();
    QVERIFY(thread.wait(30000));
    QVERIFY2(timer.elapsed() >= 190, qPrintable(QString::number(timer.elapsed()))); // the pause is kept
    QVERIFY(thread.stopFlag());
    passes.collect();
    QCOMPARE(passes.count(), 1);
}

// The count is the library's, changed by each window: while one is open the
// loop runs; the pass after the last one went is the last. The windows go at
// the end of a pass, from the worker's own thread (the count is atomic), so
// that the test knows where the loop stands: after the last close only the
// pause may follow, never another pass, however slow the machine is.
void TestSelfStoppingThread::workerEndsWithinOnePassOfTheLastWindow()
{
    openWindow();
    openWindow();
    ImageAnalysisThread thread;
    QueuedSignalSpy passes(&thread, SIGNAL(updateIrImage(QImage,IrTemp,uint16_t*,float*,qint8)));
    std::atomic<int> ended{0};
    // The pass's last signal: the first window goes after pass 2, the last after pass 4.
    connect(&thread, &ImageAnalysisThread::updateMaxMinTemp, &thread, [&ended](int, int, int, int, int) {
        const int pass = ++ended;
        if (pass == 2 || pass == 4)
            ImageAnalysisThread::windowClosed();
    }, Qt::DirectConnection);
    thread.clearStopFlag();
    thread.start();
    const bool finished = thread.wait(30000); // a hang guard: the loop ends about 200 ms after pass 4
    m_windows = ImageAnalysisThread::openWindows();
    QVERIFY(finished);
    QVERIFY(thread.stopFlag());
    passes.collect();
    QCOMPARE(passes.count(), 4);
}

// The statistics start below any temperature: the maximum of a frame whose
// warmest pixel is −12.5 ℃ is that pixel, not 0 ℃ at (0, 0).
void TestSelfStoppingThread::maximumOfAFrameBelowZero()
{
    ImageAnalysisThread thread;
    QSignalSpy maxMin(&thread, SIGNAL(updataMaxMin(float,float,float,qint8)));
    QSignalSpy pixels(&thread, SIGNAL(updateMaxMinTemp(int,int,int,int,int)));
    thread.ImageAnalysisUpdate();
    QCOMPARE(maxMin.count(), 1);
    QCOMPARE(maxMin.at(0).at(1).toFloat(), -12.5f);
    QCOMPARE(maxMin.at(0).at(2).toFloat(), -20.0f - float(96) / 100.0f);
    QCOMPARE(pixels.at(0).at(0).toInt(), 150); // row
    QCOMPARE(pixels.at(0).at(1).toInt(), 200); // column
}

void TestSelfStoppingThread::levelAndTurnTwiceRestore_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::newRow("mirror: column 3 of row 5 to column 252") << 0 << 5 * W + 3 << 5 * W + 252;
    QTest::newRow("turn: pixel 100 to pixel 49051") << 1 << 100 << N - 1 - 100;
}

void TestSelfStoppingThread::levelAndTurnTwiceRestore()
{
    QFETCH(int, mode);
    QFETCH(int, from);
    QFETCH(int, to);
    ImageAnalysisThread thread;
    const std::vector<quint16> raw(ImageAnalysisThread::rawFrame(), ImageAnalysisThread::rawFrame() + N);
    const std::vector<float> t(ImageAnalysisThread::temperatureFrame(), ImageAnalysisThread::temperatureFrame() + N);
    thread.updateImageMode(uchar(mode));
    QCOMPARE(ImageAnalysisThread::rawFrame()[to], raw[std::size_t(from)]);
    QCOMPARE(ImageAnalysisThread::temperatureFrame()[to], t[std::size_t(from)]);
    thread.updateImageMode(uchar(mode));
    QVERIFY(std::equal(raw.begin(), raw.end(), ImageAnalysisThread::rawFrame()));
    QVERIFY(std::equal(t.begin(), t.end(), ImageAnalysisThread::temperatureFrame()));
}

QTEST_GUILESS_MAIN(TestSelfStoppingThread)
#include "tst_selfstoppingthread.moc"
