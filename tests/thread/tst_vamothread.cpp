#include "cf.h"
#include "imageanalysisthread.h"
#include "queuedsignalspy.h"
#include "vamopicturefixture.h"

#include <QTemporaryDir>
#include <QTest>

#include <cstring>

// The analysis thread of the 384 × 288 camera's library: its start mode, the
// mode it stores for 0, the grey frame it renders and hands on in the gain
// control mode, the frames it mirrors and turns, the maximum of a scene
// colder than any seed, and its picture reader.
class TestVamoThread : public QObject
{
    Q_OBJECT

private slots:
    void startsInGainControlMode();
    void modeZeroIsStoredAsOne_data();
    void modeZeroIsStoredAsOne();
    void framePassedOnFollowsTheMode_data();
    void framePassedOnFollowsTheMode();
    void levelAndTurnMoveEveryFrame_data();
    void levelAndTurnMoveEveryFrame();
    void sceneBelowMinus40ReportsItsMaximum();
    void readerFillsEveryFrame();
    void refusedFileChangesNothing();
    void endsWithoutAWindow();
};

namespace {

constexpr int W = 384;
constexpr int H = 288;
constexpr int N = W * H;

// Frames where every pixel tells its place: raw 1000 + i mod 5000, base
// 20 + i / 10,000 ℃, pixel word i (so grey follows from its bytes).
void fillFrames()
{
    QVector<quint16> raw(N);
    QVector<float> base(N);
    QVector<quint32> words(N);
    for (int i = 0; i < N; ++i) {
        raw[i] = quint16(1000 + i % 5000);
        base[i] = 20.0f + float(i) / 10000.0f;
        words[i] = quint32(i);
    }
    ImageAnalysisThread::setFrames(raw.constData(), base.constData(), 1.0f);
    ImageAnalysisThread::setPixelWords(words.constData());
}

struct Pass
{
    uint16_t *frame = nullptr;
    float max = 0;
    int maxRow = -1;
    int maxCol = -1;
};

Pass onePass(ImageAnalysisThread &thread)
{
    Pass pass;
    QObject::connect(&thread, &ImageAnalysisThread::updateIrImage, &thread,
                     [&pass](QImage, IrTemp, uint16_t *frame, float *, qint8) { pass.frame = frame; });
    QObject::connect(&thread, &ImageAnalysisThread::ColorMaxMin, &thread,
                     [&pass](float max, float, qint8) { pass.max = max; });
    QObject::connect(&thread, &ImageAnalysisThread::updateMaxMinTemp, &thread,
                     [&pass](int maxRow, int maxCol, int, int, int) {
                         pass.maxRow = maxRow;
                         pass.maxCol = maxCol;
                     });
    thread.ImageAnalysisUpdate();
    QObject::disconnect(&thread, nullptr, &thread, nullptr);
    return pass;
}

} // namespace

void TestVamoThread::startsInGainControlMode()
{
    ImageAnalysisThread thread;
    QCOMPARE(int(thread.settings().mode), 1);
    QVERIFY(ImageAnalysisThread::pixelWordFrame());
    QVERIFY(ImageAnalysisThread::greyFrame());
}

void TestVamoThread::modeZeroIsStoredAsOne_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("stored");
    QTest::newRow("0") << 0 << 1;
    QTest::newRow("1") << 1 << 1;
    QTest::newRow("2") << 2 << 2;
    QTest::newRow("5") << 5 << 5;
}

void TestVamoThread::modeZeroIsStoredAsOne()
{
    QFETCH(int, mode);
    QFETCH(int, stored);
    ImageAnalysisThread thread;
    thread.changeSeekMaxMin(qint8(mode), 40.0f, 20.0f, true, false);
    const convertType_real_T s = thread.settings();
    QCOMPARE(int(s.mode), stored);
    QCOMPARE(s.max, 40.0f);
    QCOMPARE(s.min, 20.0f);
    QVERIFY(s.enUp);
    QVERIFY(!s.enDown);
}

void TestVamoThread::framePassedOnFollowsTheMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("grey");
    QTest::newRow("0: gain control on the grey frame") << 0 << true;
    QTest::newRow("1: gain control on the grey frame") << 1 << true;
    QTest::newRow("2: band on the raw frame") << 2 << false;
    QTest::newRow("4: interval on the raw frame") << 4 << false;
}

void TestVamoThread::framePassedOnFollowsTheMode()
{
    QFETCH(int, mode);
    QFETCH(bool, grey);
    fillFrames();
    ImageAnalysisThread thread;
    thread.changeSeekMaxMin(qint8(mode), 30.0f, 25.0f, false, false);
    const Pass pass = onePass(thread);
    QCOMPARE(pass.frame, grey ? ImageAnalysisThread::greyFrame() : ImageAnalysisThread::rawFrame());

    // The picture is rendered from that frame: the same picture as rendering
    // it directly.
    convertType_real_T settings = thread.settings();
    irTempType_real_T a{};
    a.min = 10000.0f;
    a.max = -1e30f;
    a.rawMin = 65535;
    const QImage image = thread.getThermalImage(settings, a);
    QCOMPARE(image.size(), QSize(W, H));
    // Pixel word i = i: its grey value 70 × ((i >> 8) & 255) + 20 × (i & 255)
    // + 10 × (i >> 16).
    const quint16 *greyFrame = ImageAnalysisThread::greyFrame();
    const int i = 0x012345;
    QCOMPARE(greyFrame[i], quint16(70 * 0x23 + 20 * 0x45 + 10 * 0x01));
    // Temperatures rise with i, so the raw window reaches the largest input
    // value: grey 70 × 255 + 20 × 255 = 22,950 at i = 0xffff (above it the
    // middle byte stays below 0xb0), raw 1000 + 4999.
    QCOMPARE(a.rawMax, grey ? quint16(22950) : quint16(5999));
}

void TestVamoThread::levelAndTurnMoveEveryFrame_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    // Mirroring: column c goes to 383 − c in the same row.
    QTest::newRow("level") << 0 << (5 * W + 10) << (5 * W + 373);
    // Turning: pixel i goes to N − 1 − i.
    QTest::newRow("turn") << 1 << 1234 << (N - 1 - 1234);
}

void TestVamoThread::levelAndTurnMoveEveryFrame()
{
    QFETCH(int, mode);
    QFETCH(int, from);
    QFETCH(int, to);
    fillFrames();
    const quint16 raw = ImageAnalysisThread::rawFrame()[from];
    const float base = ImageAnalysisThread::baseFrame()[from];
    const float temperature = ImageAnalysisThread::temperatureFrame()[from];
    const quint32 word = ImageAnalysisThread::pixelWordFrame()[from];
    const quint16 grey = ImageAnalysisThread::greyFrame()[from];
    ImageAnalysisThread thread;
    thread.updateImageMode(uchar(mode));
    QCOMPARE(ImageAnalysisThread::rawFrame()[to], raw);
    QCOMPARE(ImageAnalysisThread::baseFrame()[to], base);
    QCOMPARE(ImageAnalysisThread::temperatureFrame()[to], temperature);
    QCOMPARE(ImageAnalysisThread::pixelWordFrame()[to], word);
    QCOMPARE(ImageAnalysisThread::greyFrame()[to], grey);
    thread.updateImageMode(uchar(mode));
    QCOMPARE(ImageAnalysisThread::pixelWordFrame()[from], word);
    QCOMPARE(ImageAnalysisThread::greyFrame()[from], grey);
}

void TestVamoThread::sceneBelowMinus40ReportsItsMaximum()
{
    QVector<quint16> raw(N);
    QVector<float> base(N);
    for (int i = 0; i < N; ++i) {
        base[i] = -60.0f + float(i % 100) / 10.0f; // up to -50.1 ℃
        raw[i] = quint16(3000 + i % 100);
    }
    base[200 * W + 300] = -45.5f;
    ImageAnalysisThread::setFrames(raw.constData(), base.constData(), 1.0f);
    ImageAnalysisThread thread;
    const Pass pass = onePass(thread);
    QCOMPARE(pass.max, -45.5f);
    QCOMPARE(pass.maxRow, 200);
    QCOMPARE(pass.maxCol, 300);
}

void TestVamoThread::readerFillsEveryFrame()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("IR_0001.bmp"));
    VamoPictureFixture fixture;
    fixture.palette = 5;
    QVERIFY(fixture.writeTo(path));
    *CF::GRTE_UnitTemp() = QString::fromUtf8("℉");

    ImageAnalysisThread thread;
    QueuedSignalSpy passes(&thread, &ImageAnalysisThread::updataMaxMin);
    uint32_t offset = 0;
    QImage photo;
    QImage irAutoImage;
    ImageRedackState state;
    QVERIFY(thread.loadImageAnalysis(path, &offset, &photo, &irAutoImage, &state));
    QVERIFY(thread.isRunning());
    QCOMPARE(int(thread.unitCode()), 1);
    QCOMPARE(int(thread.settings().colorIndex), 5);
    QCOMPARE(photo.convertToFormat(QImage::Format_RGB888), fixture.photo);
    QCOMPARE(irAutoImage.convertToFormat(QImage::Format_RGB888), fixture.thermal);
    QCOMPARE(state.customTempMenuState.name[0], QStringLiteral("R1"));
    QVERIFY(std::memcmp(ImageAnalysisThread::rawFrame(), fixture.raw.constData(), N * sizeof(quint16)) == 0);
    QVERIFY(std::memcmp(ImageAnalysisThread::pixelWordFrame(), fixture.pixelWords.constData(), N * 4) == 0);
    for (int i : {0, 777, N - 1})
        QCOMPARE(ImageAnalysisThread::greyFrame()[i], VamoPictureFixture::grey(fixture.pixelWords[i]));
    QCOMPARE(ImageAnalysisThread::temperatureFrame()[999], fixture.temperatures[999]);
    // Without a window the loop makes one pass and ends: on a slow machine
    // that pass may already be over by now.
    QVERIFY(!passes.isEmpty() || passes.wait(30000));
    thread.closeThread();
    QVERIFY(thread.wait(5000));
}

void TestVamoThread::refusedFileChangesNothing()
{
    fillFrames();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("short.bmp"));
    QVERIFY(VamoPictureFixture().writeTo(path));
    QVERIFY(QFile::resize(path, 2000000));
    const QVector<quint32> before(ImageAnalysisThread::pixelWordFrame(), ImageAnalysisThread::pixelWordFrame() + N);
    ImageAnalysisThread thread;
    QImage photo(1, 1, QImage::Format_RGB888);
    QImage thermal(2, 2, QImage::Format_RGB888);
    QVERIFY(!thread.loadImageAnalysis(path, nullptr, &photo, &thermal, nullptr));
    QVERIFY(!thread.isRunning());
    QCOMPARE(photo.size(), QSize(1, 1));
    QCOMPARE(thermal.size(), QSize(2, 2));
    QVERIFY(std::memcmp(ImageAnalysisThread::pixelWordFrame(), before.constData(), N * 4) == 0);
}

void TestVamoThread::endsWithoutAWindow()
{
    fillFrames();
    ImageAnalysisThread thread;
    QueuedSignalSpy passes(&thread, &ImageAnalysisThread::updateMaxMinTemp);

    // With a window of this library open the loop goes on.
    ImageAnalysisThread::windowOpened();
    thread.clearStopFlag();
    thread.start();
    QTRY_VERIFY_WITH_TIMEOUT(passes.count() >= 2, 30000);
    QVERIFY(thread.isRunning());

    // The last window gone without telling the thread: at most one more pass.
    ImageAnalysisThread::windowClosed();
    passes.collect();
    const int before = passes.count();
    QVERIFY(thread.wait(30000));
    passes.collect();
    QVERIFY(passes.count() <= before + 1);
    QVERIFY(thread.stopFlag());

    // Started without any window: one pass, then it ends by itself.
    passes.clear();
    thread.clearStopFlag();
    thread.start();
    QVERIFY(thread.wait(30000));
    passes.collect();
    QCOMPARE(passes.count(), 1);
}

QTEST_GUILESS_MAIN(TestVamoThread)
#include "tst_vamothread.moc"
