/*
 * Turns a volume's camera INI files into the groups the library shows. readVolume checks which of
 * the two files exist. For each one, readGroup copies the file into a work folder and opens the
 * copy with SaveInfo. It takes the first group name as the model, then reads five folder names and
 * match values, using the defaults when there is no name. innermostRoot and the two StorageVolumes
 * classes find the volume root that holds a folder. The default does this by canonical path
 * prefix, SystemVolumes from the mount table. The copies stay in the work folder until
 * removeWorkingCopies deletes them.
 */
#include "camerastorage.h"

#include "saveinfo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

namespace {

// Working copy names, written by readGroup and deleted by removeWorkingCopies.
const char sysIniCopy[] = "sys.ini";
const char qrConfigCopy[] = "QRconfig.ini";

// A folder with the file's name does not count.
bool isFileAt(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() && info.isFile();
}

// One kind of camera file: where it lies and which keys name the folders and
// their match values.
struct FileKind
{
    // Path of the camera's file, relative to the volume root.
    const char *source;
    const char *copy;
    // Key patterns whose %1 is replaced by the folder number 1 to 5.
    const char *nameKey;
    const char *nameDefault;
    const char *valueKey;
};

// For folder 3 this reads key "qrcode3" (default "13") and "value3" (default "V13"); qrConfig
// reads "QR3Name" (default "Folder3") and "QR3".
const FileKind sysIni = {"DCIM/sys.ini", sysIniCopy, "qrcode%1", "1%1", "value%1"};
const FileKind qrConfig = {"savepix/QRconfig.ini", qrConfigCopy, "QR%1Name", "Folder%1", "QR%1"};

// The group read from kind's file on the volume at root. *named is false when
// the file could not be copied or has no group; the keys then take their
// defaults.
CameraStorage::Group readGroup(const QString &root, const QString &workFolder, const FileKind &kind,
                               bool *named)
{
    const QString source = root + QLatin1String(kind.source);
    const QString copy = workFolder + QLatin1Char('/') + QLatin1String(kind.copy);
    // QFile::copy does not overwrite, so a copy left by an earlier scan must go first.
    QFile::remove(copy);
    QString name;
    // The copy keeps the camera's file untouched: reading writes missing
    // keys back.
    const bool copied = QFile::copy(source, copy);
    std::unique_ptr<SaveInfo> info;
    if (copied) {
        // A copied read-only file would refuse the defaults written back.
        QFile::setPermissions(copy, QFile::permissions(copy) | QFile::WriteOwner | QFile::ReadOwner);
        info = std::make_unique<SaveInfo>(nullptr, copy);
        // The text returned here serves both as the INI group the keys are read from and as the
        // group's model.
        name = info->readGroups(0);
    }
    *named = !name.isEmpty();

    CameraStorage::Group group;
    group.buttons << QStringLiteral("ALL Photo");
    for (int k = 1; k <= 5; ++k) {
        const QString nameKey = QString::fromLatin1(kind.nameKey).arg(k);
        const QString nameDefault = QString::fromLatin1(kind.nameDefault).arg(k);
        const QString valueKey = QString::fromLatin1(kind.valueKey).arg(k);
        const QString valueDefault = QStringLiteral("V1%1").arg(k);
        // Whether the file was read or not, every group gets six buttons and five values.
        group.buttons << (info && *named ? info->readInfo(name, nameKey, nameDefault) : nameDefault);
        group.values << (info && *named ? info->readInfo(name, valueKey, valueDefault) : valueDefault);
    }
    if (info)
        info->delectTool();
    // The source's folder: root "/media/u/CAM/" with "DCIM/sys.ini" gives "/media/u/CAM/DCIM".
    group.path = source.left(source.lastIndexOf(QLatin1Char('/')));
    group.model = name;
    return group;
}

} // namespace

namespace CameraStorage {

QString rootWithSlash(const QString &rootPath)
{
    return rootPath.endsWith(QLatin1Char('/')) ? rootPath : rootPath + QLatin1Char('/');
}

Volume readVolume(const QString &root, const QString &workFolder)
{
    Volume volume;
    // These checks decide only whether a file is tried; readGroup's copy and read decide whether
    // it yields a group.
    const bool hasSysIni = isFileAt(root + QLatin1String(sysIni.source));
    const bool hasQrConfig = isFileAt(root + QLatin1String(qrConfig.source));
    if (hasSysIni) {
        bool named = false;
        Group group = readGroup(root, workFolder, sysIni, &named);
        if (named) {
            // Title "model(root)", for example "IrvoQuen(/media/u/CAM/)".
            group.title = QStringLiteral("%1(%2)").arg(group.model, root);
            volume.groups << group;
        } else {
            // An unreadable sys.ini adds no group; it only sets the flag.
            volume.damagedSysIni = true;
        }
    }
    if (hasQrConfig) {
        bool named = false;
        Group group = readGroup(root, workFolder, qrConfig, &named);
        // Beside a sys.ini the Vamo group stands even without a readable
        // file, every folder then under its default name.
        if (named || hasSysIni) {
            group.model = QStringLiteral("IrvoVamo");
            group.title = QStringLiteral("IrvoVamo(%1)").arg(root);
            volume.groups << group;
        }
    }
    return volume;
}

// Meant for after a scan's readVolume calls, which leave both copies in place.
void removeWorkingCopies(const QString &workFolder)
{
    QFile::remove(workFolder + QLatin1Char('/') + QLatin1String(sysIniCopy));
    QFile::remove(workFolder + QLatin1Char('/') + QLatin1String(qrConfigCopy));
}

bool isCameraVolume(const QString &root)
{
    return isFileAt(root + QLatin1String(sysIni.source)) || isFileAt(root + QLatin1String(qrConfig.source));
}

// The longest matching canonical root wins. With roots "/media" and "/media/u/CAM", the folder
// "/media/u/CAM/DCIM" gives the second. Testing the prefix with a trailing "/" keeps
// "/media/u/CAM2" from counting as inside "/media/u/CAM".
QString innermostRoot(const QString &folder, const QStringList &roots)
{
    const QString path = QFileInfo(folder).canonicalFilePath();
    if (path.isEmpty())
        return QString();
    QString innermost;
    for (const QString &root : roots) {
        const QString canonical = QFileInfo(root).canonicalFilePath();
        // A root no longer than the current best cannot be more inner, so it is skipped.
        if (canonical.isEmpty() || canonical.size() <= innermost.size())
            continue;
        if (path == canonical || path.startsWith(rootWithSlash(canonical)))
            innermost = canonical;
    }
    return innermost;
}

} // namespace CameraStorage

QString StorageVolumes::rootOf(const QString &folder) const
{
    return CameraStorage::innermostRoot(folder, roots());
}

// The folder must exist; its volume's root is then taken from QStorageInfo rather than from
// roots().
QString SystemVolumes::rootOf(const QString &folder) const
{
    if (!QFileInfo::exists(folder))
        return QString();
    return QStorageInfo(folder).rootPath();
}

QStringList SystemVolumes::roots() const
{
    QStringList roots;
    const QList<QStorageInfo> volumes = QStorageInfo::mountedVolumes();
    for (const QStorageInfo &volume : volumes) {
        // Volumes that are invalid or not ready are left out, so a scan never reads from them.
        if (volume.isValid() && volume.isReady())
            roots << volume.rootPath();
    }
    return roots;
}
