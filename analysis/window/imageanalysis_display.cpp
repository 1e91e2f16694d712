#include "imageanalysis.h"

void ImageAnalysis::loadImageAnalysis(QString path)
{
    imagePath = path;
}

void ImageAnalysis::setStateMachine()
{
}

void ImageAnalysis::setImageDisplay(QImage frame, const IrTemp &temps, uint16_t *raw, float *temperatures, qint8 unit)
{
    Q_UNUSED(frame)
    Q_UNUSED(temps)
    Q_UNUSED(raw)
    Q_UNUSED(unit)
    emit temperatureDoingData(temperatures);
}

void ImageAnalysis::resizeDisplay(QImage image)
{
    Q_UNUSED(image)
}

void ImageAnalysis::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
}

void ImageAnalysis::updateImageMode(uchar mode)
{
    Q_UNUSED(mode)
}

void ImageAnalysis::on_levelM_clicked()
{
}

void ImageAnalysis::on_turnM_clicked()
{
}

void ImageAnalysis::on_emissivityV_valueChanged(double value)
{
    emissivity = float(value);
}

void ImageAnalysis::on_messEnvTempV_valueChanged(double value)
{
    fusionRatio = float(value);
}

void ImageAnalysis::on_messDistenceV_valueChanged(double value)
{
    Q_UNUSED(value)
}

void ImageAnalysis::setPipBounds(QRect rect)
{
    pipBounds[0] = rect.left() + 4;
    pipBounds[1] = rect.top() + 4;
    pipBounds[2] = rect.left() + rect.right();
    pipBounds[3] = rect.top() + rect.bottom();
}
