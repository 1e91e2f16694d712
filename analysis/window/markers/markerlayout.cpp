/*
 * Turns the marker options and the frame geometry into plain values for the marker widgets.
 * optionChange says which labels a switched option shows, hides or keeps. packFlags and
 * unpackFlags move the four flags in and out of the stored word by the model's bit positions.
 * scaleFor and then place turn a frame pixel into widget positions. Nothing here keeps state, so
 * calls may come in any order; place expects a Scale taken from the same sensor size it is given.
 */
#include "markerlayout.h"

#include "cf.h"

namespace MarkerLayout {

namespace {

// Maps a flag straight to Show or Hide, never to Keep.
Change showIf(bool on)
{
    return on ? Change::Show : Change::Hide;
}

} // namespace

// Starts from a Visibility of all Keep and fills in only the labels the switched option touches.
// For example, Maximum switched on with valueText off gives maxIcon Show and maxValue Keep, and
// every other label stays Keep.
Visibility optionChange(unsigned char option, const Flags &flags)
{
    Visibility v;
    switch (option) {
    case Centre:
        v.centre = showIf(flags.centre);
        v.centreValue = showIf(flags.centre);
        break;
    case Maximum:
        v.maxIcon = showIf(flags.maximum);
        // Switching the icon on shows its value only when values are wanted,
        // and otherwise leaves the label as it was.
        v.maxValue = flags.maximum ? (flags.valueText ? Change::Show : Change::Keep) : Change::Hide;
        break;
    case Minimum:
        v.minIcon = showIf(flags.minimum);
        v.minValue = flags.minimum ? (flags.valueText ? Change::Show : Change::Keep) : Change::Hide;
        break;
    case ValueText:
        if (flags.valueText) {
            v.maxValue = flags.maximum ? Change::Show : Change::Keep;
            v.minValue = flags.minimum ? Change::Show : Change::Keep;
        } else {
            v.maxValue = Change::Hide;
            v.minValue = Change::Hide;
        }
        break;
    default:
        break;
    }
    return v;
}

namespace {

int bitOf(bool on, qint8 bit)
{
    // A negative bit position means the model has no such bit, so the flag adds nothing; maximum
    // on at bit 2 gives 4.
    return on && bit >= 0 ? 1 << bit : 0;
}

bool isSet(int word, qint8 bit)
{
    return bit >= 0 && (word >> bit) & 1;
}

} // namespace

int packFlags(const Flags &flags, const WindowRules::MarkerBits &bits)
{
    // With bits centre 3, maximum 2, minimum 1 and value text 0, and every flag on, the word is
    // 8|4|2|1 = 15.
    return bitOf(flags.centre, bits.centre) | bitOf(flags.maximum, bits.maximum)
        | bitOf(flags.minimum, bits.minimum) | bitOf(flags.valueText, bits.valueText);
}

Flags unpackFlags(int word, const WindowRules::MarkerBits &bits)
{
    Flags flags;
    flags.centre = isSet(word, bits.centre);
    flags.maximum = isSet(word, bits.maximum);
    flags.minimum = isSet(word, bits.minimum);
    flags.valueText = !bits.hasValueText() || isSet(word, bits.valueText);
    return flags;
}

LabelsToWrite labelsToWrite(const Flags &flags, const WindowRules::MarkerBits &bits)
{
    if (bits.hasValueText())
        return {flags.valueText, flags.valueText, flags.valueText};
    return {flags.centre, flags.maximum, flags.minimum};
}

Scale scaleFor(const QSize &imageWidget, const QSize &sensor)
{
    return {imageWidget.width() / float(sensor.width()), imageWidget.height() / float(sensor.height())};
}

Placement place(Scale scale, int column, int row, const QSize &iconSize, const QSize &labelSize,
                const QSize &sensor)
{
    const float width = scale.sx * sensor.width();
    const float height = scale.sy * sensor.height();
    const int halfIcon = iconSize.width() / 2;

    Placement p;
    p.icon = QPoint(static_cast<int>(column * scale.sx - halfIcon),
                    static_cast<int>(row * scale.sy - iconSize.height() / 2));

    // The label's half width is taken in integers before the float subtraction. For example,
    // column 5 at sx 2 with a label 40 wide gives 10 - 20 = -10, which is clamped to 0 below.
    int x = static_cast<int>(column * scale.sx - labelSize.width() / 2);
    int y = static_cast<int>(iconSize.height() / 2 + row * scale.sy);
    if (x < 0)
        x = 0;
    else if (x + labelSize.width() > width)
        x = static_cast<int>(width - labelSize.width());
    // Only the bottom edge is checked, so a label moved above the icon is not clamped at the top.
    if (y + labelSize.height() > height)
        y = p.icon.y() - labelSize.height();
    p.label = QPoint(x, y);

    p.centre = QPoint(static_cast<int>(width * 0.5f - halfIcon),
                      static_cast<int>(height * 0.5f - iconSize.height() / 2));
    p.centreLabel = QPoint(static_cast<int>(width * 0.5f), static_cast<int>(height * 0.5f));
    return p;
}

QPoint initialCentre(const QSize &sensor, const QSize &iconSize)
{
    return QPoint(sensor.width() - iconSize.width() / 2, sensor.height() - iconSize.height() / 2);
}

QString valueText(float celsius, const QString &unitText)
{
    return CF::TempConversion_C2FK_fs2s(celsius, unitText);
}

QString readoutText(float celsius, const QString &unitText)
{
    return valueText(celsius, unitText) + unitText;
}

} // namespace MarkerLayout
