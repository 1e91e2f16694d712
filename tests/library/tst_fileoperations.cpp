/*
 * Drives the file-operation library through Qt tests on real files. Each test gets a fresh folder
 * that an unprivileged user can reach, holding IMG_1.jpg with the bytes "one". Pastes always run
 * in one order. First planPaste splits the sources into ready pairs and clashes. Then
 * resolveClashes turns clashes into pairs by the chosen answer. Last, copyFile runs each pair, and
 * its second argument set to true makes it a move that removes the source. The read-only and
 * removal cases make their calls inside a scope holding an Unprivileged object, and check the
 * stored results after that scope ends.
 */
#include "fileoperations.h"
#include "unprivileged.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <sys/stat.h>

using namespace FileOperations;

// Registers the three enums with QMetaType so QTest columns and QFETCH can carry them;
// addColumn<NameStatus> needs this to compile.
Q_DECLARE_METATYPE(FileOperations::NameStatus)
Q_DECLARE_METATYPE(FileOperations::CopyResult)
Q_DECLARE_METATYPE(FileOperations::LeftReason)

namespace {

// True only when the file opens and every byte is written; WriteOnly truncates an existing file,
// so the file ends up holding exactly bytes.
bool write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// An unopenable file yields the marker "<missing>", so a failed comparison prints a readable value
// instead of an empty array.
QByteArray read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Keeps what follows the last slash of each target, in plan order; for a path without a slash
// lastIndexOf gives -1 and mid(0) returns the whole path.
QStringList targetNames(const PastePlan &plan)
{
    QStringList names;
    for (const CopyPair &pair : plan.pairs)
        names << pair.target.mid(pair.target.lastIndexOf('/') + 1);
    return names;
}

// Each entry below folder as "relative path: reason".
QStringList told(const QVector<LeftEntry> &left, const QString &folder)
{
    QStringList lines;
    for (const LeftEntry &entry : left) {
        // Stays empty for a reason outside the listed cases, so such an entry still gives a line
        // ending in ": ".
        const char *reason = "";
        switch (entry.reason) {
        case LeftReason::Hidden:
            reason = "hidden";
            break;
        case LeftReason::Special:
            reason = "special";
            break;
        case LeftReason::NoPermission:
            reason = "no permission";
            break;
        case LeftReason::InUse:
            reason = "in use";
            break;
        case LeftReason::ReadOnly:
            reason = "read-only";
            break;
        case LeftReason::Other:
            reason = "other";
            break;
        }
        // Paths are relative to folder, so a row can expect "F/sub/b.jpg" instead of an absolute
        // path under the temporary root.
        lines << QDir(folder).relativeFilePath(entry.path) + ": " + reason;
    }
    return lines;
}

// Every folder below and at path open to all, so that the unprivileged user
// may write there; the private folder around them keeps others out.
void openTree(const QString &path)
{
    // 0x7777 sets every read, write and execute flag of QFileDevice for owner, user, group and
    // other.
    QFile::setPermissions(path, QFileDevice::Permissions(0x7777));
    // Hidden folders are included so .thumbs is opened too; files keep their own permissions.
    const QFileInfoList entries = QDir(path).entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        // Links are not followed, so a link inside the tree never opens a folder outside it.
        if (!entry.isSymLink())
            openTree(entry.absoluteFilePath());
    }
}

} // namespace

class TestFileOperations : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void fileNames_data();
    void fileNames();
    void folderNames_data();
    void folderNames();
    void pasteIntoOwnFolder();
    void twoClashesOfOneName();
    void overwriteThroughAnotherSpelling_data();
    void overwriteThroughAnotherSpelling();
    void overwriteReplacesOnlyWhenComplete();
    void sameNameWithoutClashFailsTheSecond();
    void moveIntoReadOnlyFolderKeepsSource();
    void moveFromReadOnlyFolderKeepsBoth();
    void removeFolderStaysInside();
    void removeFolderThatIsALink_data();
    void removeFolderThatIsALink();
    void removeFolderKeepsHiddenEntries();
    void removeFolderEdges();
    void removeFolderTellsWhatStays_data();
    void removeFolderTellsWhatStays();

private:
    // Reachable by the unprivileged user of the read-only cases.
    QScopedPointer<UnprivilegedFolder> dir;
    // Path of dir, set by init; every test builds its paths under it.
    QString root;
};

// Runs before each test function and each data row, so every row starts from a new
// UnprivilegedFolder holding only IMG_1.jpg.
void TestFileOperations::init()
{
    dir.reset(new UnprivilegedFolder);
    QVERIFY(dir->isValid());
    root = dir->path();
    QVERIFY(write(root + "/IMG_1.jpg", "one"));
}

void TestFileOperations::fileNames_data()
{
    QTest::addColumn<QString>("oldName");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<NameStatus>("status");
    QTest::addColumn<QString>("newName");
    // Typing the file's own name, with or without its extension, reports Exists and the unchanged
    // path.
    QTest::newRow("own name") << "IMG_1.jpg" << "IMG_1.jpg" << NameStatus::Exists << "IMG_1.jpg";
    QTest::newRow("own name without extension") << "IMG_1.jpg" << "IMG_1" << NameStatus::Exists << "IMG_1.jpg";
    QTest::newRow("blank") << "IMG_1.jpg" << "a b" << NameStatus::Invalid << "";
    QTest::newRow("slash") << "IMG_1.jpg" << "a/b" << NameStatus::Invalid << "";
    QTest::newRow("backslash") << "IMG_1.jpg" << "a\\b" << NameStatus::Invalid << "";
    QTest::newRow("colon") << "IMG_1.jpg" << "a:b" << NameStatus::Invalid << "";
    QTest::newRow("star") << "IMG_1.jpg" << "a*" << NameStatus::Invalid << "";
    QTest::newRow("empty") << "IMG_1.jpg" << "" << NameStatus::Ignored << "";
    // A bare name gets the old extension: "new" for IMG_1.jpg becomes new.jpg, and for v.bmp
    // becomes new.bmp.
    QTest::newRow("extension added") << "IMG_1.jpg" << "new" << NameStatus::Accepted << "new.jpg";
    QTest::newRow("bmp keeps bmp") << "v.bmp" << "new" << NameStatus::Accepted << "new.bmp";
    // Extensions are compared with case here: "new.JPG" is refused for a .jpg file.
    QTest::newRow("capital extension refused") << "IMG_1.jpg" << "new.JPG" << NameStatus::Invalid << "";
    // A name that already ends in the old extension is kept whole, even with another dotted part
    // before it.
    QTest::newRow("taken whole") << "IMG_1.jpg" << "x.bmp.jpg" << NameStatus::Accepted << "x.bmp.jpg";
    QTest::newRow("taken whole, still a JPEG picture") << "IMG_1.jpg" << "x.jpg.BMP" << NameStatus::Accepted
                                                       << "x.jpg.BMP";
    QTest::newRow("bmp, taken whole") << "v.bmp" << "w.bmp" << NameStatus::Accepted << "w.bmp";
    // The list would leave these out, or read them as another kind of
    // picture: the picture would vanish from it.
    QTest::newRow("JPEG picture to bmp") << "IMG_1.jpg" << "y.bmp" << NameStatus::Invalid << "";
    QTest::newRow("BMP picture to jpg") << "v.bmp" << "y.jpg" << NameStatus::Invalid << "";
    QTest::newRow("other extension after jpg") << "IMG_1.jpg" << "x.jpg.txt" << NameStatus::Invalid << "";
    QTest::newRow("backup of a jpg") << "IMG_1.jpg" << "x.jpg.bak" << NameStatus::Invalid << "";
    QTest::newRow("longer extension") << "IMG_1.jpg" << "x.jpgx" << NameStatus::Invalid << "";
    QTest::newRow("read as a video") << "IMG_1.jpg" << "x.avi.jpg" << NameStatus::Invalid << "";
    // Unlike x.jpg.BMP above, x.bmp.JPG is refused for a JPEG file.
    QTest::newRow("bmp in capitals after a JPEG name") << "IMG_1.jpg" << "x.bmp.JPG" << NameStatus::Invalid << "";
    QTest::newRow("other dot") << "IMG_1.jpg" << "a.b" << NameStatus::Invalid << "";
    // Non-Latin names are accepted and still get the extension.
    QTest::newRow("Chinese") << "IMG_1.jpg" << "泵站" << NameStatus::Accepted << "泵站.jpg";
    // A leading dot hides the file from the list and from a folder's deletion.
    QTest::newRow("hidden, taken whole") << "IMG_1.jpg" << ".x.jpg" << NameStatus::Invalid << "";
    QTest::newRow("hidden, extension only") << "IMG_1.jpg" << ".jpg" << NameStatus::Invalid << "";
    QTest::newRow("hidden bmp") << "v.bmp" << ".v.bmp" << NameStatus::Invalid << "";
}

void TestFileOperations::fileNames()
{
    QFETCH(QString, oldName);
    QFETCH(QString, typed);
    QFETCH(NameStatus, status);
    QFETCH(QString, newName);
    // renameFile gets the full old path and only the typed text; rejected rows leave newName
    // empty, so only accepted rows check the path.
    const NameResult result = renameFile(root + "/" + oldName, typed);
    QCOMPARE(result.status, status);
    if (!newName.isEmpty())
        QCOMPARE(result.path, root + "/" + newName);
}

void TestFileOperations::folderNames_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("withSlash");
    QTest::addColumn<NameStatus>("status");
    // 40 characters is accepted and 41 reports TooLong, so the limit is 40.
    QTest::newRow("40 characters") << QString(40, 'f') << false << NameStatus::Accepted;
    QTest::newRow("41 characters") << QString(41, 'f') << false << NameStatus::TooLong;
    QTest::newRow("dot") << "a.b" << false << NameStatus::Invalid;
    QTest::newRow("hidden") << ".x" << true << NameStatus::Invalid;
    QTest::newRow("blank") << "a b" << true << NameStatus::Invalid;
    // Empty input is Ignored, not Invalid.
    QTest::newRow("empty") << "" << true << NameStatus::Ignored;
    QTest::newRow("folder exists") << "sub" << true << NameStatus::Exists;
    // A plain file with the requested name also counts as Exists.
    QTest::newRow("a file of that name exists") << "plain" << false << NameStatus::Exists;
    // withSlash asks for the returned path to end in a slash.
    QTest::newRow("fresh, with slash") << "fresh" << true << NameStatus::Accepted;
}

void TestFileOperations::folderNames()
{
    QFETCH(QString, typed);
    QFETCH(bool, withSlash);
    QFETCH(NameStatus, status);
    // Every row gets "sub" as a folder and "plain" as a file; the two Exists rows depend on them.
    QVERIFY(QDir(root).mkdir("sub"));
    QVERIFY(write(root + "/plain", "x"));
    const NameResult result = folderName(root, typed, withSlash);
    QCOMPARE(result.status, status);
    if (status == NameStatus::Accepted)
        QCOMPARE(result.path, root + "/" + typed + (withSlash ? "/" : ""));
}

void TestFileOperations::pasteIntoOwnFolder()
{
    // The target folder is given with a trailing slash, as in every paste call here.
    const QString folder = root + "/";
    const QStringList kept{root + "/IMG_1.jpg"};
    // Each pass pastes IMG_1.jpg into its own folder. planPaste reports the source itself as a
    // clash, and NewName takes the next free _N suffix. The first pass gives IMG_1_N1.jpg, and the
    // second, with N1 now present, gives IMG_1_N2.jpg.
    for (const char *expected : {"IMG_1_N1.jpg", "IMG_1_N2.jpg"}) {
        PastePlan plan = planPaste(kept, folder);
        QVERIFY(plan.pairs.isEmpty());
        QCOMPARE(plan.clashes, kept);
        resolveClashes(plan, ClashAnswer::NewName, folder);
        QCOMPARE(targetNames(plan), QStringList{expected});
        QCOMPARE(copyFile(plan.pairs.first(), false), CopyResult::Copied);
        QCOMPARE(read(root + "/" + expected), QByteArray("one"));
    }
    // Overwrite and Skip both drop a file pasted onto itself, leaving no pair to run.
    PastePlan plan = planPaste(kept, folder);
    resolveClashes(plan, ClashAnswer::Overwrite, folder);
    QVERIFY(plan.pairs.isEmpty());
    plan = planPaste(kept, folder);
    resolveClashes(plan, ClashAnswer::Skip, folder);
    QVERIFY(plan.pairs.isEmpty());
}

void TestFileOperations::twoClashesOfOneName()
{
    for (const char *f : {"A", "B", "C"})
        QVERIFY(QDir(root).mkdir(f));
    QVERIFY(write(root + "/A/x.jpg", "a"));
    QVERIFY(write(root + "/B/x.jpg", "b"));
    QVERIFY(write(root + "/C/x.jpg", "c"));
    QVERIFY(write(root + "/A/y.jpg", "y"));
    const QString c = root + "/C/";
    // Both x.jpg sources clash with C/x.jpg, so only y.jpg becomes a pair at once; resolved
    // clashes are appended after it.
    PastePlan plan = planPaste({root + "/A/x.jpg", root + "/A/y.jpg", root + "/B/x.jpg"}, c);
    QCOMPARE(targetNames(plan), QStringList{"y.jpg"});
    resolveClashes(plan, ClashAnswer::NewName, c);
    // Numbering follows clash order: A's x.jpg gets _N1 and B's gets _N2, so the two same-named
    // sources never share a target.
    QCOMPARE(targetNames(plan), (QStringList{"y.jpg", "x_N1.jpg", "x_N2.jpg"}));
    for (const CopyPair &pair : qAsConst(plan.pairs))
        QCOMPARE(copyFile(pair, false), CopyResult::Copied);
    QCOMPARE(read(c + "x_N1.jpg"), QByteArray("a"));
    QCOMPARE(read(c + "x_N2.jpg"), QByteArray("b"));
    // NewName leaves the existing C/x.jpg as it was.
    QCOMPARE(read(c + "x.jpg"), QByteArray("c"));
}

void TestFileOperations::overwriteThroughAnotherSpelling_data()
{
    // Each row spells folder A in a form that differs as text but reaches the same folder as the
    // source.
    QTest::addColumn<QString>("folderSpelling");
    QTest::newRow("doubled slash") << "/A//";
    QTest::newRow("symbolic link") << "/linkToA/";
    QTest::newRow("dot segment") << "/A/./";
}

void TestFileOperations::overwriteThroughAnotherSpelling()
{
    QFETCH(QString, folderSpelling);
    QVERIFY(QDir(root).mkdir("A"));
    QVERIFY(write(root + "/A/x.jpg", "precious"));
    // The link is made in every row, though only one row spells the folder through it.
    QVERIFY(QFile::link(root + "/A", root + "/linkToA"));
    const QString folder = root + folderSpelling;
    PastePlan plan = planPaste({root + "/A/x.jpg"}, folder);
    resolveClashes(plan, ClashAnswer::Overwrite, folder);
    // In every spelling the target is recognised as the source itself, and Overwrite leaves no
    // pair.
    QVERIFY(plan.pairs.isEmpty());
    // Even handed such a pair, the copy refuses rather than lose the file.
    QCOMPARE(copyFile({root + "/A/x.jpg", folder + "x.jpg", true}, true), CopyResult::Failed);
    // The source keeps its content after the refused move.
    QCOMPARE(read(root + "/A/x.jpg"), QByteArray("precious"));
}

void TestFileOperations::overwriteReplacesOnlyWhenComplete()
{
    QVERIFY(QDir(root).mkdir("B"));
    QVERIFY(write(root + "/B/IMG_1.jpg", "old"));
    PastePlan plan = planPaste({root + "/IMG_1.jpg"}, root + "/B/");
    resolveClashes(plan, ClashAnswer::Overwrite, root + "/B/");
    // Overwrite turns the clash into one pair whose replace flag lets copyFile take the place of
    // an existing target.
    QCOMPARE(plan.pairs.size(), 1);
    QVERIFY(plan.pairs.first().replace);
    // A source that has gone leaves the target as it was.
    QCOMPARE(copyFile({root + "/gone.jpg", root + "/B/IMG_1.jpg", true}, false), CopyResult::Failed);
    QCOMPARE(read(root + "/B/IMG_1.jpg"), QByteArray("old"));
    // A move with replace set puts in the new content and removes the source.
    QCOMPARE(copyFile(plan.pairs.first(), true), CopyResult::Copied);
    QCOMPARE(read(root + "/B/IMG_1.jpg"), QByteArray("one"));
    QVERIFY(!QFile::exists(root + "/IMG_1.jpg"));
    // Hidden is in the filter so that no leftover dot-file beside the target goes unseen; only the
    // target remains.
    QCOMPARE(QDir(root + "/B").entryList(QDir::Files | QDir::Hidden), QStringList{"IMG_1.jpg"});
}

void TestFileOperations::sameNameWithoutClashFailsTheSecond()
{
    for (const char *f : {"A", "B", "C"})
        QVERIFY(QDir(root).mkdir(f));
    QVERIFY(write(root + "/A/x.jpg", "a"));
    QVERIFY(write(root + "/B/x.jpg", "b"));
    // C is empty, so planPaste sees no clash and both pairs aim at C/x.jpg.
    const PastePlan plan = planPaste({root + "/A/x.jpg", root + "/B/x.jpg"}, root + "/C/");
    QCOMPARE(targetNames(plan), (QStringList{"x.jpg", "x.jpg"}));
    QCOMPARE(copyFile(plan.pairs.at(0), true), CopyResult::Copied);
    // Without replace the second move finds the target taken and fails instead of overwriting, and
    // its source stays.
    QCOMPARE(copyFile(plan.pairs.at(1), true), CopyResult::Failed);
    QCOMPARE(read(root + "/C/x.jpg"), QByteArray("a"));
    QCOMPARE(read(root + "/B/x.jpg"), QByteArray("b")); // the second source stays
}

void TestFileOperations::moveIntoReadOnlyFolderKeepsSource()
{
    QVERIFY(QDir(root).mkdir("A"));
    QVERIFY(QDir(root).mkdir("locked"));
    QVERIFY(write(root + "/A/x.jpg", "x"));
    // 0x7777 and 0x6666 give every class read and write, plus execute on the folder, so the
    // unprivileged user can read and unlink the source.
    QFile::setPermissions(root + "/A", QFileDevice::Permissions(0x7777));
    QFile::setPermissions(root + "/A/x.jpg", QFileDevice::Permissions(0x6666));
    // locked may be read and entered by everyone but written by no one.
    QFile::setPermissions(root + "/locked", QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                                | QFileDevice::ExeOther | QFileDevice::ReadGroup | QFileDevice::ExeGroup);
    QVERIFY(QDir(root).mkdir("open"));
    QFile::setPermissions(root + "/open", QFileDevice::Permissions(0x7777));
    CopyResult moved;
    CopyResult control;
    {
        // The copies run while user exists; their results are checked only after the scope ends.
        Unprivileged user;
        QVERIFY(user.effective());
        // Stops unless every listed path is reachable by that user, so a failure below comes from
        // the lock under test.
        QCOMPARE(Unprivileged::unreachable({root + "/A/x.jpg", root + "/locked", root + "/open"}), QString());
        // The same user can copy into a writable folder: only the lock fails.
        control = copyFile({root + "/A/x.jpg", root + "/open/x.jpg", false}, false);
        moved = copyFile({root + "/A/x.jpg", root + "/locked/x.jpg", false}, true);
    }
    QCOMPARE(control, CopyResult::Copied);
    QCOMPARE(moved, CopyResult::Failed);
    QCOMPARE(read(root + "/A/x.jpg"), QByteArray("x"));
    // No partial file is left inside the locked folder.
    QVERIFY(!QFile::exists(root + "/locked/x.jpg"));
}

void TestFileOperations::moveFromReadOnlyFolderKeepsBoth()
{
    QVERIFY(QDir(root).mkdir("locked"));
    QVERIFY(QDir(root).mkdir("open"));
    QVERIFY(write(root + "/locked/x.jpg", "x"));
    QFile::setPermissions(root + "/open", QFileDevice::Permissions(0x7777));
    QFile::setPermissions(root + "/locked/x.jpg", QFileDevice::Permissions(0x6666));
    // 0x5555 leaves locked readable and enterable but not writable, so the source copies but
    // cannot be unlinked.
    QFile::setPermissions(root + "/locked", QFileDevice::Permissions(0x5555));
    CopyResult moved;
    {
        Unprivileged user;
        QVERIFY(user.effective());
        QCOMPARE(Unprivileged::unreachable({root + "/locked/x.jpg", root + "/open"}), QString());
        moved = copyFile({root + "/locked/x.jpg", root + "/open/x.jpg", false}, true);
    }
    // Reopened right after the scope, before any QCOMPARE can return early and leave the folder
    // locked.
    QFile::setPermissions(root + "/locked", QFileDevice::Permissions(0x7777));
    // SourceKept means the copy landed but the source could not be removed, so both files hold
    // "x".
    QCOMPARE(moved, CopyResult::SourceKept);
    QCOMPARE(read(root + "/open/x.jpg"), QByteArray("x"));
    QCOMPARE(read(root + "/locked/x.jpg"), QByteArray("x"));
}

void TestFileOperations::removeFolderStaysInside()
{
    // pictures/only/{a.jpg, sub/b.jpg, link -> outside}; outside/sentinel.
    const QString pictures = root + "/pictures";
    QVERIFY(QDir().mkpath(pictures + "/only/sub"));
    QVERIFY(QDir().mkpath(root + "/outside"));
    QVERIFY(write(root + "/outside/sentinel", "keep"));
    QVERIFY(write(pictures + "/only/a.jpg", "a"));
    QVERIFY(write(pictures + "/only/sub/b.jpg", "b"));
    // A folder link, a file link and a dangling link: removal deletes the links themselves, and
    // the sentinel they reach survives.
    QVERIFY(QFile::link(root + "/outside", pictures + "/only/link"));
    QVERIFY(QFile::link(root + "/outside/sentinel", pictures + "/only/filelink"));
    QVERIFY(QFile::link(root + "/nowhere", pictures + "/only/dangling"));
    // A trailing slash on the folder is accepted.
    QVERIFY(removeFolder(pictures + "/only/"));
    QVERIFY(!QFileInfo::exists(pictures + "/only"));
    QCOMPARE(read(root + "/outside/sentinel"), QByteArray("keep"));
    // The last folder gone, the picture folder stays.
    QVERIFY(QFileInfo(pictures).isDir());
}

void TestFileOperations::removeFolderThatIsALink_data()
{
    QTest::addColumn<QString>("spelling");
    QTest::newRow("folder path") << "/pictures/link/";
    QTest::newRow("without the slash") << "/pictures/link";
}

void TestFileOperations::removeFolderThatIsALink()
{
    // pictures/link -> card, which holds a.jpg and sub/b.jpg: only the link goes.
    QFETCH(QString, spelling);
    QVERIFY(QDir().mkpath(root + "/pictures"));
    QVERIFY(QDir().mkpath(root + "/card/sub"));
    QVERIFY(write(root + "/card/a.jpg", "a"));
    QVERIFY(write(root + "/card/sub/b.jpg", "b"));
    QVERIFY(QFile::link(root + "/card", root + "/pictures/link"));
    QVERIFY(removeFolder(root + spelling));
    // isSymLink is checked apart from exists, because exists follows the link and is false for a
    // dangling one.
    QVERIFY(!QFileInfo(root + "/pictures/link").isSymLink());
    QVERIFY(!QFileInfo::exists(root + "/pictures/link"));
    QCOMPARE(read(root + "/card/a.jpg"), QByteArray("a"));
    QCOMPARE(read(root + "/card/sub/b.jpg"), QByteArray("b"));
    QVERIFY(QFileInfo(root + "/pictures").isDir());
}

void TestFileOperations::removeFolderKeepsHiddenEntries()
{
    const QString folder = root + "/pictures/withHidden";
    QVERIFY(QDir().mkpath(folder + "/.thumbs"));
    QVERIFY(write(folder + "/.note", "n"));
    QVERIFY(write(folder + "/a.jpg", "a"));
    // False because hidden entries stay, yet visible files are still removed.
    QVERIFY(!removeFolder(folder));
    QVERIFY(!QFileInfo::exists(folder + "/a.jpg"));
    QVERIFY(QFileInfo::exists(folder + "/.note"));
    QVERIFY(QFileInfo(folder + "/.thumbs").isDir());
}

void TestFileOperations::removeFolderEdges()
{
    // An empty path fails, while a path that does not exist counts as removed and leaves root
    // untouched.
    QVERIFY(!removeFolder(QString()));
    QVERIFY(removeFolder(root + "/never"));
    QVERIFY(QFileInfo(root).isDir());
}

void TestFileOperations::removeFolderTellsWhatStays_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QStringList>("left"); // below the picture folder

    // Each expected line reads "path relative to pictures: reason"; an empty list means the whole
    // folder went.
    QTest::newRow("nothing stays") << "plain" << QStringList();
    QTest::newRow("hidden file") << "hidden file" << QStringList{"F/.note: hidden"};
    QTest::newRow("hidden folder") << "hidden folder" << QStringList{"F/.thumbs: hidden"};
    QTest::newRow("hidden file in a subfolder") << "hidden in sub" << QStringList{"F/sub/.note: hidden"};
    QTest::newRow("pipe") << "pipe" << QStringList{"F/pipe: special"};
    // sub at 0x5555 lets b.jpg stay with no permission, so sub and F stay around it.
    QTest::newRow("read-only subfolder") << "read-only sub" << QStringList{"F/sub/b.jpg: no permission"};
    // 0x3333 lacks read, so sub cannot be listed and is reported as one entry.
    QTest::newRow("subfolder that cannot be listed") << "unlistable sub" << QStringList{"F/sub: no permission"};
    // A non-writable pictures folder keeps F itself from being unlinked.
    QTest::newRow("read-only picture folder") << "read-only parent" << QStringList{"F: no permission"};
}

void TestFileOperations::removeFolderTellsWhatStays()
{
    // pictures/F holds a.jpg and sub/b.jpg, and what the row adds.
    QFETCH(QString, fixture);
    QFETCH(QStringList, left);
    const QString pictures = root + "/pictures";
    const QString folder = pictures + "/F";
    QVERIFY(QDir().mkpath(folder + "/sub"));
    QVERIFY(write(folder + "/a.jpg", "a"));
    QVERIFY(write(folder + "/sub/b.jpg", "b"));
    if (fixture == "hidden file") {
        QVERIFY(write(folder + "/.note", "n"));
    } else if (fixture == "hidden folder") {
        QVERIFY(QDir().mkpath(folder + "/.thumbs"));
        QVERIFY(write(folder + "/.thumbs/t.jpg", "t"));
    } else if (fixture == "hidden in sub") {
        QVERIFY(write(folder + "/sub/.note", "n"));
    } else if (fixture == "pipe") {
        // Makes a named pipe with POSIX mkfifo, which removal reports as special.
        QCOMPARE(::mkfifo(QFile::encodeName(folder + "/pipe").constData(), 0666), 0);
    }
    // Opens the whole tree before the row locks part of it, so the unprivileged user meets only
    // the row's own lock.
    openTree(pictures);
    if (fixture == "read-only sub")
        QFile::setPermissions(folder + "/sub", QFileDevice::Permissions(0x5555));
    else if (fixture == "unlistable sub")
        QFile::setPermissions(folder + "/sub", QFileDevice::Permissions(0x3333));
    else if (fixture == "read-only parent")
        QFile::setPermissions(pictures, QFileDevice::Permissions(0x5555));

    FolderRemoval removal;
    {
        Unprivileged user;
        QVERIFY(user.effective());
        QCOMPARE(Unprivileged::unreachable({folder, folder + "/a.jpg"}), QString());
        removal = removeFolderTelling(folder + "/");
    }
    // Reopened so the checks and the later removal of the tree are not blocked by the row's lock.
    openTree(pictures);
    QCOMPARE(told(removal.left, pictures), left);
    // removed holds exactly when nothing was left, and F still exists exactly when something was.
    QCOMPARE(removal.removed, left.isEmpty());
    QCOMPARE(QFileInfo::exists(folder), !left.isEmpty());
    // Whatever stays, a.jpg is always removed.
    if (!left.isEmpty())
        QVERIFY(!QFileInfo::exists(folder + "/a.jpg"));
}

// No GUI application is needed since only files are touched.
QTEST_GUILESS_MAIN(TestFileOperations)
#include "tst_fileoperations.moc"
