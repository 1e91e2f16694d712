/*
 * Checks how camera volumes are read: the slash added to a root, the button groups built from
 * DCIM/sys.ini and savepix/QRconfig.ini, which files make a volume a camera's, and which mounted
 * root holds a folder. Each readsVolumes row writes camera files into a temporary volume and reads
 * it with a separate working folder that already holds stale copies. It then compares each group's
 * title, buttons, values, model and path, and the damaged flag. The volume-of-a-folder rows build
 * nested folders and a link in one temporary folder, and resolve them through both
 * CameraStorage::innermostRoot and FolderVolumes, which must agree.
 */
#include "camerastorage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Creates the parent folders, then reports true only when the file opened and every byte was
// written.
bool writeFile(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// The values a group keeps when its file names none: five, one for each QR button after "ALL
// Photo".
const QStringList defaultValues = {"V11", "V12", "V13", "V14", "V15"};

} // namespace

class TestCameraStorage : public QObject
{
    Q_OBJECT

private slots:
    void addsTheSlashToARoot_data();
    void addsTheSlashToARoot();
    void readsVolumes_data();
    void readsVolumes();
    void leavesTheCameraFilesAlone();
    void cameraVolumeByItsFiles_data();
    void cameraVolumeByItsFiles();
    void volumeOfAFolder_data();
    void volumeOfAFolder();
    void systemVolumeOfAFolder();
};

void TestCameraStorage::addsTheSlashToARoot_data()
{
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("expected");
    // A root gets one slash added; a root already ending in a slash, such as "/" or a drive, is
    // left as it is.
    QTest::newRow("mount point") << "/media/u/CAM" << "/media/u/CAM/";
    QTest::newRow("file system root") << "/" << "/";
    QTest::newRow("drive") << "E:/" << "E:/";
}

void TestCameraStorage::addsTheSlashToARoot()
{
    QFETCH(QString, root);
    QFETCH(QString, expected);
    QCOMPARE(CameraStorage::rootWithSlash(root), expected);
}

void TestCameraStorage::readsVolumes_data()
{
    QTest::addColumn<QByteArray>("sysIni");     // null: no file
    QTest::addColumn<QByteArray>("qrConfig");   // null: no file
    QTest::addColumn<QStringList>("titles");    // %1 = root
    QTest::addColumn<QList<QStringList>>("buttons");
    QTest::addColumn<QList<QStringList>>("values");
    QTest::addColumn<QStringList>("models");
    QTest::addColumn<QStringList>("folders");   // below the root
    QTest::addColumn<bool>("damaged");

    // The INI reader lists no group without entries: the camera files
    // below carry an entry that is none of the ten keys.
    const QStringList quenDefaults = {"ALL Photo", "11", "12", "13", "14", "15"};
    const QStringList vamoDefaults = {"ALL Photo", "Folder1", "Folder2", "Folder3", "Folder4", "Folder5"};

    // Six buttons per group: "ALL Photo" first, then five whose defaults depend on the file the
    // group came from. sys.ini takes the model from its first group's name and the folder DCIM.
    QTest::newRow("sys.ini without keys")
        << QByteArray("[IrvoQuen]\nfirmware=2.1\n") << QByteArray() << QStringList{"IrvoQuen(%1)"}
        << QList<QStringList>{quenDefaults} << QList<QStringList>{defaultValues}
        << QStringList{"IrvoQuen"} << QStringList{"DCIM"} << false;
    // qrcodeN renames button N and valueN replaces value N, so qrcode3 lands on the fourth button
    // and value5 on the last value; the later [ZLater] group is ignored.
    QTest::newRow("sys.ini with keys, UTF-8 names and values")
        << QByteArray("[IrvoDask]\nqrcode1=配电柜\nqrcode3=Pumpe Süd\nvalue1=柜-01\nvalue5=Süd\n"
                      "[ZLater]\nqrcode1=not read\n")
        << QByteArray() << QStringList{"IrvoDask(%1)"}
        << QList<QStringList>{{"ALL Photo", "配电柜", "12", "Pumpe Süd", "14", "15"}}
        << QList<QStringList>{{"柜-01", "V12", "V13", "V14", "Süd"}}
        << QStringList{"IrvoDask"} << QStringList{"DCIM"} << false;
    // QRconfig.ini reads its [Config] group's QRNName and QRN keys in the same way, for a group
    // modelled IrvoVamo on the savepix folder.
    QTest::newRow("QRconfig.ini alone")
        << QByteArray() << QByteArray("[Config]\nQR2Name=Halle\nQR2=H2\n") << QStringList{"IrvoVamo(%1)"}
        << QList<QStringList>{{"ALL Photo", "Folder1", "Halle", "Folder3", "Folder4", "Folder5"}}
        << QList<QStringList>{{"V11", "H2", "V13", "V14", "V15"}}
        << QStringList{"IrvoVamo"} << QStringList{"savepix"} << false;
    // With both files the DCIM group comes first, and a QRconfig.ini without QR keys still yields
    // a group of defaults.
    QTest::newRow("both files: DCIM group first")
        << QByteArray("[IrvoQuen]\nfirmware=2.1\n") << QByteArray("[Config]\nversion=1\n")
        << QStringList{"IrvoQuen(%1)", "IrvoVamo(%1)"}
        << QList<QStringList>{quenDefaults, vamoDefaults} << QList<QStringList>{defaultValues, defaultValues}
        << QStringList{"IrvoQuen", "IrvoVamo"} << QStringList{"DCIM", "savepix"} << false;
    // Keys outside any group count as a damaged sys.ini and yield no group.
    QTest::newRow("sys.ini without group")
        << QByteArray("qrcode1=loose\n") << QByteArray() << QStringList{} << QList<QStringList>{}
        << QList<QStringList>{} << QStringList{} << QStringList{} << true;
    // An empty QRconfig.ini alone gives no group and no damage; beside a readable sys.ini it gives
    // a group of defaults, as the next row shows.
    QTest::newRow("empty QRconfig.ini alone")
        << QByteArray() << QByteArray("") << QStringList{} << QList<QStringList>{}
        << QList<QStringList>{} << QStringList{} << QStringList{} << false;
    QTest::newRow("empty QRconfig.ini beside sys.ini: defaults")
        << QByteArray("[IrvoQuen]\nfirmware=2.1\n") << QByteArray("")
        << QStringList{"IrvoQuen(%1)", "IrvoVamo(%1)"}
        << QList<QStringList>{quenDefaults, vamoDefaults} << QList<QStringList>{defaultValues, defaultValues}
        << QStringList{"IrvoQuen", "IrvoVamo"} << QStringList{"DCIM", "savepix"} << false;
    // An empty sys.ini is flagged damaged, but the QRconfig.ini group is still read.
    QTest::newRow("broken sys.ini beside QRconfig.ini")
        << QByteArray("") << QByteArray("[Config]\nversion=1\n") << QStringList{"IrvoVamo(%1)"}
        << QList<QStringList>{vamoDefaults} << QList<QStringList>{defaultValues}
        << QStringList{"IrvoVamo"} << QStringList{"savepix"} << true;
    QTest::newRow("no camera files")
        << QByteArray() << QByteArray() << QStringList{} << QList<QStringList>{}
        << QList<QStringList>{} << QStringList{} << QStringList{} << false;
}

void TestCameraStorage::readsVolumes()
{
    QFETCH(QByteArray, sysIni);
    QFETCH(QByteArray, qrConfig);
    QFETCH(QStringList, titles);
    QFETCH(QList<QStringList>, buttons);
    QFETCH(QList<QStringList>, values);
    QFETCH(QStringList, models);
    QFETCH(QStringList, folders);
    QFETCH(bool, damaged);

    QTemporaryDir volume;
    QTemporaryDir work;
    // The root carries its slash, so the camera files are the root plus a relative path, and the
    // titles show the root with that slash.
    const QString root = CameraStorage::rootWithSlash(volume.path());
    if (!sysIni.isNull())
        QVERIFY(writeFile(root + "DCIM/sys.ini", sysIni));
    if (!qrConfig.isNull())
        QVERIFY(writeFile(root + "savepix/QRconfig.ini", qrConfig));
    // Copies left by an earlier scan are replaced, never read.
    QVERIFY(writeFile(work.filePath("sys.ini"), "[Stale]\nqrcode1=old\n"));
    QVERIFY(writeFile(work.filePath("QRconfig.ini"), "[Stale]\nQR1Name=old\n"));

    // The stale copies in work hold groups of their own, so reading them instead of the volume's
    // files would change the titles and buttons.
    const CameraStorage::Volume result = CameraStorage::readVolume(root, work.path());
    QCOMPARE(result.damagedSysIni, damaged);
    QCOMPARE(result.groups.size(), titles.size());
    // Groups are compared in order, each against the row's entry at the same index.
    for (int g = 0; g < titles.size(); ++g) {
        const CameraStorage::Group &group = result.groups.at(g);
        QCOMPARE(group.title, titles.at(g).arg(root));
        QCOMPARE(group.buttons, buttons.at(g));
        QCOMPARE(group.values, values.at(g));
        QCOMPARE(group.model, models.at(g));
        QCOMPARE(group.path, root + folders.at(g));
    }

    // Afterwards the working folder must hold no files at all, stale ones included.
    CameraStorage::removeWorkingCopies(work.path());
    QCOMPARE(QDir(work.path()).entryList(QDir::Files), QStringList());
}

void TestCameraStorage::leavesTheCameraFilesAlone()
{
    QTemporaryDir volume;
    QTemporaryDir work;
    const QString root = CameraStorage::rootWithSlash(volume.path());
    const QByteArray text = "[IrvoQuen]\nqrcode1=A\n";
    QVERIFY(writeFile(root + "DCIM/sys.ini", text));
    // The file becomes readable only by its owner: reading must work without write access, and its
    // bytes are compared afterwards to show it is unchanged.
    QVERIFY(QFile::setPermissions(root + "DCIM/sys.ini", QFile::ReadOwner));

    const CameraStorage::Volume result = CameraStorage::readVolume(root, work.path());
    QCOMPARE(result.groups.size(), 1);
    QCOMPARE(result.groups.at(0).buttons.at(1), QStringLiteral("A"));
    QFile file(root + "DCIM/sys.ini");
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), text);
}

void TestCameraStorage::cameraVolumeByItsFiles_data()
{
    QTest::addColumn<QString>("file"); // written on the volume, empty for none
    QTest::addColumn<bool>("camera");
    // Only a file at exactly DCIM/sys.ini or savepix/QRconfig.ini below the root marks a camera.
    QTest::newRow("sys.ini") << "DCIM/sys.ini" << true;
    QTest::newRow("QRconfig.ini") << "savepix/QRconfig.ini" << true;
    QTest::newRow("no camera file") << "" << false;
    QTest::newRow("other file in DCIM") << "DCIM/IMG_1.jpg" << false;
    QTest::newRow("sys.ini one folder too deep") << "x/DCIM/sys.ini" << false;
    QTest::newRow("sys.ini a folder") << "DCIM/sys.ini/" << false;
}

void TestCameraStorage::cameraVolumeByItsFiles()
{
    QFETCH(QString, file);
    QFETCH(bool, camera);
    QTemporaryDir volume;
    const QString root = CameraStorage::rootWithSlash(volume.path());
    // A trailing slash in the row asks for a folder of that name and empty text for no file;
    // otherwise a minimal sys.ini group is written there.
    if (file.endsWith('/'))
        QVERIFY(QDir().mkpath(root + file));
    else if (!file.isEmpty())
        QVERIFY(writeFile(root + file, "[IrvoQuen]\n"));
    QCOMPARE(CameraStorage::isCameraVolume(root), camera);
}

void TestCameraStorage::volumeOfAFolder_data()
{
    QTest::addColumn<QString>("folder"); // below the test's folder
    QTest::addColumn<QString>("root");   // below the test's folder, "-" for none
    QTest::newRow("a volume's root") << "disk" << "disk";
    QTest::newRow("with a trailing slash") << "disk/" << "disk";
    QTest::newRow("inside a volume") << "disk/DCIM" << "disk";
    QTest::newRow("inside the outer volume") << "pc/DCIM" << "";
    QTest::newRow("name sharing a volume's start") << "diskette" << "";
    QTest::newRow("link into a volume") << "link/DCIM" << "disk";
    QTest::newRow("dot segments") << "pc/../disk/./DCIM" << "disk";
    QTest::newRow("missing folder") << "disk/gone" << "-";
}

void TestCameraStorage::volumeOfAFolder()
{
    // The test's folder is a volume, with another mounted at disk inside it.
    QFETCH(QString, folder);
    QFETCH(QString, root);
    QTemporaryDir dir;
    const QString base = QFileInfo(dir.path()).canonicalFilePath();
    // disk holds a DCIM folder, diskette only shares the start of disk's name, and pc stands for a
    // folder on the outer volume.
    for (const char *made : {"disk/DCIM", "diskette", "pc/DCIM"})
        QVERIFY(QDir().mkpath(base + "/" + made));
    // link points at disk, so a path through it must resolve to disk's root.
    QVERIFY(QFile::link(base + "/disk", base + "/link"));
    // base is canonical, so links and dot segments in the asked-for paths resolve to the same
    // spelling; disk's root is given with a trailing slash yet expected back without it.
    const QStringList roots{base, base + "/disk/"};
    // "-" stands for no root at all and an empty name for the outer volume: "pc/DCIM" expects base
    // itself, while "disk/gone" expects the empty string because that folder does not exist.
    const QString expected = root == "-" ? QString() : root.isEmpty() ? base : base + "/" + root;
    QCOMPARE(CameraStorage::innermostRoot(base + "/" + folder, roots), expected);
    QCOMPARE(FolderVolumes(roots).rootOf(base + "/" + folder), expected);
    // With no roots known, no folder has a volume.
    QCOMPARE(CameraStorage::innermostRoot(base + "/" + folder, {}), QString());
}

void TestCameraStorage::systemVolumeOfAFolder()
{
    // The machine's own mount table: the file system root is one, and the
    // volume of a folder holds it.
    const SystemVolumes volumes;
    QTemporaryDir dir;
    // SystemVolumes reads the machine's mount table, so the exact root is unknown here; the test
    // only checks that it holds the canonical temporary folder.
    const QString root = volumes.rootOf(dir.path());
    QVERIFY(!root.isEmpty());
    const QString folder = QFileInfo(dir.path()).canonicalFilePath();
    // Either the folder is itself the mount point or it lies below the root plus a slash, which
    // rules out a root that merely shares a prefix.
    QVERIFY2(folder == root || folder.startsWith(CameraStorage::rootWithSlash(root)), qPrintable(root));
    QCOMPARE(volumes.rootOf("/"), QStringLiteral("/"));
    // A folder that does not exist has no volume.
    QCOMPARE(volumes.rootOf(dir.path() + "/gone"), QString());
}

QTEST_GUILESS_MAIN(TestCameraStorage)
#include "tst_camerastorage.moc"
