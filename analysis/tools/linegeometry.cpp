/*
 * Computes the line equation of a segment and walks the sensor pixels that the segment crosses.
 * The constructor and setLineKB store the ends ordered so that x1 <= x2, while drawLine keeps them
 * as given. Both then call computeCoefficients, which orders its own copy, so the coefficients
 * never depend on which end came first. distance and sensorPixels read only the coefficients, and
 * for a degenerate segment (A = B = 0) they return NoDistance or an empty list.
 */
#include "linegeometry.h"

#include <algorithm>
#include <cmath>

namespace {
// Halves go toward +infinity: 2.5 gives 3, -2.5 gives -2.
inline float roundHalfUp(float v)
{
    return std::floor(v + 0.5f);
}
}

LineGeometry::LineGeometry(int x1, int y1, int x2, int y2)
    : m_ends(x1, y1, x2, y2)
{
    setLineKB();
}

void LineGeometry::computeCoefficients()
{
    QLine l = m_ends;
    if (l.x1() > l.x2())
        l = QLine(l.p2(), l.p1());
    // For ends (0,0) and (4,2): A = -2, B = 4, C = 0; the point (2,1) gives -4 + 4 + 0 = 0.
    m_a = float(l.y1() - l.y2());
    m_b = float(l.x2() - l.x1());
    m_c = float(l.x1()) * float(l.y2()) - float(l.y1()) * float(l.x2());
}

void LineGeometry::setLineKB()
{
    if (m_ends.x1() > m_ends.x2())
        m_ends = QLine(m_ends.p2(), m_ends.p1());
    computeCoefficients();
}

void LineGeometry::drawLine(int x1, int y1, int x2, int y2)
{
    m_ends = QLine(x1, y1, x2, y2);
    computeCoefficients();
}

int LineGeometry::distance(int x, int y) const
{
    if (isDegenerate())
        return NoDistance;
    // Normal-form distance |Ax + By + C| / sqrt(A² + B²); with the line above, (0,5) gives 20 /
    // 4.47 = 4.47, returned as 4.
    const float d = std::fabs(m_a * float(x) + m_b * float(y) + m_c) / std::sqrt(m_a * m_a + m_b * m_b);
    return int(d);
}

QRect LineGeometry::boundingRect() const
{
    // Width and height are plain differences, without the +1 of an inclusive QRect.
    return QRect(std::min(m_ends.x1(), m_ends.x2()), std::min(m_ends.y1(), m_ends.y2()),
                 std::abs(m_ends.x1() - m_ends.x2()), std::abs(m_ends.y1() - m_ends.y2()));
}

QRect LineGeometry::packed() const
{
    return QRect(m_ends.x1(), m_ends.y1(), m_ends.x2(), m_ends.y2());
}

bool LineGeometry::linePThan(const lineP &a, const lineP &b)
{
    // Orders by value (the row while the list is built), then by column.
    return a.value < b.value || (a.value == b.value && a.column < b.column);
}

QList<lineP> LineGeometry::sensorPixels(float scale) const
{
    QList<lineP> points;
    if (isDegenerate() || !(scale > 0.0f))
        return points;
    auto add = [&points](int column, float row) {
        // Compares only with the previous entry, which drops the repeats that consecutive steps of
        // one scan produce.
        if (points.isEmpty() || points.last().column != column || points.last().value != row)
            points.append(lineP{column, row});
    };
    // Steep lines step one row at a time, others one column at a time. The loop covers |A| (or
    // |B|) steps from the smaller end, so the far end itself is not visited. max(n, 1) keeps at
    // least one step.
    if (std::fabs(m_a) > std::fabs(m_b)) {
        const int r0 = std::min(m_ends.y1(), m_ends.y2());
        const int n = int(std::fabs(m_a));
        for (int i = r0; i < r0 + std::max(n, 1); ++i)
            add(int(roundHalfUp(-(m_b * float(i) + m_c) / m_a / scale)), std::trunc(float(i) / scale));
    } else {
        const int c0 = std::min(m_ends.x1(), m_ends.x2());
        const int n = int(std::fabs(m_b));
        for (int i = c0; i < c0 + std::max(n, 1); ++i)
            add(int(std::trunc(float(i) / scale)), roundHalfUp(-(float(i) * m_a / m_b + m_c / m_b) / scale));
    }
    std::stable_sort(points.begin(), points.end(), linePThan);
    return points;
}
