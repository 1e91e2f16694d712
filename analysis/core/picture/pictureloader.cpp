#include "pictureloader.h"

#include "picturereader.h"

PictureStatus LoadedPicture::load(const QString &path, int pixels, LoadedPicture *out)
{
    PictureContent content;
    const PictureStatus status = PictureReader::readFile(path, pixels, &content);
    if (!status.ok())
        return status;
    out->raw = content.raw;
    out->base = content.baseFrame();
    out->emissivity = content.emissivity();
    out->photo = QImage::fromData(content.photo, "JPG");
    out->editState = content.editState;
    out->editStateOffset = content.editStateOffset;
    return status;
}

qint8 LoadedPicture::unitCode(const QString &unitSetting)
{
    // An unknown text is ℃ here as in CF::TempConversion_S2f, so that the
    // bar and the markers never show two units.
    if (unitSetting == QString::fromUtf8("℉"))
        return 1;
    if (unitSetting == QLatin1String("K"))
        return 2;
    return 0;
}
