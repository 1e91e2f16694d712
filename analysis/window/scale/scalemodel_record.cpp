#include "scalemodel.h"

#include "scalemath.h"

#include <algorithm>
#include <cmath>

// The colour scale's saved record: filling it and rebuilding the bar from it.

using namespace ScaleMath;

void ScaleModel::fillState(StateMachine::ColorScaleState &css) const
{
    css.mode = m_mode;
    css.upperArrow = m_rect[UpperArrow];
    css.upperArrowText = m_rect[UpperArrowText];
    css.upperShade = m_rect[UpperShade];
    css.lowerArrow = m_rect[LowerArrow];
    css.lowerArrowText = m_rect[LowerArrowText];
    css.lowerShade = m_rect[LowerShade];
    css.colorBar = m_rect[ColorBar];
    css.upperThreshold = m_upperThreshold;
    css.lowerThreshold = m_lowerThreshold;
    css.scaleBottom = m_scaleBottom;
    css.scaleTop = m_scaleTop;
}

// A record comes from a file and may hold anything. Its rectangles are kept
// within the bar, its temperatures finite, the ends in order (and on the
// manual range in the manual mode) and the thresholds its mode uses on the
// scale, so the layout and the renderer only ever see positions and values
// the bar can show.
StateMachine::ColorScaleState ScaleModel::bounded(const StateMachine::ColorScaleState &css) const
{
    StateMachine::ColorScaleState c = css;
    const int w = m_barSize.width();
    const int h = m_barSize.height();
    for (QRect *rect : {&c.upperArrow, &c.upperArrowText, &c.upperShade, &c.lowerArrow,
                        &c.lowerArrowText, &c.lowerShade, &c.colorBar}) {
        // width() and height() of a QRect read from a file can overflow; work in 64 bits.
        const qint64 width = qint64(rect->right()) - rect->left() + 1;
        const qint64 height = qint64(rect->bottom()) - rect->top() + 1;
        *rect = QRect(std::clamp(rect->left(), 0, w), std::clamp(rect->top(), 0, h),
                      int(std::clamp<qint64>(width, 0, w)), int(std::clamp<qint64>(height, 0, h)));
    }

    const auto finiteOr = [](float v, float fallback) { return std::isfinite(v) ? v : fallback; };
    c.scaleTop = finiteOr(c.scaleTop, m_scaleTop);
    c.scaleBottom = finiteOr(c.scaleBottom, m_scaleBottom);
    c.upperThreshold = finiteOr(c.upperThreshold, m_upperThreshold);
    c.lowerThreshold = finiteOr(c.lowerThreshold, m_lowerThreshold);
    if (c.mode == 5) {
        c.scaleTop = std::clamp(c.scaleTop, m_manualBottom, m_manualTop);
        c.scaleBottom = std::clamp(c.scaleBottom, m_manualBottom, m_manualTop);
    }
    if (c.scaleBottom > c.scaleTop)
        std::swap(c.scaleBottom, c.scaleTop);
    // A threshold the mode does not use is kept as it was saved.
    if (c.mode == 2 || c.mode == 4 || c.mode == 5)
        c.upperThreshold = std::clamp(c.upperThreshold, c.scaleBottom, c.scaleTop);
    if (c.mode == 3 || c.mode == 4 || c.mode == 5)
        c.lowerThreshold = std::clamp(c.lowerThreshold, c.scaleBottom, c.scaleTop);
    return c;
}

ScaleEmissions ScaleModel::restore(const StateMachine::ColorScaleState &record)
{
    if (m_variant.restoreRecomputesLayout)
        return restoreLayout(record);

    // These records keep one byte of the mode.
    StateMachine::ColorScaleState byteMode = record;
    byteMode.mode = qint8(record.mode);
    const StateMachine::ColorScaleState css = bounded(byteMode);
    const qint8 m = qint8(css.mode);
    ScaleEmissions out;
    switch (m) {
    case 0:
        showEndTexts(false);
        out.append({0, m_scaleTop, m_scaleBottom, true, true});
        showArrow(Upper, false);
        showArrow(Lower, false);
        break;
    case 1:
        showEndTexts(true);
        out.append({1, m_scaleTop, m_scaleBottom, false, false});
        showArrow(Upper, false);
        showArrow(Lower, false);
        break;
    case 2:
        showEndTexts(true);
        showArrow(Upper, true);
        showArrow(Lower, false);
        break;
    case 3:
        showEndTexts(true);
        showArrow(Lower, true);
        showArrow(Upper, false);
        break;
    case 4:
    case 5:
        showEndTexts(true);
        showArrow(Upper, true);
        showArrow(Lower, true);
        break;
    default:
        break;
    }

    m_mode = m;
    m_scalePrimed = true;

    r(UpperArrow) = css.upperArrow;
    r(UpperArrowText) = css.upperArrowText;
    r(UpperShade) = css.upperShade;
    r(LowerArrow) = css.lowerArrow;
    r(LowerArrowText) = css.lowerArrowText;
    r(LowerShade) = css.lowerShade;
    r(ColorBar) = css.colorBar;

    setText(UpperArrowText, valueText(css.upperThreshold, m_unit));
    setText(LowerArrowText, oneDecimalText(css.lowerThreshold, m_unit));
    setText(TopText, valueText(css.scaleTop, m_unit));
    setText(BottomText, oneDecimalText(css.scaleBottom, m_unit));

    m_upperThreshold = css.upperThreshold;
    m_lowerThreshold = css.lowerThreshold;
    m_scaleBottom = css.scaleBottom;
    m_scaleTop = css.scaleTop;

    switch (m) {
    case 0:
    case 1:
        layoutEmpty(m == 1);
        break;
    case 2: {
        const bool parked = upperParked();
        setText(UpperArrowText, valueText(m_upperThreshold, m_unit));
        out.append({2, m_upperThreshold, m_scaleBottom, parked, false});
        break;
    }
    case 3: {
        const bool parked = lowerParked();
        setText(LowerArrowText, oneDecimalText(m_lowerThreshold, m_unit));
        out.append({3, m_scaleTop, m_lowerThreshold, false, parked});
        break;
    }
    case 4:
    case 5:
        if (m == 5)
            r(ColorBar) = css.colorBar;
        setText(UpperArrowText, valueText(m_upperThreshold, m_unit));
        out.append({m, m_upperThreshold, m_lowerThreshold, upperParked(), false});
        if (m == 5)
            r(ColorBar) = css.colorBar;
        setText(LowerArrowText, oneDecimalText(m_lowerThreshold, m_unit));
        out.append({m, m_upperThreshold, m_lowerThreshold, false, lowerParked()});
        break;
    default:
        break;
    }
    return out;
}

// The four values of a record that is laid out anew, made usable: each one
// finite (else the bar's own ends, or the fixed range's for the manual
// thresholds), the ends in order, the thresholds an isotherm mode uses within
// its ends. Manual thresholds may lie beyond the fixed range (a first manual
// frame puts them at its extremes) but not beyond the record's own ends.
// A threshold the mode does not use is kept as it was saved.
StateMachine::ColorScaleState ScaleModel::boundedValues(const StateMachine::ColorScaleState &css) const
{
    StateMachine::ColorScaleState c = css;
    const auto finiteOr = [](float v, float fallback) { return std::isfinite(v) ? v : fallback; };
    c.scaleTop = finiteOr(c.scaleTop, m_scaleTop);
    c.scaleBottom = finiteOr(c.scaleBottom, m_scaleBottom);
    if (c.scaleBottom > c.scaleTop)
        std::swap(c.scaleBottom, c.scaleTop);

    if (c.mode == 5) {
        const float low = std::min(m_manualBottom, c.scaleBottom);
        const float high = std::max(m_manualTop, c.scaleTop);
        c.upperThreshold = std::clamp(finiteOr(c.upperThreshold, m_manualTop), low, high);
        c.lowerThreshold = std::clamp(finiteOr(c.lowerThreshold, m_manualBottom), low, high);
        return c;
    }
    c.upperThreshold = finiteOr(c.upperThreshold, c.scaleTop);
    c.lowerThreshold = finiteOr(c.lowerThreshold, c.scaleBottom);
    if (c.mode == 2 || c.mode == 4)
        c.upperThreshold = std::clamp(c.upperThreshold, c.scaleBottom, c.scaleTop);
    if (c.mode == 3 || c.mode == 4)
        c.lowerThreshold = std::clamp(c.lowerThreshold, c.scaleBottom, c.scaleTop);
    return c;
}

// Rebuilds the bar from the record's mode and four values alone; the
// rectangles in the record are not used.
ScaleEmissions ScaleModel::restoreLayout(const StateMachine::ColorScaleState &record)
{
    const StateMachine::ColorScaleState css = boundedValues(record);
    const qint32 mode = css.mode;
    const float upper = css.upperThreshold;
    const float lower = css.lowerThreshold;
    m_scalePrimed = true;
    m_scaleTop = css.scaleTop;
    m_scaleBottom = css.scaleBottom;
    placeEndTexts();
    colorBarOnColumn();

    // Arrow rows below the column's top: on the fixed range in the manual
    // mode, else on the record's ends; ends that meet put the arrows at them
    // rather than divide by zero.
    int upperRow = 0;
    int lowerRow = m_h;
    if (mode == 5) {
        upperRow = toPixel(manualRangeOffset(upper), 0);
        lowerRow = toPixel(manualRangeOffset(lower), m_h);
    } else {
        upperRow = upperThresholdOffset(upper, m_scaleTop, m_scaleBottom, m_h, 0);
        lowerRow = lowerThresholdOffset(lower, m_scaleTop, m_scaleBottom, m_h, m_h);
    }

    ScaleEmissions out;
    switch (mode) {
    case 0:
    case 1:
        out.append({qint8(mode), m_scaleTop, m_scaleBottom, mode == 0, mode == 0});
        layoutEmpty(mode == 1);
        break;
    case 2:
        showEndTexts(true);
        showArrow(Upper, true);
        showArrow(Lower, false);
        putArrow(Upper, ColumnTop - ArrowHeight + upperRow);
        placeText(Upper);
        parkLower();
        upperShadeTo(upperLine(), ColumnWidth);
        emptyLowerShade(ColumnWidth);
        setText(UpperArrowText, valueText(upper, 0));
        out.append({2, upper, m_scaleBottom, upperParked(), false});
        break;
    case 3:
        showEndTexts(true);
        showArrow(Upper, false);
        showArrow(Lower, true);
        putArrow(Lower, ColumnTop + lowerRow);
        placeText(Lower);
        parkUpper();
        emptyUpperShade(ColumnWidth);
        lowerShadeFrom(lowerLine(), ColumnWidth);
        setText(LowerArrowText, oneDecimalText(lower, 0));
        out.append({3, m_scaleTop, lower, false, lowerParked()});
        break;
    case 4:
    case 5:
        showEndTexts(true);
        showArrow(Upper, true);
        showArrow(Lower, true);
        putArrow(Upper, ColumnTop - ArrowHeight + upperRow);
        placeText(Upper);
        putArrow(Lower, ColumnTop + lowerRow);
        placeText(Lower);
        upperShadeTo(upperLine(), ColumnWidth);
        lowerShadeFrom(lowerLine(), ColumnWidth);
        if (mode == 5) {
            colorBarBetweenShades(ColumnWidth);
            setText(TopText, valueText(m_manualTop, m_unit));
            setText(BottomText, oneDecimalText(m_manualBottom, m_unit));
        }
        // As saved, in ℃, whatever the unit shown.
        setText(UpperArrowText, valueText(upper, 0));
        setText(LowerArrowText, oneDecimalText(lower, 0));
        out.append({qint8(mode), upper, lower, false, false});
        break;
    default:
        // A mode the bar does not know: only its ends and the colour bar are placed.
        break;
    }

    // Held within a byte so that a word such as 261 never passes for mode 5.
    m_mode = qint8(std::clamp<qint32>(mode, -128, 127));
    m_upperThreshold = upper;
    m_lowerThreshold = lower;
    return out;
}
