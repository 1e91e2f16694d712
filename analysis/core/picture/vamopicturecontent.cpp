#include "vamopicturecontent.h"

#include "picturefields.h"

#include <cmath>

double VamoPictureContent::emissivity() const
{
    // Compared as stored: 0.01 itself is stored as a float just below it.
    // Written so that NaN fails the test too.
    const float e = edit.emissivity;
    if (!(e >= float(PictureFields::MinEmissivity) && e <= float(PictureFields::MaxEmissivity)))
        return 1.0;
    return e;
}

QVector<float> VamoPictureContent::baseFrame() const
{
    const double root = std::sqrt(emissivity());
    QVector<float> base(temperatures.size());
    for (int k = 0; k < temperatures.size(); ++k)
        base[k] = float(root * temperatures[k]);
    return base;
}

quint16 VamoPictureContent::grey(quint32 pixelWord)
{
    const quint32 low = pixelWord & 0xffu;
    const quint32 middle = (pixelWord >> 8) & 0xffu;
    const quint32 high = (pixelWord >> 16) & 0xffu;
    return quint16(70 * middle + 20 * low + 10 * high);
}

QString VamoPictureContent::fieldText(const QByteArray &field)
{
    return PictureFields::fieldText(field.constData(), field.size());
}
