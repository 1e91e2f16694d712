#pragma once

#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <atomic>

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
    QMutex m_mutex;
    QWaitCondition m_wake;
    bool m_awaitingPass = false;
};
