#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>

#include <malloc.h>

// The process's own memory figures, for the benchmarks that print them.
namespace ProcessMemory {

// A field of /proc/self/status in kB ("VmRSS", "VmHWM"), or -1.
inline long statusKb(const QByteArray &field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// Lowers the peak resident size to the present one, so that a later peak
// shows what happened after this call.
inline bool resetPeakRss()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

// The malloc heap in use, after what is free has gone back to the system.
inline long heapInUseKb()
{
    malloc_trim(0);
    return long(mallinfo2().uordblks / 1024);
}

} // namespace ProcessMemory
