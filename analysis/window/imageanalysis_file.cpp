#include "imageanalysis.h"

void ImageAnalysis::folderPC_message(QString path)
{
    Q_UNUSED(path)
}

void ImageAnalysis::coverageStateImageRedack()
{
}

void ImageAnalysis::newStateImageRedack(QString path)
{
    Q_UNUSED(path)
}

void ImageAnalysis::int2ch4(int value, char *bytes)
{
    const quint32 v = quint32(value);
    bytes[0] = char((v >> 24) & 0xff);
    bytes[1] = char((v >> 16) & 0xff);
    bytes[2] = char((v >> 8) & 0xff);
    bytes[3] = char(v & 0xff);
}
