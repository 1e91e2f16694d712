#include "imageanalysis.h"

#include "imagepip.h"
#include "menuindex.h"

// A choice from the tool bar becomes window state here, and the panel that
// sent it is asked to highlight the chosen button. The window also calls the
// three main*_clicked slots directly when it restores a picture, so that the
// panels show the picture's state.

void ImageAnalysis::image_clicked(uchar mode)
{
    switch (MenuIndex::imageMeaning(mode)) {
    case MenuIndex::ImageThermal:
    case MenuIndex::ImageVisible:
        imagePIP->disable();
        imageMode = mode;
        break;
    case MenuIndex::ImageFusion:
        imagePIP->disable();
        // The parallax table covers a limited range of distances only.
        distance = MenuIndex::fusionDistance(distance);
        imageMode = mode;
        break;
    case MenuIndex::ImagePictureInPicture:
        imagePIP->enable();
        imageMode = mode;
        break;
    default:
        break;
    }
}

void ImageAnalysis::mainImage_clicked(uchar mode)
{
    // Stored whatever its value: a stored picture may bring any byte.
    imageMode = mode;
    const QString button = MenuIndex::imageButton(MenuIndex::imageMeaning(mode));
    if (!button.isEmpty())
        emit mainMenuImageSetFocus(button);
}

void ImageAnalysis::mainPalette_clicked(uchar index)
{
    paletteIndex = index;
    const QString button = MenuIndex::paletteButton(MenuIndex::paletteMeaning(index));
    if (!button.isEmpty())
        emit mainMenuPaletteSetFocus(button);
}

void ImageAnalysis::mainScale_clicked(uchar mode)
{
    scaleMode = mode;
    const QString button = MenuIndex::scaleButton(mode);
    if (!button.isEmpty())
        emit mainMenuScaleSetFocus(button);
}
