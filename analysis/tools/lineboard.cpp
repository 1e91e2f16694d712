/*
 * Draws the line tool over the picture. The label spans its parent, lets mouse events through to
 * widgets beneath, and on each repaint paints the segment held by `LineGeometry` in the current
 * colour. Geometry questions are passed on to `LineGeometry`. For a readout pass,
 * `getLinePointList` loads the segment's pixels and rewinds the cursor. `closestPoint` then
 * accepts pixels only in that order, one at a time.
 */
#include "lineboard.h"

#include "lineprofile.h"

#include <QPainter>
#include <QPen>

LineBoard::LineBoard(QWidget *parent, int x1, int y1, int x2, int y2)
    : QLabel(parent)
    , m_line(x1, y1, x2, y2)
{
    if (parent)
        setGeometry(0, 0, parent->width(), parent->height());
    setStyleSheet(QStringLiteral("background:transparent;border:0px"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

LineBoard::~LineBoard() = default;

void LineBoard::setLineKB()
{
    m_line.setLineKB();
}

void LineBoard::drawLine(int x1, int y1, int x2, int y2)
{
    m_line.drawLine(x1, y1, x2, y2);
    update();
}

int LineBoard::x2y(int x, int y) const
{
    return m_line.distance(x, y);
}

QRect LineBoard::geo() const
{
    return m_line.boundingRect();
}

void LineBoard::setLineDis(QRect r)
{
    // Only the size of r is used; the label stays at the parent's origin.
    setGeometry(0, 0, r.width(), r.height());
}

const QLine *LineBoard::ends() const
{
    return m_line.endsRecord();
}

void LineBoard::getLinePointList(float scale)
{
    m_points = m_line.sensorPixels(scale);
    m_cursor = 0;
}

bool LineBoard::closestPoint(int col, int row, float t, qint8 unit)
{
    if (m_cursor >= m_points.size())
        return false;
    lineP &p = m_points[m_cursor];
    // The pixel's value is compared with the row, so until matched it holds its row; a match
    // replaces it with the temperature.
    if (p.column != col || p.value != float(row))
        return false;
    p.value = LineProfile::value(t, unit);
    ++m_cursor;
    return true;
}

void LineBoard::clearPoints()
{
    m_points.clear();
    m_cursor = 0;
}

void LineBoard::setPoints(const QList<lineP> &points)
{
    m_points = points;
    // The cursor is set past the end, so `closestPoint` refuses every pixel until the next
    // `getLinePointList`.
    m_cursor = points.size();
}

void LineBoard::setColor(const QColor &colour)
{
    m_colour = colour;
    update();
}

void LineBoard::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_colour, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawLine(m_line.ends());
}
