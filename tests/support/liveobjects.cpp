#include "liveobjects.h"

#include <QObject>

#include <atomic>

// QtCore's hook table for object-following tools (Qt 5 layout): the entries
// AddQObject and RemoveQObject are called for every QObject made and destroyed,
// on the thread that makes or destroys it.
extern "C" Q_DECL_IMPORT quintptr qtHookData[];

namespace LiveObjects {

namespace {

constexpr int AddQObject = 3;
constexpr int RemoveQObject = 4;
using Hook = void (*)(QObject *);

std::atomic<long> alive{0};
Hook earlierAdd = nullptr;
Hook earlierRemove = nullptr;

void added(QObject *object)
{
    alive.fetch_add(1, std::memory_order_relaxed);
    if (earlierAdd)
        earlierAdd(object);
}

void removed(QObject *object)
{
    alive.fetch_sub(1, std::memory_order_relaxed);
    if (earlierRemove)
        earlierRemove(object);
}

// Before main, so that no object goes uncounted; a tool that set the hooks
// first still gets its calls.
const bool installed = [] {
    earlierAdd = reinterpret_cast<Hook>(qtHookData[AddQObject]);
    earlierRemove = reinterpret_cast<Hook>(qtHookData[RemoveQObject]);
    qtHookData[AddQObject] = reinterpret_cast<quintptr>(&added);
    qtHookData[RemoveQObject] = reinterpret_cast<quintptr>(&removed);
    return true;
}();

} // namespace

long count()
{
    return alive.load(std::memory_order_relaxed);
}

} // namespace LiveObjects
