/*
 * Applies the library page's rules to names, pastes, copies and folder removal on paths and the
 * file system. A paste runs in order: planPaste splits the kept files into free pairs and clashes,
 * resolveClashes turns the clashes into pairs as answered and empties them, and copyFile runs each
 * pair. Removal calls unlink and rmdir directly so that errno survives for refused to map into a
 * LeftReason.
 */
#include "fileoperations.h"

#include "picturelisting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace FileOperations {

namespace {

// Any of these characters refuses a name outright, so "a b" is Invalid for files and folders
// alike.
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

// With no '/' lastIndexOf gives -1 and the whole path is kept: "d/a.jpg" gives "a.jpg", and
// "a.jpg" stays "a.jpg".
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
    // A path that does not exist has an empty canonical path, so two missing files never count as
    // the same.
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

LeftEntry refused(const QString &path, int error)
{
    LeftReason reason = LeftReason::Other;
    switch (error) {
    case EACCES:
    case EPERM:
        reason = LeftReason::NoPermission;
        break;
    case EBUSY:
    case ETXTBSY:
        reason = LeftReason::InUse;
        break;
    case EROFS:
        reason = LeftReason::ReadOnly;
        break;
    default:
        break;
    }
    return {path, reason, qt_error_string(error)};
}

// 0, or why the system refused: the reason is told to the user, and Qt's
// removal keeps only a text.
int unlinkEntry(const QString &path)
{
    // unlink removes a link itself, never its target; errno is read at once.
    return ::unlink(QFile::encodeName(path).constData()) == 0 ? 0 : errno;
}

int removeDirectory(const QString &path)
{
    return ::rmdir(QFile::encodeName(path).constData()) == 0 ? 0 : errno;
}

// Removes what is listed in the folder at absolute, then the folder, and
// appends to left what stays and why.
void removeInside(const QString &absolute, QVector<LeftEntry> &left)
{
    // Entries added after this count explain why this folder stays.
    const int toldBefore = left.size();
    // System entries are asked for only to meet links whose target is gone;
    // other special files stay, and so does their folder.
    const QFileInfoList entries
        = QDir(absolute).entryInfoList(QDir::Files | QDir::Dirs | QDir::System | QDir::NoDotAndDotDot);
    // isSymLink is tested before isDir so that a link to a folder is unlinked rather than entered;
    // hidden entries are not listed without QDir::Hidden, so they stay.
    for (const QFileInfo &entry : entries) {
        const QString entryPath = entry.absoluteFilePath();
        if (entry.isSymLink() || entry.isFile()) {
            if (const int error = unlinkEntry(entryPath))
                left.append(refused(entryPath, error));
        } else if (entry.isDir()) {
            removeInside(entryPath, left);
        }
    }
    const int error = removeDirectory(absolute);
    if (error == 0)
        return;
    if (error == ENOTEMPTY || error == EEXIST) {
        bool explained = left.size() > toldBefore;
        const QFileInfoList remaining = QDir(absolute).entryInfoList(
            QDir::Files | QDir::Dirs | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
        for (const QFileInfo &entry : remaining) {
            if (entry.fileName().startsWith(QLatin1Char('.'))) {
                left.append({entry.absoluteFilePath(), LeftReason::Hidden, QString()});
                explained = true;
            } else if (!entry.isSymLink() && !entry.isFile() && !entry.isDir()) {
                left.append({entry.absoluteFilePath(), LeftReason::Special, QString()});
                explained = true;
            }
        }
        // When its contents explain the stay, the folder itself is not added.
        if (explained)
            return;
        // A folder that cannot be read was never emptied.
        if (::faccessat(AT_FDCWD, QFile::encodeName(absolute).constData(), R_OK | X_OK, AT_EACCESS) != 0) {
            // A folder without read and search permission, checked with the effective ids, could
            // not be emptied.
            left.append(refused(absolute, EACCES));
            return;
        }
    }
    // Any other error, or a readable folder that stays with nothing inside explaining it.
    left.append(refused(absolute, error));
}

} // namespace

// Traced: oldPath "/d/a.jpg" and typed "b" hold neither ".jpg" nor ".bmp" and no dot, so ".jpg" is
// appended, and if the listing reads "b.jpg" as the same kind the result is "/d/b.jpg", Accepted
// unless a file is there; typed "b.png" has a dot without ".jpg" and is Invalid.
NameResult renameFile(const QString &oldPath, const QString &typed)
{
    if (typed.isEmpty())
        return {NameStatus::Ignored, QString()};
    if (hasForbiddenCharacter(typed))
        return {NameStatus::Invalid, QString()};
    QString name = typed;
    // contains, not endsWith: a text holding ".jpg" anywhere skips the dot rule and is judged only
    // by listedKind below.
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

// Traced: parent "/p", typed "new" and withSlash give "/p/new/"; the limit of 40 counts the UTF-16
// units of typed.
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
        // Seeded with the free pairs' targets, so that no new name lands on another file of the
        // same paste.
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
    // QSaveFile writes to a temporary file and renames it over the target only at commit; after
    // cancelWriting, commit returns false and the target is left as it was.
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
    // copied must equal the size taken at open, so a source that shrank or grew meanwhile fails.
    if (copied != size || !target.commit())
        return CopyResult::Failed;
    if (QFileInfo(pair.target).size() != size)
        return CopyResult::Failed;
    // The source goes only after the target is committed and its size checked; a failed removal
    // leaves the complete copy and returns SourceKept.
    if (move && !QFile::remove(pair.source))
        return CopyResult::SourceKept;
    return CopyResult::Copied;
}

FolderRemoval removeFolderTelling(const QString &path)
{
    FolderRemoval removal;
    if (path.isEmpty())
        return removal;
    // "link/" names the folder the link points to, not the link: with the
    // slash the link would be followed and the linked folder emptied.
    QString bare = path;
    // size() > 1 keeps "/" itself; "a/b//" becomes "a/b".
    while (bare.size() > 1 && bare.endsWith(QLatin1Char('/')))
        bare.chop(1);
    const QFileInfo folder(bare);
    // A link whose target is gone does not exist yet is still a link, so it still gets unlinked
    // below.
    if (!folder.exists() && !folder.isSymLink()) {
        removal.removed = true;
        return removal;
    }
    const QString absolute = folder.absoluteFilePath();
    if (folder.isSymLink()) {
        if (const int error = unlinkEntry(absolute))
            removal.left.append(refused(absolute, error));
    } else {
        removeInside(absolute, removal.left);
    }
    removal.removed = !QFileInfo::exists(absolute) && !QFileInfo(absolute).isSymLink();
    return removal;
}

bool removeFolder(const QString &path)
{
    return removeFolderTelling(path).removed;
}

} // namespace FileOperations
