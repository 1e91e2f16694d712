#include "imageanalysis.h"

#include "cf.h"
#include "centremaxmin.h"
#include "markerlayout.h"
#include "menuanalysis.h"
#include "modelprofile.h"
#include "ui_imageanalysis.h"

namespace {

// The marker options as the tool-bar strip holds them now.
MarkerLayout::Flags currentMarkerOptions(MenuAnalysis *menu)
{
    MarkerLayout::Flags flags;
    flags.centre = menu->GetCentreFlag(MarkerLayout::Centre) != 0;
    flags.maximum = menu->GetCentreFlag(MarkerLayout::Maximum) != 0;
    flags.minimum = menu->GetCentreFlag(MarkerLayout::Minimum) != 0;
    flags.valueText = menu->GetCentreFlag(MarkerLayout::ValueText) != 0;
    return flags;
}

// Any index outside 0..3 makes the strip answer with the packed flags.
constexpr qint8 PackedMarkerFlags = 15;

} // namespace

void ImageAnalysis::centreShow(uchar option)
{
    centreMaxMin->applyVisibility(MarkerLayout::optionChange(option, currentMarkerOptions(ui->menu)));
    markerFlags = ui->menu->GetCentreFlag(PackedMarkerFlags);
}

void ImageAnalysis::updataMaxMin(float centre, float max, float min, qint8 unit)
{
    Q_UNUSED(unit) // the unit of the settings file counts, not the thread's
    const QString unitText = *CF::GRTE_UnitTemp();
    if (ui->menu->GetCentreFlag(MarkerLayout::ValueText))
        centreMaxMin->setValueTexts(MarkerLayout::valueText(max, unitText), MarkerLayout::valueText(min, unitText));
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
    if (ui->menu->GetCentreFlag(MarkerLayout::Maximum))
        centreMaxMin->updateMax(scale.sx, scale.sy, maxCol, maxRow);
    if (ui->menu->GetCentreFlag(MarkerLayout::Minimum))
        centreMaxMin->updateMin(scale.sx, scale.sy, minCol, minRow);
}
