#include "imageanalysis.h"

#include "cf.h"
#include "customtempmenu.h"
#include "differencerules.h"
#include "displaygeometry.h"
#include "funscale.h"
#include "imageanalysisthread.h"
#include "imagecomposition.h"
#include "imagepip.h"
#include "markerlayout.h"
#include "menuanalysis.h"
#include "menuindex.h"
#include "modelprofile.h"
#include "pictureformat.h"
#include "pictureinfo.h"
#include "pictureloader.h"
#include "recordstate.h"
#include "restoredimage.h"
#include "ui_imageanalysis.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QTimer>

// The picture side of the window: opening a picture and restoring its saved
// state, composing every rendered frame with the visible photo by image mode,
// the 4:3 picture area, and the inputs that change the composition or the
// temperatures. The arithmetic lives in display/ (DisplayGeometry,
// ImageComposition, RestoredImage).
//
// The crop offsets (cropY first, cropX second) are kept in pixels of the
// scaled visible photo, the unit the composition cuts in; the picture file
// stores them in the same unit. They are never converted by the size of the
// picture area, so that opening and saving at any window size keeps them.

namespace {

// A pass renders in a few milliseconds; the wait for one is bounded so that a
// stuck worker cannot hang the window (it then keeps running as it is).
constexpr unsigned long WorkerPassMs = 2000;

QRect initialPipFrame()
{
    const ModelProfile &profile = modelProfile();
    return QRect(profile.pipFrame[0], profile.pipFrame[1], profile.pipFrame[2], profile.pipFrame[3]);
}

} // namespace

void ImageAnalysis::loadImageAnalysis(QString path)
{
    // The file is read once. A file the reader refuses is not opened at all:
    // the window keeps the picture, the state and the information it showed.
    LoadedPicture picture;
    PictureInfo info;
    const PictureStatus readable = PictureFormat::current().open(path, &picture, &info);
    if (!readable.ok()) {
        QMessageBox::critical(this, tr("图片读取"), readable.message(), QMessageBox::Ok);
        return;
    }

    // Frames, emissivity and state change while the worker is stopped, and it
    // is started once, on consistent frames. What it queued before the stop
    // still shows the previous picture: deliver it now rather than later, and
    // forget it below. Dropping the queued calls instead would also drop
    // other queued calls to the window, such as Qt's deferred show of a
    // window added to a page on screen.
    imageAnalysisThread->closeThread();
    imageAnalysisThread->wait(WorkerPassMs);
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    QCoreApplication::sendPostedEvents(ui->funscale, QEvent::MetaCall);

    imagePath = path;
    // The box shows the file's emissivity to two decimals only. Recomputing
    // the temperatures from it would move every one of them by that rounding
    // (0.955 shown as 0.95), and even at an equal value by a float step on
    // the way through the base frame: the window keeps the file's emissivity
    // and temperatures as stored until the user changes the box.
    {
        const QSignalBlocker quiet(ui->emissivityV);
        showPictureInfo(info);
    }
    emissivity = picture.emissivity;
    pictureEmissivity = picture.emissivity;
    pictureBoxEmissivity = ui->emissivityV->value();
    ImageAnalysisThread::setStoredFrames(picture.raw.constData(), picture.temperatures.constData(),
                                         picture.base.constData());
    if (ImageAnalysisThread::pixelWordFrame())
        ImageAnalysisThread::setPixelWords(picture.pixelWords.constData());
    imageAnalysisThread->setUnitCode(LoadedPicture::unitCode(*CF::GRTE_UnitTemp()));
    visiblePhoto = picture.photo;
    cameraThermal = picture.thermal;
    imageRedackState = picture.editState;
    redackOffset = picture.editStateOffset;

    // Nothing of the previous picture may show under the new picture's
    // information.
    shownImage = QImage();
    thermalImage = QImage();
    visibleCrop = QImage();
    ui->Display->clear();

    setStateMachine();

    imageAnalysisThread->clearStopFlag();
    imageAnalysisThread->start(QThread::InheritPriority);

    if (const auto fitted = DisplayGeometry::fitFourThree(ui->widget->size())) {
        ui->MainWidget->setGeometry(*fitted);
        ui->Display->setGeometry(QRect(QPoint(0, 0), fitted->size()));
        imagePIP->resDis(ui->MainWidget->geometry());
        customTempMenu->resDis(ui->MainWidget->geometry());
    }

    // Makes the layout and the resize handling run once more, now that the
    // picture and its tools are in place.
    QTimer::singleShot(10, this, [this]() {
        const QSize size = this->size();
        resize(size.width() - 1, size.height() - 1);
        resize(size);
    });
}

void ImageAnalysis::setStateMachine()
{
    const ImageRedackState &state = imageRedackState;

    // Markers.
    const MarkerLayout::Flags markers =
        MarkerLayout::unpackFlags(state.markerFlags, modelProfile().window->markerBits);
    if (ui->menu)
        ui->menu->setCentreFlag(markers.centre, markers.maximum, markers.minimum, markers.valueText);

    // Palette.
    paletteIndex = quint8(state.palette & 0xff);
    imageAnalysisThread->updateColorIndex(paletteIndex);
    ui->funscale->displayColorScale(paletteIndex);
    mainPalette_clicked(paletteIndex);

    // Colour scale.
    scaleMode = quint8(state.scaleMode);
    StateMachine::ColorScaleState scale = state.colorScaleState;
    ui->funscale->RecordColorScale(&scale);
    mainScale_clicked(scaleMode);

    // Tools, each slot's tool before its difference. The tool set ignores
    // empty slots and names it would not give itself.
    customTempMenu->deletedTool();
    const StateMachine::CustomTempMenuState &tools = state.customTempMenuState;
    // Some files keep each tool's partner rather than item names.
    QStringList names;
    QStringList differences;
    bool partners = false;
    for (int i = 0; i < StateMachine::CustomTempMenuState::Slots; ++i) {
        names << tools.name[i];
        differences << tools.difference[i];
        partners = partners || (!tools.difference[i].isEmpty() && !tools.difference[i].contains(QLatin1Char('&')));
    }
    if (partners)
        differences = DifferenceRules::itemsFromPartners(names, differences);
    for (int i = 0; i < StateMachine::CustomTempMenuState::Slots; ++i) {
        customTempMenu->regainTool(RecordState{tools.name[i], tools.frame[i], tools.nameLabel[i]});
        customTempMenu->regainDiffTool(differences.value(i));
    }
    if (customTempMenu->rowShow() != -1) {
        qint8 answer = 0;
        customTempMenu->ButtonPressSelect(0, &answer);
        // Leaves no tool grabbed by the selection.
        QPoint point = ui->MainWidget->pos();
        answer = 0;
        emit mouseCustomEvent(QEvent::MouseButtonPress, &point, &answer);
        point = ui->MainWidget->pos();
        emit mouseCustomEvent(QEvent::MouseButtonRelease, &point, &answer);
    }

    // Image record, held within what the window can show.
    const WindowRules &rules = *modelProfile().window;
    const RestoredImage image = RestoredImage::from(state.imageState, DisplayGeometry::StartZoom, initialPipFrame(),
                                                    rules, rules.parallaxOffset);
    zoom = image.zoom;
    visibleWidth = image.scaled.width();
    visibleHeight = image.scaled.height();
    cropY = image.offsets.first;
    cropX = image.offsets.second;
    distance = quint16(qBound(0, image.distance, 0xffff));
    fusionRatio = image.fusionRatio;
    // The boxes' handlers run when their values change; the distance box
    // brings the distance into its own range.
    ui->messEnvTempV->setValue(double(fusionRatio));
    ui->messDistenceV->setValue(distance / 100.0);
    distance = quint16(qRound(ui->messDistenceV->value() * 100));

    visibleCrop = QImage();

    imageMode = quint8(image.mode);
    mainImage_clicked(imageMode);
    if (MenuIndex::imageMeaning(imageMode) == MenuIndex::ImagePictureInPicture) {
        imagePIP->SetStateMachine(image.pipRect);
        setPipBounds(image.pipRect);
    } else {
        imagePIP->disable();
    }
}

int ImageAnalysis::parallaxShift() const
{
    const WindowRules &rules = *modelProfile().window;
    return rules.parallaxOffset ? rules.parallaxOffset(distance) : DisplayGeometry::parallaxOffset(parallax, distance);
}

QImage ImageAnalysis::cutVisibleLayer() const
{
    const QSize size(visibleWidth, visibleHeight);
    const DisplayGeometry::CropOffsets offsets{cropY, cropX};
    if (modelProfile().window->cropRule == VisibleCropRule::CutThenScale)
        return ImageComposition::visibleCut(visiblePhoto, size, offsets, parallaxShift());
    return ImageComposition::visibleCrop(visiblePhoto, size, offsets, parallaxShift());
}

QRect ImageAnalysis::pipLayerRegion() const
{
    if (modelProfile().window->pipInnerInset)
        return QRect(QPoint(pipBounds[0], pipBounds[1]), QPoint(pipBounds[2], pipBounds[3]));
    using namespace DisplayGeometry;
    return pipRegion(PipBounds{pipBounds[0], pipBounds[1], pipBounds[2], pipBounds[3]});
}

void ImageAnalysis::setImageDisplay(QImage frame, const IrTemp &temps, uint16_t *raw, float *temperatures, qint8 unit)
{
    Q_UNUSED(temps)
    Q_UNUSED(raw)
    Q_UNUSED(unit)
    const QSize scaled(visibleWidth, visibleHeight);
    const QPoint origin(cropX, cropY + parallaxShift());
    if (visibleCrop.isNull() || visibleCropPhoto != visiblePhoto.cacheKey() || visibleCropSize != scaled
        || visibleCropOrigin != origin) {
        visibleCrop = cutVisibleLayer();
        visibleCropPhoto = visiblePhoto.cacheKey();
        visibleCropSize = scaled;
        visibleCropOrigin = origin;
    }
    thermalImage = ImageComposition::thermalLayer(frame);
    // The inset picture-in-picture shows the thermal layer itself inside.
    const int meaning = MenuIndex::imageMeaning(imageMode);
    const bool unblended = meaning == ImageComposition::PictureInPicture && modelProfile().window->pipInnerInset;
    const QImage shown = ImageComposition::compose(meaning, thermalImage, visibleCrop,
                                                   unblended ? 1.0f : fusionRatio, pipLayerRegion());
    if (!shown.isNull()) {
        shownImage = shown;
        resizeDisplay(shownImage);
    }
    emit temperatureDoingData(temperatures);
}

void ImageAnalysis::resizeDisplay(QImage image)
{
    ui->Display->clear();
    ui->Display->setPixmap(
        QPixmap::fromImage(image.scaled(ui->Display->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void ImageAnalysis::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (const auto fitted = DisplayGeometry::fitFourThree(ui->widget->size())) {
        ui->MainWidget->setGeometry(*fitted);
        ui->Display->setGeometry(QRect(QPoint(0, 0), fitted->size()));
    }
    if (imagePIP)
        imagePIP->resDis(ui->MainWidget->geometry());
    if (customTempMenu)
        customTempMenu->resDis(ui->MainWidget->geometry());
    if (!shownImage.isNull()) {
        ui->Display->setPixmap(QPixmap::fromImage(
            shownImage.scaled(ui->Display->size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation)));
    }
}

void ImageAnalysis::updateImageMode(uchar mode)
{
    using namespace DisplayGeometry;
    const QSize scaled(visibleWidth, visibleHeight);
    const bool cut = modelProfile().window->cropRule == VisibleCropRule::CutThenScale;
    CropOffsets offsets{cropY, cropX};
    switch (mode) {
    case 0:
        visiblePhoto = visiblePhoto.mirrored(true, false);
        cameraThermal = cameraThermal.mirrored(true, false);
        offsets = cut ? levelledCut(offsets, scaled) : levelled(offsets, scaled);
        break;
    case 1:
        offsets = cut ? turnedCut(offsets, scaled, parallaxShift()) : turned(offsets, scaled, parallaxShift());
        visiblePhoto = visiblePhoto.mirrored(true, true);
        cameraThermal = cameraThermal.mirrored(true, true);
        break;
    default:
        return;
    }
    cropY = offsets.first;
    cropX = offsets.second;
}

void ImageAnalysis::on_levelM_clicked()
{
    holdButton(ui->levelM);
    imageAnalysisThread->updateImageMode(0);
    updateImageMode(0);
}

void ImageAnalysis::on_turnM_clicked()
{
    holdButton(ui->turnM);
    imageAnalysisThread->updateImageMode(1);
    updateImageMode(1);
}

void ImageAnalysis::holdButton(QWidget *button)
{
    // The mirror and turn race with the render thread's reads of the frames;
    // at most one per second reaches them.
    const int hold = modelProfile().window->levelTurnHoldMs;
    if (hold <= 0)
        return;
    button->setEnabled(false);
    QPointer<QWidget> guarded(button);
    QTimer::singleShot(hold, button, [guarded]() {
        if (guarded)
            guarded->setEnabled(true);
    });
}

void ImageAnalysis::on_emissivityV_valueChanged(double value)
{
    // The box back at the value it showed beside the stored temperatures
    // stands for the picture's own emissivity again, even where it shows it
    // rounded (0.95 for 0.955): the same box value always gives the same
    // temperatures, and a picture whose box went away and back saves as read.
    if (value == pictureBoxEmissivity) {
        emissivity = pictureEmissivity;
        ImageAnalysisThread::restoreStoredTemperatures();
        return;
    }
    emissivity = value;
    ImageAnalysisThread::applyEmissivity(float(value));
}

void ImageAnalysis::on_messEnvTempV_valueChanged(double value)
{
    imageRedackState.imageState.fusionRatio = float(value);
    fusionRatio = float(value);
}

void ImageAnalysis::on_messDistenceV_valueChanged(double value)
{
    imageRedackState.imageState.distance = float(value * 100);
    distance = quint16(imageRedackState.imageState.distance);
}

void ImageAnalysis::setPipBounds(QRect rect)
{
    if (modelProfile().window->pipInnerInset) {
        pipBounds[0] = rect.left() + 4;
        pipBounds[1] = rect.top() + 4;
        pipBounds[2] = rect.right() - 4;
        pipBounds[3] = rect.bottom() - 4;
        return;
    }
    const DisplayGeometry::PipBounds b = DisplayGeometry::pipBounds(rect);
    pipBounds[0] = b.b0;
    pipBounds[1] = b.b1;
    pipBounds[2] = b.b2;
    pipBounds[3] = b.b3;
}
