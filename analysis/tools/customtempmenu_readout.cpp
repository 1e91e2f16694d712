// The readout pass of the tool set, run on the GUI thread for each tick of
// the ticker; the computation itself is ToolReadout's.
#include "customtempmenu.h"

#include "cbox.h"
#include "cf.h"
#include "customline.h"
#include "custombox.h"
#include "differencerules.h"
#include "modelprofile.h"
#include "toolreadout.h"

#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QWidget>

#include <cmath>

namespace {
// A tool's values as the value list and the differences take them.
struct Values
{
    // For a point, `max` carries its single value while `min` and `avg` stay zero.
    float max;
    float min;
    float avg;
};

// When the reading covers no pixel, both markers are hidden and keep their last geometry.
void placeMarkers(QLabel *maxLabel, QLabel *minLabel, const ToolReadout::AreaReading &r,
                  const ToolReadout::Scale &scale)
{
    maxLabel->setVisible(r.covered());
    minLabel->setVisible(r.covered());
    if (!r.covered())
        return;
    maxLabel->setGeometry(ToolReadout::markerRect(r.maxCol, r.maxRow, scale));
    minLabel->setGeometry(ToolReadout::markerRect(r.minCol, r.minRow, scale));
}

// Stores this pass's extremes, their pixels, sum and count in the record, so the record's later
// readers see the latest pass.
template <typename Record>
void keep(Record *record, const ToolReadout::AreaReading &r)
{
    record->maxCol = r.maxCol;
    record->maxRow = r.maxRow;
    record->minCol = r.minCol;
    record->minRow = r.minRow;
    record->max = r.max;
    record->min = r.min;
    record->sum = r.sum;
    record->count = r.count;
}
}

// One readout pass. A tool that covers no pixel of the frame shows no value
// (not a number, which the lists show as "--") and hides its markers.
void CustomTempMenu::temperatureValueToLable()
{
    // The ticker waits for this pass: answer it however the pass ends.
    struct Answer
    {
        // Holds a reference to the member, so the destructor sees the ticker as it is when the
        // pass ends; a deleted ticker leaves the `QPointer` null and gets no call.
        QPointer<CustomThread> &ticker;
        ~Answer()
        {
            if (ticker)
                ticker->handOverDone();
        }
    } answer{ticker};

    // Any restored difference that still waits for a tool is dropped here, since restoring is
    // taken as over once readout runs.
    settleRestoredDifferences(true);
    // No tools, no frame or no picture widget: the pass ends at once, and the `Answer` still
    // releases the ticker.
    if (toolCount() == 0 || !temperatureData || !imageWidget)
        return;
    const ModelProfile &profile = modelProfile();
    const ToolReadout::Frame frame{temperatureData, profile.sensorWidth, profile.sensorHeight};
    const ToolReadout::Scale scale = ToolReadout::Scale::of(imageWidget->size(), frame);
    // Keyed by the name label's text, which the difference items use to find their two tools; a
    // repeated name keeps the last tool's values.
    QHash<QString, Values> values;

    for (zoneType *record : qAsConst(zoneList)) {
        const ToolReadout::AreaReading r = ToolReadout::rectangle(frame, scale, record->frame->geometry());
        keep(record, r);
        placeMarkers(record->maxLabel, record->minLabel, r, scale);
        const Values v{r.maxValue(), r.minValue(), r.average()};
        values.insert(record->nameLabel->text(), v);
        customBox->setText(record->nameLabel->text(), v.max, v.min, v.avg);
    }
    for (dotType *record : qAsConst(dotList)) {
        const ToolReadout::PointReading p = ToolReadout::point(frame, scale, record->dot->geometry());
        record->col = p.col;
        record->row = p.row;
        record->value = p.value;
        // A point that covers no pixel gives not a number here, and `min` and `avg` are zero.
        const Values v{p.valueOrNaN(), 0.0f, 0.0f};
        values.insert(record->nameLabel->text(), v);
        customBox->setText(record->nameLabel->text(), v.max, 0.0f, 0.0f);
    }
    for (lineType *record : qAsConst(lineList)) {
        CustomLine *line = record->line;
        line->setUnitTemp(*CF::GRTE_UnitTemp());
        line->setLinePoint(scale.sx);
        // The pixels are copied, given their values by `ToolReadout::line` and written back;
        // `setPoints` leaves the board's cursor at the end.
        QList<lineP> pixels = line->board()->points();
        const ToolReadout::AreaReading r = ToolReadout::line(frame, pixels, CustomLine::tempUnit);
        line->board()->setPoints(pixels);
        keep(record, r);
        line->endLinePoint(r.maxValue(), r.minValue());
        // Both marker coordinates may use the column scale when the model profile asks for it.
        const ToolReadout::Scale markerScale{scale.sx,
                                             profile.window->lineMarkersByColumnScale ? scale.sx : scale.sy};
        placeMarkers(record->maxLabel, record->minLabel, r, markerScale);
        const Values v{r.maxValue(), r.minValue(), r.average()};
        values.insert(record->nameLabel->text(), v);
        customBox->setText(record->nameLabel->text(), v.max, v.min, v.avg);
    }
    for (roundType *record : qAsConst(roundList)) {
        const ToolReadout::AreaReading r = ToolReadout::circle(frame, scale, record->frame->geometry());
        keep(record, r);
        placeMarkers(record->maxLabel, record->minLabel, r, scale);
        const Values v{r.maxValue(), r.minValue(), r.average()};
        values.insert(record->nameLabel->text(), v);
        customBox->setText(record->nameLabel->text(), v.max, v.min, v.avg);
    }

    // The signal carries each value converted to the current unit before subtracting, while the
    // box gets the values as read.
    const qint8 unit = CF::TempConversion_S2f(*CF::GRTE_UnitTemp());
    auto inUnit = [unit](float celsius) { return CF::TempConversion_C2FK_f2f(celsius, unit); };
    for (int i = 0; i < compareList.size(); ++i) {
        CBox *box = compareList.at(i)->box;
        const QString name = box->getName();
        // An item without a name reports zeros.
        if (name.isEmpty()) {
            box->setText(0.0f, 0.0f, 0.0f);
            emit CustomBoxSetText(qint8(i), 0.0f, 0.0f, 0.0f);
            continue;
        }
        // A tool missing from this pass counts as all zeros, so the difference equals the other
        // tool's values.
        const Values a = values.value(DifferenceRules::firstPart(name), Values{0.0f, 0.0f, 0.0f});
        const Values b = values.value(DifferenceRules::secondPart(name), Values{0.0f, 0.0f, 0.0f});
        // Signed A − B where the model says which tool is warmer, otherwise
        // the size of the difference.
        const bool isSigned = modelProfile().window->signedDifferences;
        // For example, a.max 30 and b.max 35 give −5 when signed and 5 otherwise.
        auto diff = [isSigned](float x, float y) { return isSigned ? x - y : std::fabs(x - y); };
        box->setText(diff(a.max, b.max), diff(a.min, b.min), diff(a.avg, b.avg));
        // i is the item's position in `compareList`, the same order in which `CustomBoxAppend`
        // announced it.
        emit CustomBoxSetText(qint8(i), diff(inUnit(a.max), inUnit(b.max)), diff(inUnit(a.min), inUnit(b.min)),
                              diff(inUnit(a.avg), inUnit(b.avg)));
    }
}
