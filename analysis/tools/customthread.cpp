#include "customthread.h"

#include <QDeadlineTimer>
#include <QMutexLocker>
#include <QWidget>

CustomThread::CustomThread(QWidget *parent)
    : QThread(parent)
{
}

CustomThread::~CustomThread() = default;

void CustomThread::closeThread()
{
    QMutexLocker lock(&m_mutex);
    stop = true;
    m_wake.wakeAll();
}

void CustomThread::handOverDone()
{
    QMutexLocker lock(&m_mutex);
    m_awaitingPass = false;
    m_wake.wakeAll();
}

void CustomThread::run()
{
    QMutexLocker lock(&m_mutex);
    while (!stop) {
        m_awaitingPass = true;
        lock.unlock();
        emit temperatureUpdata();
        lock.relock();
        while (m_awaitingPass && !stop)
            m_wake.wait(&m_mutex);

        QDeadlineTimer pause(IntervalMs);
        while (!stop && !pause.hasExpired())
            m_wake.wait(&m_mutex, pause);
    }
}
