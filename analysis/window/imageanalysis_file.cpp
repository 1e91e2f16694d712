#include "imageanalysis.h"

#include "centremaxmin.h"
#include "cf.h"
#include "customtempmenu.h"
#include "funscale.h"
#include "imageanalysisthread.h"
#include "imagepip.h"
#include "modelprofile.h"
#include "picturefields.h"
#include "pictureformat.h"
#include "restoredimage.h"
#include "vamopictureformat.h"
#include "ui_imageanalysis.h"
#include "waitingbox.h"

#include <QMessageBox>

// The window's side of the picture file: the information panel, and the two
// writers, which collect what the window shows into the edit state and hand
// it with the frames, the photo and a grab of the picture to the model's
// picture format.

namespace {

// The picture area in which the tools and the picture-in-picture frame are
// collected: the rectangles of a picture file are in this frame.
const QRect ReferenceArea(0, 0, 640, 480);

WaitingBox *showBusy()
{
    auto *busy = new WaitingBox(CF::getMainWindow());
    busy->raise();
    busy->show();
    busy->setFocus(Qt::OtherFocusReason);
    busy->sleep(50);
    return busy;
}

} // namespace

void ImageAnalysis::folderPC_message(QString path)
{
    showPictureInfo(PictureFormat::current().info(path));
}

void ImageAnalysis::showPictureInfo(const PictureInfo &info)
{
    ui->messName->setText(info.fileName);
    ui->messName->setToolTip(info.fileName);
    ui->messModificationTimeV->setText(info.modifiedTime);
    if (!info.opened)
        return;
    ui->messFlieResizeV->setText(info.sizeText);
    if (!info.readable)
        return;
    ui->messResolutionV->setText(info.resolution);
    ui->messCreationTimeV->setText(info.captureTime);
    // The box holds the value within 0.01 .. 1 and runs its change handler.
    ui->emissivityV->setValue(info.emissivity);
    ui->messQrCodeV->setText(info.qrText);
    ui->messMedackV->setPlainText(info.note);
}

void ImageAnalysis::coverageStateImageRedack()
{
    WaitingBox *busy = showBusy();
    const PictureStatus status = PictureFormat::current().rewrite(imagePath, collectPictureEdit());
    busy->sleep(100);
    busy->close();
    if (!status.ok()) {
        QMessageBox::critical(this, tr("保存文件"), status.message(), QMessageBox::Ok);
        return;
    }
    // The picture now holds the temperatures and the emissivity shown: they
    // are the ones a later return of the box goes back to.
    pictureEmissivity = emissivity;
    pictureBoxEmissivity = ui->emissivityV->value();
    ImageAnalysisThread::keepTemperaturesAsStored();
    // The rest of the panel is what the window wrote.
    const PictureInfo written = PictureInfo::ofFile(imagePath);
    ui->messModificationTimeV->setText(written.modifiedTime);
    if (written.opened)
        ui->messFlieResizeV->setText(written.sizeText);
}

void ImageAnalysis::newStateImageRedack(QString path)
{
    WaitingBox *busy = showBusy();
    const PictureStatus status = PictureFormat::current().saveAs(imagePath, path, collectPictureEdit());
    busy->close();
    if (!status.ok())
        QMessageBox::critical(this, tr("保存文件"), status.message(), QMessageBox::Ok);
}

PictureEdit ImageAnalysis::collectPictureEdit()
{
    // A pass on this thread, now: the display, the bar, the markers and the
    // readouts then show the frames about to be stored. The last frame the
    // worker delivered may be older than they are (rendered before an
    // emissivity change, or none yet since the picture was opened, when the
    // bar still holds the record read from the file).
    if (imageAnalysisThread)
        imageAnalysisThread->ImageAnalysisUpdate();

    // Tools and frame are collected in the 640 × 480 layout of the file.
    imagePIP->resDis(ReferenceArea);
    customTempMenu->resDis(ReferenceArea);

    ImageRedackState &state = imageRedackState;
    customTempMenu->getStateMachineIF(state.customTempMenuState);
    ui->funscale->getStateMachineIF(state.colorScaleState);
    state.markerFlags = markerFlags;
    state.imageMode = imageMode;
    state.palette = paletteIndex;
    state.scaleMode = scaleMode;
    StateMachine::ImageState &image = state.imageState;
    imagePIP->getStateMachine(image.pipRect);
    image.mode = qint8(imageMode);
    image.distance = float(distance);
    image.fusionRatio = fusionRatio;
    // Already in the unit of the file (see imageanalysis_display.cpp).
    const QPoint offsets = RestoredImage::stored(*modelProfile().window, DisplayGeometry::CropOffsets{cropY, cropX},
                                                 parallaxShift());
    image.x = offsets.x();
    image.y = offsets.y();
    image.zoom = zoom;

    imagePIP->resDis(ui->MainWidget->geometry());
    customTempMenu->resDis(ui->MainWidget->geometry());

    PictureEdit edit;
    edit.editState = state;
    // Only the GUI thread writes the frames, so they are read here unlocked.
    const int pixels = ImageAnalysisThread::framePixels();
    const float *temperatures = ImageAnalysisThread::temperatureFrame();
    const quint16 *raw = ImageAnalysisThread::rawFrame();
    edit.temperatures = QVector<float>(temperatures, temperatures + pixels);
    edit.raw = QVector<quint16>(raw, raw + pixels);
    edit.photo = visiblePhoto;
    edit.thermal = cameraThermal;
    edit.view = ui->MainWidget->grab().toImage();
    edit.emissivity = emissivity;
    edit.note = ui->messMedackV->toPlainText();
    edit.qrText = ui->messQrCodeV->text();
    if (const quint32 *words = ImageAnalysisThread::pixelWordFrame())
        edit.pixelWords = QVector<quint32>(words, words + pixels);
    edit.centreValue = VamoPictureFormat::labelValue(ui->messC->text());
    const QSize area = ui->MainWidget->size();
    edit.maxCell = VamoPictureFormat::markerCell(centreMaxMin->maxIcon()->geometry(), area);
    edit.minCell = VamoPictureFormat::markerCell(centreMaxMin->minIcon()->geometry(), area);
    return edit;
}

void ImageAnalysis::int2ch4(int value, char *bytes)
{
    PictureFields::int2ch4(value, bytes);
}
