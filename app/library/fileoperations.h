#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// The rules behind the library page's file operations, without widgets: what a
// typed name becomes, where pasted files go, and how files are copied, moved
// and folders removed. The page asks the questions and shows the messages.
namespace FileOperations {

enum class NameStatus {
    Ignored,  // empty text: nothing happens
    Invalid,  // "命名错误！"
    TooLong,  // "文件名太长！" (folder names only)
    Exists,   // "命名已存在！"
    Accepted,
};

struct NameResult
{
    NameStatus status;
    QString path; // the new path when accepted
};

// A new name for the file at oldPath, typed by the user: a text naming a
// ".jpg" or ".bmp" file is taken whole, any other text with a dot is
// refused, else the old extension is appended. The file stays in its folder.
// The picture list must show the new name as the same kind of picture as the
// old one (PictureListing::listedKind): a name it would leave out or read
// otherwise (".x.jpg", "x.jpg.txt", "x.jpgx", a JPEG picture's "x.bmp") is
// Invalid.
NameResult renameFile(const QString &oldPath, const QString &typed);

// A new folder named typed inside parent (a path without a trailing "/"):
// no dot, at most 40 characters. The result's path is parent + "/" + typed,
// plus "/" when withSlash; a file or folder already there is Exists.
NameResult folderName(const QString &parent, const QString &typed, bool withSlash);

// One file to copy, and whether it may replace a file at its target.
struct CopyPair
{
    QString source;
    QString target;
    bool replace = false;
};

// The first step of a paste: every kept path whose name is free in folder
// (a path ending in "/") becomes a pair, the others are clashes.
struct PastePlan
{
    QVector<CopyPair> pairs;
    QStringList clashes;
};
PastePlan planPaste(const QStringList &kept, const QString &folder);

enum class ClashAnswer { Overwrite = 0, NewName = 1, Skip = 2 };

// Adds the clashing files to the plan as answered. Overwrite leaves out a
// file that is its own target (the same file by its canonical path, however
// the folder is spelled); new name takes base + "_N" + n + extension with the
// first n that names neither an existing file nor a target already chosen.
void resolveClashes(PastePlan &plan, ClashAnswer answer, const QString &folder);

enum class CopyResult {
    Copied,     // the target holds the source's bytes; a moved source is gone
    Failed,     // nothing was written at the target; the source is untouched
    SourceKept, // a move whose copy is complete but whose source could not be removed
};

// Copies source to target through a temporary file beside the target, which
// replaces the target only once complete (and only when replace is set; else
// an existing target fails the copy). A move removes the source only after
// the target holds all of its bytes.
CopyResult copyFile(const CopyPair &pair, bool move);

// Why an entry stayed when its folder was removed.
enum class LeftReason {
    Hidden,       // hidden entries are not removed
    Special,      // devices, pipes and sockets are not removed
    NoPermission, // the system refused: no permission
    InUse,        // the system refused: in use, such as a volume mounted there
    ReadOnly,     // the system refused: a read-only file system
    Other,        // the system refused for another reason, told in detail
};

struct LeftEntry
{
    QString path;   // absolute
    LeftReason reason;
    QString detail; // the system's own words for a refusal
};

struct FolderRemoval
{
    bool removed = false;
    // What stayed, in the order it was met; an entry inside a folder that
    // stays comes before that folder, which is told only when nothing in it
    // explains why it stays.
    QVector<LeftEntry> left;
};

// Removes the folder and everything in it that is listed (hidden and special
// entries are not), nothing above it. Links are removed as links and never
// followed, the folder itself too when it is one (with or without a trailing
// "/"). Not removed for an empty path or when the folder is still there
// afterwards; removed when it did not exist.
FolderRemoval removeFolderTelling(const QString &path);
bool removeFolder(const QString &path);

} // namespace FileOperations
