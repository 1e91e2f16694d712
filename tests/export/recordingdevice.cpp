/*
 * Records drawing as plain data instead of pixels, for tests that check what a report export
 * draws. `RecordingDevice` owns one `RecordingEngine`, and each text item, line and image drawn
 * through it is appended to the device's lists under the device's current page. `newPage` advances
 * that page. `metric` reports a fixed page size to painters.
 */
#include "recordingdevice.h"

#include <QTextItem>

namespace {

class RecordingEngine : public QPaintEngine
{
public:
    explicit RecordingEngine(RecordingDevice *device)
        : QPaintEngine(QPaintEngine::AllFeatures), device(device)
    {
    }

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    // Painter state is ignored, so pens and brushes go unrecorded; the text font comes from each
    // text item.
    void updateState(const QPaintEngineState &) override {}
    Type type() const override { return QPaintEngine::User; }

    void drawTextItem(const QPointF &p, const QTextItem &item) override
    {
        device->texts.append({device->page, p, item.text(), item.font()});
    }
    void drawLines(const QLineF *lines, int count) override
    {
        for (int i = 0; i < count; ++i)
            device->lines.append({device->page, lines[i]});
    }
    void drawPixmap(const QRectF &target, const QPixmap &, const QRectF &) override
    {
        // Only the target rectangle is kept, not the pixels.
        device->images.append({device->page, target});
    }
    void drawImage(const QRectF &target, const QImage &, const QRectF &,
                   Qt::ImageConversionFlags) override
    {
        device->images.append({device->page, target});
    }

private:
    RecordingDevice *device;
};

} // namespace

RecordingDevice::RecordingDevice()
    : engine(std::make_unique<RecordingEngine>(this))
{
}

RecordingDevice::~RecordingDevice() = default;

QPaintEngine *RecordingDevice::paintEngine() const
{
    return engine.get();
}

QVector<RecordingDevice::Text> RecordingDevice::find(const QString &fragment) const
{
    QVector<Text> found;
    for (const Text &t : texts) {
        if (t.text.contains(fragment))
            found.append(t);
    }
    return found;
}

bool RecordingDevice::hasHorizontal(int onPage, qreal y, qreal x0, qreal x1) const
{
    for (const Line &l : lines) {
        // Coordinates are compared exactly, and the line may run either left or right.
        if (l.page == onPage && l.line.y1() == y && l.line.y2() == y
            && qMin(l.line.x1(), l.line.x2()) == x0 && qMax(l.line.x1(), l.line.x2()) == x1)
            return true;
    }
    return false;
}

int RecordingDevice::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
        return 909;
    case PdmHeight:
        return 1286;
    case PdmWidthMM:
        return 210;
    case PdmHeightMM:
        return 297;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return 110;
    case PdmDepth:
        return 32;
    case PdmNumColors:
        return INT_MAX;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        // With a ratio of 1, the scaled ratio equals the scale factor itself.
        return int(devicePixelRatioFScale());
    }
    // Any metric not listed reads as 0.
    return 0;
}
