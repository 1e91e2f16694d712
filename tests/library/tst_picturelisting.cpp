/*
 * Tests PictureListing on temporary folders: which files it takes as pictures, which kind a name
 * gives, how it filters by device type and by exact QR text, and how the list is ordered. writeAll
 * builds each picture with PictureFolder, as JPEG or BMP by suffix, and sets its modification time
 * relative to now, so ties in capture time can be ordered. Each case makes its own QTemporaryDir.
 * The last case creates names that are not valid UTF-8 with POSIX calls and counts them.
 */
#include "cf.h"
#include "picturefixture.h"
#include "picturefolder.h"
#include "picturelisting.h"
#include "vamopicturefixture.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// One 16 × 12 JPEG head shared by every JPEG picture written here.
const QByteArray head = PictureFolder::encodeJpeg(PictureFolder::thermalHead(16, 12));

// One picture to write: time is the capture time handed to PictureFolder, and modifiedSecondsAgo
// is how far before now its modification time is set.
struct Written
{
    QString name;
    QByteArray model;
    qint64 time;
    QByteArray qr;
    int modifiedSecondsAgo;
};

// Writes the pictures and gives each the modification time asked for.
void writeAll(const QString &folder, const QList<Written> &pictures)
{
    // A single now for all pictures, so equal modifiedSecondsAgo values give exactly equal
    // modification times.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (const Written &s : pictures) {
        PictureFolder::Picture p;
        p.name = s.name;
        p.model = s.model;
        p.captureTime = s.time;
        p.qrText = s.qr;
        const QString path = folder + "/" + s.name;
        // A .bmp name gets a BMP picture with an 8 × 6 head. Every other name, clip.avi included,
        // gets the JPEG layout.
        const QByteArray bytes = s.name.endsWith(".bmp") ? PictureFolder::bmpPicture(p, PictureFolder::thermalHead(8, 6))
                                                         : PictureFolder::jpegPicture(p, head);
        QVERIFY(PictureFolder::writeFile(path, bytes));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // setFileTime needs an open file, hence the ReadWrite open.
        QVERIFY(file.setFileTime(now.addSecs(-s.modifiedSecondsAgo), QFileDevice::FileModificationTime));
    }
}

// File names in list order, so that a whole listing can be compared at once.
QStringList names(const QList<PictureEntry> &entries)
{
    QStringList out;
    for (const PictureEntry &e : entries)
        out << e.file.fileName();
    return out;
}

} // namespace

class TestPictureListing : public QObject
{
    Q_OBJECT

private slots:
    void newestCaptureFirstEqualTimesByModification();
    void modelFilter_data();
    void modelFilter();
    void qrMatchIsExact();
    void onlyPictureFilesWithAKind();
    void listedKindIsTheListsOwn_data();
    void listedKindIsTheListsOwn();
    void tickedOncePerFile();
    void vamoPictureWithCameraBlock_data();
    void vamoPictureWithCameraBlock();
    void unreadableNamesCounted();
};

// Sorted by capture time, newest first; equal capture times by modification time, newest first;
// and where both are equal, by name ascending, so tie_same_time_a comes before tie_same_time_b.
// vamo.bmp leads despite the oldest modification time.
void TestPictureListing::newestCaptureFirstEqualTimesByModification()
{
    QTemporaryDir dir;
    writeAll(dir.path(), {
        {"old.jpg", "IrvoQuen", 1000, "", 50},
        {"tie_modified_first.jpg", "IrvoQuen", 5000, "", 40},
        {"tie_modified_last.jpg", "IrvoQuen", 5000, "", 10},
        {"tie_same_time_b.jpg", "IrvoQuen", 5000, "", 30},
        {"tie_same_time_a.jpg", "IrvoQuen", 5000, "", 30},
        // BMP times are seconds: 6 s is newer than 5,000 ms.
        {"vamo.bmp", "IrvoVamo", 6000, "", 60},
    });
    const auto list = PictureListing::listPictures(dir.path(), PictureListing::allDevTypes,
                                                   CF::getIrvoDeviceInfo(), nullptr);
    QCOMPARE(names(list), (QStringList{"vamo.bmp", "tie_modified_last.jpg", "tie_same_time_a.jpg",
                                       "tie_same_time_b.jpg", "tie_modified_first.jpg", "old.jpg"}));
    // Each entry carries the model read from its file.
    QCOMPARE(list.first().model, QStringLiteral("IrvoVamo"));
}

// AllDevType lists only the models the table knows, leaving out the empty and the unknown ones. A
// type given by name matches the file's model text exactly, even one the table lacks.
void TestPictureListing::modelFilter_data()
{
    QTest::addColumn<QString>("deviceType");
    QTest::addColumn<QStringList>("expected");
    // Folder: quen.jpg (IrvoQuen), brel.jpg (IrvoBrel), none.jpg (empty
    // model), other.jpg (a model the table lacks).
    QTest::newRow("camera group IrvoBrel") << "IrvoBrel" << QStringList{"brel.jpg"};
    QTest::newRow("camera group IrvoQuen") << "IrvoQuen" << QStringList{"quen.jpg"};
    QTest::newRow("PC folder") << "AllDevType" << QStringList{"quen.jpg", "brel.jpg"};
    QTest::newRow("unknown model asked by name") << "IrvoXXX" << QStringList{"other.jpg"};
    // A group whose model text was lost lists the pictures without one.
    QTest::newRow("empty device type") << "" << QStringList{"none.jpg"};
}

void TestPictureListing::modelFilter()
{
    QFETCH(QString, deviceType);
    QFETCH(QStringList, expected);
    QTemporaryDir dir;
    writeAll(dir.path(), {
        {"quen.jpg", "IrvoQuen", 4000, "", 0},
        {"brel.jpg", "IrvoBrel", 3000, "", 0},
        {"none.jpg", "", 2000, "", 0},
        {"other.jpg", "IrvoXXX", 1000, "", 0},
    });
    const auto list = PictureListing::listPictures(dir.path(), deviceType, CF::getIrvoDeviceInfo(), nullptr);
    QCOMPARE(names(list), expected);
}

// The match is exact and case-sensitive: V111 and v11 are left out, and an empty QR text never
// matches. The device filter still applies, so e.bmp appears only under AllDevType, and there
// first by its later capture time.
void TestPictureListing::qrMatchIsExact()
{
    QTemporaryDir dir;
    writeAll(dir.path(), {
        {"a.jpg", "IrvoQuen", 4000, "V11", 0},
        {"b.jpg", "IrvoQuen", 3000, "V111", 0},
        {"c.jpg", "IrvoQuen", 2000, "v11", 0},
        {"d.jpg", "IrvoQuen", 1000, "", 0},
        {"e.bmp", "IrvoVamo", 5000, "V11", 0},
    });
    const QString match = QStringLiteral("V11");
    auto list = PictureListing::listPictures(dir.path(), "IrvoQuen", CF::getIrvoDeviceInfo(), &match);
    QCOMPARE(names(list), QStringList{"a.jpg"});
    list = PictureListing::listPictures(dir.path(), "AllDevType", CF::getIrvoDeviceInfo(), &match);
    QCOMPARE(names(list), (QStringList{"e.bmp", "a.jpg"}));
}

// candidateFiles keeps visible regular files whose names pass the picture filter, capitals
// included, and drops the hidden file, clip.avi and the folder named folder.jpg. listPictures then
// drops PIC.JPG, whose name gives no kind. A missing folder gives an empty list.
void TestPictureListing::onlyPictureFilesWithAKind()
{
    QTemporaryDir dir;
    writeAll(dir.path(), {
        {"PIC.JPG", "IrvoQuen", 4000, "", 0},
        {"kept.jpg", "IrvoQuen", 3000, "", 0},
        {".hidden.jpg", "IrvoQuen", 2000, "", 0},
        {"clip.avi", "IrvoQuen", 1000, "", 0},
    });
    QVERIFY(QDir(dir.path()).mkdir("folder.jpg"));
    // The name filter finds the capitals; the kind test then drops them.
    QStringList found;
    const QFileInfoList candidates = PictureListing::candidateFiles(dir.path());
    for (const QFileInfo &info : candidates)
        found << info.fileName();
    found.sort();
    QCOMPARE(found, (QStringList{"PIC.JPG", "kept.jpg"}));
    const auto list = PictureListing::listPictures(dir.path(), "AllDevType", CF::getIrvoDeviceInfo(), nullptr);
    QCOMPARE(names(list), QStringList{"kept.jpg"});
    QVERIFY(PictureListing::candidateFiles(dir.path() + "/missing").isEmpty());
}

// Kinds come from the whole name, not only its end: x.jpg.BMP gives Jpeg, x.bmp.JPG gives Bmp, and
// x.avi.jpg gives Video, while x.jpg.txt, x.jpg.bak and x.jpgx give NoKind.
void TestPictureListing::listedKindIsTheListsOwn_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("kind");
    QTest::newRow("jpg") << "x.jpg" << int(PictureTail::Jpeg);
    QTest::newRow("bmp") << "x.bmp" << int(PictureTail::Bmp);
    QTest::newRow("capitals: filtered in, no kind") << "PIC.JPG" << int(PictureTail::NoKind);
    QTest::newRow("jpg inside, other end") << "x.jpg.txt" << int(PictureTail::NoKind);
    QTest::newRow("jpg inside, backup") << "x.jpg.bak" << int(PictureTail::NoKind);
    QTest::newRow("longer extension") << "x.jpgx" << int(PictureTail::NoKind);
    QTest::newRow("hidden") << ".x.jpg" << int(PictureTail::NoKind);
    QTest::newRow("jpg inside, bmp end in capitals") << "x.jpg.BMP" << int(PictureTail::Jpeg);
    QTest::newRow("bmp inside, jpg end in capitals") << "x.bmp.JPG" << int(PictureTail::Bmp);
    QTest::newRow("bmp inside, jpg end") << "x.bmp.jpg" << int(PictureTail::Jpeg);
    QTest::newRow("avi inside") << "x.avi.jpg" << int(PictureTail::Video);
}

void TestPictureListing::listedKindIsTheListsOwn()
{
    // The kind told for a name is the one the listing finds for a file of
    // that name, and NoKind exactly when the listing passes it over.
    QFETCH(QString, name);
    QFETCH(int, kind);
    QCOMPARE(int(PictureListing::listedKind(name)), kind);
    QTemporaryDir dir;
    // A one-byte file: only its name matters to both listedKind and the candidate path.
    QVERIFY(PictureFolder::writeFile(dir.filePath(name), "x"));
    bool listed = false;
    const QFileInfoList candidates = PictureListing::candidateFiles(dir.path());
    for (const QFileInfo &info : candidates)
        listed = listed || PictureTail::kindOfName(info.fileName()) != PictureTail::NoKind;
    QCOMPARE(listed, kind != PictureTail::NoKind);
}

void TestPictureListing::tickedOncePerFile()
{
    QTemporaryDir dir;
    QCOMPARE(PictureFolder::writeFolder(dir.path(), 20).size(), 20);
    int ticks = 0;
    // The callback passed last is called once for each file listed, twenty times here.
    const auto list = PictureListing::listPictures(dir.path(), "AllDevType", CF::getIrvoDeviceInfo(), nullptr,
                                                   [&] { ++ticks; });
    QCOMPARE(list.size(), 20);
    QCOMPARE(ticks, 20);
    // Written one minute apart, pic_00000 the newest.
    QCOMPARE(list.first().file.fileName(), QStringLiteral("pic_00000.jpg"));
    QCOMPARE(list.last().file.fileName(), QStringLiteral("pic_00019.jpg"));
}

void TestPictureListing::vamoPictureWithCameraBlock_data()
{
    QTest::addColumn<QByteArray>("cameraBlock");
    QTest::newRow("N = 0") << QByteArray();
    // Four zero bytes as the camera block.
    QTest::newRow("N = 4") << QByteArray("\0\0\0\0", 4);
    QTest::newRow("voice note of 3,000 bytes") << PictureFixture::voiceNoteBlock(3000);
}

// The 384 × 288 camera's picture is listed with its model and capture time
// whatever the camera block behind its trailer.
void TestPictureListing::vamoPictureWithCameraBlock()
{
    QFETCH(QByteArray, cameraBlock);
    QTemporaryDir dir;
    // 2023-11-14 22:13:20 UTC, between the two JPEG pictures.
    writeAll(dir.path(), {
        {"newer.jpg", "IrvoQuen", Q_INT64_C(1700000001000), "", 0},
        {"older.jpg", "IrvoQuen", Q_INT64_C(1699999999000), "", 0},
    });
    VamoPictureFixture camera;
    camera.cameraBlock = cameraBlock;
    QVERIFY(camera.writeTo(dir.filePath("motor.bmp")));

    const auto list = PictureListing::listPictures(dir.path(), PictureListing::allDevTypes,
                                                   CF::getIrvoDeviceInfo(), nullptr);
    // The middle place shows the BMP's capture time was found past its camera block in every row
    // and sorted among the JPEG times.
    QCOMPARE(names(list), (QStringList{"newer.jpg", "motor.bmp", "older.jpg"}));
    QCOMPARE(list.at(1).model, QStringLiteral("IrvoVamo"));
    const QString qr = QStringLiteral("QR-LINE-4/MOTOR-9");
    // Filtering by model and by QR text together still finds the BMP.
    QCOMPARE(names(PictureListing::listPictures(dir.path(), "IrvoVamo", CF::getIrvoDeviceInfo(), &qr)),
             QStringList{"motor.bmp"});
}

void TestPictureListing::unreadableNamesCounted()
{
    QTemporaryDir dir;
    writeAll(dir.path(), {{"readable.jpg", "IrvoQuen", 1000, "", 0}, {"泵站.jpg", "IrvoQuen", 2000, "", 0}});
    const QByteArray folder = QFile::encodeName(dir.path()) + '/';
    // QTemporaryDir cannot remove names that do not decode, so they go by
    // their bytes, also when a check below fails.
    QList<QByteArray> rawNames;
    // Runs on leaving the scope, including after a failed QVERIFY returns early. unlink fails on
    // the folder, and rmdir then removes it.
    const auto removeRaw = qScopeGuard([&] {
        for (const QByteArray &name : qAsConst(rawNames)) {
            if (::unlink(name.constData()) != 0)
                ::rmdir(name.constData());
        }
    });
    const auto createRaw = [&](const QByteArray &name) {
        // Recorded before the open, so the guard removes the name even when a later step fails.
        rawNames << folder + name;
        const int fd = ::open(QByteArray(folder + name).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0)
            return false;
        PictureFolder::Picture p;
        p.model = "IrvoQuen";
        const QByteArray bytes = PictureFolder::jpegPicture(p, head);
        const bool written = ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
        // The file counts as written only if the whole buffer went out and close succeeded.
        return ::close(fd) == 0 && written;
    };
    // Bytes that are no UTF-8: a stray continuation byte, Latin-1, a cut
    // sequence.
    QVERIFY(createRaw("bad\xff.jpg"));
    QVERIFY(createRaw("\xe9t\xe9.BMP"));
    QVERIFY(createRaw("cut\xe6\xb3.jpg"));
    // Not counted: not a picture name, hidden, a folder.
    QVERIFY(createRaw("notes\xff.txt"));
    QVERIFY(createRaw(".hidden\xff.jpg"));
    rawNames << folder + "folder\xff.jpg";
    QCOMPARE(::mkdir(rawNames.last().constData(), 0755), 0);

    // The three counted are the two .jpg names and the capital .BMP name; a name filtered out, a
    // hidden name and a folder are not counted.
    QCOMPARE(PictureListing::unreadableNames(dir.path()), 3);
    // The listing itself goes on without them.
    QCOMPARE(names(PictureListing::listPictures(dir.path(), PictureListing::allDevTypes, CF::getIrvoDeviceInfo(),
                                                nullptr)),
             (QStringList{"泵站.jpg", "readable.jpg"}));
    // A missing folder counts zero instead of failing.
    QCOMPARE(PictureListing::unreadableNames(dir.path() + "/missing"), 0);
}

QTEST_GUILESS_MAIN(TestPictureListing)
#include "tst_picturelisting.moc"
