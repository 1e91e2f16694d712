/*
 * Builds six valid picture files of four frame sizes with the fixture writer, checks that each
 * passes checkPictureBytes, then feeds a seeded stream of mutated copies to the same check. One
 * QRandomGenerator inside Mutator drives both the choice of mutation and its arguments, so a seed
 * and a run count fix every input of a run. The first failing input is written under
 * CALORIX_TEST_TMP and the test stops there. A run that completes must also have had more than one
 * in twenty of its mutated files read, not merely refused.
 */
#include "picturefixture.h"
#include "picturefuzzcheck.h"
#include "picturelayout.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTest>
#include <QtEndian>

#include <cstdio>

// A seeded random-mutation run of the picture reader over fixture files:
// byte flips, hostile lengths, truncations, insertions and removals. It reads
// CALORIX_FUZZ_RUNS mutated files (default 2000), so a seed
// (CALORIX_FUZZ_SEED) repeats a run exactly, however fast the machine is.
class TestPictureFuzz : public QObject
{
    Q_OBJECT

private slots:
    void fixturesPass();
    void mutatedFilesKeepTheReadersPromises();
};

namespace {

// A file's bytes with the pixel count that the checker and the mutator's size arithmetic must use
// for it (width × height).
struct Seed
{
    QByteArray bytes;
    int pixels;
};

QVector<Seed> seeds()
{
    QVector<Seed> list;
    // A 4 × 3 frame (12 pixels) with 8 × 6 JPEGs keeps these seeds small, so copying one on every
    // run stays cheap.
    PictureFixture small(4, 3);
    small.photo = PictureFixture::jpeg(QSize(8, 6), Qt::darkCyan);
    small.head = PictureFixture::jpeg(QSize(8, 6), Qt::darkRed);
    list.append({small.build(), 12});
    small.cameraBlock = PictureFixture::voiceNoteBlock(64);
    list.append({small.build(), 12});
    // The builds share one fixture, so this third seed still carries the 64-byte voice note, now
    // with an empty photo and an empty head.
    small.photo.clear();
    small.head.clear();
    list.append({small.build(), 12});
    PictureFixture odd(7, 5);
    odd.cameraBlock = PictureFixture::voiceNoteBlock(3);
    list.append({odd.build(), 35});
    list.append({PictureFixture().build(), 320 * 240});
    // The order matters to the run loop: the last seed (256 × 192) is taken only on every fiftieth
    // run, while the 320 × 240 seed at index 4 is in the regular rotation of runs % 5.
    list.append({PictureFixture(256, 192).build(), 256 * 192});
    return list;
}

class Mutator
{
public:
    explicit Mutator(quint32 seed) : m_random(seed) {}

    QByteArray mutate(QByteArray bytes, int pixels)
    {
        // One to three rounds; bounded(n) yields 0 .. n − 1, so each round picks one of six
        // mutations, the tail flip taking case 5.
        const int rounds = 1 + int(m_random.bounded(3));
        for (int r = 0; r < rounds; ++r) {
            switch (m_random.bounded(6)) {
            case 0: flipBytes(bytes); break;
            case 1: hostileWord(bytes, pixels); break;
            case 2: truncate(bytes, pixels); break;
            case 3: insert(bytes); break;
            case 4: remove(bytes); break;
            default: flipTail(bytes); break;
            }
        }
        return bytes;
    }

private:
    // A random index in [0, size), or 0 for an empty array, so that insert and remove still get a
    // valid position.
    int position(const QByteArray &bytes) { return bytes.isEmpty() ? 0 : int(m_random.bounded(bytes.size())); }

    void flipBytes(QByteArray &bytes)
    {
        for (int k = 1 + int(m_random.bounded(8)); k > 0 && !bytes.isEmpty(); --k)
            bytes[position(bytes)] = char(m_random.bounded(256));
    }
    // The lengths and the fields near the end are where a reader goes wrong.
    void flipTail(QByteArray &bytes)
    {
        // The last 4,200 bytes reach the N word, the trailer, QR text, edit state and the whole
        // note, which starts 4,062 bytes before the end when N = 0.
        const int tail = qMin(bytes.size(), 4200);
        for (int k = 1 + int(m_random.bounded(4)); k > 0 && tail > 0; --k)
            bytes[bytes.size() - 1 - int(m_random.bounded(tail))] = char(m_random.bounded(256));
    }
    void hostileWord(QByteArray &bytes, int pixels)
    {
        if (bytes.size() < 4)
            return;
        const qint64 size = bytes.size();
        const qint64 minimum = PictureLayout::minimumSize(pixels);
        // Boundary numbers, negatives that wrap on the cast to quint32 (−1 becomes 0xFFFFFFFF),
        // sizes around the shortest acceptable file, and a random word.
        const qint64 values[] = {0, 1, 3, 4, -1, -4, INT_MIN, INT_MAX, size, size - 4, size - minimum,
                                 size - minimum + 1, qint64(m_random.generate())};
        const quint32 value = quint32(values[m_random.bounded(int(sizeof values / sizeof *values))]);
        // The N word, the copy of L (for the current N), or anywhere.
        const qint32 n = qFromBigEndian<qint32>(bytes.constData() + size - 4);
        qint64 at;
        switch (m_random.bounded(3)) {
        case 0: at = size - 4; break;
        case 1: at = size - n - PictureLayout::readerConstant(pixels); break;
        // bounded(size − 3) gives 0 .. size − 4, so a whole four-byte word fits.
        default: at = m_random.bounded(int(size - 3)); break;
        }
        if (at >= 0 && at <= size - 4)
            qToBigEndian(value, bytes.data() + at);
    }
    void truncate(QByteArray &bytes, int pixels)
    {
        const int minimum = int(PictureLayout::minimumSize(pixels));
        // Either just around the shortest acceptable size, from minimum − 8 to minimum + 7, or
        // anywhere; truncating to a length at or beyond the size leaves the array as it is.
        const int near = minimum - 8 + int(m_random.bounded(16));
        bytes.truncate(m_random.bounded(2) ? near : position(bytes));
    }
    void insert(QByteArray &bytes)
    {
        QByteArray chunk(1 + int(m_random.bounded(64)), '\0');
        for (char &c : chunk)
            c = char(m_random.bounded(256));
        bytes.insert(position(bytes), chunk);
    }
    void remove(QByteArray &bytes) { bytes.remove(position(bytes), 1 + int(m_random.bounded(64))); }

    QRandomGenerator m_random;
};

} // namespace

void TestPictureFuzz::fixturesPass()
{
    for (const Seed &seed : seeds()) {
        const QString broken = checkPictureBytes(seed.bytes, seed.pixels);
        QVERIFY2(broken.isEmpty(), qPrintable(broken));
    }
}

void TestPictureFuzz::mutatedFilesKeepTheReadersPromises()
{
    bool ok = false;
    const quint32 seed = qEnvironmentVariableIntValue("CALORIX_FUZZ_SEED", &ok);
    const quint32 runSeed = ok ? seed : 20240607u;
    const int count = qEnvironmentVariableIsSet("CALORIX_FUZZ_RUNS")
        ? qEnvironmentVariableIntValue("CALORIX_FUZZ_RUNS") : 2000;

    const QVector<Seed> inputs = seeds();
    Mutator mutator(runSeed);
    // The JPEG decoder complains about every damaged photo; that is expected.
    const QtMessageHandler testHandler = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext &, const QString &message) {
            if (type != QtWarningMsg)
                fprintf(stderr, "%s\n", qPrintable(message));
        });
    struct Restore
    {
        QtMessageHandler handler;
        ~Restore() { qInstallMessageHandler(handler); }
    } restore{testHandler};
    int runs = 0;
    int accepted = 0;
    for (; runs < count; ++runs) {
        // The full-size picture is slow to copy: one run in fifty.
        const Seed &input = runs % 50 == 49 ? inputs.last() : inputs[runs % (inputs.size() - 1)];
        const QByteArray bytes = mutator.mutate(input.bytes, input.pixels);
        bool read = false;
        // read reports whether the reader accepted the mutated bytes; broken is empty when the
        // reader kept its promises either way.
        const QString broken = checkPictureBytes(bytes, input.pixels, &read);
        if (!broken.isEmpty()) {
            // Seed and run number go into the file name: running again with that seed and at least
            // run + 1 runs reproduces this input.
            const QString path = QStringLiteral("%1/picturefuzz-failure-%2-%3.bin")
                                     .arg(QString::fromLocal8Bit(qgetenv("CALORIX_TEST_TMP")))
                                     .arg(runSeed)
                                     .arg(runs);
            QFile file(path);
            if (file.open(QIODevice::WriteOnly))
                file.write(bytes);
            QFAIL(qPrintable(QStringLiteral("seed %1, run %2 (%3 pixels, input kept in %4): %5")
                                 .arg(runSeed)
                                 .arg(runs)
                                 .arg(input.pixels)
                                 .arg(path, broken)));
        }
        accepted += read ? 1 : 0;
    }
    // With the default 2,000 runs, more than 100 files must have been read for the check below to
    // pass.
    qInfo("seed %u: %d mutated files, %d of them read", runSeed, runs, accepted);
    // Mutations must leave a fair share readable, or the run only tests refusals.
    QVERIFY(accepted > runs / 20);
}

QTEST_GUILESS_MAIN(TestPictureFuzz)
#include "tst_picturefuzz.moc"
