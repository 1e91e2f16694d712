#pragma once

#include "irtemp.h"
#include "rendertypes.h"
#include "statemachine.h"

#include <QImage>
#include <QString>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <vector>

// Keeps the analysed picture's frames and renders them five times a second.
// Its worker renders the temperature frame with the current settings and
// emits, per pass and in this order, ColorMaxMin, updateIrImage, updataMaxMin
// and updateMaxMinTemp; everything else runs on the GUI thread.
//
// The frames are the library's own (one set per loaded library, sensor width
// x height values in row order), reached through rawFrame(), temperatureFrame()
// and baseFrame(). Whoever writes them while the worker may render holds
// frameLock() for the writing only (or uses setFrames, setStoredFrames,
// applyEmissivity, restoreStoredTemperatures, updateImageMode, which do);
// each pass copies the raw and temperature frames and the settings under
// that lock, so it renders either the old or the new content of each. Readers
// on the GUI thread need no lock: only the GUI thread writes.
//
// The picture reader (loadImageAnalysis) fills the raw, temperature and base
// frames as the picture stores them (setStoredFrames), sets the unit code
// (setUnitCode) and the palette index (updateColorIndex), then
// clearStopFlag() and start(). The window stops the worker with closeThread(),
// which also cuts the pause between passes short, and waits for it.
class ImageAnalysisThread : public QThread
{
    Q_OBJECT

public:
    explicit ImageAnalysisThread(QObject *parent = nullptr);
    // Stops the worker and waits for its pass to end (a few milliseconds).
    ~ImageAnalysisThread() override;

    // The library's frames and their size (from the model profile).
    static int frameWidth();
    static int frameHeight();
    static int framePixels();
    static quint16 *rawFrame();         // the sensor's raw counts
    static float *temperatureFrame();   // ℃ at the current emissivity
    static float *baseFrame();          // ℃ referred to emissivity 1
    // Only where the model's frames carry them (null otherwise): the camera's
    // 24-bit value per pixel, and its grey value, the gain-control input.
    static quint32 *pixelWordFrame();
    static quint16 *greyFrame();
    // Copies framePixels() pixel words and computes their grey values; does
    // nothing where the model has no such frames.
    static void setPixelWords(const quint32 *words);
    // Held while writing frames or settings, never across anything slow.
    static std::mutex &frameLock();
    // Copies framePixels() raw counts and base temperatures into the frames
    // and computes the temperature frame at emissivity, all in one step: no
    // pass sees one picture's counts with another's temperatures.
    static void setFrames(const quint16 *raw, const float *base, float emissivity);
    // The same for a picture as read: its temperatures are copied as stored,
    // not recomputed from their base, so that a picture nobody changed shows
    // and saves exactly the values it holds.
    static void setStoredFrames(const quint16 *raw, const float *temperatures, const float *base);
    // The temperature frame becomes again what setStoredFrames (or setFrames)
    // copied in, turned and mirrored as the frames have been since: worked out
    // again from the base frame, a third of the values would end a float step
    // off the stored ones.
    static void restoreStoredTemperatures();
    // The temperature frame as it is becomes the one to go back to: for a
    // picture just saved with it.
    static void keepTemperaturesAsStored();
    // temperature[k] = base[k] / sqrt(emissivity) (single precision), for
    // an emissivity in 0.01 .. 1.
    static void applyEmissivity(float emissivity);

    // Analysis windows of this library alive now: counted up and down on the
    // GUI thread by the window's constructor and destructor, read by the
    // worker. Where the model asks for it, the worker ends after a pass and
    // its pause that finds none left.
    static void windowOpened();
    static void windowClosed();
    static int openWindows();

    // Sets the stop flag: the worker finishes its pass and ends.
    void closeThread();
    // Cleared by the reader just before start().
    void clearStopFlag();
    bool stopFlag() const;
    // Temperature unit sent with the signals: 0 ℃, 1 ℉, 2 K.
    void setUnitCode(qint8 code);
    qint8 unitCode() const;
    // A copy of the rendering settings.
    convertType_real_T settings() const;

public slots:
    void updateColorIndex(uchar index);
    // Renders the current frames with settings into a new RGB888 image and
    // fills statistics (seeded by the caller).
    QImage getThermalImage(convertType_real_T &settings, irTempType_real_T &statistics);
    // The picture reader; it lives with the picture file code.
    bool loadImageAnalysis(QString path, uint32_t *stateOffset, QImage *photo, ImageRedackState *state);
    // The same, also giving the camera's own thermal picture where the
    // picture file keeps one (null otherwise).
    bool loadImageAnalysis(QString path, uint32_t *stateOffset, QImage *photo, QImage *irAutoImage,
                           ImageRedackState *state);
    void changeSeekMaxMin(qint8 mode, float max, float min, bool enUp, bool enDown);
    // One pass: render, then the four signals.
    void ImageAnalysisUpdate();
    // 0 mirrors every row, 1 turns the frames by 180 degrees; every frame
    // alike, so doing it twice restores them. Other values do nothing.
    void updateImageMode(uchar mode);

signals:
    void ColorMaxMin(float max, float min, qint8 unit);
    void updataMaxMin(float centre, float max, float min, qint8 unit);
    // count is always 5.
    void updateMaxMinTemp(int maxRow, int maxCol, int minRow, int minCol, int count);
    // raw and temperatures point at the library's frames (raw at the grey
    // frame while the gain control renders it); unit is always 0.
    void updateIrImage(QImage image, IrTemp temps, uint16_t *raw, float *temperatures, qint8 unit);

protected:
    // A pass, then a 200 ms pause, while the stop flag is clear (and, where
    // the model asks for it, while a window of this library is open).
    void run() override;

private:
    std::atomic<bool> m_stop{true};
    convertType_real_T m_settings{};    // under frameLock()
    std::atomic<qint8> m_unit{0};

    // The standard types rather than QMutex and QWaitCondition, here and for
    // the frame lock: Qt locks those inside its own library, where the thread
    // sanitizer cannot see that they order the frames, the settings and the
    // passes between the worker and the GUI thread.
    std::mutex m_pauseLock;
    std::condition_variable m_wake;
    // The pass's copies of the frames; one pass at a time uses them.
    std::mutex m_renderLock;
    std::vector<quint16> m_rawCopy;
    std::vector<float> m_temperatureCopy;
};
