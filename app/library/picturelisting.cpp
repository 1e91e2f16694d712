#include "picturelisting.h"

#include "picturetail.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <algorithm>

namespace PictureListing {

const QString allDevTypes = QStringLiteral("AllDevType");

QFileInfoList candidateFiles(const QString &folder)
{
    QDir dir;
    dir.setPath(folder);
    if (!dir.exists())
        return {};
    dir.setNameFilters({QStringLiteral("*.jpg"), QStringLiteral("*.bmp")});
    dir.setFilter(QDir::Files);
    dir.setSorting(QDir::Unsorted);
    QFileInfoList files = dir.entryInfoList();
    std::stable_sort(files.begin(), files.end(), [](const QFileInfo &a, const QFileInfo &b) {
        const qint64 ta = a.lastModified().toMSecsSinceEpoch();
        const qint64 tb = b.lastModified().toMSecsSinceEpoch();
        if (ta != tb)
            return ta > tb;
        return a.fileName() < b.fileName();
    });
    return files;
}

bool modelAccepted(const QString &model, const QString &deviceType,
                   const QMap<QString, IrvoDeviceInfo> &modelTable)
{
    if (deviceType == allDevTypes && !model.isEmpty() && modelTable.contains(model))
        return true;
    return model == deviceType;
}

QList<PictureEntry> listPictures(const QString &folder, const QString &deviceType,
                                 const QMap<QString, IrvoDeviceInfo> &modelTable,
                                 const QString *matchValue,
                                 const std::function<void()> &tick)
{
    struct Timed
    {
        PictureEntry entry;
        qint64 shotTime;
    };
    QVector<Timed> kept;
    const QFileInfoList files = candidateFiles(folder);
    for (const QFileInfo &info : files) {
        if (tick)
            tick();
        const PictureTail::Kind kind = PictureTail::kindOfName(info.fileName());
        if (kind == PictureTail::NoKind)
            continue;
        QFile file(info.absoluteFilePath());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString model = PictureTail::readModelName(&file, kind);
        if (!modelAccepted(model, deviceType, modelTable))
            continue;
        if (matchValue && PictureTail::readQrText(&file, kind) != *matchValue)
            continue;
        kept.append({{info, model}, PictureTail::readShotTime(&file, kind)});
    }
    std::stable_sort(kept.begin(), kept.end(),
                     [](const Timed &a, const Timed &b) { return a.shotTime > b.shotTime; });
    QList<PictureEntry> result;
    result.reserve(kept.size());
    for (const Timed &t : qAsConst(kept))
        result.append(t.entry);
    return result;
}

} // namespace PictureListing
