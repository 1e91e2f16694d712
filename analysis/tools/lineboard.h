#pragma once

#include "linegeometry.h"

#include <QColor>
#include <QLabel>
#include <QList>

// The line tool's drawing: a transparent label as large as the picture area
// that paints the segment, keeps its ends and line equation, and holds the
// sensor pixels of one readout pass while their temperatures are matched.
class LineBoard : public QLabel
{
    Q_OBJECT

public:
    LineBoard(QWidget *parent, int x1, int y1, int x2, int y2);
    ~LineBoard() override;

    void setLineKB();
    void drawLine(int x1, int y1, int x2, int y2);
    int x2y(int x, int y) const;
    QRect geo() const;
    void setLineDis(QRect r);
    // Replaces the pixel list with the segment's pixels at scale.
    void getLinePointList(float scale);
    // Offers pixel (col, row) at t ℃ in scan order; true when it is the next
    // pixel of the line, whose temperature is then kept in the profile unit.
    bool closestPoint(int col, int row, float t, qint8 unit);

    const LineGeometry &geometryModel() const { return m_line; }
    const QLine *ends() const;
    const QList<lineP> &points() const { return m_points; }
    void clearPoints();
    void setPoints(const QList<lineP> &points);

    void setGenre(qint8 genre) { m_genre = genre; }
    qint8 genre() const { return m_genre; }
    void setColor(const QColor &colour);
    QColor color() const { return m_colour; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<lineP> m_points;
    qint8 m_genre = 0;
    int m_cursor = 0;
    QColor m_colour = Qt::green;
    LineGeometry m_line;
};
