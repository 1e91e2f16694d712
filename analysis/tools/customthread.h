#pragma once

#include <QThread>

#include <atomic>
#include <condition_variable>
#include <mutex>

class QWidget;

// The readout ticker: asks the GUI thread for one readout pass, waits until
// the pass has run (handOverDone), sleeps 200 ms, and again, until it is
// stopped. The wait is its own rather than a blocking queued connection, so
// that closeThread() also releases a ticker that is waiting for a pass the
// GUI thread will not run any more (a window that waits for the ticker while
// the pass is still queued would otherwise never return).
class CustomThread : public QThread
{
    Q_OBJECT

public:
    static constexpr int IntervalMs = 200;

    explicit CustomThread(QWidget *parent = nullptr);
    ~CustomThread() override;

    // Safe from any thread; the loop ends at once, also in the middle of a wait.
    void closeThread();
    // Called on the GUI thread when the pass asked for by the last tick is done.
    void handOverDone();

signals:
    // One tick; connect it queued to the pass.
    void temperatureUpdata();

protected:
    void run() override;

private:
    std::atomic<bool> stop{false};
    // The standard types rather than QMutex and QWaitCondition: Qt locks
    // those inside its own library, where the thread sanitizer cannot see
    // that they order the hand-over.
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_awaitingPass = false;
};
