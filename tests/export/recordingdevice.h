#pragma once

#include <QFont>
#include <QLineF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QVector>

#include <memory>

// A paint device of the report page's size (909 x 1286 at 110 dpi) that
// records what is drawn on it, page by page, instead of rasterising it.
class RecordingDevice : public QPaintDevice
{
public:
    struct Text
    {
        int page;
        QPointF baseline; // left end of the baseline
        QString text;
        QFont font;
    };
    struct Line
    {
        int page;
        QLineF line;
    };
    struct Image
    {
        int page;
        QRectF target;
    };

    RecordingDevice();
    ~RecordingDevice() override;

    QPaintEngine *paintEngine() const override;
    void newPage() { ++page; }

    int page = 0;
    QVector<Text> texts;
    QVector<Line> lines;
    QVector<Image> images;

    // The recorded texts that contain fragment.
    QVector<Text> find(const QString &fragment) const;
    // Whether a horizontal line at y spans x0..x1 on page.
    bool hasHorizontal(int page, qreal y, qreal x0, qreal x1) const;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    std::unique_ptr<QPaintEngine> engine;
};
