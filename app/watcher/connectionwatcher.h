#pragma once

#include "connectionclassifier.h"

#include <QObject>
#include <QString>

class DeviceEventSource;

// Turns the device events of a source into USBStrongDiskSingnal (kind,
// model): 2 a camera's video interface arrived, 1 a camera disk's volume is
// available, 0 a volume went away. The source stays its owner's.
class ConnectionWatcher : public QObject
{
    Q_OBJECT

public:
    ConnectionWatcher(DeviceEventSource *source, QObject *parent = nullptr);

    QString pendingModel() const { return classifier.pendingModel(); }

signals:
    void USBStrongDiskSingnal(qint8 kind, QString model);

private:
    void deliver(const std::optional<ConnectionClassifier::Signal> &signal);

    ConnectionClassifier classifier;
};
