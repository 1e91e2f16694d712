#include "imageanalysis.h"

void ImageAnalysis::focus_clicked(uchar action)
{
    Q_UNUSED(action)
}
