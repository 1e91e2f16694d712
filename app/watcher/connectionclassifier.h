#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Decides what the device events of the USB bus mean for the program: a
// camera's video interface arriving (kind 2 with its model), a camera disk's
// volume becoming available (kind 1 with the model the disk announced) and a
// volume going away (kind 0). Interface names are read as the system's device
// interface paths spell them, case-sensitively:
//   \\?\USB#VID_7391&PID_6417#<serial>#{a5dcbf10-6530-11d2-901f-00c04fb951ed}
//   \\?\USBSTOR#Disk&Ven_Irvo&Prod_IrvoQuen&Rev_1.00#<serial>#{53f56307-...}
//
// A model announced by a camera is remembered (pendingModel) until a volume
// of the camera's disk mounts. Only the disks whose interfaces announced it
// can claim it, so a volume of another disk plugged in later is never taken
// for the camera's. A camera may show its internal memory and its card as two
// disks with the same product text: each of them claims the model once, and
// it is forgotten when every one has claimed it or gone away.
class ConnectionClassifier
{
public:
    struct Signal
    {
        qint8 kind;
        QString model;

        bool operator==(const Signal &other) const
        {
            return kind == other.kind && model == other.model;
        }
    };

    // A device interface arrived. disk names the block device behind a
    // storage interface (e.g. "sdb"), empty for other interfaces.
    std::optional<Signal> interfaceArrived(const QString &interfaceName, const QString &disk = QString());
    // A volume became available, mounted from disk (the whole disk, also for
    // a partition of it).
    std::optional<Signal> volumeArrived(const QString &disk);
    // A volume went away.
    Signal volumeRemoved();
    // A disk went away.
    void diskRemoved(const QString &disk);

    QString pendingModel() const { return pending; }

    // The model of a camera's USB interface name, empty when none.
    static QString cameraModel(const QString &interfaceName);
    // The model a camera disk's storage interface name announces; empty when
    // the disk is no camera's.
    static QString diskModel(const QString &interfaceName);

private:
    // Forgets disk as a claimant; the model goes with the last one.
    void forgetDisk(const QString &disk);

    QString pending;
    // The disks that announced pending and have not claimed it yet.
    QStringList disks;
};
