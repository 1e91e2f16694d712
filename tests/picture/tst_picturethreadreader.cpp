/*
 * Checks that ImageAnalysisThread::loadImageAnalysis, given a picture file written by
 * PictureFixture, fills several things and then starts the worker. It fills the thread's static
 * raw, base and temperature frames, its unit code and its colour index. It also fills the caller's
 * offset, photo and edit state. The worker's first pass is awaited before the thread is stopped.
 * The refused-file rows seed the static frames with a previous picture and put sentinels
 * everywhere, then check that a failed load changes none of them and leaves the thread stopped.
 * init and cleanup give each row a fresh temporary folder and put back the global temperature unit
 * that the rows overwrite.
 */
#include "cf.h"
#include "imageanalysisthread.h"
#include "picturefixture.h"
#include "queuedsignalspy.h"
#include "testenvironment.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>

// The analysis thread's picture reader: it fills the thread's frames, unit
// code and palette and the caller's photo, edit state and offset, then starts
// the thread; a refused file changes nothing and starts nothing.
class TestPictureThreadReader : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void loadsAndStarts_data();
    void loadsAndStarts();
    void refusedFileChangesNothing_data();
    void refusedFileChangesNothing();

private:
    // Owned here: created in init and deleted in cleanup, so each data row writes into its own
    // folder, which is removed afterwards.
    QTemporaryDir *m_dir = nullptr;
    // The global unit string as it was before the row, restored in cleanup because every row
    // overwrites it.
    QString m_savedUnit;
};

namespace {

// 320 × 240 = 76,800 values per frame; every frame comparison covers this many.
constexpr int Pixels = 320 * 240;

// A previous picture: raw k mod 1000, base 5 ℃ everywhere.
void fillPreviousPicture()
{
    // Here raw[999] is 999, the value the refused-file test reads back to show the raw frame was
    // left alone.
    QVector<quint16> raw(Pixels);
    for (int k = 0; k < Pixels; ++k)
        raw[k] = quint16(k % 1000);
    const QVector<float> base(Pixels, 5.0f);
    ImageAnalysisThread::setFrames(raw.constData(), base.constData(), 1.0f);
}

void stop(ImageAnalysisThread &thread)
{
    thread.closeThread();
    // A QVERIFY failing in this void helper returns only from the helper, but the failure is still
    // recorded for the test.
    QVERIFY(thread.wait(5000));
}

} // namespace

void TestPictureThreadReader::init()
{
    m_dir = new QTemporaryDir;
    m_savedUnit = *CF::GRTE_UnitTemp();
}

void TestPictureThreadReader::cleanup()
{
    *CF::GRTE_UnitTemp() = m_savedUnit;
    delete m_dir;
    m_dir = nullptr;
}

void TestPictureThreadReader::loadsAndStarts_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("code");
    // The code column is the unit code the thread must derive from each unit string: ℃ gives 0, ℉
    // gives 1, K gives 2.
    QTest::newRow("℃") << QString::fromUtf8("℃") << 0;
    QTest::newRow("℉") << QString::fromUtf8("℉") << 1;
    QTest::newRow("K") << QStringLiteral("K") << 2;
}

void TestPictureThreadReader::loadsAndStarts()
{
    QFETCH(QString, unit);
    QFETCH(int, code);
    *CF::GRTE_UnitTemp() = unit;
    PictureFixture fixture;
    // A 40-byte camera block at the end of the file, which is why the expected offset below
    // subtracts 40.
    fixture.cameraBlock = PictureFixture::voiceNoteBlock(40);
    const QString path = m_dir->filePath(QStringLiteral("p.jpg"));
    QVERIFY(fixture.writeTo(path));

    ImageAnalysisThread thread;
    // Created before the load, because loadImageAnalysis itself starts the thread and a pass could
    // be emitted before a later connection.
    QueuedSignalSpy passes(&thread, &ImageAnalysisThread::updataMaxMin);
    uint32_t offset = 0;
    QImage photo;
    ImageRedackState state;
    QVERIFY(thread.loadImageAnalysis(path, &offset, &photo, &state));

    QVERIFY(!thread.stopFlag());
    QVERIFY(thread.isRunning());
    QCOMPARE(int(thread.unitCode()), code);
    QCOMPARE(int(thread.settings().colorIndex), 4);
    // The offset equals the file size minus the 40-byte camera block and a further 2,586 bytes.
    QCOMPARE(qint64(offset), QFile(path).size() - 40 - 2586);
    QCOMPARE(photo.size(), QSize(64, 48));
    const QString difference = PictureFixture::editStateDifference(state, fixture.editState);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    QVERIFY(std::memcmp(ImageAnalysisThread::rawFrame(), fixture.raw.constData(), Pixels * sizeof(quint16)) == 0);
    const QVector<float> expected = PictureFixture::warmObjectFrame(320, 240);
    const float *base = ImageAnalysisThread::baseFrame();
    const float *temperature = ImageAnalysisThread::temperatureFrame();
    // The base frame is computed in floats, so it is compared with a relative tolerance of 1e-5
    // rather than bit for bit.
    for (int k = 0; k < Pixels; ++k)
        QVERIFY(qAbs(base[k] - expected[k]) <= 1e-5f * qAbs(expected[k]));
    // As stored, at the file's emissivity, bit for bit.
    QVERIFY(std::memcmp(temperature, fixture.temperatures.constData(), Pixels * sizeof(float)) == 0);
    // The worker renders: a pass arrives.
    QVERIFY(passes.wait(30000));
    // Stopped before the thread object leaves scope, so it is not destroyed while running.
    stop(thread);
}

void TestPictureThreadReader::refusedFileChangesNothing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QByteArray badPhotoLength = PictureFixture().build();
    // Four bytes at a fixed distance from the end are set to 0x7fffffff, the largest signed 32-bit
    // value, so the length stored there cannot fit in the file.
    badPhotoLength.replace(badPhotoLength.size() - 618466, 4, QByteArray("\x7f\xff\xff\xff", 4));
    QTest::newRow("zero-length file") << QByteArray();
    // Only the first 400,000 bytes are kept, so the later blocks are missing.
    QTest::newRow("truncated") << PictureFixture().build().left(400000);
    QTest::newRow("L too large") << badPhotoLength;
}

void TestPictureThreadReader::refusedFileChangesNothing()
{
    QFETCH(QByteArray, bytes);
    const QString path = m_dir->filePath(QStringLiteral("bad.jpg"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();

    *CF::GRTE_UnitTemp() = QStringLiteral("K");
    fillPreviousPicture();
    const QVector<float> before(ImageAnalysisThread::baseFrame(), ImageAnalysisThread::baseFrame() + Pixels);
    ImageAnalysisThread thread;
    // The colour index, offset, photo size and palette get sentinel values that must all survive
    // the refused load.
    thread.updateColorIndex(2);
    uint32_t offset = 123;
    QImage photo(4, 4, QImage::Format_RGB32);
    ImageRedackState state;
    state.palette = 7;

    QVERIFY(!thread.loadImageAnalysis(path, &offset, &photo, &state));
    // The stop flag is set and the worker never started.
    QVERIFY(thread.stopFlag());
    QVERIFY(!thread.isRunning());
    QCOMPARE(int(thread.unitCode()), 0);
    QCOMPARE(int(thread.settings().colorIndex), 2);
    QCOMPARE(offset, 123u);
    QCOMPARE(photo.size(), QSize(4, 4));
    QCOMPARE(state.palette, 7);
    QCOMPARE(ImageAnalysisThread::rawFrame()[999], quint16(999));
    QVERIFY(std::memcmp(ImageAnalysisThread::baseFrame(), before.constData(), Pixels * sizeof(float)) == 0);
    QCOMPARE(ImageAnalysisThread::temperatureFrame()[0], 5.0f);
}

QTEST_GUILESS_MAIN(TestPictureThreadReader)
#include "tst_picturethreadreader.moc"
