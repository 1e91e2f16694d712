#pragma once

#include <QPoint>
#include <QSize>
#include <QString>

#include "windowrules.h"

// Arithmetic of the temperature markers, free of widgets: where the icon and
// the value label of the hottest (coldest) pixel go, where the centre marker
// goes, which labels a marker option shows or hides, and the readout texts.
namespace MarkerLayout {

// The marker options as the tool-bar strip numbers them.
enum Option : unsigned char { Centre = 0, Maximum = 1, Minimum = 2, ValueText = 3 };

// The four option flags, as the strip reports them.
struct Flags
{
    bool centre = true;
    bool maximum = true;
    bool minimum = true;
    bool valueText = true;
};

// What a change of option does to each of the labels. The centre value label
// exists only where the centre mark carries one.
enum class Change { Keep, Show, Hide };
struct Visibility
{
    Change centre = Change::Keep;
    Change maxIcon = Change::Keep;
    Change maxValue = Change::Keep;
    Change minIcon = Change::Keep;
    Change minValue = Change::Keep;
    Change centreValue = Change::Keep;
};

// The labels to show or hide after the strip switched `option`; flags are the
// options as they stand after the switch (a model without a value-text option
// passes valueText on). Unknown options change nothing.
Visibility optionChange(unsigned char option, const Flags &flags);

// The marker flags word a picture stores, packed by the model's bits, and
// back. Unpacking looks at the model's bits only, so unknown bits of a stored
// word are dropped; a model without a value-text bit unpacks values as on.
int packFlags(const Flags &flags, const WindowRules::MarkerBits &bits);
Flags unpackFlags(int word, const WindowRules::MarkerBits &bits);

// Which value labels a frame's readout writes. With a value-text option, all
// of them while values are on, whatever the marks; without one, each label
// while its own mark is on.
struct LabelsToWrite
{
    bool centre;
    bool maximum;
    bool minimum;
};
LabelsToWrite labelsToWrite(const Flags &flags, const WindowRules::MarkerBits &bits);

// Widget pixels per frame pixel, in single precision.
struct Scale
{
    float sx;
    float sy;
};
Scale scaleFor(const QSize &imageWidget, const QSize &sensor);

struct Placement
{
    QPoint icon;   // top-left of the icon
    QPoint label;  // top-left of the value label
    QPoint centre; // top-left of the centre marker
    QPoint centreLabel; // top-left of the centre value label: the widget's centre
};

// Places the icon (iconSize) centred on frame pixel (column, row), its value
// label (labelSize) centred below it, kept within the widget's width and put
// above the icon when it would pass the widget's bottom, and the centre
// marker (iconSize) in the middle of the widget. The widget's size is taken
// as sensor size times the scale. Conversions to integers truncate.
Placement place(Scale scale, int column, int row, const QSize &iconSize, const QSize &labelSize,
                const QSize &sensor);

// Where the centre marker starts: the frame's centre at scale 2.
QPoint initialCentre(const QSize &sensor, const QSize &iconSize);

// A temperature in ℃ as shown in the value labels: in the unit named by
// unitText, one decimal, no unit sign.
QString valueText(float celsius, const QString &unitText);
// The same followed by the unit text, as the information column shows it.
QString readoutText(float celsius, const QString &unitText);

} // namespace MarkerLayout
