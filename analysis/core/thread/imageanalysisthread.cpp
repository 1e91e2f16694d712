#include "imageanalysisthread.h"

ImageAnalysisThread::ImageAnalysisThread(QObject *parent)
    : QThread(parent)
{
}
