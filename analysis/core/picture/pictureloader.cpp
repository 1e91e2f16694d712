/*
 * Turns read picture content into what the analysis thread and the window use: the stored frames,
 * a base frame at emissivity 1, the decoded photo and the edit state.
 */
#include "pictureloader.h"

#include "picturereader.h"

PictureStatus LoadedPicture::load(const QString &path, int pixels, LoadedPicture *out)
{
    PictureContent content;
    const PictureStatus status = PictureReader::readFile(path, pixels, &content);
    // On failure out is left untouched, so the caller keeps its previous picture.
    if (!status.ok())
        return status;
    *out = from(content);
    return status;
}

LoadedPicture LoadedPicture::from(const PictureContent &content)
{
    LoadedPicture picture;
    picture.raw = content.raw;
    picture.temperatures = content.temperatures;
    picture.base = content.baseFrame();
    picture.emissivity = content.emissivity();
    // Empty or undecodable JPEG bytes give a null image, and pixelWords and thermal stay empty
    // here.
    picture.photo = QImage::fromData(content.photo, "JPG");
    picture.editState = content.editState;
    picture.editStateOffset = content.editStateOffset;
    return picture;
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
