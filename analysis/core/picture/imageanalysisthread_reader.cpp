// The picture reader of the analysis thread. It lives with the picture file
// code so that the thread's own objects need nothing of the file format.
#include "imageanalysisthread.h"

#include "cf.h"
#include "pictureloader.h"

bool ImageAnalysisThread::loadImageAnalysis(QString path, uint32_t *stateOffset, QImage *photo,
                                            ImageRedackState *state)
{
    // All or nothing: a refused file changes no frame, output or setting and
    // starts nothing, so the window keeps what it showed.
    LoadedPicture picture;
    if (!LoadedPicture::load(path, framePixels(), &picture).ok())
        return false;

    // The temperature frame at the file's emissivity, until the window
    // applies its emissivity box (which shows the same value).
    setFrames(picture.raw.constData(), picture.base.constData(), float(picture.emissivity));
    setUnitCode(LoadedPicture::unitCode(*CF::GRTE_UnitTemp()));
    if (photo)
        *photo = picture.photo;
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
