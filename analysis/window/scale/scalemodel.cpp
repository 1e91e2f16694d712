/*
 * Keeps the whole state of the colour-scale bar as plain values: a rectangle, text and visibility
 * per part, the mode 0 to 5, the scale's ends, the fixed manual range and two thresholds. Resizes,
 * frame ranges and mode picks update that state and return ScaleEmissions, the range messages to
 * send in order. The column covers m_h rows from ColumnTop. The upper arrow's line is the row
 * under its bottom edge and the lower arrow's line is its top row. Shades and colour bar are cut
 * from those lines, so arrows are placed before them. Focus and raise requests wait until taken.
 */
#include "scalemodel.h"

#include "scalemath.h"

#include <algorithm>
#include <cmath>

using namespace ScaleMath;

namespace {

// The end texts start 15 columns left of the column.
constexpr int kEndTextLeft = ScaleModel::ColumnLeft - 15;
// Arrows end right at the column's left edge.
constexpr int kArrowLeft = ScaleModel::ColumnLeft - ScaleModel::ArrowWidth;
constexpr int kLayoutSlack = 12; // rows of the bar that belong to neither text nor column

// Rows first..last (inclusive) of the given columns; a range that ends before
// it starts is an empty panel at `first`.
QRect rows(int left, int width, int first, int last)
{
    // Example: rows 10..19 give a height of 10; rows 10..9 give an empty panel at row 10.
    return QRect(left, first, width, std::max(0, last - first + 1));
}

// The end texts above and below the column, and a little slack, take the rest.
int columnHeightFor(int barHeight)
{
    // Short bars clamp to a column of zero rows rather than a negative height.
    return std::max(0, barHeight - 2 * ScaleModel::TextHeight - kLayoutSlack);
}

} // namespace

ScaleModel::ScaleModel(float manualBottom, float manualTop, Variant variant)
    : m_frameMax(manualTop)
    , m_frameMin(manualBottom)
    , m_manualBottom(manualBottom)
    , m_manualTop(manualTop)
    , m_variant(variant)
{
    // Every part starts visible until a mode's layout hides some.
    std::fill(std::begin(m_shown), std::end(m_shown), true);
    // The layout uses m_barSize's initial value until the first resize.
    m_h = columnHeightFor(m_barSize.height());

    const QRect column(ColumnLeft, ColumnTop, ColumnWidth, m_h);
    r(ScaleColumn) = column;
    r(UpperShade) = column;
    r(LowerShade) = column;
    r(ColorBar) = column;

    r(TopText) = QRect(kEndTextLeft, ColumnTop - TextHeight, TextWidth, TextHeight);
    r(BottomText) = QRect(kEndTextLeft, ColumnTop + m_h, TextWidth, TextHeight);
    // Placeholder ends of 50.0 and 0.0, in the starting unit, stand until the first frame.
    setText(TopText, oneDecimalText(50.0f, m_unit));
    setText(BottomText, oneDecimalText(0.0f, m_unit));

    // Both arrows start parked: the upper just above the column, the lower just below it.
    parkUpper();
    placeText(Upper);
    parkLower();
    placeText(Lower);
}

// ---------------------------------------------------------------------------
// Geometry helpers

bool ScaleModel::upperParked() const
{
    // Parked means the arrow's line is at or above the column's top row.
    return m_rect[UpperArrow].top() + m_rect[UpperArrow].height() <= ColumnTop;
}

bool ScaleModel::lowerParked() const
{
    // Parked means the arrow's top is at or below the row after the column.
    return ColumnTop + m_h <= m_rect[LowerArrow].top();
}

int ScaleModel::upperLine() const
{
    // QRect's top plus height is one row past its bottom, so this is the row just under the arrow.
    return m_rect[UpperArrow].top() + m_rect[UpperArrow].height();
}

int ScaleModel::lowerLine() const
{
    return m_rect[LowerArrow].top();
}

void ScaleModel::showEndTexts(bool shown)
{
    show(TopText, shown);
    show(BottomText, shown);
}

void ScaleModel::showArrow(Arrow arrow, bool shown)
{
    show(arrow == Upper ? UpperArrow : LowerArrow, shown);
    show(arrow == Upper ? UpperArrowText : LowerArrowText, shown);
}

void ScaleModel::parkUpper()
{
    r(UpperArrow) = QRect(kArrowLeft, ColumnTop - ArrowHeight, ArrowWidth, ArrowHeight);
}

void ScaleModel::parkLower()
{
    r(LowerArrow) = QRect(kArrowLeft, ColumnTop + m_h, ArrowWidth, ArrowHeight);
}

void ScaleModel::putArrow(Arrow arrow, int top)
{
    r(arrow == Upper ? UpperArrow : LowerArrow) = QRect(kArrowLeft, top, ArrowWidth, ArrowHeight);
}

void ScaleModel::placeText(Arrow arrow)
{
    const QRect a = m_rect[arrow == Upper ? UpperArrow : LowerArrow];
    // The arrow's text sits immediately left of its arrow, on the same rows.
    r(arrow == Upper ? UpperArrowText : LowerArrowText) = QRect(a.left() - TextWidth, a.top(), TextWidth, a.height());
}

void ScaleModel::emptyUpperShade(int width)
{
    r(UpperShade) = QRect(ColumnLeft, ColumnTop, width, 0);
}

void ScaleModel::emptyLowerShade(int width)
{
    r(LowerShade) = QRect(ColumnLeft, ColumnTop + m_h, width, 0);
}

void ScaleModel::emptyShades(int width)
{
    emptyUpperShade(width);
    emptyLowerShade(width);
}

void ScaleModel::upperShadeTo(int line, int width)
{
    // An arrow whose line is ColumnTop gives an empty upper shade.
    r(UpperShade) = rows(ColumnLeft, width, ColumnTop, line - 1);
}

void ScaleModel::lowerShadeFrom(int line, int width)
{
    r(LowerShade) = rows(ColumnLeft, width, line, columnBottom());
}

void ScaleModel::colorBarOnColumn()
{
    r(ColorBar) = m_rect[ScaleColumn];
}

void ScaleModel::colorBarBetweenShades(int width)
{
    const QRect up = m_rect[UpperShade];
    // The bar fills the rows from the end of the upper shade to the row above the lower shade.
    r(ColorBar) = rows(ColumnLeft, width, up.top() + up.height(), m_rect[LowerShade].top() - 1);
}

void ScaleModel::requestFocus(Arrow arrow, bool strongPolicy)
{
    // The strong-focus flag is only ever set here, never cleared; the request itself waits until
    // taken.
    if (strongPolicy)
        m_strongFocus[arrow] = true;
    m_focusRequest = arrow;
}

ScaleModel::Arrow ScaleModel::takeFocusRequest()
{
    const Arrow a = m_focusRequest;
    m_focusRequest = NoArrow;
    return a;
}

ScaleModel::Arrow ScaleModel::takeRaiseRequest()
{
    const Arrow a = m_raiseRequest;
    m_raiseRequest = NoArrow;
    return a;
}

// Leaving the manual mode: the ends follow the frame again, starting from the last one.
void ScaleModel::restoreFrameEnds()
{
    setText(TopText, valueText(m_frameMax, m_unit));
    setText(BottomText, oneDecimalText(m_frameMin, m_unit));
    m_scaleTop = m_frameMax;
    m_scaleBottom = m_frameMin;
}

// Modes 0 and 1: no arrows, no shading, the palette over the whole column.
void ScaleModel::layoutEmpty(bool endTexts)
{
    showEndTexts(endTexts);
    showArrow(Upper, false);
    showArrow(Lower, false);
    parkUpper();
    parkLower();
    emptyShades(ColumnWidth);
    colorBarOnColumn();
}

// A column without rows stands only for its ends: the arrows sit at them.
// Where the ends follow the frames, the manual mode's column stands for the
// fixed range instead.
float ScaleModel::upperThresholdOfLine(bool manualForm) const
{
    // The fixed manual range stands in for the ends only in the manual form, and only when the
    // ends follow every frame.
    const bool fixed = manualForm && m_variant.endsFollowEveryFrame;
    const float top = fixed ? m_manualTop : m_scaleTop;
    const float bottom = fixed ? m_manualBottom : m_scaleBottom;
    if (m_h <= 0)
        return top;
    const int d = upperLine() - ColumnTop;
    const float t = manualForm ? manualLineTemperature(d, top, bottom, m_h) : lineTemperature(d, top, bottom, m_h);
    return std::max(t, bottom);
}

float ScaleModel::lowerThresholdOfLine(bool manualForm) const
{
    const bool fixed = manualForm && m_variant.endsFollowEveryFrame;
    const float top = fixed ? m_manualTop : m_scaleTop;
    const float bottom = fixed ? m_manualBottom : m_scaleBottom;
    if (m_h <= 0)
        return bottom;
    const int d = lowerLine() - ColumnTop;
    const float t = manualForm ? manualLineTemperature(d, top, bottom, m_h) : lineTemperature(d, top, bottom, m_h);
    // Held at or below the top, so a line above the column cannot read above the scale.
    return std::min(t, top);
}

float ScaleModel::manualRangeOffset(float t) const
{
    // Rows from the column's top, measured from the manual top; e.g. range 0..100, m_h 200 and t
    // 75 give 50.
    return (m_manualTop - t) / (m_manualTop - m_manualBottom) * float(m_h);
}

void ScaleModel::placeEndTexts()
{
    r(TopText) = QRect(kEndTextLeft, ColumnTop - TextHeight, TextWidth, TextHeight);
    r(BottomText) = QRect(kEndTextLeft, ColumnTop + m_h, TextWidth, TextHeight);
}

// ---------------------------------------------------------------------------
// Layout on resize

ScaleEmissions ScaleModel::resize(QSize barSize)
{
    m_barSize = barSize;
    m_h = columnHeightFor(barSize.height());
    r(ScaleColumn) = QRect(ColumnLeft, ColumnTop, ColumnWidth, m_h);
    placeEndTexts();

    // The column and end texts are laid out first; modes outside 0..5 get nothing else and send
    // nothing.
    if (m_mode < 0 || m_mode > 5)
        return {};

    // Adding the offset to ColumnTop − ArrowHeight puts the upper arrow's line that many rows
    // below the column's top. On a uniform scale the fallback 0 parks it.
    int upperTop = ColumnTop - ArrowHeight
        + upperThresholdOffset(m_upperThreshold, m_scaleTop, m_scaleBottom, m_h, 0);
    // The lower arrow's top row is its line; the fallback m_h parks it below the column.
    int lowerTop = ColumnTop
        + lowerThresholdOffset(m_lowerThreshold, m_scaleTop, m_scaleBottom, m_h, m_h);
    // Here the lower arrow's row is cut to whole pixels only after the
    // column's top is added: a threshold just above the scale's top puts the
    // arrow one row higher than cutting first would.
    const auto lowerArrowRow = [this](float position) {
        return toPixel(float(std::trunc(double(position) + double(ColumnTop))), ColumnTop + m_h);
    };
    // With ends that follow every frame, the lower row is recomputed with the late cut.
    if (m_variant.endsFollowEveryFrame && m_scaleTop != m_scaleBottom) {
        lowerTop = lowerArrowRow((m_scaleTop - std::max(m_scaleBottom, m_lowerThreshold))
                                 / (m_scaleTop - m_scaleBottom) * float(m_h));
    }
    if (m_mode == 5 && m_variant.endsFollowEveryFrame) {
        // The ends are the last frame's; the manual arrows stand on the fixed
        // range, wherever that puts them.
        upperTop = toPixel(float(ColumnTop - ArrowHeight) + manualRangeOffset(m_upperThreshold),
                           ColumnTop - ArrowHeight);
        lowerTop = lowerArrowRow(manualRangeOffset(m_lowerThreshold));
    }

    switch (m_mode) {
    case 0:
    case 1:
        // Mode 1 keeps the end texts; mode 0 hides them.
        layoutEmpty(m_mode == 1);
        return {};
    case 2:
        showEndTexts(true);
        showArrow(Upper, true);
        showArrow(Lower, false);
        putArrow(Upper, upperTop);
        placeText(Upper);
        parkLower();
        // The shade is cut from the line, so the arrow must be placed first.
        upperShadeTo(upperLine(), ColumnWidth);
        emptyLowerShade(ColumnWidth);
        colorBarOnColumn();
        return {};
    case 3:
        showEndTexts(true);
        showArrow(Lower, true);
        showArrow(Upper, false);
        putArrow(Lower, lowerTop);
        placeText(Lower);
        parkUpper();
        emptyUpperShade(ColumnWidth);
        lowerShadeFrom(lowerLine(), ColumnWidth);
        colorBarOnColumn();
        return {};
    default: // 4 and 5
        showEndTexts(true);
        showArrow(Upper, true);
        showArrow(Lower, true);
        putArrow(Upper, upperTop);
        placeText(Upper);
        putArrow(Lower, lowerTop);
        placeText(Lower);
        upperShadeTo(upperLine(), ColumnWidth);
        lowerShadeFrom(lowerLine(), ColumnWidth);
        if (m_mode == 4)
            colorBarOnColumn();
        else
            colorBarBetweenShades(ColumnWidth);
        // Only modes 4 and 5 send on resize: one emission with the current thresholds and both
        // flags false.
        return {{m_mode, m_upperThreshold, m_lowerThreshold, false, false}};
    }
}

// ---------------------------------------------------------------------------
// Per-frame update

ScaleEmissions ScaleModel::frame(float max, float min, qint8 unitCode)
{
    // Outside the manual mode the ends and scale follow each frame, and the arrow texts are
    // rewritten in this frame's unit. Any such frame primes the manual seeding.
    if (m_mode != 5) {
        m_scalePrimed = true;
        setText(UpperArrowText, valueText(m_upperThreshold, unitCode));
        setText(LowerArrowText, valueText(m_lowerThreshold, unitCode));
        setText(TopText, valueText(max, unitCode));
        setText(BottomText, valueText(min, unitCode));
        m_frameMax = max;
        m_frameMin = min;
        m_scaleTop = max;
        m_scaleBottom = min;
        m_unit = unitCode;
        return {};
    }

    if (m_scalePrimed) {
        // Only a change of unit rewrites the texts: the ends show the fixed manual range and the
        // arrows show their thresholds.
        if (unitCode != m_unit) {
            setText(TopText, valueText(m_manualTop, unitCode));
            setText(BottomText, valueText(m_manualBottom, unitCode));
            setText(UpperArrowText, valueText(m_upperThreshold, unitCode));
            setText(LowerArrowText, valueText(m_lowerThreshold, unitCode));
        }
        m_frameMax = max;
        m_frameMin = min;
        // Without this variant the scale keeps the manual range, and the frame values are only
        // recorded.
        if (m_variant.endsFollowEveryFrame) {
            m_scaleTop = max;
            m_scaleBottom = min;
        }
        m_unit = unitCode;
        return {};
    }

    // The manual mode was entered before any frame since the last mode pick:
    // the band starts out as this frame's range.
    m_scalePrimed = true;
    setText(TopText, valueText(m_manualTop, unitCode));
    setText(BottomText, oneDecimalText(m_manualBottom, unitCode));
    setText(UpperArrowText, valueText(max, unitCode));
    m_upperThreshold = max;
    setText(LowerArrowText, valueText(min, unitCode));
    m_lowerThreshold = min;

    // The arrows go on the fixed manual range; without rows or span they are parked at their ends.
    putArrow(Upper, toPixel(float(ColumnTop - ArrowHeight) + manualUpperOffset(max, m_manualBottom, m_manualTop, m_h),
                            ColumnTop - ArrowHeight));
    putArrow(Lower, toPixel(float(ColumnTop) + manualLowerOffset(min, m_manualBottom, m_manualTop, m_h),
                            ColumnTop + m_h));
    const QRect up = m_rect[UpperArrow];
    const QRect down = m_rect[LowerArrow];
    // Here the shades end at the arrows' middles, not at their lines. For example, an upper arrow
    // at row 100 of height 10 shades to row 104, and a lower one at row 200 shades from 205.
    r(UpperShade) = rows(ColumnLeft, WideShade, ColumnTop, up.top() + up.height() / 2 - 1);
    r(LowerShade) = rows(ColumnLeft, WideShade, down.top() + down.height() / 2, columnBottom());
    colorBarBetweenShades(WideShade);

    placeText(Upper);
    placeText(Lower);
    m_frameMax = max;
    m_frameMin = min;
    if (m_variant.endsFollowEveryFrame) {
        m_scaleTop = max;
        m_scaleBottom = min;
    }
    m_unit = unitCode;
    return {};
}

// ---------------------------------------------------------------------------
// Mode switch

ScaleEmissions ScaleModel::pickMode(uchar num)
{
    // The old mode tells a re-pick of the same mode, which keeps the arrows where they are, apart
    // from a switch.
    const qint8 old = m_mode;
    ScaleEmissions out;

    switch (num) {
    case 0:
    case 1:
        // Clearing the flag makes the next mode-5 frame seed the band, unless a frame in another
        // mode primes it first.
        m_scalePrimed = false;
        if (num == 1)
            showEndTexts(true);
        // The first emission sends the current scale ends; only mode 0 sets both enable flags.
        out.append({qint8(num), m_scaleTop, m_scaleBottom, num == 0, num == 0});
        if (num == 0)
            showEndTexts(false);
        showArrow(Upper, false);
        showArrow(Lower, false);
        parkUpper();
        parkLower();
        emptyShades(WideShade);
        colorBarOnColumn();
        break;

    case 2:
        m_scalePrimed = false;
        showEndTexts(true);
        // enUp reports whether the upper arrow was parked before the pick.
        out.append({2, m_scaleTop, m_scaleBottom, upperParked(), false});
        if (old != 2) {
            parkUpper();
            emptyShades(WideShade);
            colorBarOnColumn();
            if (old == 5 && !m_variant.endsFollowEveryFrame)
                restoreFrameEnds();
        }
        requestFocus(Upper, true);
        showArrow(Upper, true);
        // Unless picks keep the thresholds, the arrow's threshold restarts at the scale's top.
        if (!m_variant.pickKeepsThresholds) {
            setText(UpperArrowText, valueText(m_scaleTop, m_unit));
            m_upperThreshold = m_scaleTop;
        }
        placeText(Upper);
        showArrow(Lower, false);
        parkLower();
        // The press's emissions come first. The threshold is then read back from where the arrow's
        // line stands, in the automatic form, and sent as the new top of the range.
        out += simulatedPress(Upper);
        m_upperThreshold = upperThresholdOfLine(false);
        setText(UpperArrowText, valueText(m_upperThreshold, m_unit));
        out.append({2, m_upperThreshold, m_scaleBottom, false, false});
        break;

    case 3:
        m_scalePrimed = false;
        showEndTexts(true);
        // enDown reports whether the lower arrow was parked before the pick.
        out.append({3, m_scaleTop, m_scaleBottom, false, lowerParked()});
        if (old != 3) {
            parkLower();
            emptyShades(WideShade);
            colorBarOnColumn();
            if (old == 5 && !m_variant.endsFollowEveryFrame)
                restoreFrameEnds();
        }
        requestFocus(Lower, true);
        showArrow(Upper, false);
        parkUpper();
        showArrow(Lower, true);
        if (!m_variant.pickKeepsThresholds) {
            setText(LowerArrowText, oneDecimalText(m_scaleBottom, m_unit));
            m_lowerThreshold = m_scaleBottom;
        }
        placeText(Lower);
        out += simulatedPress(Lower);
        m_lowerThreshold = lowerThresholdOfLine(false);
        setText(LowerArrowText, oneDecimalText(m_lowerThreshold, m_unit));
        // The lower threshold is sent as the range's bottom, under the scale's top.
        out.append({3, m_scaleTop, m_lowerThreshold, false, false});
        break;

    case 4:
        m_scalePrimed = false;
        showEndTexts(true);
        out.append({4, m_scaleTop, m_scaleBottom, upperParked(), lowerParked()});
        if (old != 4) {
            parkUpper();
            parkLower();
            emptyShades(WideShade);
            colorBarOnColumn();
            if (old == 5 && !m_variant.endsFollowEveryFrame)
                restoreFrameEnds();
        }
        showArrow(Upper, true);
        showArrow(Lower, true);
        if (!m_variant.pickKeepsThresholds) {
            setText(UpperArrowText, valueText(m_scaleTop, m_unit));
            m_upperThreshold = m_scaleTop;
            setText(LowerArrowText, oneDecimalText(m_scaleBottom, m_unit));
            m_lowerThreshold = m_scaleBottom;
        }
        placeText(Upper);
        placeText(Lower);
        // Lower first, then upper: each press is followed by its read-back and an emission, and
        // the upper arrow ends with the focus.
        out += simulatedPress(Lower);
        m_lowerThreshold = lowerThresholdOfLine(false);
        setText(LowerArrowText, oneDecimalText(m_lowerThreshold, m_unit));
        out.append({4, m_upperThreshold, m_lowerThreshold, false, lowerParked()});
        out += simulatedPress(Upper);
        m_upperThreshold = upperThresholdOfLine(false);
        setText(UpperArrowText, valueText(m_upperThreshold, m_unit));
        out.append({4, m_upperThreshold, m_lowerThreshold, upperParked(), false});
        requestFocus(Upper, true);
        break;

    case 5: {
        showEndTexts(true);
        // The negated test also counts a value that is not a number as outside; such ends are
        // replaced by the manual range's.
        const auto outside = [this](float t) { return !(t >= m_manualBottom && t <= m_manualTop); };
        if (outside(m_scaleTop))
            m_scaleTop = m_manualTop;
        if (outside(m_scaleBottom))
            m_scaleBottom = m_manualBottom;
        // Only a switch into the manual mode resets the thresholds to the scale's ends and places
        // the arrows; a re-pick keeps them.
        if (old != 5) {
            setText(UpperArrowText, valueText(m_scaleTop, m_unit));
            m_upperThreshold = m_scaleTop;
            setText(LowerArrowText, oneDecimalText(m_scaleBottom, m_unit));
            m_lowerThreshold = m_scaleBottom;
            if (m_variant.endsFollowEveryFrame) {
                // This branch measures from the manual top without parking; the other branch
                // measures from the bottom and parks on a range without rows or span.
                putArrow(Upper, toPixel(float(ColumnTop - ArrowHeight) + manualRangeOffset(m_scaleTop),
                                        ColumnTop - ArrowHeight));
                putArrow(Lower, toPixel(manualRangeOffset(m_scaleBottom) + float(ColumnTop), ColumnTop + m_h));
            } else {
                putArrow(Upper, toPixel(float(ColumnTop - ArrowHeight)
                                            + manualUpperOffset(m_scaleTop, m_manualBottom, m_manualTop, m_h),
                                        ColumnTop - ArrowHeight));
                putArrow(Lower, toPixel(float(ColumnTop)
                                            + manualLowerOffset(m_scaleBottom, m_manualBottom, m_manualTop, m_h),
                                        ColumnTop + m_h));
            }
            upperShadeTo(upperLine(), ColumnWidth);
            lowerShadeFrom(lowerLine(), ColumnWidth);
            colorBarBetweenShades(ColumnWidth);
            setText(TopText, valueText(m_manualTop, m_unit));
            setText(BottomText, oneDecimalText(m_manualBottom, m_unit));
            // Ends that follow the frames stay the (held) frame's until the next one.
            if (!m_variant.endsFollowEveryFrame) {
                m_scaleTop = m_manualTop;
                m_scaleBottom = m_manualBottom;
            }
        }
        showArrow(Upper, true);
        showArrow(Lower, true);
        placeText(Upper);
        placeText(Lower);

        // The quiet variant skips the presses and the focus request: it sends one emission with
        // the thresholds as set.
        if (m_variant.quietManualPick) {
            // Sent here, as a resize would send it: otherwise the picture
            // keeps the previous mode under a manual bar.
            out.append({5, m_upperThreshold, m_lowerThreshold, false, false});
            break;
        }

        // The thresholds are read back from the arrows on the manual range,
        // whatever mode the bar is leaving.
        out += simulatedPress(Lower);
        colorBarBetweenShades(ColumnWidth);
        m_lowerThreshold = lowerThresholdOfLine(true);
        setText(LowerArrowText, oneDecimalText(m_lowerThreshold, m_unit));
        out.append({5, m_upperThreshold, m_lowerThreshold, false, false});
        out += simulatedPress(Upper);
        colorBarBetweenShades(ColumnWidth);
        m_upperThreshold = upperThresholdOfLine(true);
        setText(UpperArrowText, valueText(m_upperThreshold, m_unit));
        out.append({5, m_upperThreshold, m_lowerThreshold, false, false});
        requestFocus(Upper, true);
        break;
    }

    default:
        // An unknown number changes no layout but is still stored as the mode below; resize then
        // lays out only the column and end texts.
        break;
    }

    // Numbers above 127 wrap to negative in qint8, which resize also treats as outside 0..5.
    m_mode = qint8(num);
    return out;
}
