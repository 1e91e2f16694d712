/*
 * Tests ImageAnalysisThread: the raw, base and temperature frames it keeps once for the library,
 * its settings slots, the four signals of a render pass, stopping, mirroring and turning the
 * frames, emissivity, stored temperatures, and rendering while another thread replaces the frames.
 * Recorder groups the signals that reach the GUI thread into passes. expectedImage renders a copy
 * of the current frames through ImageTransFormation, and that copy is the reference each pass is
 * compared with. init reloads the same seeded frame before every test, because the frames are
 * shared and earlier tests overwrite them.
 */
#include "imageanalysisthread.h"
#include "imagetransformation.h"
#include "queuedsignalspy.h"

#include <QElapsedTimer>
#include <QTest>

#include <atomic>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>

// Records the worker's signals in the order they arrive on the GUI thread,
// connected by signature strings as the window connects them.
class Recorder : public QObject
{
    Q_OBJECT

public:
    // One pass as received: the signal names in arrival order, and the last arguments of each
    // signal. A unit left at -1 shows that its signal never came.
    struct Pass
    {
        QStringList order;
        float colorMax = 0, colorMin = 0;
        qint8 colorUnit = -1;
        QImage image;
        IrTemp temps{};
        uint16_t *raw = nullptr;
        float *temperatures = nullptr;
        qint8 imageUnit = -1;
        float centre = 0, max = 0, min = 0;
        qint8 maxMinUnit = -1;
        int pixels[5] = {};
    };
    // A new entry starts at each ColorMaxMin, and the other three signals are added to the last
    // entry.
    QVector<Pass> passes;
    int signalCount = 0;

    // The worker emits from its own thread while this object lives on the GUI thread, so these
    // auto connections are queued; nothing arrives until the GUI thread processes events, which is
    // why the tests wait with QTRY or processEvents.
    explicit Recorder(ImageAnalysisThread *thread)
    {
        connect(thread, SIGNAL(ColorMaxMin(float,float,qint8)), this, SLOT(colorMaxMin(float,float,qint8)));
        connect(thread, SIGNAL(updateIrImage(QImage,IrTemp,uint16_t*,float*,qint8)),
                this, SLOT(irImage(QImage,IrTemp,uint16_t*,float*,qint8)));
        connect(thread, SIGNAL(updataMaxMin(float,float,float,qint8)), this, SLOT(maxMin(float,float,float,qint8)));
        connect(thread, SIGNAL(updateMaxMinTemp(int,int,int,int,int)), this, SLOT(maxMinTemp(int,int,int,int,int)));
    }

public slots:
    void colorMaxMin(float max, float min, qint8 unit)
    {
        Pass &p = next(QStringLiteral("ColorMaxMin"));
        p.colorMax = max;
        p.colorMin = min;
        p.colorUnit = unit;
    }
    // raw and temperatures are pointers, and the tests compare them with the library's frame
    // addresses, not their contents.
    void irImage(QImage image, const IrTemp &temps, uint16_t *raw, float *temperatures, qint8 unit)
    {
        Pass &p = current(QStringLiteral("updateIrImage"));
        p.image = image;
        p.temps = temps;
        p.raw = raw;
        p.temperatures = temperatures;
        p.imageUnit = unit;
    }
    void maxMin(float centre, float max, float min, qint8 unit)
    {
        Pass &p = current(QStringLiteral("updataMaxMin"));
        p.centre = centre;
        p.max = max;
        p.min = min;
        p.maxMinUnit = unit;
    }
    void maxMinTemp(int maxRow, int maxCol, int minRow, int minCol, int count)
    {
        Pass &p = current(QStringLiteral("updateMaxMinTemp"));
        const int values[5] = {maxRow, maxCol, minRow, minCol, count};
        std::copy(values, values + 5, p.pixels);
    }

private:
    Pass &next(const QString &name)
    {
        passes.append(Pass());
        return current(name);
    }
    // When a signal other than ColorMaxMin comes first, an entry is made for it so that it is
    // still recorded; signalCount counts every signal of every kind.
    Pass &current(const QString &name)
    {
        if (passes.isEmpty())
            passes.append(Pass());
        passes.last().order.append(name);
        ++signalCount;
        return passes.last();
    }
};

class TestImageAnalysisThread : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void initialState();
    void framesHaveTheSensorSize();
    void settingsSlotsStoreTheirValues();
    void fourSignalsPerPassInOrder();
    void stopDuringPassFinishesThatPassOnly();
    void stoppingIsPromptAndDeletingARunningThreadIsSafe();
    void levelAndTurn_data();
    void levelAndTurn();
    void emissivityAfterLevelKeepsFramesAligned();
    void storedTemperaturesComeBackTurnedWithTheFrames_data();
    void storedTemperaturesComeBackTurnedWithTheFrames();
    void keptTemperaturesAreTheOnesToComeBackTo();
    void passRendersOldOrNewFrameNeverAMix();
    void rendersUnderConstantReplacementNeverMix();

private:
    static void loadFrame(quint32 seed, float offset);
    static QImage expectedImage(convertType_real_T settings, irTempType_real_T *stats);
};

namespace {

constexpr int W = 320;
constexpr int H = 240;
constexpr int N = W * H;

// Starting statistics that any real pixel replaces: min 10000 and max the lowest float, raw min
// 65535 and raw max 0.
irTempType_real_T seeded()
{
    irTempType_real_T s{};
    s.min = 10000.0f;
    s.max = std::numeric_limits<float>::lowest();
    s.rawMin = 65535;
    s.rawMax = 0;
    return s;
}

} // namespace

// A warm spot on a cooler, noisy background; offset shifts every temperature.
void TestImageAnalysisThread::loadFrame(quint32 seed, float offset)
{
    // The spot is a disc of radius 30 (30² = 900) centred on row 100, column 200, at 36 plus
    // offset; the rest is at 22 plus offset, with noise of deviation 0.2. Counts are 7000 + 40·t,
    // so a pixel at 22.0 gets 7880.
    std::vector<quint16> raw(N);
    std::vector<float> base(N);
    std::mt19937 random(seed);
    std::normal_distribution<float> noise(0.0f, 0.2f);
    for (int i = 0; i < N; ++i) {
        const int r = i / W, c = i % W;
        const bool spot = (r - 100) * (r - 100) + (c - 200) * (c - 200) < 900;
        const float t = offset + (spot ? 36.0f : 22.0f) + noise(random);
        raw[std::size_t(i)] = quint16(std::lround(7000.0f + 40.0f * t));
        base[std::size_t(i)] = t;
    }
    ImageAnalysisThread::setFrames(raw.data(), base.data(), 1.0f);
}

QImage TestImageAnalysisThread::expectedImage(convertType_real_T settings, irTempType_real_T *stats)
{
    // The frames are copied first, so the reference is rendered from a fixed snapshot and the
    // library's own frames are left as they are.
    std::vector<quint16> raw(ImageAnalysisThread::rawFrame(), ImageAnalysisThread::rawFrame() + N);
    std::vector<float> t(ImageAnalysisThread::temperatureFrame(), ImageAnalysisThread::temperatureFrame() + N);
    QImage image(W, H, QImage::Format_RGB888);
    *stats = seeded();
    // The RGB888 image's bytes are the output buffer, and stats start from seeded() just as the
    // renders do.
    ImageTransFormation::imageConversion(raw.data(), t.data(), reinterpret_cast<imageType_real_T *>(image.bits()),
                                         stats, &settings);
    return image;
}

void TestImageAnalysisThread::init()
{
    loadFrame(1, 0.0f);
}

void TestImageAnalysisThread::initialState()
{
    ImageAnalysisThread thread(nullptr);
    // A new thread starts with its stop flag set, so each test clears the flag before start().
    QVERIFY(thread.stopFlag());
    QVERIFY(!thread.isRunning());
    QCOMPARE(int(thread.unitCode()), 0);
    const convertType_real_T s = thread.settings();
    QCOMPARE(s.max, 0.0f);
    QCOMPARE(s.min, 0.0f);
    QVERIFY(!s.enUp && !s.enDown);
    QCOMPARE(int(s.mode), 0);
    QCOMPARE(int(s.colorIndex), 0);
    // IrTemp must be registered as a metatype for updateIrImage to pass through the queued
    // connections.
    QVERIFY(QMetaType::type("IrTemp") != QMetaType::UnknownType);
}

void TestImageAnalysisThread::framesHaveTheSensorSize()
{
    QCOMPARE(ImageAnalysisThread::frameWidth(), W);
    QCOMPARE(ImageAnalysisThread::frameHeight(), H);
    QCOMPARE(ImageAnalysisThread::framePixels(), N);
    // One set for the library, whichever thread object asks.
    ImageAnalysisThread a(nullptr), b(nullptr);
    // Two objects report the same raw-frame address, because the frames belong to the library and
    // not to an object.
    QCOMPARE(a.rawFrame(), b.rawFrame());
    QVERIFY(static_cast<void *>(ImageAnalysisThread::temperatureFrame())
            != static_cast<void *>(ImageAnalysisThread::baseFrame()));
    ImageAnalysisThread::rawFrame()[N - 1] = 4321;
    ImageAnalysisThread::baseFrame()[N - 1] = 9.0f;
    // The temperature is base / √emissivity: 9 / √0.25 = 9 / 0.5 = 18.
    ImageAnalysisThread::applyEmissivity(0.25f);
    QCOMPARE(ImageAnalysisThread::temperatureFrame()[N - 1], 18.0f);
}

void TestImageAnalysisThread::settingsSlotsStoreTheirValues()
{
    ImageAnalysisThread thread(nullptr);
    // Mode, maximum, minimum, enUp and enDown, in that order.
    thread.changeSeekMaxMin(5, 80.5f, -12.25f, true, false);
    thread.updateColorIndex(6);
    convertType_real_T s = thread.settings();
    QCOMPARE(int(s.mode), 5);
    QCOMPARE(s.max, 80.5f);
    QCOMPARE(s.min, -12.25f);
    QVERIFY(s.enUp);
    QVERIFY(!s.enDown);
    QCOMPARE(int(s.colorIndex), 6);
    // The range does not touch the palette, nor the palette the range.
    thread.changeSeekMaxMin(2, 1.0f, 0.5f, false, true);
    s = thread.settings();
    QCOMPARE(int(s.colorIndex), 6);
    thread.updateColorIndex(1);
    QCOMPARE(thread.settings().max, 1.0f);
    // Reached by signature as the window connects the palette menu to it.
    const QMetaObject *meta = thread.metaObject();
    for (const char *slot : {"updateColorIndex(unsigned char)", "changeSeekMaxMin(qint8,float,float,bool,bool)"})
        QVERIFY(meta->indexOfSlot(QMetaObject::normalizedSignature(slot)) >= 0);
    // Invoked by name, with uchar, as a string connection reaches it; this shows the unsigned char
    // slot accepts it.
    QVERIFY(QMetaObject::invokeMethod(&thread, "updateColorIndex", Q_ARG(uchar, 3)));
    QCOMPARE(int(thread.settings().colorIndex), 3);
    thread.setUnitCode(2);
    QCOMPARE(int(thread.unitCode()), 2);
}

// Two passes: the four signals in order with their constant last arguments,
// carrying the statistics and the picture of the same pass.
void TestImageAnalysisThread::fourSignalsPerPassInOrder()
{
    ImageAnalysisThread thread(nullptr);
    Recorder recorder(&thread);
    thread.changeSeekMaxMin(1, 30.0f, 25.0f, false, false);
    thread.updateColorIndex(5);
    thread.setUnitCode(2);
    irTempType_real_T stats;
    // This reference holds only while nothing replaces the frames, and none of this test's code
    // does.
    const QImage expected = expectedImage(thread.settings(), &stats);

    thread.clearStopFlag();
    thread.start();
    QTRY_VERIFY_WITH_TIMEOUT(recorder.signalCount >= 8, 5000);
    thread.closeThread();
    QVERIFY(thread.wait(5000));

    const QStringList order{"ColorMaxMin", "updateIrImage", "updataMaxMin", "updateMaxMinTemp"};
    for (const Recorder::Pass &p : recorder.passes) {
        QCOMPARE(p.order, order);
        QCOMPARE(p.colorMax, stats.max);
        QCOMPARE(p.colorMin, stats.min);
        QCOMPARE(int(p.colorUnit), 2);
        QCOMPARE(p.temps.min, stats.min);
        QCOMPARE(p.temps.max, stats.max);
        QCOMPARE(p.temps.centre, stats.centre);
        QCOMPARE(p.raw, ImageAnalysisThread::rawFrame());
        QCOMPARE(p.temperatures, ImageAnalysisThread::temperatureFrame());
        // updateIrImage always carries 0 as its unit, while the other two signals carry the unit
        // code that was set (2 here).
        QCOMPARE(int(p.imageUnit), 0);
        QCOMPARE(p.centre, stats.centre);
        QCOMPARE(p.max, stats.max);
        QCOMPARE(p.min, stats.min);
        QCOMPARE(int(p.maxMinUnit), 2);
        QCOMPARE(p.pixels[0], int(stats.maxRow));
        QCOMPARE(p.pixels[1], int(stats.maxCol));
        QCOMPARE(p.pixels[2], int(stats.minRow));
        QCOMPARE(p.pixels[3], int(stats.minCol));
        // The last argument of updateMaxMinTemp is always 5.
        QCOMPARE(p.pixels[4], 5);
        QCOMPARE(p.image.format(), QImage::Format_RGB888);
        QCOMPARE(p.image, expected);
    }
}

// A stop request from inside a pass (on the worker, between its first and
// second signal) lets the pass emit all four; no pass follows.
void TestImageAnalysisThread::stopDuringPassFinishesThatPassOnly()
{
    ImageAnalysisThread thread(nullptr);
    Recorder recorder(&thread);
    // A direct connection runs on the worker in the middle of its first emission, so the stop
    // request lands after the pass's first signal and before its other three.
    connect(&thread, &ImageAnalysisThread::ColorMaxMin, &thread,
            [&thread] { thread.closeThread(); }, Qt::DirectConnection);
    thread.clearStopFlag();
    thread.start();
    QVERIFY(thread.wait(5000));
    // The four signals are still queued when wait() returns; QTRY delivers them, and processEvents
    // flushes anything left, so a second pass would show up as another entry.
    QTRY_COMPARE(recorder.signalCount, 4);
    QCoreApplication::processEvents();
    QCOMPARE(recorder.passes.size(), 1);
    QCOMPARE(recorder.passes[0].order.size(), 4);
    QVERIFY(thread.stopFlag());
}

// The window waits for the worker with a bound: a stop request cuts the
// 200 ms pause short, and deleting a running thread stops it first.
void TestImageAnalysisThread::stoppingIsPromptAndDeletingARunningThreadIsSafe()
{
    auto *thread = new ImageAnalysisThread(nullptr);
    // Waits for the end of a first full pass, so the stop request comes while the loop is running.
    QueuedSignalSpy passes(thread, SIGNAL(updateMaxMinTemp(int,int,int,int,int)));
    thread->clearStopFlag();
    thread->start();
    QVERIFY(passes.wait(30000));
    QElapsedTimer clock;
    clock.start();
    thread->closeThread();
    QVERIFY(thread->wait(5000));
    // The delay is only logged; the 5000 ms bound on wait() is what the test checks.
    qInfo("stopped %lld ms after the request", clock.elapsed());

    thread->clearStopFlag();
    thread->start();
    QVERIFY(thread->isRunning());
    // The thread is running again here, so its destructor has to stop and join it.
    delete thread; // must neither hang nor abort
}

void TestImageAnalysisThread::levelAndTurn_data()
{
    QTest::addColumn<int>("mode");
    // Mode 0 mirrors each row, mode 1 turns the frame by 180°, and any other mode leaves the
    // frames as they are.
    QTest::newRow("level") << 0;
    QTest::newRow("turn") << 1;
    QTest::newRow("other: nothing") << 2;
}

void TestImageAnalysisThread::levelAndTurn()
{
    QFETCH(int, mode);
    ImageAnalysisThread thread(nullptr);
    for (int i = 0; i < N; ++i) {
        // Every pixel gets a distinct value in each frame, so a misplaced pixel shows up; raw
        // wraps at 60000 to fit quint16.
        ImageAnalysisThread::rawFrame()[i] = quint16(i % 60000);
        ImageAnalysisThread::temperatureFrame()[i] = float(i) * 0.5f;
        ImageAnalysisThread::baseFrame()[i] = float(i) * 0.25f;
    }
    thread.updateImageMode(uchar(mode));
    for (int i = 0; i < N; ++i) {
        const int r = i / W, c = i % W;
        // The source of pixel i. In mode 0, row 0 column 0 comes from column 319; in mode 1, pixel
        // 0 comes from pixel N − 1 = 76799.
        const int from = mode == 0 ? r * W + (W - 1 - c) : mode == 1 ? N - 1 - i : i;
        if (ImageAnalysisThread::rawFrame()[i] != quint16(from % 60000)
            || ImageAnalysisThread::temperatureFrame()[i] != float(from) * 0.5f
            || ImageAnalysisThread::baseFrame()[i] != float(from) * 0.25f)
            QFAIL(qPrintable(QStringLiteral("pixel %1").arg(i)));
    }
    // Each change undoes itself, so a second call with the same mode brings every pixel back.
    thread.updateImageMode(uchar(mode));
    for (int i = 0; i < N; ++i) {
        if (ImageAnalysisThread::rawFrame()[i] != quint16(i % 60000)
            || ImageAnalysisThread::temperatureFrame()[i] != float(i) * 0.5f
            || ImageAnalysisThread::baseFrame()[i] != float(i) * 0.25f)
            QFAIL(qPrintable(QStringLiteral("pixel %1 after twice").arg(i)));
    }
}

// The temperature frame comes from the (mirrored) base frame, so it stays
// aligned with the raw frame.
void TestImageAnalysisThread::emissivityAfterLevelKeepsFramesAligned()
{
    ImageAnalysisThread thread(nullptr);
    for (int i = 0; i < N; ++i) {
        ImageAnalysisThread::rawFrame()[i] = quint16(i % W);
        ImageAnalysisThread::baseFrame()[i] = float(i % W);
    }
    // Emissivity 1 first, so the temperature frame equals the base frame before the mirror.
    ImageAnalysisThread::applyEmissivity(1.0f);
    thread.updateImageMode(0);
    // Recomputed from the mirrored base frame, so temperatures follow raw column for column. Pixel
    // 0 has raw 319, and its temperature is 319 / 0.8 = 398.75.
    ImageAnalysisThread::applyEmissivity(0.64f);
    for (int i = 0; i < N; i += 97) {
        const float raw = ImageAnalysisThread::rawFrame()[i];
        QCOMPARE(raw, float(W - 1 - i % W));
        QCOMPARE(ImageAnalysisThread::temperatureFrame()[i], raw / std::sqrt(0.64f));
    }
}

// The temperatures as a picture stores them come back word for word after an
// emissivity change, in the orientation the frames have been given since.
// They are i / 2 at pixel i, which the base frame (i / 4) does not give at
// any emissivity the box allows.
void TestImageAnalysisThread::storedTemperaturesComeBackTurnedWithTheFrames_data()
{
    QTest::addColumn<QVector<int>>("modes");
    QTest::newRow("as read") << QVector<int>{};
    QTest::newRow("level") << QVector<int>{0};
    QTest::newRow("turn") << QVector<int>{1};
    QTest::newRow("level, then turn") << QVector<int>{0, 1};
}

void TestImageAnalysisThread::storedTemperaturesComeBackTurnedWithTheFrames()
{
    QFETCH(QVector<int>, modes);
    ImageAnalysisThread thread(nullptr);
    std::vector<quint16> raw(N);
    std::vector<float> stored(N);
    std::vector<float> base(N);
    for (int i = 0; i < N; ++i) {
        raw[std::size_t(i)] = quint16(i % 60000);
        stored[std::size_t(i)] = float(i) * 0.5f;
        base[std::size_t(i)] = float(i) * 0.25f;
    }
    // Raw counts, the temperatures as stored, and the base frame, in that order.
    ImageAnalysisThread::setStoredFrames(raw.data(), stored.data(), base.data());
    ImageAnalysisThread::applyEmissivity(0.64f);
    for (int mode : qAsConst(modes))
        thread.updateImageMode(uchar(mode));
    ImageAnalysisThread::applyEmissivity(0.25f);
    ImageAnalysisThread::restoreStoredTemperatures();
    for (int i = 0; i < N; ++i) {
        // The pixel that came to i: level takes it from the other end of its
        // row, turn from the other end of the frame.
        int from = i;
        // The transforms are undone last one first. With level then turn, pixel 0 comes from N − 1
        // = 76799 under the turn, then from row 239, column 0 (pixel 76480) under the level, so it
        // holds 38240.
        for (int k = modes.size() - 1; k >= 0; --k)
            from = modes[k] == 0 ? (from / W) * W + (W - 1 - from % W) : N - 1 - from;
        if (ImageAnalysisThread::temperatureFrame()[i] != float(from) * 0.5f
            || ImageAnalysisThread::rawFrame()[i] != quint16(from % 60000))
            QFAIL(qPrintable(QStringLiteral("pixel %1: %2, expected %3")
                                 .arg(i).arg(double(ImageAnalysisThread::temperatureFrame()[i]))
                                 .arg(double(from) * 0.5)));
    }
}

// After a save, the temperatures saved are the ones to come back to.
void TestImageAnalysisThread::keptTemperaturesAreTheOnesToComeBackTo()
{
    // Uniform frames, so one pixel stands for all.
    std::vector<quint16> raw(N, 7000);
    std::vector<float> stored(N, 30.0f);
    std::vector<float> base(N, 24.0f);
    ImageAnalysisThread::setStoredFrames(raw.data(), stored.data(), base.data());
    ImageAnalysisThread::applyEmissivity(0.64f);
    // The temperatures now come from the base frame, 24 / √0.64 ≈ 30, and this copy is what a save
    // would store.
    const std::vector<float> saved(ImageAnalysisThread::temperatureFrame(), ImageAnalysisThread::temperatureFrame() + N);
    // The current temperatures become the stored ones in place of the 30.0 given above.
    ImageAnalysisThread::keepTemperaturesAsStored();
    ImageAnalysisThread::applyEmissivity(1.0f);
    // A new emissivity recomputes from the base frame and takes no notice of the stored values.
    QCOMPARE(ImageAnalysisThread::temperatureFrame()[0], 24.0f);
    ImageAnalysisThread::restoreStoredTemperatures();
    QVERIFY(std::equal(saved.begin(), saved.end(), ImageAnalysisThread::temperatureFrame()));
    // 24 / √0.64 = 30, within the float steps of 0.64f and its root.
    QVERIFY(qAbs(saved[0] - 30.0f) < 1e-5f);
}

// While the worker renders, the GUI thread keeps replacing the frames by one
// of two pictures; each image sent is the picture of one of them, never a mix.
void TestImageAnalysisThread::passRendersOldOrNewFrameNeverAMix()
{
    ImageAnalysisThread thread(nullptr);
    Recorder recorder(&thread);
    // Mode 1, with a range of 0 to 0.
    thread.changeSeekMaxMin(1, 0.0f, 0.0f, false, false);
    irTempType_real_T statsA, statsB;
    loadFrame(7, 0.0f);
    std::vector<quint16> rawA(ImageAnalysisThread::rawFrame(), ImageAnalysisThread::rawFrame() + N);
    std::vector<float> baseA(ImageAnalysisThread::baseFrame(), ImageAnalysisThread::baseFrame() + N);
    const QImage a = expectedImage(thread.settings(), &statsA);
    loadFrame(8, 5.0f);
    std::vector<quint16> rawB(ImageAnalysisThread::rawFrame(), ImageAnalysisThread::rawFrame() + N);
    std::vector<float> baseB(ImageAnalysisThread::baseFrame(), ImageAnalysisThread::baseFrame() + N);
    const QImage b = expectedImage(thread.settings(), &statsB);
    // The two references must differ, or a mix of them could not be detected; the two frames
    // differ in seed and by a 5-degree offset.
    QVERIFY(a != b);

    thread.clearStopFlag();
    thread.start();
    QElapsedTimer clock;
    clock.start();
    bool useA = true;
    // Stops after four recorded passes, or after a minute; processEvents delivers the worker's
    // queued signals between replacements.
    while (recorder.passes.size() < 4 && clock.elapsed() < 60000) {
        ImageAnalysisThread::setFrames(useA ? rawA.data() : rawB.data(), useA ? baseA.data() : baseB.data(),
                                       1.0f);
        useA = !useA;
        QCoreApplication::processEvents();
    }
    thread.closeThread();
    QVERIFY(thread.wait(5000));
    QVERIFY(recorder.passes.size() >= 4);
    for (const Recorder::Pass &p : recorder.passes) {
        // An entry without an image is a pass whose updateIrImage had not been delivered.
        if (p.image.isNull())
            continue;
        // Picture and statistics must both belong to the same frame; A's picture with B's maximum
        // fails.
        const bool isA = p.image == a && p.temps.max == statsA.max;
        const bool isB = p.image == b && p.temps.max == statsB.max;
        QVERIFY(isA || isB);
    }
}

// The same without the pause between passes: renders back to back on another
// thread while this one replaces the frames as fast as it can.
void TestImageAnalysisThread::rendersUnderConstantReplacementNeverMix()
{
    ImageAnalysisThread thread(nullptr);
    // The same settings serve the references and every render.
    convertType_real_T settings{0.0f, 0.0f, false, false, 1, 2};
    irTempType_real_T statsA, statsB;
    loadFrame(17, 0.0f);
    std::vector<quint16> rawA(ImageAnalysisThread::rawFrame(), ImageAnalysisThread::rawFrame() + N);
    std::vector<float> baseA(ImageAnalysisThread::baseFrame(), ImageAnalysisThread::baseFrame() + N);
    const QImage a = expectedImage(settings, &statsA);
    loadFrame(18, 3.0f);
    std::vector<quint16> rawB(ImageAnalysisThread::rawFrame(), ImageAnalysisThread::rawFrame() + N);
    std::vector<float> baseB(ImageAnalysisThread::baseFrame(), ImageAnalysisThread::baseFrame() + N);
    const QImage b = expectedImage(settings, &statsB);

    std::atomic<bool> done{false};
    std::atomic<int> mixed{0};
    std::atomic<int> renders{0};
    // The worker loop is never started: this thread calls getThermalImage directly, 150 times in a
    // row with no pause.
    QThread *renderer = QThread::create([&] {
        for (int i = 0; i < 150; ++i) {
            convertType_real_T s = settings;
            // Each render starts from seeded() statistics, as expectedImage does, so its maximum
            // can be compared with the reference's.
            irTempType_real_T stats = seeded();
            const QImage image = thread.getThermalImage(s, stats);
            if (!(image == a && stats.max == statsA.max) && !(image == b && stats.max == statsB.max))
                ++mixed;
            ++renders;
        }
        done = true;
    });
    renderer->start();
    bool useA = true;
    // The GUI thread alternates between the two frames until the renderer has finished.
    while (!done) {
        ImageAnalysisThread::setFrames(useA ? rawA.data() : rawB.data(), useA ? baseA.data() : baseB.data(), 1.0f);
        useA = !useA;
        // The frame lock is not fair: replaced without a pause, the frames
        // may stay locked through many replacements while the renderer
        // waits (minutes under a sanitizer). Paced like this, renders without
        // the lock still come out mixed by the dozen.
        QThread::usleep(200);
    }
    QVERIFY(renderer->wait(10000));
    delete renderer;
    // All 150 renders must have run, and not one of them may match neither reference.
    QCOMPARE(renders.load(), 150);
    QCOMPARE(mixed.load(), 0);
}

QTEST_GUILESS_MAIN(TestImageAnalysisThread)
#include "tst_imageanalysisthread.moc"
