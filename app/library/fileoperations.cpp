#include "fileoperations.h"

#include "picturelisting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>

namespace FileOperations {

namespace {

bool hasForbiddenCharacter(const QString &name)
{
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(' ') || c == QLatin1Char(':')
            || c == QLatin1Char('*'))
            return true;
    }
    return false;
}

bool isFile(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() && info.isFile();
}

QString fileName(const QString &path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString folderOf(const QString &path)
{
    return path.left(path.lastIndexOf(QLatin1Char('/')) + 1);
}

// The same file whatever the spelling of its folder (links, doubled "/").
bool sameFile(const QString &a, const QString &b)
{
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

} // namespace

NameResult renameFile(const QString &oldPath, const QString &typed)
{
    if (typed.isEmpty())
        return {NameStatus::Ignored, QString()};
    if (hasForbiddenCharacter(typed))
        return {NameStatus::Invalid, QString()};
    QString name = typed;
    if (!typed.contains(QLatin1String(".jpg")) && !typed.contains(QLatin1String(".bmp"))) {
        if (typed.contains(QLatin1Char('.')))
            return {NameStatus::Invalid, QString()};
        const int dot = oldPath.lastIndexOf(QLatin1Char('.'));
        if (dot >= 0)
            name += oldPath.mid(dot);
    }
    // A name the list leaves out, or reads as another kind of picture, would
    // take the picture out of the list although it stays on disk.
    const PictureTail::Kind kind = PictureListing::listedKind(fileName(oldPath));
    if (kind == PictureTail::NoKind || PictureListing::listedKind(name) != kind)
        return {NameStatus::Invalid, QString()};
    const QString path = folderOf(oldPath) + name;
    if (isFile(path))
        return {NameStatus::Exists, path};
    return {NameStatus::Accepted, path};
}

NameResult folderName(const QString &parent, const QString &typed, bool withSlash)
{
    if (typed.isEmpty())
        return {NameStatus::Ignored, QString()};
    if (hasForbiddenCharacter(typed) || typed.contains(QLatin1Char('.')))
        return {NameStatus::Invalid, QString()};
    if (typed.size() > 40)
        return {NameStatus::TooLong, QString()};
    const QString path = parent + QLatin1Char('/') + typed + (withSlash ? QStringLiteral("/") : QString());
    if (QFileInfo::exists(path))
        return {NameStatus::Exists, path};
    return {NameStatus::Accepted, path};
}

PastePlan planPaste(const QStringList &kept, const QString &folder)
{
    PastePlan plan;
    for (const QString &source : kept) {
        const QString target = folder + fileName(source);
        if (isFile(target))
            plan.clashes << source;
        else
            plan.pairs.append({source, target, false});
    }
    return plan;
}

void resolveClashes(PastePlan &plan, ClashAnswer answer, const QString &folder)
{
    switch (answer) {
    case ClashAnswer::Overwrite:
        for (const QString &source : qAsConst(plan.clashes)) {
            const QString target = folder + fileName(source);
            if (folderOf(source) == folder || sameFile(source, target))
                continue;
            plan.pairs.append({source, target, true});
        }
        break;
    case ClashAnswer::NewName: {
        QSet<QString> chosen;
        for (const CopyPair &pair : qAsConst(plan.pairs))
            chosen.insert(pair.target);
        for (const QString &source : qAsConst(plan.clashes)) {
            const QString name = fileName(source);
            const int dot = source.lastIndexOf(QLatin1Char('.'));
            // A name without a dot has no extension; the whole name is the base.
            const QString extension = dot > source.lastIndexOf(QLatin1Char('/')) ? source.mid(dot) : QString();
            const QString base = folder + name.left(name.size() - extension.size());
            for (int n = 1;; ++n) {
                const QString target = base + QStringLiteral("_N%1").arg(n) + extension;
                if (!isFile(target) && !chosen.contains(target)) {
                    chosen.insert(target);
                    plan.pairs.append({source, target, false});
                    break;
                }
            }
        }
        break;
    }
    case ClashAnswer::Skip:
        break;
    }
    plan.clashes.clear();
}

CopyResult copyFile(const CopyPair &pair, bool move)
{
    if (sameFile(pair.source, pair.target))
        return CopyResult::Failed;
    if (!pair.replace && QFileInfo::exists(pair.target))
        return CopyResult::Failed;
    QFile source(pair.source);
    if (!source.open(QIODevice::ReadOnly))
        return CopyResult::Failed;
    const qint64 size = source.size();
    QSaveFile target(pair.target);
    if (!target.open(QIODevice::WriteOnly))
        return CopyResult::Failed;
    QByteArray chunk;
    qint64 copied = 0;
    while (!source.atEnd()) {
        chunk = source.read(1 << 20);
        if (chunk.isEmpty() || target.write(chunk) != chunk.size()) {
            target.cancelWriting();
            break;
        }
        copied += chunk.size();
    }
    source.close();
    if (copied != size || !target.commit())
        return CopyResult::Failed;
    if (QFileInfo(pair.target).size() != size)
        return CopyResult::Failed;
    if (move && !QFile::remove(pair.source))
        return CopyResult::SourceKept;
    return CopyResult::Copied;
}

bool removeFolder(const QString &path)
{
    if (path.isEmpty())
        return false;
    // "link/" names the folder the link points to, not the link: with the
    // slash the link would be followed and the linked folder emptied.
    QString bare = path;
    while (bare.size() > 1 && bare.endsWith(QLatin1Char('/')))
        bare.chop(1);
    const QFileInfo folder(bare);
    if (!folder.exists() && !folder.isSymLink())
        return true;
    const QString absolute = folder.absoluteFilePath();
    if (folder.isSymLink())
        return QFile::remove(absolute);
    QDir dir(absolute);
    // System entries are asked for only to meet links whose target is gone;
    // other special files stay, and so does their folder.
    const QFileInfoList entries
        = dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        if (entry.isSymLink() || entry.isFile())
            QFile::remove(entry.absoluteFilePath());
        else if (entry.isDir())
            removeFolder(entry.absoluteFilePath());
    }
    QDir().rmdir(absolute);
    return !QFileInfo::exists(absolute);
}

} // namespace FileOperations
