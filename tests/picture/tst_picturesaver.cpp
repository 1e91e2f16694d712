/*
 * Round-trips fixture pictures through PictureReader and the two PictureSaver entry points,
 * rewrite in place and save as to a new path. It checks what comes through byte for byte (trailer
 * texts, camera block, an unchanged emissivity text), what the saver replaces (capture time on
 * save as, the resolution text, the head JPEG), and where each block lands counting back from the
 * end. It also checks that a rewrite keeps file permissions and that nine failure setups leave
 * every file and folder under the test folder exactly as they were. editOf stands in for the
 * window's hand-over, snapshot records the folder tree, and FileSizeLimit and Unprivileged produce
 * a full disk and a read-only folder.
 */
#include "picturefixture.h"
#include "pictureinfo.h"
#include "picturelayout.h"
#include "picturereader.h"
#include "picturesaver.h"
#include "unprivileged.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <csignal>
#include <sys/resource.h>

#include <cmath>
#include <cstring>

// The file half of the two picture writers: what they keep, what they
// change, and that no failure ever costs an existing byte.
class TestPictureSaver : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void roundTrip_data();
    void roundTrip();
    void headCoversTheSavedView_data();
    void headCoversTheSavedView();
    void carriedTextsComeThroughByteForByte();
    void emissivityTextStaysUnlessChanged_data();
    void emissivityTextStaysUnlessChanged();
    void writtenFileLayout();
    void rewriteKeepsPermissions();
    void failedSaveKeepsEveryFile_data();
    void failedSaveKeepsEveryFile();

private:
    // Each value selects one setup in failedSaveKeepsEveryFile; the data rows pair it with the
    // status code the save must return.
    enum Failure {
        SourceRemovedBeforeSaveAs,
        SourceRemovedBeforeRewrite,
        TargetIsAFolder,
        OpenPictureReplacedByAFolder,
        ReadOnlyFolder,
        DiskFullOnRewrite,
        DiskFullOverAnotherFile,
        FramesMissing,
        NoView,
    };
};

Q_DECLARE_METATYPE(PictureFixture *)

namespace {

// The frame size is the build's: the same cases run for 320 × 240 and for
// 256 × 192 pictures.
#ifndef FRAME_WIDTH
#define FRAME_WIDTH 320
// The defaults apply only when the build leaves FRAME_WIDTH undefined; a build that defines
// FRAME_WIDTH has to define FRAME_HEIGHT as well.
#define FRAME_HEIGHT 240
#endif
constexpr int FrameWidth = FRAME_WIDTH;
constexpr int FrameHeight = FRAME_HEIGHT;
// 76,800 pixels at 320 × 240, 49,152 at 256 × 192.
constexpr int Pixels = FrameWidth * FrameHeight;

QByteArray readAll(const QString &path)
{
    QFile file(path);
    // A missing or unreadable file gives an empty array, which differs from any real file content
    // in the comparisons that use this.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What the window would hand over for a picture it opened and left as it
// was: temperature frame = base / √e (the window's invariant), the decoded photo.
PictureEdit editOf(const PictureContent &content, const QSize &view = QSize(640, 480))
{
    PictureEdit edit;
    edit.editState = content.editState;
    const QVector<float> base = content.baseFrame();
    // For e = 0.95 the root is 0.97468, so a base of 61 becomes a temperature of 62.58468.
    const double root = std::sqrt(content.emissivity());
    edit.temperatures.resize(base.size());
    for (int k = 0; k < base.size(); ++k)
        edit.temperatures[k] = float(base[k] / root);
    edit.raw = content.raw;
    edit.photo = QImage::fromData(content.photo, "JPG");
    // A solid-colour image of the requested size; the saver encodes it as the head JPEG, whose
    // size headCoversTheSavedView checks.
    edit.view = QImage(view, QImage::Format_RGB32);
    edit.view.fill(QColor(30, 60, 90));
    edit.emissivity = content.emissivity();
    edit.note = content.note;
    edit.qrText = content.qrText;
    return edit;
}

// Every file and folder below root, with the bytes of each file.
QMap<QString, QByteArray> snapshot(const QString &root)
{
    QMap<QString, QByteArray> entries;
    // Hidden entries and subfolders are included, so a file the saver leaves behind after a
    // failure, however named, appears as a new key.
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString name = QDir(root).relativeFilePath(path);
        // Folders get a marker in place of content, so a folder standing where a file was, or the
        // reverse, is a difference.
        entries.insert(name, it.fileInfo().isDir() ? QByteArray("<folder>") : readAll(path));
    }
    return entries;
}

// Lets the process write no file beyond limit bytes, as a full disk would.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t limit)
    {
        // The current limits are kept so the destructor can put them back.
        getrlimit(RLIMIT_FSIZE, &m_saved);
        // Without this, a write past the limit raises SIGXFSZ, which terminates the process by
        // default; ignored, the write fails with an error the saver has to handle.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit reduced = m_saved;
        // Only the soft limit is lowered; the hard limit stays, so the destructor may raise the
        // soft one again.
        reduced.rlim_cur = limit;
        setrlimit(RLIMIT_FSIZE, &reduced);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_saved); }

private:
    rlimit m_saved{};
};

} // namespace

void TestPictureSaver::initTestCase()
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // Every save encodes a head JPEG, so a missing JPEG writer fails here, before any case runs.
    QVERIFY2(QImage(8, 8, QImage::Format_RGB32).save(&buffer, "JPG"), "no JPEG writer");
}

void TestPictureSaver::roundTrip_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("saveAs");
    QTest::newRow("rewrite") << 0 << false;
    // A 2,053-byte camera block against none, each for both rewrite and save as.
    QTest::newRow("rewrite of a camera picture with a voice note") << 2053 << false;
    QTest::newRow("save as") << 0 << true;
    QTest::newRow("save as of a camera picture with a voice note") << 2053 << true;
}

void TestPictureSaver::roundTrip()
{
    QFETCH(int, n);
    QFETCH(bool, saveAs);
    QTemporaryDir dir;
    PictureFixture fixture(FrameWidth, FrameHeight);
    fixture.cameraBlock = PictureFixture::voiceNoteBlock(n);
    // The source's resolution text differs from the frame size, and the resolution check below
    // expects the frame size.
    fixture.resolutionText = "160x120"; // whatever the source held, the model's text is written
    const QString source = dir.filePath(QStringLiteral("IR_0001.jpg"));
    QVERIFY(fixture.writeTo(source));
    const QByteArray sourceBytes = readAll(source);

    PictureContent before;
    QVERIFY(PictureReader::readFile(source, Pixels, &before).ok());
    const QString target = saveAs ? dir.filePath(QStringLiteral("copy.jpg")) : source;
    // start and end bracket the save, since save as stamps the moment of saving as the capture
    // time.
    const qint64 start = QDateTime::currentMSecsSinceEpoch();
    const PictureStatus status = saveAs ? PictureSaver::saveAs(source, target, editOf(before))
                                        : PictureSaver::rewrite(source, editOf(before));
    const qint64 end = QDateTime::currentMSecsSinceEpoch();
    QVERIFY2(status.ok(), qPrintable(status.message()));
    if (saveAs)
        QVERIFY(readAll(source) == sourceBytes);

    PictureContent after;
    QVERIFY(PictureReader::readFile(target, Pixels, &after).ok());
    // Base frame within float precision of √e × (t / √e); raw frame exact.
    const QVector<float> baseBefore = before.baseFrame();
    const QVector<float> baseAfter = after.baseFrame();
    // Relative tolerance 4e-7: the base passes through division by √e in editOf and a
    // multiplication by √e on reading, each in float precision.
    for (int k = 0; k < Pixels; ++k)
        QVERIFY2(qAbs(baseAfter[k] - baseBefore[k]) <= 4e-7f * qAbs(baseBefore[k]), qPrintable(QString::number(k)));
    QCOMPARE(after.raw, before.raw);
    const QString difference = PictureFixture::editStateDifference(after.editState, before.editState);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    QCOMPARE(after.note, before.note);
    QCOMPARE(after.qrText, before.qrText);
    QCOMPARE(QImage::fromData(after.photo, "JPG").size(), QSize(64, 48));

    QCOMPARE(after.trailer.firstText, fixture.firstText);
    QCOMPARE(after.trailer.secondText, fixture.secondText);
    QCOMPARE(after.trailer.modelText, fixture.modelText);
    QCOMPARE(after.trailer.emissivityText, QByteArray("0.95"));
    QCOMPARE(after.trailer.thirdText, fixture.thirdText);
    QCOMPARE(after.trailer.fourthText, fixture.fourthText);
    QCOMPARE(after.trailer.unitText, fixture.unitText);
    QCOMPARE(after.trailer.resolutionText, QByteArray(QByteArray::number(FrameWidth) + "x" + QByteArray::number(FrameHeight)));
    if (saveAs) {
        // Save as stamps a new capture time within the bracket; a rewrite keeps the fixture's own,
        // checked in the else branch.
        QVERIFY(after.trailer.captureTime >= start && after.trailer.captureTime <= end);
        // The panel shows that moment in UTC.
        QCOMPARE(PictureInfo::read(target, Pixels).captureTime,
                 QDateTime::fromMSecsSinceEpoch(after.trailer.captureTime, Qt::UTC)
                     .toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    } else {
        QCOMPARE(after.trailer.captureTime, fixture.captureTime);
    }

    // The camera block comes through unchanged with its length at the end.
    QCOMPARE(after.cameraBlock, fixture.cameraBlock);
    const QByteArray written = readAll(target);
    // The N word at the very end equals the camera block's length, and the edit state starts at S
    // − N − 2,586.
    QCOMPARE(qFromBigEndian<qint32>(written.constData() + written.size() - 4), n);
    QCOMPARE(qint64(after.editStateOffset), qint64(written.size() - n - 2586));
}

void TestPictureSaver::headCoversTheSavedView_data()
{
    QTest::addColumn<QSize>("view");
    QTest::addColumn<QSize>("head");
    QTest::newRow("640 x 480") << QSize(640, 480) << QSize(640, 480);
    QTest::newRow("wider: 480 high") << QSize(800, 480) << QSize(800, 480);
    QTest::newRow("wider and larger") << QSize(1000, 500) << QSize(960, 480);
    QTest::newRow("smaller, 4:3") << QSize(320, 240) << QSize(640, 480);
    // The head is the view scaled by max(640 / w, 480 / h): 1000 × 500 gives max(0.64, 0.96) =
    // 0.96, so 960 × 480; 400 × 600 gives 1.6, so 640 × 960; 320 × 240 is doubled.
    QTest::newRow("taller: 640 wide") << QSize(400, 600) << QSize(640, 960);
}

void TestPictureSaver::headCoversTheSavedView()
{
    QFETCH(QSize, view);
    QFETCH(QSize, head);
    QTemporaryDir dir;
    PictureFixture fixture(FrameWidth, FrameHeight);
    const QString path = dir.filePath(QStringLiteral("p.jpg"));
    QVERIFY(fixture.writeTo(path));
    PictureContent content;
    QVERIFY(PictureReader::readFile(path, Pixels, &content).ok());
    QVERIFY(PictureSaver::rewrite(path, editOf(content, view)).ok());

    // An ordinary viewer sees the head; it is the first S − L − 618,470 bytes
    // (397,286 for 256 × 192).
    const QByteArray file = readAll(path);
    QVERIFY(PictureReader::readFile(path, Pixels, &content).ok());
    // 618,470 = 8 × 76,800 record bytes + 4,062 + 8: the distance from the end to the records,
    // plus the copy of L and the L word in front of the photo; 8 × 49,152 + 4,070 = 397,286 for
    // 256 × 192.
    const qint64 headBytes = file.size() - content.photo.size() - (FrameWidth == 256 ? 397286 : 618470);
    QCOMPARE(QImage::fromData(file.left(int(headBytes)), "JPG").size(), head);
    // Decoding the whole file also yields the head's size, which is what a viewer shows.
    QCOMPARE(QImage::fromData(file, "JPG").size(), head);
    // The head JPEG ends with the standard end-of-image marker right before the L word.
    QVERIFY(file.left(int(headBytes)).endsWith("\xff\xd9"));
}

void TestPictureSaver::carriedTextsComeThroughByteForByte()
{
    QTemporaryDir dir;
    PictureFixture fixture(FrameWidth, FrameHeight);
    // Ten bytes fill the ten-byte field, so no NUL ends it.
    fixture.firstText = "ABCDEFGHIJ";                    // fills its field: no NUL
    // Three CJK characters of 3 UTF-8 bytes each, one byte short of the field.
    fixture.secondText = QString::fromUtf8("中文简").toUtf8(); // 9 bytes
    fixture.thirdText = QByteArray();
    fixture.unitText = QString::fromUtf8("U_2℉").toUtf8();
    const QString source = dir.filePath(QStringLiteral("a.jpg"));
    const QString target = dir.filePath(QStringLiteral("b.jpg"));
    QVERIFY(fixture.writeTo(source));
    PictureContent content;
    QVERIFY(PictureReader::readFile(source, Pixels, &content).ok());
    QVERIFY(PictureSaver::saveAs(source, target, editOf(content)).ok());

    const QByteArray a = readAll(source);
    const QByteArray b = readAll(target);
    // E − 88 .. E − 59 and E − 40 .. E − 11 are the same bytes in both files.
    QCOMPARE(b.right(92).left(30), a.right(92).left(30));
    QCOMPARE(b.right(44).left(30), a.right(44).left(30));
    QCOMPARE(b.right(92).left(10), QByteArray("ABCDEFGHIJ"));
}

// The text a picture was opened with stays as long as the emissivity is the
// one read from it, however the camera wrote it, by save and by save as: its
// ten bytes come through as they were, a text that fills them without a NUL
// too. A changed emissivity is written with two decimals.
void TestPictureSaver::emissivityTextStaysUnlessChanged_data()
{
    QTest::addColumn<QByteArray>("stored");
    // 0 in this column keeps the emissivity that was read from the file.
    QTest::addColumn<double>("emissivity"); // 0: as read
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<bool>("saveAs");
    struct Row
    {
        const char *name;
        QByteArray stored;
        double emissivity;
        QByteArray written;
    };
    const Row rows[] = {
        {"two decimals, left", "0.95", 0.0, "0.95"},
        {"three decimals, left", "0.955", 0.0, "0.955"},
        {"one decimal, left", "0.5", 0.0, "0.5"},
        {"whole number, left", "1", 0.0, "1"},
        {"trailing spaces, left", "0.95   ", 0.0, "0.95   "},
        {"full field, left", "0.95000000", 0.0, "0.95000000"},
        {"full field of spaces, left", "0.95      ", 0.0, "0.95      "},
        {"unusable, left", "n/a", 0.0, "n/a"},
        {"three decimals, changed", "0.955", 0.8, "0.80"},
        {"full field, changed", "0.95000000", 0.8, "0.80"},
        {"unusable, changed", "n/a", 0.95, "0.95"},
    };
    for (const Row &row : rows) {
        // Every row runs twice: once as a rewrite, once as save as.
        QTest::addRow("%s, save", row.name) << row.stored << row.emissivity << row.written << false;
        QTest::addRow("%s, save as", row.name) << row.stored << row.emissivity << row.written << true;
    }
}

void TestPictureSaver::emissivityTextStaysUnlessChanged()
{
    QFETCH(QByteArray, stored);
    QFETCH(double, emissivity);
    QFETCH(QByteArray, written);
    QFETCH(bool, saveAs);
    QTemporaryDir dir;
    PictureFixture fixture(FrameWidth, FrameHeight);
    fixture.emissivityText = stored;
    const QString source = dir.filePath(QStringLiteral("a.jpg"));
    const QString target = saveAs ? dir.filePath(QStringLiteral("b.jpg")) : source;
    QVERIFY(fixture.writeTo(source));
    PictureContent content;
    QVERIFY(PictureReader::readFile(source, Pixels, &content).ok());
    PictureEdit edit = editOf(content);
    // A nonzero column value replaces the emissivity read from the file, which makes the saver
    // write a new text.
    if (emissivity != 0.0)
        edit.emissivity = emissivity;
    QVERIFY(saveAs ? PictureSaver::saveAs(source, target, edit).ok() : PictureSaver::rewrite(source, edit).ok());
    // The field at E − 58 (E = S − 4 with no camera block), NULs included.
    QByteArray field = written;
    // Padding to ten bytes with NULs and comparing as hex makes a missing or extra NUL visible in
    // a failure message.
    field.append(10 - written.size(), '\0');
    // right(62).left(10) is S − 62 .. S − 53, the emissivity field when N = 0.
    QCOMPARE(readAll(target).right(62).left(10).toHex(), field.toHex());
}

// Counted back from the end of a picture the library wrote: the trailer, the
// QR text, the edit state, the note, the records right in front of it and
// the repeated photo length four bytes in front of those; N = 0.
void TestPictureSaver::writtenFileLayout()
{
    QTemporaryDir dir;
    PictureFixture fixture(FrameWidth, FrameHeight);
    const QString source = dir.filePath(QStringLiteral("a.jpg"));
    const QString target = dir.filePath(QStringLiteral("b.jpg"));
    QVERIFY(fixture.writeTo(source));
    PictureContent content;
    QVERIFY(PictureReader::readFile(source, Pixels, &content).ok());
    QVERIFY(PictureSaver::saveAs(source, target, editOf(content)).ok());
    const QByteArray file = readAll(target);
    const qint64 size = file.size();

    QCOMPARE(qFromBigEndian<qint32>(file.constData() + size - 4), 0);
    const QByteArray resolution = QByteArray::number(FrameWidth) + "x" + QByteArray::number(FrameHeight);
    // The resolution field is S − 14 .. S − 5, the frame size padded with NULs.
    QCOMPARE(file.mid(int(size - 4 - 10), 10), resolution.leftJustified(10, '\0'));
    // With N = 0 the note starts 4,062 bytes before the end.
    const qint64 note = size - 4062;
    QCOMPARE(file.mid(int(note), 24), fixture.note.left(24));
    // Eight bytes per pixel (float bits, then the raw count) end right where the note begins.
    const qint64 records = note - 8 * qint64(Pixels);
    // 8 × 76,800 + 4,062 = 618,462; 8 × 49,152 + 4,062 = 397,278.
    QCOMPARE(size - records, FrameWidth == 256 ? Q_INT64_C(397278) : Q_INT64_C(618462));
    // The reader skips to S − N − 397,282 (618,466 for 320 × 240): the copy of L.
    QCOMPARE(PictureLayout::readerConstant(Pixels), FrameWidth == 256 ? Q_INT64_C(397282) : Q_INT64_C(618466));
    // The photo is stored again: its length L stands in front of the records
    // and in front of the photo itself, L + 4 bytes further on.
    const qint32 length = qFromBigEndian<qint32>(file.constData() + records - 4);
    QVERIFY(length > 0);
    QCOMPARE(qFromBigEndian<qint32>(file.constData() + records - 8 - length), length);
    // Counting from that first L word: S − (records − 8 − L) = L + 618,470, the same constant
    // headCoversTheSavedView uses for the head.
    QCOMPARE(size - (records - 8 - length), qint64(length) + (FrameWidth == 256 ? 397286 : 618470));
    QCOMPARE(QImage::fromData(file.mid(int(records - 4 - length), length), "JPG").size(), QSize(64, 48));
    // First, a middle and the last record: the temperature's float bits
    // (the unchanged picture's own, e = 0.95) and the raw count.
    for (int k : {0, Pixels / 2 + FrameWidth / 3, Pixels - 1}) {
        const char *record = file.constData() + records + 8 * qint64(k);
        const quint32 bits = qFromBigEndian<quint32>(record);
        float t;
        std::memcpy(&t, &bits, 4);
        // The saver writes the edit's temperatures, base / √e recomputed from the read base, so
        // the fixture's values are matched within a relative 4e-6.
        QVERIFY2(qAbs(t - fixture.temperatures[k]) <= 4e-6f * qAbs(fixture.temperatures[k]), qPrintable(QString::number(k)));
        // The raw count is stored as a 32-bit big-endian word.
        QCOMPARE(qFromBigEndian<qint32>(record + 4), qint32(fixture.raw[k]));
    }
}

void TestPictureSaver::rewriteKeepsPermissions()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.jpg"));
    QVERIFY(PictureFixture(FrameWidth, FrameHeight).writeTo(path));
    // Owner read and write plus group read, with nothing for others.
    const QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    QVERIFY(QFile::setPermissions(path, permissions));
    PictureContent content;
    QVERIFY(PictureReader::readFile(path, Pixels, &content).ok());
    QVERIFY(PictureSaver::rewrite(path, editOf(content)).ok());
    // The user bits describe the running user and depend on who runs the test, so they are masked
    // out; every other bit must match exactly.
    QCOMPARE(QFile::permissions(path) & ~(QFile::ReadUser | QFile::WriteUser), permissions);
}

void TestPictureSaver::failedSaveKeepsEveryFile_data()
{
    QTest::addColumn<int>("failure");
    QTest::addColumn<int>("code");
    QTest::newRow("save as: open picture removed before saving")
        << int(SourceRemovedBeforeSaveAs) << int(PictureStatus::SourceUnreadable);
    QTest::newRow("rewrite: open picture removed before saving")
        << int(SourceRemovedBeforeRewrite) << int(PictureStatus::SourceUnreadable);
    QTest::newRow("save as: target is a folder") << int(TargetIsAFolder) << int(PictureStatus::CannotWrite);
    QTest::newRow("rewrite: open picture replaced by a folder")
        << int(OpenPictureReplacedByAFolder) << int(PictureStatus::SourceUnreadable);
    QTest::newRow("save as: read-only folder") << int(ReadOnlyFolder) << int(PictureStatus::CannotWrite);
    QTest::newRow("rewrite: disk full") << int(DiskFullOnRewrite) << int(PictureStatus::CannotWrite);
    QTest::newRow("save as over another picture: disk full")
        << int(DiskFullOverAnotherFile) << int(PictureStatus::CannotWrite);
    QTest::newRow("frames missing") << int(FramesMissing) << int(PictureStatus::MissingFrames);
    QTest::newRow("no view to store") << int(NoView) << int(PictureStatus::CannotEncodeImage);
}

void TestPictureSaver::failedSaveKeepsEveryFile()
{
    QFETCH(int, failure);
    QFETCH(int, code);
    // Reachable by the unprivileged user of the read-only case.
    UnprivilegedFolder dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("pictures"));
    QVERIFY(QDir().mkpath(folder));
    const QString open = folder + QStringLiteral("/IR_0001.jpg");
    const QString other = folder + QStringLiteral("/IR_0002.jpg");
    PictureFixture fixture(FrameWidth, FrameHeight);
    // A 500-byte camera block makes N nonzero in the file that would be rewritten.
    fixture.cameraBlock = PictureFixture::voiceNoteBlock(500);
    QVERIFY(fixture.writeTo(open));
    PictureFixture second(FrameWidth, FrameHeight);
    // The second picture differs from the first, so overwriting it with the first one's content
    // shows in the snapshot.
    second.note = "second picture";
    QVERIFY(second.writeTo(other));
    PictureContent content;
    QVERIFY(PictureReader::readFile(open, Pixels, &content).ok());
    PictureEdit edit = editOf(content);
    // A changed note makes any fully or partly written output differ from the original bytes.
    edit.note = QStringLiteral("changed");

    QString target = folder + QStringLiteral("/new.jpg");
    bool rewrite = false;
    switch (Failure(failure)) {
    case SourceRemovedBeforeSaveAs:
        QVERIFY(QFile::remove(open));
        break;
    case SourceRemovedBeforeRewrite:
        QVERIFY(QFile::remove(open));
        rewrite = true;
        break;
    case TargetIsAFolder:
        QVERIFY(QDir(folder).mkdir(QStringLiteral("new.jpg")));
        // A file inside the folder means that removing or replacing the folder would also show up
        // as a missing entry.
        QVERIFY(fixture.writeTo(target + QStringLiteral("/inside.jpg")));
        break;
    case OpenPictureReplacedByAFolder:
        QVERIFY(QFile::remove(open));
        QVERIFY(QDir(folder).mkdir(QStringLiteral("IR_0001.jpg")));
        rewrite = true;
        break;
    case ReadOnlyFolder:
        // No write bit for anyone; the save below runs unprivileged, since a privileged user could
        // write here regardless.
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther
                                                  | QFile::ExeOther));
        break;
    case DiskFullOnRewrite:
        rewrite = true;
        break;
    case DiskFullOverAnotherFile:
        target = other;
        break;
    case FramesMissing:
        // One temperature short of the pixel count.
        edit.temperatures.removeLast();
        break;
    case NoView:
        // A null view leaves the saver nothing to encode as the head.
        edit.view = QImage();
        break;
    }

    // Taken after the setup and before the save, so only the save's own effects can differ.
    const QMap<QString, QByteArray> before = snapshot(dir.path());
    PictureStatus status;
    {
        const bool diskFull = failure == DiskFullOnRewrite || failure == DiskFullOverAnotherFile;
        // A 100 KiB cap lies well below a full picture's size, so the write fails partway; other
        // cases keep the size unlimited.
        FileSizeLimit limit(diskFull ? 100 * 1024 : RLIM_INFINITY);
        Unprivileged user(failure == ReadOnlyFolder);
        if (failure == ReadOnlyFolder) {
            QVERIFY(user.effective());
            // An empty text means the open picture and the folder are both reachable for the
            // unprivileged user, so a refusal comes from the missing write bit and not from
            // reaching the path.
            QCOMPARE(Unprivileged::unreachable({open, folder}), QString());
        }
        // The block ends after the save, so the size limit and the user switch are both undone
        // before the folder's permissions are touched and the snapshot is taken.
        status = rewrite ? PictureSaver::rewrite(open, edit) : PictureSaver::saveAs(open, target, edit);
    }
    // Gives the owner write access back, which deleting the folder's files afterwards needs.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QVERIFY2(int(status.code()) == code, qPrintable(status.message()));
    const QMap<QString, QByteArray> after = snapshot(dir.path());
    // Comparing the names first gives a readable message for an added or lost entry; the
    // comparison after it also covers every byte.
    QCOMPARE(after.keys(), before.keys());
    QVERIFY(after == before);
}

QTEST_GUILESS_MAIN(TestPictureSaver)
#include "tst_picturesaver.moc"
