// The times that the analysis window's threads and the busy overlay keep, as
// the tests only guard them against a hang:
//   bench_threads [trials]
// With the 256 x 192 cameras' profile, whose render thread also ends by
// itself once no window of its library is left, it prints per line the
// median and the largest of `trials` (default 10) measurements in ms:
//   render pass           one pass (ImageAnalysisUpdate) of a 256 x 192 frame
//   render cadence        from one pass's end to the next pass's end
//   render: last window   from the last window's going, at a random moment,
//                         to the end of the thread (at most a pass and 200 ms)
//   render: stop          from closeThread() in the pause to the end
//   ticker cadence        from one tick to the next, the pass answered at once
//   ticker: stop waiting  from closeThread() to the end while the ticker waits
//                         for a pass that the GUI thread does not run
//   ticker: stop pausing  from closeThread() in the pause to the end
//   busy box sleep(N)     the wait for N = 0, 50 and 300 ms
//   busy box animation    from one animation step to the next
#include "customthread.h"
#include "imageanalysisthread.h"
#include "waitingbox.h"

#include <QApplication>
#include <QRandomGenerator>
#include <QSemaphore>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double msBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

void report(const char *what, std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    std::printf("%-26s median %8.2f  max %8.2f  (%zu)\n", what, times[times.size() / 2], times.back(), times.size());
}

std::vector<double> repeat(int trials, const std::function<double()> &trial)
{
    std::vector<double> times;
    for (int i = 0; i < trials; ++i)
        times.push_back(trial());
    return times;
}

void loadFrame()
{
    const std::size_t n = std::size_t(ImageAnalysisThread::framePixels());
    std::vector<quint16> raw(n);
    std::vector<float> base(n);
    for (std::size_t i = 0; i < n; ++i) {
        raw[i] = quint16(6000 + i % 1000);
        base[i] = 20.0f + float(i % 97) / 10.0f;
    }
    ImageAnalysisThread::setFrames(raw.data(), base.data(), 1.0f);
}

// A render thread that tells, from its own thread, when each pass ends.
struct RenderRun
{
    ImageAnalysisThread thread;
    QSemaphore passEnded;
    std::vector<Clock::time_point> ends;

    RenderRun()
    {
        QObject::connect(&thread, &ImageAnalysisThread::updateMaxMinTemp, &thread,
                         [this](int, int, int, int, int) {
                             ends.push_back(Clock::now());
                             passEnded.release();
                         },
                         Qt::DirectConnection);
    }
    void start()
    {
        thread.clearStopFlag();
        thread.start();
    }
};

void renderThread(int trials)
{
    loadFrame();
    {
        ImageAnalysisThread thread;
        thread.ImageAnalysisUpdate();
        report("render pass", repeat(trials, [&thread] {
                   const auto start = Clock::now();
                   thread.ImageAnalysisUpdate();
                   return msSince(start);
               }));
    }

    ImageAnalysisThread::windowOpened();
    {
        RenderRun run;
        run.start();
        run.passEnded.acquire(trials + 1);
        run.thread.closeThread();
        run.thread.wait();
        std::vector<double> cadence;
        for (int i = 1; i <= trials; ++i)
            cadence.push_back(msBetween(run.ends[std::size_t(i - 1)], run.ends[std::size_t(i)]));
        report("render cadence", cadence);
    }

    report("render: last window", repeat(trials, [] {
               RenderRun run;
               run.start();
               run.passEnded.acquire();
               // Anywhere in the pass and pause that follow.
               QThread::msleep(QRandomGenerator::global()->bounded(230u));
               const auto gone = Clock::now();
               ImageAnalysisThread::windowClosed();
               run.thread.wait();
               const double ms = msSince(gone);
               ImageAnalysisThread::windowOpened();
               return ms;
           }));

    report("render: stop", repeat(trials, [] {
               RenderRun run;
               run.start();
               run.passEnded.acquire();
               QThread::msleep(50);
               const auto asked = Clock::now();
               run.thread.closeThread();
               run.thread.wait();
               return msSince(asked);
           }));
    ImageAnalysisThread::windowClosed();
}

void ticker(QApplication &app, int trials)
{
    {
        CustomThread ticker;
        std::vector<Clock::time_point> ticks;
        QEventLoop loop;
        // The window's hand-over: the pass runs on the GUI thread, then tells the ticker.
        QObject::connect(&ticker, &CustomThread::temperatureUpdata, &app, [&] {
            ticks.push_back(Clock::now());
            ticker.handOverDone();
            if (int(ticks.size()) > trials)
                loop.quit();
        }, Qt::QueuedConnection);
        ticker.start();
        loop.exec();
        ticker.closeThread();
        ticker.wait();
        std::vector<double> cadence;
        for (int i = 1; i <= trials; ++i)
            cadence.push_back(msBetween(ticks[std::size_t(i - 1)], ticks[std::size_t(i)]));
        report("ticker cadence", cadence);
    }

    // answer: whether the pass is done at once (the ticker then pauses) or never.
    const auto stop = [](bool answer) {
        CustomThread ticker;
        QSemaphore ticked;
        QObject::connect(&ticker, &CustomThread::temperatureUpdata, &ticker, [&] {
            if (answer)
                ticker.handOverDone();
            ticked.release();
        }, Qt::DirectConnection);
        ticker.start();
        ticked.acquire();
        QThread::msleep(50);
        const auto asked = Clock::now();
        ticker.closeThread();
        ticker.wait();
        return msSince(asked);
    };
    report("ticker: stop waiting", repeat(trials, [&stop] { return stop(false); }));
    report("ticker: stop pausing", repeat(trials, [&stop] { return stop(true); }));
}

void busyBox(int trials)
{
    QWidget parent;
    parent.resize(640, 480);
    for (unsigned wait : {0u, 50u, 300u}) {
        const QByteArray what = "busy box sleep(" + QByteArray::number(wait) + ")";
        report(what.constData(), repeat(trials, [&parent, wait] {
                   WaitingBox box(&parent);
                   const auto start = Clock::now();
                   box.sleep(wait);
                   return msSince(start);
               }));
    }

    WaitingBox box(&parent);
    box.show();
    std::vector<Clock::time_point> steps;
    QObject::connect(box.findChild<QTimer *>(), &QTimer::timeout, &box, [&steps] { steps.push_back(Clock::now()); });
    while (int(steps.size()) <= trials)
        box.sleep(100);
    std::vector<double> intervals;
    for (int i = 1; i <= trials; ++i)
        intervals.push_back(msBetween(steps[std::size_t(i - 1)], steps[std::size_t(i)]));
    report("busy box animation", intervals);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int trials = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    renderThread(trials);
    ticker(app, trials);
    busyBox(trials);
    return 0;
}
