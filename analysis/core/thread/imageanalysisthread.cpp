/*
 * Holds one set of frames per loaded library and renders them on a worker thread. Writers on the
 * GUI thread copy in, flip or recompute the frames under the frame lock. Each pass copies the
 * settings, then the input frame chosen by their mode and the temperatures, under that lock into
 * this object's buffers. It then renders from those copies under the render lock, without holding
 * the frame lock. Stopping uses an atomic flag together with a condition variable that cuts the
 * pause between passes short.
 */
#include "imageanalysisthread.h"

#include "imagetransformation.h"
#include "modelprofile.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

// The cadence of the whole analysis view: image, markers and colour scale.
constexpr int PassIntervalMs = 200;

// Storage of the library itself, not of any object: the window, the tools
// and the writers reach the frames by pointer whichever thread object exists.
struct LibraryFrames
{
    std::vector<quint16> raw;
    std::vector<float> temperature;
    std::vector<float> base;
    // The temperatures as the open picture stores them, turned and mirrored
    // with the others, for going back to them.
    std::vector<float> stored;
    // Empty where the model's frames have none.
    std::vector<quint32> pixelWord;
    std::vector<quint16> grey;
    std::mutex lock;

    // The pixel-word and grey frames are sized together: full frames where the profile uses the
    // grey-frame gain control, otherwise empty, which makes pixelWordFrame() and greyFrame()
    // return null.
    LibraryFrames()
        : raw(std::size_t(modelProfile().framePixels()), 0)
        , temperature(raw.size(), 0.0f)
        , base(raw.size(), 0.0f)
        , stored(raw.size(), 0.0f)
        , pixelWord(modelProfile().greyFrameGainControl ? raw.size() : 0, 0)
        , grey(pixelWord.size(), 0)
    {
    }
};

LibraryFrames &libraryFrames()
{
    // A function-local static, built on first use. Nothing in this file resizes its buffers, so
    // the addresses handed out stay valid.
    static LibraryFrames frames;
    return frames;
}

// The library's own count: the worker never walks the GUI thread's object
// tree to find out whether a window is left.
std::atomic<int> &windowCount()
{
    static std::atomic<int> count{0};
    return count;
}

template <typename T>
void mirrorRows(T *frame, int width, int height)
{
    // Reverses each row in place, a left-right mirror: a 3-wide row a b c becomes c b a.
    for (int r = 0; r < height; ++r)
        std::reverse(frame + std::size_t(r) * width, frame + std::size_t(r + 1) * width);
}

template <typename T>
void turnHalf(T *frame, int pixels)
{
    // Reversing the whole row-major buffer moves pixel (r, c) to (height−1−r, width−1−c), a turn
    // of 180 degrees.
    std::reverse(frame, frame + pixels);
}

// The gain control of these models renders the grey frame in mode 1, which
// also stands for mode 0.
bool greyGainMode(qint8 mode)
{
    return modelProfile().greyFrameGainControl && (mode == 1 || mode == 0);
}

} // namespace

ImageAnalysisThread::ImageAnalysisThread(QObject *parent)
    : QThread(parent)
{
    // Grey-gain models start in mode 1, matching changeSeekMaxMin, which stores mode 0 as 1.
    if (modelProfile().greyFrameGainControl)
        m_settings.mode = 1;
    // The signals cross to the GUI thread queued, so their argument types
    // must be known by these names before the first pass.
    qRegisterMetaType<IrTemp>("IrTemp");
    qRegisterMetaType<uint16_t *>("uint16_t*");
    qRegisterMetaType<float *>("float*");
    qRegisterMetaType<qint8>("qint8");
    // Builds the frames now, on the constructing thread, so their size is taken from the model
    // profile before any pass or pointer request.
    libraryFrames();
}

ImageAnalysisThread::~ImageAnalysisThread()
{
    closeThread();
    // closeThread() makes run() leave its loop, and its notify ends a pause already under way, so
    // this wait lasts at most about one pass.
    wait();
    // The worker has ended; taking its lock once orders its last pass before
    // the copies go in a way the thread sanitizer sees, as wait() does inside Qt.
    std::lock_guard<std::mutex> lastPass(m_renderLock);
}

int ImageAnalysisThread::frameWidth()
{
    return modelProfile().sensorWidth;
}

int ImageAnalysisThread::frameHeight()
{
    return modelProfile().sensorHeight;
}

int ImageAnalysisThread::framePixels()
{
    return modelProfile().framePixels();
}

quint16 *ImageAnalysisThread::rawFrame()
{
    return libraryFrames().raw.data();
}

float *ImageAnalysisThread::temperatureFrame()
{
    return libraryFrames().temperature.data();
}

float *ImageAnalysisThread::baseFrame()
{
    return libraryFrames().base.data();
}

quint32 *ImageAnalysisThread::pixelWordFrame()
{
    LibraryFrames &frames = libraryFrames();
    return frames.pixelWord.empty() ? nullptr : frames.pixelWord.data();
}

quint16 *ImageAnalysisThread::greyFrame()
{
    LibraryFrames &frames = libraryFrames();
    return frames.grey.empty() ? nullptr : frames.grey.data();
}

void ImageAnalysisThread::setPixelWords(const quint32 *words)
{
    LibraryFrames &frames = libraryFrames();
    std::lock_guard<std::mutex> locker(frames.lock);
    // The count comes from the library's own frame, so words must hold at least framePixels()
    // values; where the model has no pixel words the loop runs zero times.
    for (std::size_t k = 0; k < frames.pixelWord.size(); ++k) {
        // Example: w = 0x102030 has high byte 16, middle byte 32 and low byte 48, giving 70·32 +
        // 20·48 + 10·16 = 3360; the largest grey, 100·255 = 25500, fits in quint16.
        const quint32 w = words[k];
        frames.pixelWord[k] = w;
        // 70 × middle byte + 20 × low byte + 10 × high byte.
        frames.grey[k] = quint16(70 * ((w >> 8) & 0xffu) + 20 * (w & 0xffu) + 10 * ((w >> 16) & 0xffu));
    }
}

std::mutex &ImageAnalysisThread::frameLock()
{
    return libraryFrames().lock;
}

namespace {
// Under the frame lock.
void computeTemperatures(LibraryFrames &frames, float emissivity)
{
    // The square root is taken once for the whole frame: emissivity 0.64 divides every base value
    // by 0.8, so a base of 40 ℃ becomes 50 ℃.
    const float root = std::sqrt(emissivity);
    for (std::size_t k = 0; k < frames.base.size(); ++k)
        frames.temperature[k] = frames.base[k] / root;
}
} // namespace

void ImageAnalysisThread::setFrames(const quint16 *raw, const float *base, float emissivity)
{
    LibraryFrames &frames = libraryFrames();
    std::lock_guard<std::mutex> locker(frames.lock);
    std::copy(raw, raw + frames.raw.size(), frames.raw.begin());
    std::copy(base, base + frames.base.size(), frames.base.begin());
    computeTemperatures(frames, emissivity);
    // The stored copy is taken from the temperatures just computed, so restoreStoredTemperatures()
    // later returns to exactly these values.
    std::copy(frames.temperature.begin(), frames.temperature.end(), frames.stored.begin());
}

void ImageAnalysisThread::setStoredFrames(const quint16 *raw, const float *temperatures, const float *base)
{
    LibraryFrames &frames = libraryFrames();
    std::lock_guard<std::mutex> locker(frames.lock);
    std::copy(raw, raw + frames.raw.size(), frames.raw.begin());
    std::copy(temperatures, temperatures + frames.temperature.size(), frames.temperature.begin());
    std::copy(base, base + frames.base.size(), frames.base.begin());
    // The stored copy comes straight from the caller's temperatures and holds the same content as
    // the temperature frame.
    std::copy(temperatures, temperatures + frames.stored.size(), frames.stored.begin());
}

void ImageAnalysisThread::restoreStoredTemperatures()
{
    LibraryFrames &frames = libraryFrames();
    std::lock_guard<std::mutex> locker(frames.lock);
    // Copied in place: the tools hold the frame's address.
    std::copy(frames.stored.begin(), frames.stored.end(), frames.temperature.begin());
}

void ImageAnalysisThread::keepTemperaturesAsStored()
{
    LibraryFrames &frames = libraryFrames();
    std::lock_guard<std::mutex> locker(frames.lock);
    std::copy(frames.temperature.begin(), frames.temperature.end(), frames.stored.begin());
}

void ImageAnalysisThread::applyEmissivity(float emissivity)
{
    LibraryFrames &frames = libraryFrames();
    std::lock_guard<std::mutex> locker(frames.lock);
    // The stored copy is left as it is, so restoreStoredTemperatures() undoes an emissivity
    // change.
    computeTemperatures(frames, emissivity);
}

void ImageAnalysisThread::windowOpened()
{
    // Atomic because the worker reads the count in run() while the GUI thread changes it.
    windowCount().fetch_add(1);
}

void ImageAnalysisThread::windowClosed()
{
    windowCount().fetch_sub(1);
}

int ImageAnalysisThread::openWindows()
{
    return windowCount().load();
}

void ImageAnalysisThread::closeThread()
{
    m_stop.store(true);
    // Notifying under the pause lock means a worker that has tested the flag but not yet begun to
    // wait cannot miss the wake-up.
    std::lock_guard<std::mutex> locker(m_pauseLock);
    m_wake.notify_all();
}

void ImageAnalysisThread::clearStopFlag()
{
    m_stop.store(false);
}

bool ImageAnalysisThread::stopFlag() const
{
    return m_stop.load();
}

void ImageAnalysisThread::setUnitCode(qint8 code)
{
    m_unit.store(code);
}

qint8 ImageAnalysisThread::unitCode() const
{
    return m_unit.load();
}

convertType_real_T ImageAnalysisThread::settings() const
{
    // m_settings is written only under the frame lock, so the copy is taken under it too; the
    // worker renders from that copy.
    std::lock_guard<std::mutex> locker(frameLock());
    return m_settings;
}

void ImageAnalysisThread::updateColorIndex(uchar index)
{
    std::lock_guard<std::mutex> locker(frameLock());
    m_settings.colorIndex = index;
}

QImage ImageAnalysisThread::getThermalImage(convertType_real_T &settings, irTempType_real_T &statistics)
{
    const int width = frameWidth();
    const int height = frameHeight();
    const std::size_t n = std::size_t(framePixels());
    // The render lock guards this object's copy buffers, so a call from the GUI thread and the
    // worker's pass take turns.
    std::lock_guard<std::mutex> render(m_renderLock);
    m_rawCopy.resize(n);
    m_temperatureCopy.resize(n);
    {
        LibraryFrames &frames = libraryFrames();
        std::lock_guard<std::mutex> locker(frames.lock);
        // The input follows the mode passed in, not m_settings: the grey frame in gain-control
        // modes 0 and 1, the raw counts otherwise.
        const std::vector<quint16> &input = greyGainMode(settings.mode) ? frames.grey : frames.raw;
        std::copy(input.begin(), input.end(), m_rawCopy.begin());
        // The frame lock is released here, so the renderer works only on the copies and never
        // blocks the writers.
        std::copy(frames.temperature.begin(), frames.temperature.end(), m_temperatureCopy.begin());
    }
    QImage image(width, height, QImage::Format_RGB888);
    // When the image cannot be allocated, the statistics stay as the caller seeded them.
    if (image.isNull())
        return image;
    // A renderer from the model profile takes precedence; without one, the general conversion is
    // used.
    const auto renderer = modelProfile().renderFrame ? modelProfile().renderFrame
                                                     : &ImageTransFormation::imageConversion;
    // Rendering straight into the image is possible only for unpadded lines: a width of 250 gives
    // 750 bytes, padded to 752, so it takes the copy route.
    if (image.bytesPerLine() == 3 * width) {
        renderer(m_rawCopy.data(), m_temperatureCopy.data(), reinterpret_cast<imageType_real_T *>(image.bits()),
               &statistics, &settings);
    } else {
        // Lines padded to 32 bits: render contiguously, then line by line.
        std::vector<imageType_real_T> pixels(n);
        renderer(m_rawCopy.data(), m_temperatureCopy.data(), pixels.data(), &statistics, &settings);
        for (int r = 0; r < height; ++r)
            std::memcpy(image.scanLine(r), pixels.data() + std::size_t(r) * width, 3 * std::size_t(width));
    }
    return image;
}

void ImageAnalysisThread::changeSeekMaxMin(qint8 mode, float max, float min, bool enUp, bool enDown)
{
    std::lock_guard<std::mutex> locker(frameLock());
    m_settings.max = max;
    m_settings.min = min;
    m_settings.enUp = enUp;
    m_settings.enDown = enDown;
    // Grey-gain models never keep mode 0; it is stored as 1.
    m_settings.mode = mode == 0 && modelProfile().greyFrameGainControl ? qint8(1) : mode;
}

void ImageAnalysisThread::ImageAnalysisUpdate()
{
    // settings() returns a snapshot, so a change made during this pass takes effect from the next
    // pass.
    irTempType_real_T statistics = seededFrameStatistics();
    convertType_real_T current = settings();
    const QImage image = getThermalImage(current, statistics);
    const qint8 unit = m_unit.load();

    emit ColorMaxMin(statistics.max, statistics.min, unit);
    // The frame pointer follows the snapshot's mode, so it names the frame that was just rendered.
    emit updateIrImage(image, IrTemp{statistics.min, statistics.max, statistics.centre},
                       greyGainMode(current.mode) ? greyFrame() : rawFrame(), temperatureFrame(), 0);
    emit updataMaxMin(statistics.centre, statistics.max, statistics.min, unit);
    emit updateMaxMinTemp(statistics.maxRow, statistics.maxCol, statistics.minRow,
                          statistics.minCol, 5);
}

void ImageAnalysisThread::updateImageMode(uchar mode)
{
    if (mode > 1)
        return;
    LibraryFrames &frames = libraryFrames();
    const int width = frameWidth();
    const int height = frameHeight();
    std::lock_guard<std::mutex> locker(frames.lock);
    // All the frames move together, so a pixel index means the same place in raw, temperature,
    // base, stored, pixel-word and grey frames.
    if (mode == 0) {
        mirrorRows(frames.raw.data(), width, height);
        mirrorRows(frames.temperature.data(), width, height);
        mirrorRows(frames.base.data(), width, height);
        mirrorRows(frames.stored.data(), width, height);
        if (!frames.pixelWord.empty()) {
            mirrorRows(frames.pixelWord.data(), width, height);
            mirrorRows(frames.grey.data(), width, height);
        }
    } else {
        turnHalf(frames.raw.data(), framePixels());
        turnHalf(frames.temperature.data(), framePixels());
        turnHalf(frames.base.data(), framePixels());
        turnHalf(frames.stored.data(), framePixels());
        if (!frames.pixelWord.empty()) {
            turnHalf(frames.pixelWord.data(), framePixels());
            turnHalf(frames.grey.data(), framePixels());
        }
    }
}

void ImageAnalysisThread::run()
{
    // Read once, so the profile's choice holds for this whole run.
    const bool needsWindow = modelProfile().renderLoopNeedsWindow;
    while (!m_stop.load()) {
        ImageAnalysisUpdate();
        {
            // The pause ends early when closeThread() wakes it.
            std::unique_lock<std::mutex> locker(m_pauseLock);
            const auto next = std::chrono::steady_clock::now() + std::chrono::milliseconds(PassIntervalMs);
            // The predicate also catches a stop set before the wait began; a spurious wake-up goes
            // back to waiting until the deadline.
            m_wake.wait_until(locker, next, [this] { return m_stop.load(); });
        }
        // Tested after the pause, so one more pass runs after the last window closes; setting the
        // flag lets stopFlag() report the end.
        if (needsWindow && openWindows() <= 0) {
            m_stop.store(true);
            return;
        }
    }
}
