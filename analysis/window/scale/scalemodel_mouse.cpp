/*
 * Turns mouse events in bar coordinates into arrow drags. A press finds the arrow under the
 * pointer, allowing a margin around it, records where on the arrow it landed and sets drag state
 * 2. Each later move shifts the grabbed arrow, its text and its shade, then reports the new
 * threshold through arrowMoved. A release drops the grab and sets state 3. simulatedPress feeds
 * mouse a press as if the user had clicked inside a given arrow.
 */
#include "scalemodel.h"

#include "scalemath.h"

// Pressing, dragging and releasing the isotherm arrows.

namespace {
constexpr int kHitLeft = 9; // how far beside an arrow a press still grabs it
constexpr int kHitRight = 10;
constexpr int kHitAbove = 9;
constexpr int kHitBelow = 10;
} // namespace

using ScaleMath::valueText;

ScaleEmissions ScaleModel::simulatedPress(Arrow arrow)
{
    const QRect a = m_rect[arrow == Upper ? UpperArrow : LowerArrow];
    qint8 flag = 0;
    // The point lies 20 columns right of and 20 rows below the arrow's corner, inside its 35×24
    // rectangle, so the press hit-test can catch this arrow. The flag is local and is thrown away.
    return mouse(QEvent::MouseButtonPress, QPoint(a.left() + 20, a.top() + 20), &flag);
}

ScaleEmissions ScaleModel::mouse(QEvent::Type type, QPoint p, qint8 *flag)
{
    // With both arrows hidden, as in modes 0 and 1, every event is ignored, releases included.
    if (!m_shown[UpperArrow] && !m_shown[LowerArrow])
        return {};
    switch (type) {
    case QEvent::MouseButtonPress:
        return press(p, flag);
    case QEvent::MouseMove:
        return move(p);
    case QEvent::MouseButtonRelease:
        release(flag);
        return {};
    default:
        return {};
    }
}

// Hidden arrows are hit too: in mode 2 the parked lower arrow under the bottom
// text can be pulled up into the column.
ScaleEmissions ScaleModel::press(QPoint p, qint8 *flag)
{
    const QRect up = m_rect[UpperArrow];
    const QRect down = m_rect[LowerArrow];
    const auto inColumns = [&p](const QRect &a) {
        return a.left() - kHitLeft <= p.x() && p.x() <= a.right() + kHitRight;
    };
    Arrow hit = NoArrow;
    // Upper is tested first, so where the two hit zones overlap the upper arrow wins. The upper
    // zone reaches 9 rows above its arrow; the lower zone reaches 10 rows below its arrow and
    // leaves out its own top row. With an arrow at left 89, x from 80 to 133 is in its columns.
    if (inColumns(up) && up.top() - kHitAbove <= p.y() && p.y() <= up.bottom())
        hit = Upper;
    else if (inColumns(down) && down.top() < p.y() && p.y() <= down.bottom() + kHitBelow)
        hit = Lower;

    if (hit != NoArrow) {
        const QRect a = hit == Upper ? up : down;
        m_grabbedArrow = hit;
        // The offsets fit a qint8: inside the hit zone they run from about −9 to 44.
        m_grabOffsetX = qint8(p.x() - a.left());
        m_grabOffsetY = qint8(p.y() - a.top());
        m_grabbedLook[Upper] = hit == Upper;
        m_grabbedLook[Lower] = hit == Lower;
        requestFocus(hit, false);
        m_raiseRequest = hit;
        if (flag)
            *flag = 1;
    }
    // The state becomes 2 even on a miss; move then finds no grabbed arrow and does nothing.
    m_dragState = 2;
    return {};
}

// A move beyond a limit is dropped, not clamped: the arrow stays where the
// last accepted move put it.
ScaleEmissions ScaleModel::move(QPoint p)
{
    if (m_dragState != 2)
        return {};
    const int y = p.y() - m_grabOffsetY;
    if (m_grabbedArrow == Upper) {
        const QRect up = m_rect[UpperArrow];
        const QRect down = m_rect[LowerArrow];
        // The upper arrow may rise until its bottom meets the column's top: with ColumnTop 24 and
        // height 24, y ≥ 0. It may not drop below the lower arrow's top.
        if (!(y >= ColumnTop - up.height() && y + down.height() <= down.top()))
            return {};
        r(UpperArrow).moveTop(y);
        r(UpperArrowText).moveTo(m_rect[UpperArrow].left() - TextWidth, y);
        upperShadeTo(upperLine(), ColumnWidth);
        return arrowMoved(Upper);
    }
    if (m_grabbedArrow == Lower) {
        const QRect up = m_rect[UpperArrow];
        // The lower arrow's top stays under the upper arrow's bottom and between the column's top
        // and one row past the column's bottom.
        if (!(up.top() + up.height() <= y && ColumnTop <= y && y <= ColumnTop + m_h))
            return {};
        r(LowerArrow).moveTop(y);
        r(LowerArrowText).moveTo(m_rect[LowerArrow].left() - TextWidth, y);
        lowerShadeFrom(lowerLine(), ColumnWidth);
        return arrowMoved(Lower);
    }
    return {};
}

void ScaleModel::release(qint8 *flag)
{
    if (m_grabbedArrow != NoArrow) {
        m_strongFocus[Upper] = false;
        m_strongFocus[Lower] = false;
        // Only the grabbed arrow loses its grabbed look, while both arrows lose the strong focus.
        m_grabbedLook[m_grabbedArrow] = false;
        if (flag)
            *flag = 2;
    }
    m_grabbedArrow = NoArrow;
    m_grabOffsetX = 0;
    m_grabOffsetY = 0;
    m_dragState = 3;
}

ScaleEmissions ScaleModel::arrowMoved(qint8 arrow)
{
    if (arrow == Upper) {
        const bool parked = upperParked();
        // In the manual mode the colour bar is refitted between the shades first, and the
        // threshold is read with the manual-range formula.
        if (m_mode == 5)
            colorBarBetweenShades(ColumnWidth);
        m_upperThreshold = upperThresholdOfLine(m_mode == 5);
        setText(UpperArrowText, valueText(m_upperThreshold, m_unit));
        if (m_mode == 5)
            return {{5, m_upperThreshold, m_lowerThreshold, parked, false}};
        // When the lower arrow is hidden, the scale's bottom stands in for the lower bound. Only
        // enUp carries the parked state.
        return {{m_mode, m_upperThreshold, m_shown[LowerArrow] ? m_lowerThreshold : m_scaleBottom, parked, false}};
    }
    if (arrow == Lower) {
        const bool parked = lowerParked();
        if (m_mode == 5)
            colorBarBetweenShades(ColumnWidth);
        m_lowerThreshold = lowerThresholdOfLine(m_mode == 5);
        setText(LowerArrowText, valueText(m_lowerThreshold, m_unit));
        if (m_mode == 5)
            return {{5, m_upperThreshold, m_lowerThreshold, false, parked}};
        return {{m_mode, m_shown[UpperArrow] ? m_upperThreshold : m_scaleTop, m_lowerThreshold, false, parked}};
    }
    return {};
}
