#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

// The camera storage files: "DCIM/sys.ini" of most cameras and
// "savepix/QRconfig.ini" of the Vamo, each naming the camera's five QR
// folders and the QR texts that put a picture into each. Reading a volume
// gives the groups the library shows for it.
namespace CameraStorage {

struct Group
{
    // "IrvoQuen(/media/u/CAM/)"
    QString title;
    // "ALL Photo", then the five folder names.
    QStringList buttons;
    // The five match values, in folder order.
    QStringList values;
    // The model text the group's pictures must carry.
    QString model;
    // The folder that holds the INI file, without a trailing "/".
    QString path;
};

struct Volume
{
    QList<Group> groups;
    // "DCIM/sys.ini" is there but could not be read or names no group.
    bool damagedSysIni = false;
};

// rootPath with a trailing "/", so "DCIM/..." can follow it.
QString rootWithSlash(const QString &rootPath);

// The groups of the volume at root (with its trailing "/"). The files are read
// from copies "sys.ini" and "QRconfig.ini" in workFolder, each replaced before
// it is made; removeWorkingCopies clears them after a scan.
Volume readVolume(const QString &root, const QString &workFolder);
void removeWorkingCopies(const QString &workFolder);

// Whether the volume at root (with its trailing "/") is a camera's: it holds
// one of the two camera files, readable or not, as readVolume looks for them.
bool isCameraVolume(const QString &root);

// The innermost of roots that holds folder, both taken by their canonical
// paths (so a link into a volume counts as that volume); empty when none
// does or folder does not exist.
QString innermostRoot(const QString &folder, const QStringList &roots);

} // namespace CameraStorage

// The mounted volumes a storage scan examines, roots in the system's order.
class StorageVolumes
{
public:
    virtual ~StorageVolumes() = default;
    // Root paths of the valid and ready volumes.
    virtual QStringList roots() const = 0;
    // Root path of the volume that holds folder, empty when there is none:
    // the innermost of roots() unless the volumes know better.
    virtual QString rootOf(const QString &folder) const;
};

// The machine's mounted volumes.
class SystemVolumes : public StorageVolumes
{
public:
    QStringList roots() const override;
    // The mount point from the mount table, whatever the volume's state.
    QString rootOf(const QString &folder) const override;
};

// A fixed list of folders standing for volumes.
class FolderVolumes : public StorageVolumes
{
public:
    explicit FolderVolumes(QStringList folders) : folders(std::move(folders)) {}
    QStringList roots() const override { return folders; }
    QStringList folders;
};
