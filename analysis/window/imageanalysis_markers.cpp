/*
 * Keeps the temperature markers over the picture in step with the tool-bar marker options and with
 * each frame's centre, maximum and minimum. Each handler reads the options afresh from the menu,
 * so the strip's current state decides what is shown, moved or written.
 */
#include "imageanalysis.h"

#include "cf.h"
#include "centremaxmin.h"
#include "markerlayout.h"
#include "menuanalysis.h"
#include "modelprofile.h"
#include "ui_imageanalysis.h"

namespace {

const WindowRules::MarkerBits &markerBits()
{
    return modelProfile().window->markerBits;
}

// The marker options as the tool-bar strip holds them now. Where the model
// has no value-text option, every mark shows its value.
MarkerLayout::Flags currentMarkerOptions(MenuAnalysis *menu)
{
    MarkerLayout::Flags flags;
    flags.centre = menu->GetCentreFlag(MarkerLayout::Centre) != 0;
    flags.maximum = menu->GetCentreFlag(MarkerLayout::Maximum) != 0;
    flags.minimum = menu->GetCentreFlag(MarkerLayout::Minimum) != 0;
    flags.valueText = !markerBits().hasValueText() || menu->GetCentreFlag(MarkerLayout::ValueText) != 0;
    return flags;
}

} // namespace

void ImageAnalysis::centreShow(uchar option)
{
    const MarkerLayout::Flags flags = currentMarkerOptions(ui->menu);
    centreMaxMin->applyVisibility(MarkerLayout::optionChange(option, flags));
    // The packed flags are what collectPictureEdit stores in a saved picture's edit state.
    markerFlags = MarkerLayout::packFlags(flags, markerBits());
}

void ImageAnalysis::updataMaxMin(float centre, float max, float min, qint8 unit)
{
    Q_UNUSED(unit) // the unit of the settings file counts, not the thread's
    const QString unitText = *CF::GRTE_UnitTemp();
    const MarkerLayout::LabelsToWrite write =
        MarkerLayout::labelsToWrite(currentMarkerOptions(ui->menu), markerBits());
    if (write.centre)
        centreMaxMin->setValueText(MarkerLayout::Centre, MarkerLayout::valueText(centre, unitText));
    if (write.maximum)
        centreMaxMin->setValueText(MarkerLayout::Maximum, MarkerLayout::valueText(max, unitText));
    if (write.minimum)
        centreMaxMin->setValueText(MarkerLayout::Minimum, MarkerLayout::valueText(min, unitText));
    // The panel readouts are written whatever the options say. The export report and the saved
    // centre value are read back from these texts.
    ui->messC->setText(MarkerLayout::readoutText(centre, unitText));
    ui->messMax->setText(MarkerLayout::readoutText(max, unitText));
    ui->messMin->setText(MarkerLayout::readoutText(min, unitText));
}

void ImageAnalysis::updateMaxMinTemp(int maxRow, int maxCol, int minRow, int minCol, int n)
{
    Q_UNUSED(n)
    const ModelProfile &profile = modelProfile();
    const MarkerLayout::Scale scale =
        MarkerLayout::scaleFor(ui->MainWidget->size(), QSize(profile.sensorWidth, profile.sensorHeight));
    const MarkerLayout::Flags flags = currentMarkerOptions(ui->menu);
    // The thread gives the row before the column, but the markers take the column first. sx is
    // widget pixels per frame pixel, so a 640-wide widget over a 320-wide sensor gives 2.
    if (flags.maximum)
        centreMaxMin->updateMax(scale.sx, scale.sy, maxCol, maxRow);
    if (flags.minimum)
        centreMaxMin->updateMin(scale.sx, scale.sy, minCol, minRow);
    // Without a centre value label, the cross-hair keeps its initial place unless updateMax moves
    // it.
    if (flags.centre && profile.window->centreValueLabel)
        centreMaxMin->updateCenter(scale.sx, scale.sy);
}
