/*
 * Lists the JPEG and BMP pictures of one folder for the picture list. candidateFiles finds the
 * files by name and orders them by modification time. listPictures then opens each one once, reads
 * its tail fields through PictureTail, and keeps only those that pass modelAccepted and the
 * optional QR match. The result is re-sorted by capture time. unreadableNames counts raw directory
 * entries that Qt's decoded names cannot reach, and listedKind applies the same name filters as
 * the listing.
 */
#include "picturelisting.h"

#include "picturetail.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <sys/stat.h>
#endif

namespace PictureListing {

const QString allDevTypes = QStringLiteral("AllDevType");

namespace {

// QFileInfo::lastModified builds a local-time QDateTime, and turning that
// back into milliseconds costs more than the stat itself.
qint64 modifiedMilliseconds(const QFileInfo &info)
{
#ifdef Q_OS_UNIX
    // Seconds and nanoseconds become milliseconds. For example, tv_sec 5 with tv_nsec 2,500,000
    // gives 5002. A failed stat, or a platform other than Unix, falls back to Qt.
    struct stat buffer;
    if (::stat(QFile::encodeName(info.absoluteFilePath()).constData(), &buffer) == 0)
        return qint64(buffer.st_mtim.tv_sec) * 1000 + buffer.st_mtim.tv_nsec / 1000000;
#endif
    return info.lastModified().toMSecsSinceEpoch();
}

const QStringList &nameFilters()
{
    // Built once and shared by candidateFiles and listedKind, so both accept the same names.
    static const QStringList filters{QStringLiteral("*.jpg"), QStringLiteral("*.bmp")};
    return filters;
}

} // namespace

QFileInfoList candidateFiles(const QString &folder)
{
    QDir dir;
    dir.setPath(folder);
    if (!dir.exists())
        return {};
    dir.setNameFilters(nameFilters());
    dir.setFilter(QDir::Files);
    // Any order QDir would apply is discarded by the sort below.
    dir.setSorting(QDir::Unsorted);
    const QFileInfoList found = dir.entryInfoList();
    // Each modification time is converted once: converting QDateTime inside
    // the comparison costs seconds for ten thousand files.
    struct Keyed
    {
        qint64 modified;
        QString name;
        // The position in found, so each QFileInfo is picked out after sorting rather than carried
        // through it.
        int index;
    };
    QVector<Keyed> keyed;
    keyed.reserve(found.size());
    for (int i = 0; i < found.size(); ++i)
        keyed.append({modifiedMilliseconds(found.at(i)), found.at(i).fileName(), i});
    // Newest first, with ties by name. For example, b.jpg and a.jpg with equal times come out as
    // a.jpg, then b.jpg.
    std::sort(keyed.begin(), keyed.end(), [](const Keyed &a, const Keyed &b) {
        if (a.modified != b.modified)
            return a.modified > b.modified;
        return a.name < b.name;
    });
    QFileInfoList files;
    files.reserve(found.size());
    for (const Keyed &k : qAsConst(keyed))
        files.append(found.at(k.index));
    return files;
}

PictureTail::Kind listedKind(const QString &fileName)
{
    // QDir::match, like the listing's filters, ignores case; a hidden file
    // is never listed.
    if (fileName.startsWith(QLatin1Char('.')) || !QDir::match(nameFilters(), fileName))
        return PictureTail::NoKind;
    return PictureTail::kindOfName(fileName);
}

int unreadableNames(const QString &folder)
{
    int count = 0;
#ifdef Q_OS_UNIX
    // QDir hands out names already decoded, so the raw names are read here.
    const QByteArray path = QFile::encodeName(folder);
    DIR *dir = ::opendir(path.constData());
    // A folder that cannot be opened counts as having no unreadable names.
    if (!dir)
        return 0;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name.startsWith('.'))
            continue;
        const QByteArray lower = name.toLower();
        if (!lower.endsWith(".jpg") && !lower.endsWith(".bmp"))
            continue;
        // A name that survives decoding and re-encoding unchanged can be reached through Qt, so it
        // is not counted.
        if (QFile::encodeName(QFile::decodeName(name)) == name)
            continue;
        struct stat info;
        const QByteArray file = path + '/' + name;
        // Only regular files are counted, matching QDir::Files in candidateFiles. A name that stat
        // cannot resolve is skipped.
        if (::stat(file.constData(), &info) == 0 && S_ISREG(info.st_mode))
            ++count;
    }
    ::closedir(dir);
#else
    Q_UNUSED(folder)
#endif
    return count;
}

bool modelAccepted(const QString &model, const QString &deviceType,
                   const QMap<QString, IrvoDeviceInfo> &modelTable)
{
    // With allDevTypes, any non-empty model present in the table passes. Otherwise the model text
    // must equal the device type exactly.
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
        // Called before any check, so skipped files also give the caller its tick.
        if (tick)
            tick();
        const PictureTail::Kind kind = PictureTail::kindOfName(info.fileName());
        if (kind == PictureTail::NoKind)
            continue;
        QFile file(info.absoluteFilePath());
        if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            continue;
        const PictureTail::ListFields fields = PictureTail::readListFields(&file, kind);
        if (!modelAccepted(fields.model, deviceType, modelTable))
            continue;
        if (matchValue && fields.qrText != *matchValue)
            continue;
        kept.append({{info, fields.model}, fields.shotTime});
    }
    // stable_sort keeps files with equal capture times in candidateFiles order, that is, newest
    // modification first.
    std::stable_sort(kept.begin(), kept.end(),
                     [](const Timed &a, const Timed &b) { return a.shotTime > b.shotTime; });
    QList<PictureEntry> result;
    result.reserve(kept.size());
    for (const Timed &t : qAsConst(kept))
        result.append(t.entry);
    return result;
}

} // namespace PictureListing
