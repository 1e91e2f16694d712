#include "thumbnail.h"

#include "decodelimit.h"
#include "matimage.h"
#include "picturetail.h"

#include <QFile>
#include <QPainter>

#include <opencv2/core.hpp>
#include <opencv2/videoio.hpp>

namespace Thumbnail {

namespace {

const QString placeholderPicture = QStringLiteral(":/images/im_tpqs.png");
// Written without the leading "/" on purpose: the resource system resolves
// them from its root all the same.
const QString speakerMark = QStringLiteral(":images/Album/speaker.png");
const QString qrMark = QStringLiteral(":images/Album/qrcode.png");
const QString videoMark = QStringLiteral(":images/Album/video.png");

// Decodes at the final size: the reader scales while decoding, which costs
// about half of a full decode followed by a scale. A picture that cannot be
// opened, whose size cannot be read or that the decode limit refuses sets
// *refused, without any decoding.
QImage scaledPicture(const QString &path, bool *refused)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *refused = true;
        return QImage();
    }
    return DecodeLimit::readScaled(&file, QByteArray(), fittedSize, refused);
}

QImage firstVideoFrame(const QString &path)
{
    cv::VideoCapture capture(path.toUtf8().toStdString());
    cv::Mat frame;
    QImage image;
    if (capture.isOpened() && capture.read(frame) && !frame.empty())
        image = matToQImage(frame, true, true);
    capture.release();
    if (image.isNull())
        return image;
    return image.scaled(maxWidth, maxHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QImage canvasFor(const QImage &scaled)
{
    QImage canvas(scaled.size(), QImage::Format_ARGB32_Premultiplied);
    if (canvas.isNull())
        return canvas;
    QPainter painter(&canvas);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(canvas.rect(), Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawImage(0, 0, scaled);
    return canvas;
}

void drawMark(QImage &canvas, const QString &mark)
{
    if (canvas.isNull())
        return;
    const QPixmap picture(mark);
    if (picture.isNull())
        return;
    QPainter painter(&canvas);
    painter.drawPixmap(0, 0, picture);
}

} // namespace

QSize fittedSize(const QSize &size)
{
    return size.scaled(maxWidth, maxHeight, Qt::KeepAspectRatio);
}

QPixmap create(const QString &path, qint8 flag)
{
    const bool video = flag == 2;
    bool refused = false;
    QImage canvas = canvasFor(video ? firstVideoFrame(path) : scaledPicture(path, &refused));
    if (refused)
        return QPixmap(placeholderPicture);
    if (video)
        drawMark(canvas, videoMark);

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return QPixmap(placeholderPicture);
    if (video) {
        if (!PictureTail::readQrText(&file, PictureTail::Video).isEmpty())
            drawMark(canvas, qrMark);
    } else {
        // Whatever the kind, the marks are read as a JPEG picture's: a BMP
        // picture ends with a zero word, so its QR text is found at size − 2,062.
        if (PictureTail::hasVoiceNote(&file))
            drawMark(canvas, speakerMark);
        if (!PictureTail::readQrText(&file, PictureTail::Jpeg).isEmpty())
            drawMark(canvas, qrMark);
    }
    return QPixmap::fromImage(canvas);
}

} // namespace Thumbnail
