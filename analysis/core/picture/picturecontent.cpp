/*
 * Derives a read picture's emissivity from its trailer text and rescales the stored temperatures
 * by its square root.
 */
#include "picturecontent.h"

#include "picturefields.h"

#include <cmath>

double PictureContent::emissivity() const
{
    return PictureFields::parseEmissivity(trailer.emissivityText);
}

QVector<float> PictureContent::baseFrame() const
{
    const double root = std::sqrt(emissivity());
    QVector<float> base(temperatures.size());
    for (int k = 0; k < temperatures.size(); ++k)
        base[k] = float(root * temperatures[k]);
    return base;
}
