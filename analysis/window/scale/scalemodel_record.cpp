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
    const StateMachine::ColorScaleState css = bounded(record);
    const qint8 m = css.mode;
    ScaleEmissions out;
    if (m_variant.restoreRecomputesLayout && m >= 2 && m <= 5) {
        m_mode = m;
        m_scalePrimed = true;
        m_upperThreshold = css.upperThreshold;
        m_lowerThreshold = css.lowerThreshold;
        m_scaleBottom = css.scaleBottom;
        m_scaleTop = css.scaleTop;
        if (m == 5) {
            // Manual thresholds lie on the fixed range, whatever the ends.
            const auto manual = [this](float v, float fallback) {
                return std::clamp(std::isfinite(v) ? v : fallback, m_manualBottom, m_manualTop);
            };
            m_upperThreshold = manual(record.upperThreshold, m_manualTop);
            m_lowerThreshold = manual(record.lowerThreshold, m_manualBottom);
        }
        return layoutFromRecord(m);
    }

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

ScaleEmissions ScaleModel::layoutFromRecord(qint8 m)
{
    // Arrow tops from the thresholds: on the fixed range in the manual mode,
    // else on the record's ends; ends that meet place the arrows at the top
    // rather than divide by zero.
    const bool manual = m == 5;
    const float top = manual ? m_manualTop : m_scaleTop;
    const float span = manual ? m_manualTop - m_manualBottom : m_scaleTop - m_scaleBottom;
    const float h = float(m_h);
    const auto offset = [&](float t) { return span > 0.0f ? (top - t) / span * h : 0.0f; };
    const int upper = toPixel(offset(m_upperThreshold), 0);
    const int lower = toPixel(offset(m_lowerThreshold), 0);

    showEndTexts(true);
    colorBarOnColumn();
    const bool useUpper = m == 2 || m == 4 || m == 5;
    const bool useLower = m == 3 || m == 4 || m == 5;
    showArrow(Upper, useUpper);
    showArrow(Lower, useLower);
    if (useUpper) {
        putArrow(Upper, ColumnTop - ArrowHeight + upper);
        upperShadeTo(upperLine(), ColumnWidth);
        setText(UpperArrowText, valueText(m_upperThreshold, 0));
        placeText(Upper);
    } else {
        parkUpper();
        emptyUpperShade(ColumnWidth);
    }
    if (useLower) {
        putArrow(Lower, ColumnTop + lower);
        lowerShadeFrom(lowerLine(), ColumnWidth);
        setText(LowerArrowText, oneDecimalText(m_lowerThreshold, 0));
        placeText(Lower);
    } else {
        parkLower();
        emptyLowerShade(ColumnWidth);
    }
    if (manual) {
        colorBarBetweenShades(ColumnWidth);
        setText(TopText, valueText(m_manualTop, m_unit));
        setText(BottomText, oneDecimalText(m_manualBottom, m_unit));
    }
    switch (m) {
    case 2:
        return {{2, m_upperThreshold, m_scaleBottom, upperParked(), false}};
    case 3:
        return {{3, m_scaleTop, m_lowerThreshold, false, lowerParked()}};
    default:
        return {{m, m_upperThreshold, m_lowerThreshold, false, false}};
    }
}
