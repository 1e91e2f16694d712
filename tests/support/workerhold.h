#pragma once

#include "imageanalysisthread.h"

#include <QMetaObject>
#include <QThread>

#include <atomic>
#include <memory>

// Holds an analysis worker in each pass, at its first signal, until released:
// the handler runs on the worker's own thread and waits there. Connections
// made before the hold's (the window's own) have queued that first signal
// already; nothing else of the pass is sent. Passes run on another thread, such
// as a window's own pass on the GUI thread, go through. The state is shared
// with the handler, so a worker that is still leaving the hold when the
// object goes finds it intact.
class WorkerHold
{
public:
    explicit WorkerHold(ImageAnalysisThread *worker)
        : m_state(std::make_shared<State>())
    {
        const std::shared_ptr<State> state = m_state;
        m_connection = QObject::connect(
            worker, &ImageAnalysisThread::ColorMaxMin, worker,
            [state, worker](float, float, qint8) {
                if (QThread::currentThread() != worker)
                    return;
                state->held = true;
                while (!state->released)
                    QThread::msleep(2);
                state->held = false;
            },
            Qt::DirectConnection);
    }
    ~WorkerHold()
    {
        release();
        QObject::disconnect(m_connection);
    }
    WorkerHold(const WorkerHold &) = delete;
    WorkerHold &operator=(const WorkerHold &) = delete;

    bool held() const { return m_state->held; }
    // From any thread; passes go through from then on.
    void release() { m_state->released = true; }
    // For a helper thread that releases the worker later.
    std::shared_ptr<std::atomic<bool>> releaseFlag() const
    {
        return std::shared_ptr<std::atomic<bool>>(m_state, &m_state->released);
    }

private:
    struct State
    {
        std::atomic<bool> held{false};
        std::atomic<bool> released{false};
    };
    std::shared_ptr<State> m_state;
    QMetaObject::Connection m_connection;
};
