#pragma once

#include <QLine>
#include <QList>
#include <QRect>

// One point of the line's profile: the sensor column, and in value the
// sensor row while the list is built, the temperature once it is matched.
struct lineP
{
    int column = 0;
    float value = 0.0f;
};

// The line tool's segment in picture-area pixels: its ends, the coefficients
// A·x + B·y + C = 0 of the line through them (computed with the ends ordered
// so that x1 <= x2) and the sensor pixels it crosses.
//
// A segment whose ends coincide has no line equation (A = B = 0): it is near
// no point (distance() answers NoDistance) and crosses no pixel.
class LineGeometry
{
public:
    static constexpr int NoDistance = 0x7fffffff;

    LineGeometry(int x1 = 0, int y1 = 0, int x2 = 0, int y2 = 0);

    // Orders the ends so that x1 <= x2 (swapping the points), keeps them in
    // that order and computes the coefficients.
    void setLineKB();
    // Keeps the ends as given; the coefficients come from the ordered ends.
    void drawLine(int x1, int y1, int x2, int y2);

    QLine ends() const { return m_ends; }
    // The ends as stored, for readers that follow the line while it moves.
    const QLine *endsRecord() const { return &m_ends; }
    bool isDegenerate() const { return m_a == 0.0f && m_b == 0.0f; }
    float a() const { return m_a; }
    float b() const { return m_b; }
    float c() const { return m_c; }

    // Distance of (x, y) from the infinite line, truncated to whole pixels.
    int distance(int x, int y) const;
    // Left and top the smaller coordinates, width and height the differences.
    QRect boundingRect() const;
    // The ends packed as left = x1, top = y1, width = x2, height = y2.
    QRect packed() const;

    // The sensor pixels the segment crosses at scale (picture-area pixels per
    // sensor pixel), in scan order, each once; the right (or lower) end's own
    // column (or row) is not visited. Single precision, rounding halves up.
    QList<lineP> sensorPixels(float scale) const;

    static bool linePThan(const lineP &a, const lineP &b);

private:
    void computeCoefficients();

    QLine m_ends;
    float m_a = 0.0f;
    float m_b = 0.0f;
    float m_c = 0.0f;
};
