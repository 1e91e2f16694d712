/*
 * Runs the picture reader on its three fixture files and then on a seeded stream of mutated
 * copies, requiring every result to pass checkVamoPictureBytes. Mutator owns the only random
 * generator, so the seed and the run count together fix every mutated file, and each run starts
 * again from an unmutated seed input. When a check fails, the offending bytes are saved under
 * CALORIX_TEST_TMP and the failure names the seed and run. Warnings are silenced during the run
 * and the previous message handler is reinstalled however the test ends.
 */
#include "vamopicturefixture.h"
#include "vamopicturefuzzcheck.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTest>
#include <QtEndian>

#include <climits>
#include <cstdio>

// A seeded random-mutation run of the reader of the 384 × 288
// camera's picture file: byte flips in the edit block and the BMP headers,
// hostile N words, truncations near the trailer's size, insertions and
// removals. It reads CALORIX_FUZZ_RUNS mutated files (default 100), so a
// seed (CALORIX_FUZZ_SEED) repeats a run exactly, however fast the machine is.
class TestVamoPictureFuzz : public QObject
{
    Q_OBJECT

private slots:
    void fixturesPass();
    void mutatedFilesKeepTheReadersPromises();
};

namespace {

// Size of the picture trailer in bytes; truncations, the N values and flipBmpHeaders all measure
// from the end of the file with it.
constexpr int Trailer = 2793346;

// Three inputs: the plain fixture, one with a 64-byte camera block, and that same file cut to its
// last Trailer + 64 bytes, which leaves no bytes in front of the trailer and the camera block.
QVector<QByteArray> seeds()
{
    VamoPictureFixture fixture;
    QVector<QByteArray> list;
    list.append(fixture.build());
    fixture.cameraBlock = QByteArray::fromHex("0000003c") + QByteArray(60, 'v');
    list.append(fixture.build());
    list.append(fixture.build().right(Trailer + 64));
    return list;
}

// Each call of mutate copies its input and applies one to three random edits, drawing every choice
// from m_random in a fixed order so a seed replays exactly.
class Mutator
{
public:
    explicit Mutator(quint32 seed) : m_random(seed) {}

    QByteArray mutate(QByteArray bytes)
    {
        const int rounds = 1 + int(m_random.bounded(3));
        for (int r = 0; r < rounds; ++r) {
            // bounded(6) yields 0 to 5, so the default branch is case 5 and each of the six edits
            // is equally likely.
            switch (m_random.bounded(6)) {
            case 0: flipNear(bytes, bytes.size() - 2600, 2600); break;   // edit block and N
            case 1: hostileN(bytes); break;
            case 2: truncate(bytes); break;
            case 3: insert(bytes); break;
            case 4: bytes.remove(position(bytes), 1 + int(m_random.bounded(64))); break;
            default: flipBmpHeaders(bytes); break;
            }
        }
        return bytes;
    }

private:
    int position(const QByteArray &bytes) { return bytes.isEmpty() ? 0 : int(m_random.bounded(bytes.size())); }

    void flipNear(QByteArray &bytes, int from, int length)
    {
        // A start before the file moves to 0 and the length shrinks to what is left; a start at or
        // past the end leaves length at 0 or below, so nothing is flipped.
        from = qMax(0, from);
        length = qMin(length, bytes.size() - from);
        for (int k = 1 + int(m_random.bounded(8)); k > 0 && length > 0; --k)
            bytes[from + int(m_random.bounded(length))] = char(m_random.bounded(256));
    }
    void hostileN(QByteArray &bytes)
    {
        if (bytes.size() < 4)
            return;
        const qint64 size = bytes.size();
        // Cast to quint32, -1 is written as 0xffffffff and INT_MIN as 0x80000000. size - Trailer
        // is the largest N that still fits in front of the trailer, and one more is the smallest
        // that does not.
        const qint64 values[] = {0, 1, 4, -1, INT_MIN, INT_MAX, size, size - Trailer, size - Trailer + 1,
                                 qint64(m_random.bounded(4096)), qint64(m_random.generate())};
        qToBigEndian(quint32(values[m_random.bounded(int(sizeof values / sizeof *values))]),
                     bytes.data() + size - 4);
    }
    void truncate(QByteArray &bytes)
    {
        // The cut lands between Trailer - 8 and Trailer + 7; QByteArray::truncate ignores a
        // position at or past the end, so a shorter file is left as it is.
        const int near = Trailer - 8 + int(m_random.bounded(16));
        bytes.truncate(m_random.bounded(2) ? near : position(bytes));
    }
    void insert(QByteArray &bytes)
    {
        QByteArray chunk(1 + int(m_random.bounded(64)), '\0');
        for (char &c : chunk)
            c = char(m_random.bounded(256));
        bytes.insert(position(bytes), chunk);
    }
    // The photo's and the thermal picture's BMP headers, found from the end.
    void flipBmpHeaders(QByteArray &bytes)
    {
        const qint32 n = bytes.size() >= 4 ? qFromBigEndian<qint32>(bytes.constData() + bytes.size() - 4) : 0;
        // A negative N counts as 0; a t before the file's start is clamped to 0 by flipNear.
        const int t = bytes.size() - Trailer - qMax(0, n);
        // 54 bytes span a BMP file header of 14 bytes and an info header of 40.
        flipNear(bytes, m_random.bounded(2) ? t : t + 2348488, 54);
    }

    QRandomGenerator m_random;
};

} // namespace

void TestVamoPictureFuzz::fixturesPass()
{
    for (const QByteArray &seed : seeds()) {
        bool read = false;
        const QString broken = checkVamoPictureBytes(seed, &read);
        QVERIFY2(broken.isEmpty(), qPrintable(broken));
        QVERIFY(read);
    }
}

void TestVamoPictureFuzz::mutatedFilesKeepTheReadersPromises()
{
    bool ok = false;
    // An unset or non-numeric CALORIX_FUZZ_SEED leaves ok false and falls back to the fixed seed.
    const quint32 seed = qEnvironmentVariableIntValue("CALORIX_FUZZ_SEED", &ok);
    const quint32 runSeed = ok ? seed : 20241214u;
    const int count = qEnvironmentVariableIsSet("CALORIX_FUZZ_RUNS")
        ? qEnvironmentVariableIntValue("CALORIX_FUZZ_RUNS") : 100;
    const QVector<QByteArray> inputs = seeds();
    Mutator mutator(runSeed);
    // The BMP decoder complains about every damaged header; that is expected.
    const QtMessageHandler testHandler = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext &, const QString &message) {
            if (type != QtWarningMsg)
                fprintf(stderr, "%s\n", qPrintable(message));
        });
    // QFAIL returns from the test at once, so only a destructor can be relied on to reinstall the
    // previous handler.
    struct Restore
    {
        QtMessageHandler handler;
        ~Restore() { qInstallMessageHandler(handler); }
    } restore{testHandler};
    int runs = 0;
    int accepted = 0;
    for (; runs < count; ++runs) {
        // runs % 3 cycles through the seed inputs, and mutate receives its own copy, so the seeds
        // are never changed.
        const QByteArray bytes = mutator.mutate(inputs[runs % inputs.size()]);
        bool read = false;
        const QString broken = checkVamoPictureBytes(bytes, &read);
        if (!broken.isEmpty()) {
            // The file name carries the seed and the run so that the failing input can be matched
            // to a reproducible run.
            const QString path = QStringLiteral("%1/vamofuzz-failure-%2-%3.bin")
                                     .arg(QString::fromLocal8Bit(qgetenv("CALORIX_TEST_TMP")))
                                     .arg(runSeed)
                                     .arg(runs);
            QFile file(path);
            if (file.open(QIODevice::WriteOnly))
                file.write(bytes);
            QFAIL(qPrintable(QStringLiteral("seed %1, run %2 (input kept in %3): %4")
                                 .arg(runSeed)
                                 .arg(runs)
                                 .arg(path, broken)));
        }
        accepted += read ? 1 : 0;
    }
    qInfo("seed %u: %d mutated files, %d of them read", runSeed, runs, accepted);
    // More than one in twenty mutated files must still be read: with 100 runs, 5 accepted fails
    // and 6 passes.
    QVERIFY(accepted > runs / 20);
}

QTEST_GUILESS_MAIN(TestVamoPictureFuzz)
#include "tst_vamopicturefuzz.moc"
