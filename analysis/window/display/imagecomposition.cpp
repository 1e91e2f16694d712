/*
 * Builds the two 640 × 480 RGB888 layers and mixes them. visibleCrop or visibleCut makes the
 * visible layer from the photo, thermalLayer scales the rendered frame, and compose picks one
 * layer or blends them by mode. Nothing is kept between calls.
 */
#include "imagecomposition.h"

#include <QPainter>

namespace ImageComposition {

namespace {

const QSize FrameSize(DisplayGeometry::FrameWidth, DisplayGeometry::FrameHeight);

bool isLayer(const QImage &image)
{
    // Checking size and format guarantees 480 scan lines of 3 bytes per pixel, which blend relies
    // on when it indexes both layers with the same byte offsets.
    return !image.isNull() && image.size() == FrameSize && image.format() == QImage::Format_RGB888;
}

} // namespace

QImage visibleCrop(const QImage &photo, const QSize &scaled, const DisplayGeometry::CropOffsets &offsets,
                   int parallax)
{
    if (photo.isNull() || scaled.isEmpty())
        return QImage();
    const QImage whole = photo.scaled(scaled, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // copy() fills whatever lies outside the photo with zeros.
    const QRect cut(offsets.second, offsets.first + parallax, FrameSize.width(), FrameSize.height());
    // Only the 640 × 480 cut is converted, not the whole scaled photo.
    return whole.copy(cut).convertToFormat(QImage::Format_RGB888);
}

QImage visibleCut(const QImage &photo, const QSize &cut, const DisplayGeometry::CropOffsets &offsets, int parallax)
{
    if (photo.isNull() || cut.isEmpty())
        return QImage();
    const QImage part = photo.convertToFormat(QImage::Format_RGB888)
                            .copy(QRect(offsets.second, offsets.first + parallax, cut.width(), cut.height()));
    // A cut that is not 4:3 stays smaller on one side: a 400 × 400 cut becomes 480 × 480, drawn at
    // the canvas's top-left with black to its right.
    const QImage fitted = part.scaled(FrameSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (fitted.size() == FrameSize)
        return fitted.convertToFormat(QImage::Format_RGB888);
    QImage canvas(FrameSize, QImage::Format_RGB888);
    canvas.fill(Qt::black);
    QPainter painter(&canvas);
    painter.drawImage(0, 0, fitted);
    painter.end();
    return canvas;
}

QImage thermalLayer(const QImage &frame)
{
    if (frame.isNull())
        return QImage();
    return frame.scaled(FrameSize, Qt::KeepAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB888);
}

QImage blend(const QImage &thermal, const QImage &visible, float ratio, const QRect &region)
{
    QImage out = visible.copy();
    const QRect inside = region.intersected(out.rect());
    if (inside.isEmpty())
        return out;
    // Offsets are in bytes, 3 per pixel: columns 10 .. 19 give bytes 30 .. 59, so each channel is
    // blended without unpacking pixels.
    const int first = inside.left() * 3;
    const int last = (inside.right() + 1) * 3;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const uchar *t = thermal.constScanLine(y);
        uchar *o = out.scanLine(y);
        for (int i = first; i < last; ++i)
            o[i] = uchar(blendChannel(t[i], o[i], ratio));
    }
    return out;
}

QImage compose(int mode, const QImage &thermal, const QImage &visible, float ratio, const QRect &pipRegion)
{
    if (mode < Thermal || mode > PictureInPicture || !isLayer(thermal))
        return QImage();
    // A picture without a decodable photo has no visible layer to show or blend.
    if (mode == Thermal || !isLayer(visible))
        return thermal;
    switch (mode) {
    case Visible:
        return visible;
    case Fusion:
        // The exact ends return a layer unchanged and skip the per-pixel loop.
        if (ratio == 0.0f)
            return visible;
        if (ratio == 1.0f)
            return thermal;
        return blend(thermal, visible, ratio, visible.rect());
    default:
        return blend(thermal, visible, ratio, pipRegion);
    }
}

} // namespace ImageComposition
