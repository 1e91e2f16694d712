/*
 * Feeds each event of a DeviceEventSource, in emission order, into one ConnectionClassifier.
 * Whatever signal the classifier returns is re-emitted as USBStrongDiskSingnal. Disk removals only
 * update the classifier's state.
 */
#include "connectionwatcher.h"

#include "deviceeventsource.h"

ConnectionWatcher::ConnectionWatcher(DeviceEventSource *source, QObject *parent)
    : QObject(parent)
{
    connect(source, &DeviceEventSource::interfaceArrived, this,
            [this](const QString &name, const QString &disk) {
                deliver(classifier.interfaceArrived(name, disk));
            });
    connect(source, &DeviceEventSource::diskRemoved, this,
            [this](const QString &disk) { classifier.diskRemoved(disk); });
    connect(source, &DeviceEventSource::volumeArrived, this,
            [this](const QString &, const QString &disk) {
                deliver(classifier.volumeArrived(disk));
            });
    connect(source, &DeviceEventSource::volumeRemoved, this,
            [this](const QString &, const QString &) { deliver(classifier.volumeRemoved()); });
}

void ConnectionWatcher::deliver(const std::optional<ConnectionClassifier::Signal> &signal)
{
    // An empty result emits nothing.
    if (signal)
        emit USBStrongDiskSingnal(signal->kind, signal->model);
}
