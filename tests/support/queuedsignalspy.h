#pragma once

#include <QCoreApplication>
#include <QList>
#include <QMetaMethod>
#include <QObject>
#include <QTestEventLoop>
#include <QVariant>
#include <QVector>

// A QSignalSpy for signals that a worker thread emits. QSignalSpy records on
// the emitting thread while the test reads the list on its own, a data race;
// this spy is a receiver of the thread that makes it, so a signal from another
// thread arrives queued and is recorded here, one from this thread at once.
// The argument types must be registered for queued connections.
class QueuedSignalSpy : public QObject, public QList<QList<QVariant>>
{
public:
    template<typename Func>
    QueuedSignalSpy(const typename QtPrivate::FunctionPointer<Func>::Object *sender, Func signal)
    {
        listen(sender, QMetaMethod::fromSignal(signal));
    }
    // signal as SIGNAL() spells it.
    QueuedSignalSpy(const QObject *sender, const char *signal)
    {
        const QMetaObject *meta = sender->metaObject();
        // SIGNAL() puts a code character before the signature.
        const int index = meta->indexOfSignal(QMetaObject::normalizedSignature(signal + 1).constData());
        listen(sender, index < 0 ? QMetaMethod() : meta->method(index));
    }

    bool isValid() const { return m_valid; }

    // True when another signal arrives within timeout ms.
    bool wait(int timeout = 5000)
    {
        const int before = count();
        m_waiting = true;
        m_loop.enterLoopMSecs(timeout);
        m_waiting = false;
        return count() > before;
    }

    // Records at once every signal sent so far: once the sender's thread has
    // finished, the count is final.
    void collect() { QCoreApplication::sendPostedEvents(this, QEvent::MetaCall); }

    int qt_metacall(QMetaObject::Call call, int id, void **arguments) override
    {
        id = QObject::qt_metacall(call, id, arguments);
        if (id < 0)
            return id;
        if (call == QMetaObject::InvokeMetaMethod) {
            if (id == 0)
                record(arguments);
            --id;
        }
        return id;
    }

private:
    void listen(const QObject *sender, const QMetaMethod &signal)
    {
        if (!sender || signal.methodType() != QMetaMethod::Signal) {
            qWarning("QueuedSignalSpy: no such signal");
            return;
        }
        for (int i = 0; i < signal.parameterCount(); ++i) {
            const int type = signal.parameterType(i);
            if (type == QMetaType::UnknownType) {
                qWarning("QueuedSignalSpy: the type of argument %d of %s is not registered", i,
                         signal.methodSignature().constData());
                return;
            }
            m_types.append(type);
        }
        // The first method after QObject's own is this spy's qt_metacall.
        m_valid = QMetaObject::connect(sender, signal.methodIndex(), this,
                                       QObject::staticMetaObject.methodCount(), Qt::AutoConnection);
    }

    void record(void **arguments)
    {
        QList<QVariant> values;
        for (int i = 0; i < m_types.size(); ++i) {
            const int type = m_types.at(i);
            values.append(type == QMetaType::QVariant ? *static_cast<QVariant *>(arguments[i + 1])
                                                      : QVariant(type, arguments[i + 1]));
        }
        append(values);
        if (m_waiting)
            m_loop.exitLoop();
    }

    QVector<int> m_types;
    QTestEventLoop m_loop;
    bool m_waiting = false;
    bool m_valid = false;
};
