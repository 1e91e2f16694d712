/*
 * Runs the ticker's hand-over loop. `run` emits one tick and waits on the condition variable until
 * `handOverDone` clears the pending flag or `closeThread` sets `stop`. It then pauses `IntervalMs`
 * unless stopped. Both setters change state under the mutex and wake every waiter.
 */
#include "customthread.h"

#include <QWidget>

#include <chrono>

CustomThread::CustomThread(QWidget *parent)
    : QThread(parent)
{
}

CustomThread::~CustomThread() = default;

void CustomThread::closeThread()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    stop = true;
    m_wake.notify_all();
}

void CustomThread::handOverDone()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_awaitingPass = false;
    m_wake.notify_all();
}

void CustomThread::run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!stop) {
        m_awaitingPass = true;
        // The lock is dropped across the emit so that a receiver calling `handOverDone` on this
        // thread does not block on the mutex.
        lock.unlock();
        emit temperatureUpdata();
        lock.lock();
        m_wake.wait(lock, [this] { return !m_awaitingPass || stop; });

        const auto pauseEnd = std::chrono::steady_clock::now() + std::chrono::milliseconds(IntervalMs);
        m_wake.wait_until(lock, pauseEnd, [this] { return bool(stop); });
    }
}
