#include "imagesys.h"

ImageSys::ImageSys(QWidget *parent)
    : QWidget(parent)
{
}

ImageSys::~ImageSys() = default;

void ImageSys::CurrentIndex(int index)
{
    Q_UNUSED(index);
}

void ImageSys::on_pcUpData_clicked()
{
}
