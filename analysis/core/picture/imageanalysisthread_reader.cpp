// The picture reader of the analysis thread. It lives with the picture file
// code so that the thread's own objects need nothing of the file format.
#include "imageanalysisthread.h"

#include "cf.h"
#include "pictureformat.h"

bool ImageAnalysisThread::loadImageAnalysis(QString path, uint32_t *stateOffset, QImage *photo,
                                            ImageRedackState *state)
{
    return loadImageAnalysis(path, stateOffset, photo, nullptr, state);
}

bool ImageAnalysisThread::loadImageAnalysis(QString path, uint32_t *stateOffset, QImage *photo,
                                            QImage *irAutoImage, ImageRedackState *state)
{
    // All or nothing: a refused file changes no frame, output or setting and
    // starts nothing, so the window keeps what it showed.
    LoadedPicture picture;
    if (!PictureFormat::current().load(path, &picture).ok())
        return false;
    if (picture.raw.size() != framePixels() || picture.base.size() != framePixels()
        || picture.temperatures.size() != framePixels())
        return false;
    if (pixelWordFrame() && picture.pixelWords.size() != framePixels())
        return false;

    // The temperatures as stored, at the file's emissivity.
    setStoredFrames(picture.raw.constData(), picture.temperatures.constData(), picture.base.constData());
    if (pixelWordFrame())
        setPixelWords(picture.pixelWords.constData());
    setUnitCode(LoadedPicture::unitCode(*CF::GRTE_UnitTemp()));
    if (photo)
        *photo = picture.photo;
    if (irAutoImage)
        *irAutoImage = picture.thermal;
    if (state)
        *state = picture.editState;
    if (stateOffset)
        *stateOffset = picture.editStateOffset;
    updateColorIndex(uchar(picture.editState.palette));
    clearStopFlag();
    // Does nothing while the worker runs: the next pass renders the new frames.
    start(QThread::InheritPriority);
    return true;
}
