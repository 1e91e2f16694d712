#include "imagepip.h"

ImagePIP::ImagePIP(QObject *parent)
    : QObject(parent)
{
}
