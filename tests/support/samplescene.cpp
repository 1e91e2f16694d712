/*
 * Builds each sample scene twice from one description: a radiometric frame in ℃ and a visible
 * photo that shows the same objects. A scene is a wall whose temperature runs from top to bottom
 * and rises left to right, plus an ordered list of parts (boxes, ellipses, bars), each with a core
 * and rim temperature, an optional glow and a paint colour, all placed in fractions of the frame.
 * temperatures() blends the parts over the wall in list order, so a later part covers an earlier
 * one. photo() paints them in that same order through a view rectangle, so both images agree.
 * named() picks a scene maker by name.
 */
#include "samplescene.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace {

using Part = SampleScene::Part;

// Where a pixel centre lies against a part, in pixels of the frame:
// distance < 0 inside, depth 1 at the part's middle falling to 0 at its edge.
struct Reach
{
    double distance;
    double depth;
};

// Parts are placed in fractions of the frame, and bar widths in fractions of its height, so w and
// h turn them into pixels. For a bar the pixel is projected onto the axis segment, and the
// distance is its gap to the nearest point minus half the width. Example: a 0.10 bar on a 240-row
// frame has half = 12 px, so a pixel 6 px from the axis gets distance −6 and depth 1 − 0.25 =
// 0.75.
Reach reach(const Part &part, double px, double py, double w, double h)
{
    if (part.shape == Part::Bar) {
        const QPointF a(part.axis.x1() * w, part.axis.y1() * h);
        const QPointF b(part.axis.x2() * w, part.axis.y2() * h);
        const QPointF ab = b - a;
        const double length2 = QPointF::dotProduct(ab, ab);
        // A zero-length axis gives along = 0, so such a bar acts as a disc around its start point.
        double along = length2 > 0 ? QPointF::dotProduct(QPointF(px, py) - a, ab) / length2 : 0.0;
        along = std::clamp(along, 0.0, 1.0);
        const QPointF nearest = a + along * ab;
        const double d = std::hypot(px - nearest.x(), py - nearest.y());
        // At least half a pixel, so that a very thin bar still fully covers the pixels on its
        // axis.
        const double half = std::max(0.5, part.width * h / 2);
        return {d - half, std::max(0.0, 1.0 - (d / half) * (d / half))};
    }
    const double cx = part.area.center().x() * w;
    const double cy = part.area.center().y() * h;
    // Radii are held to at least 0.5 px for the same reason as the bar's half width.
    const double rx = std::max(0.5, part.area.width() * w / 2);
    const double ry = std::max(0.5, part.area.height() * h / 2);
    if (part.shape == Part::Ellipse) {
        // q is the normalised radius, 1 on the outline, and the distance is scaled by the smaller
        // radius. Example: a circle of 10 px radius and a pixel 15 px from its centre give q =
        // 1.5, distance 5 and depth 0.
        const double q = std::hypot((px - cx) / rx, (py - cy) / ry);
        return {(q - 1.0) * std::min(rx, ry), std::max(0.0, 1.0 - q * q)};
    }
    // dx and dy are the gaps to the vertical and horizontal edges, negative inside. Outside a
    // corner the distance is the Euclidean gap to that corner. Inside, the larger (least negative)
    // gap is the distance to the nearest edge.
    const double dx = std::abs(px - cx) - rx;
    const double dy = std::abs(py - cy) - ry;
    const double outside = std::hypot(std::max(dx, 0.0), std::max(dy, 0.0));
    // Depth uses the larger normalised offset, so it falls to 0 along every edge of the box, not
    // only at its corners.
    const double q = std::max(std::abs(px - cx) / rx, std::abs(py - cy) / ry);
    return {outside > 0 ? outside : std::max(dx, dy), std::max(0.0, 1.0 - q * q)};
}

// A fixed pseudo-random value in −1 .. 1 for a pixel.
double noise(int x, int y)
{
    // Multiplying the coordinates by odd constants and xor-shifting mixes them. The low 16 bits, 0
    // .. 65,535, divided by 32,767.5 and less 1 give −1 .. 1, always the same for the same pixel.
    quint32 v = quint32(x) * 73856093u ^ quint32(y) * 19349663u;
    v ^= v >> 13;
    v *= 0x5bd1e995u;
    v ^= v >> 15;
    return (v & 0xffff) / 32767.5 - 1.0;
}

// Scene units to pixels of the photo: view is the part of the scene that the
// photo covers.
struct PhotoMap
{
    QRectF view;
    QSize size;
    QPointF at(double x, double y) const
    {
        // Example: with view (−0.125, −0.125, 1.25, 1.25) and a 640-wide photo, scene x 0 maps to
        // 64 and x 1 to 576, so the frame fills the middle 512 columns.
        return QPointF((x - view.x()) / view.width() * size.width(), (y - view.y()) / view.height() * size.height());
    }
    QRectF rect(const QRectF &r) const { return QRectF(at(r.left(), r.top()), at(r.right(), r.bottom())); }
    // Scales by the height alone, because bar widths are given in units of the frame's height.
    double height(double h) const { return h / view.height() * size.height(); }
};

void paintPart(QPainter *painter, const Part &part, const PhotoMap &map)
{
    // Only boxes and ellipses get this outline. Bars are drawn with a gradient pen instead.
    const QColor edge = part.colour.darker(165);
    if (part.shape == Part::Bar) {
        const QPointF a = map.at(part.axis.x1(), part.axis.y1());
        const QPointF b = map.at(part.axis.x2(), part.axis.y2());
        const double thickness = map.height(part.width);
        // Shaded across its axis, as a round pipe or cable looks.
        QPointF normal(-(b - a).y(), (b - a).x());
        const double length = std::hypot(normal.x(), normal.y());
        // A zero-length bar has no direction, so it is shaded vertically.
        normal = length > 0 ? normal / length * (thickness / 2) : QPointF(0, thickness / 2);
        const QPointF middle = (a + b) / 2;
        QLinearGradient shade(middle - normal, middle + normal);
        shade.setColorAt(0.0, part.colour.darker(150));
        shade.setColorAt(0.35, part.colour.lighter(125));
        shade.setColorAt(1.0, part.colour.darker(170));
        // The round cap extends the line by half its thickness at each end.
        painter->setPen(QPen(QBrush(shade), thickness, Qt::SolidLine, Qt::RoundCap));
        painter->drawLine(a, b);
        return;
    }
    const QRectF r = map.rect(part.area);
    painter->setPen(QPen(edge, 1.5));
    if (part.shape == Part::Ellipse) {
        // The gradient centre sits up and to the left of the middle, which gives a highlight on
        // that side.
        QRadialGradient shade(r.center() - QPointF(r.width() / 5, r.height() / 5), std::max(r.width(), r.height()) * 0.7);
        shade.setColorAt(0.0, part.colour.lighter(140));
        shade.setColorAt(0.6, part.colour);
        shade.setColorAt(1.0, part.colour.darker(150));
        painter->setBrush(shade);
        painter->drawEllipse(r);
        return;
    }
    QLinearGradient shade(r.topLeft(), r.bottomRight());
    shade.setColorAt(0.0, part.colour.lighter(118));
    shade.setColorAt(1.0, part.colour.darker(128));
    painter->setBrush(shade);
    painter->drawRect(r);
}

// Corners in frame fractions, core and rim in ℃, glow in frame heights, 0 for none.
Part box(double x1, double y1, double x2, double y2, float core, float rim, QColor colour, double glow = 0)
{
    return {Part::Box, QRectF(QPointF(x1, y1), QPointF(x2, y2)), QLineF(), 0, core, rim, glow, colour};
}

// Round on the picture: a 4:3 picture makes a circle of radius r (in units of
// the height) r · 3/4 wide in units of the width.
Part disc(double cx, double cy, double r, float core, float rim, QColor colour, double glow = 0)
{
    // Example: r = 0.17 gives rx = 0.1275. On 320 × 240 both radii come to 40.8 px.
    const double rx = r * 3.0 / 4.0;
    return {Part::Ellipse, QRectF(cx - rx, cy - r, 2 * rx, 2 * r), QLineF(), 0, core, rim, glow, colour};
}

Part oval(double x1, double y1, double x2, double y2, float core, float rim, QColor colour, double glow = 0)
{
    return {Part::Ellipse, QRectF(QPointF(x1, y1), QPointF(x2, y2)), QLineF(), 0, core, rim, glow, colour};
}

// The width is in units of the frame's height, the same unit that reach() and PhotoMap::height
// use.
Part bar(double x1, double y1, double x2, double y2, double width, float core, float rim, QColor colour,
         double glow = 0)
{
    return {Part::Bar, QRectF(), QLineF(x1, y1, x2, y2), width, core, rim, glow, colour};
}

const QColor Steel(150, 152, 158);
const QColor Copper(184, 115, 60);

// A scene with no parts: the wall runs from top ℃ at the upper edge to bottom ℃ at the lower one,
// and rise keeps its default.
SampleScene wall(float top, float bottom, QColor wallTop, QColor wallBottom)
{
    SampleScene s;
    s.top = top;
    s.bottom = bottom;
    s.wallTop = wallTop;
    s.wallBottom = wallBottom;
    return s;
}

// A centrifugal pump on its base plate, driven by a motor; the pump's
// bearing runs hot.
SampleScene pump()
{
    // The small hot disc comes last, so it covers the larger disc it sits on, in the frame and in
    // the photo alike.
    SampleScene s = wall(22.0f, 21.0f, QColor(205, 200, 190), QColor(175, 170, 160));
    s.rise = 1.0f;
    s.parts = {
        box(0.03, 0.74, 0.97, 0.82, 24.5f, 23.5f, QColor(105, 105, 110)),
        bar(0.66, 0.40, 0.66, 0.0, 0.10, 51.0f, 47.0f, Steel, 0.02),
        bar(0.76, 0.56, 1.02, 0.56, 0.11, 44.0f, 40.0f, Steel, 0.02),
        box(0.10, 0.40, 0.47, 0.74, 44.0f, 38.0f, QColor(40, 95, 65), 0.03),
        box(0.22, 0.30, 0.34, 0.40, 37.0f, 34.0f, QColor(40, 95, 65)),
        box(0.47, 0.50, 0.55, 0.63, 39.0f, 35.0f, QColor(215, 175, 40)),
        disc(0.67, 0.56, 0.17, 56.0f, 49.0f, QColor(35, 75, 155), 0.05),
        disc(0.585, 0.56, 0.045, 74.0f, 63.0f, Steel, 0.03),
    };
    return s;
}

// A finned electric motor whose drive-end bearing runs hot.
SampleScene motor()
{
    SampleScene s = wall(21.5f, 20.5f, QColor(190, 195, 200), QColor(160, 165, 170));
    const QColor body(70, 92, 125);
    s.parts = {
        box(0.12, 0.74, 0.74, 0.82, 29.0f, 27.0f, QColor(60, 60, 62)),
        box(0.14, 0.30, 0.72, 0.74, 52.0f, 45.0f, body, 0.03),
        box(0.34, 0.18, 0.52, 0.30, 41.0f, 38.0f, body),
        bar(0.75, 0.52, 0.97, 0.52, 0.05, 47.0f, 41.0f, Steel),
        oval(0.68, 0.30, 0.82, 0.74, 66.0f, 55.0f, body.lighter(112), 0.04),
    };
    // Each fin is inserted at index 2, after the base and body and before the later parts, so fins
    // cover the body while the oval at the end still covers them.
    for (double y : {0.37, 0.45, 0.53, 0.61, 0.69})
        s.parts.insert(2, bar(0.16, y, 0.70, y, 0.018, 46.0f, 44.0f, body.darker(130)));
    return s;
}

// Six circuit breakers on a rail with their cables; the fourth is overloaded.
SampleScene panel()
{
    SampleScene s = wall(26.0f, 25.0f, QColor(200, 200, 196), QColor(185, 185, 180));
    s.rise = 0.5f;
    s.parts = {bar(0.06, 0.45, 0.94, 0.45, 0.07, 26.5f, 26.0f, Steel)};
    const QColor cables[] = {QColor(30, 30, 30), QColor(40, 70, 160), QColor(120, 70, 40)};
    // The breakers are 0.125 apart from 0.14. Both cables are added before the breaker body, so
    // the body covers their ends. Only i == 3 gets the hot values and a glow.
    for (int i = 0; i < 6; ++i) {
        const double x = 0.14 + i * 0.125;
        const bool hot = i == 3;
        s.parts << bar(x + 0.045, 0.33, x + 0.045, -0.02, 0.035, hot ? 58.0f : 30.5f, hot ? 52.0f : 29.5f,
                       cables[i % 3], hot ? 0.03 : 0.0);
        s.parts << bar(x + 0.045, 0.57, x + 0.045, 1.02, 0.035, hot ? 49.0f : 29.5f, hot ? 44.0f : 28.5f,
                       cables[(i + 1) % 3]);
        s.parts << box(x, 0.31, x + 0.09, 0.59, hot ? 68.0f : 31.0f, hot ? 56.0f : 29.0f, QColor(236, 236, 230),
                       hot ? 0.04 : 0.0);
        s.parts << box(x + 0.03, 0.40, x + 0.06, 0.46, hot ? 66.0f : 30.5f, hot ? 58.0f : 29.5f,
                       QColor(35, 35, 38));
    }
    return s;
}

// A hot-water pipe with a valve; its left part is insulated.
SampleScene valve()
{
    SampleScene s = wall(20.5f, 19.5f, QColor(215, 210, 200), QColor(190, 185, 175));
    s.parts = {
        bar(-0.02, 0.56, 1.02, 0.56, 0.13, 72.0f, 65.0f, Copper, 0.04),
        box(-0.02, 0.47, 0.26, 0.65, 27.0f, 25.0f, QColor(212, 212, 200)),
        box(0.42, 0.44, 0.58, 0.68, 68.0f, 59.0f, QColor(165, 60, 45), 0.03),
        bar(0.50, 0.44, 0.50, 0.30, 0.03, 52.0f, 46.0f, Steel),
        oval(0.40, 0.17, 0.60, 0.31, 38.0f, 33.0f, QColor(200, 35, 35)),
    };
    return s;
}

// A circuit board whose voltage regulator runs hot.
SampleScene board()
{
    SampleScene s = wall(24.0f, 23.0f, QColor(120, 120, 125), QColor(95, 95, 100));
    s.parts = {
        box(0.07, 0.10, 0.93, 0.90, 32.0f, 30.0f, QColor(30, 115, 65), 0.02),
        box(0.20, 0.24, 0.40, 0.46, 43.0f, 40.0f, QColor(30, 30, 35)),
        box(0.50, 0.20, 0.64, 0.34, 38.0f, 36.0f, QColor(30, 30, 35)),
        box(0.10, 0.50, 0.17, 0.82, 31.0f, 30.0f, QColor(235, 235, 228)),
        disc(0.30, 0.66, 0.055, 35.0f, 34.0f, QColor(40, 60, 150)),
        disc(0.43, 0.72, 0.055, 34.5f, 33.5f, QColor(40, 60, 150)),
        box(0.63, 0.49, 0.77, 0.55, 79.0f, 72.0f, Steel, 0.03),
        box(0.63, 0.55, 0.77, 0.73, 88.0f, 74.0f, QColor(30, 30, 35), 0.06),
    };
    return s;
}

// A three-way fuse holder; the right fuse runs hot.
SampleScene fuse()
{
    SampleScene s = wall(25.0f, 24.0f, QColor(185, 180, 170), QColor(160, 155, 145));
    s.parts = {box(0.15, 0.20, 0.85, 0.80, 26.0f, 25.0f, QColor(55, 55, 60))};
    // Every temperature of a fuse unit is derived from its core. Only the third unit, at 61 ℃,
    // glows.
    const float cores[] = {31.0f, 34.0f, 61.0f};
    for (int i = 0; i < 3; ++i) {
        const double x = 0.25 + i * 0.2;
        const float core = cores[i];
        const double glow = i == 2 ? 0.04 : 0.0;
        s.parts << bar(x + 0.05, 0.21, x + 0.05, -0.02, 0.05, core - 4.0f, core - 7.0f, Copper);
        s.parts << bar(x + 0.05, 0.79, x + 0.05, 1.02, 0.05, core - 6.0f, core - 9.0f, Copper);
        s.parts << box(x, 0.27, x + 0.1, 0.73, core, core - 6.0f, QColor(238, 236, 225), glow);
        s.parts << box(x - 0.005, 0.25, x + 0.105, 0.32, core - 2.0f, core - 5.0f, Steel);
        s.parts << box(x - 0.005, 0.68, x + 0.105, 0.75, core - 3.0f, core - 6.0f, Steel);
    }
    return s;
}

// A tiled roof with a chimney and a skylight on a winter evening; warm air
// leaks through the tiles beside the skylight.
SampleScene roof()
{
    // The sky is colder at the top (−9 ℃) than near the roof (−7 ℃). Every part below 0.36 lies on
    // the tile box.
    SampleScene s = wall(-9.0f, -7.0f, QColor(120, 150, 190), QColor(170, 185, 205));
    const QColor tiles(150, 62, 42);
    s.parts = {box(-0.02, 0.36, 1.02, 1.02, 2.0f, 1.0f, tiles)};
    for (double y : {0.44, 0.52, 0.60, 0.68, 0.76, 0.84, 0.92})
        s.parts << bar(-0.02, y, 1.02, y, 0.008, 1.5f, 1.0f, tiles.darker(135));
    // The warm oval comes after the tile lines, so it covers them. The skylight comes after it and
    // covers its upper part.
    s.parts << oval(0.12, 0.58, 0.42, 0.86, 9.0f, 3.0f, tiles, 0.03);
    s.parts << box(0.26, 0.46, 0.40, 0.60, 6.0f, 5.0f, QColor(95, 125, 155));
    s.parts << box(0.60, 0.12, 0.71, 0.45, 17.0f, 11.0f, QColor(165, 85, 65), 0.03);
    s.parts << box(0.59, 0.10, 0.72, 0.14, 24.0f, 19.0f, QColor(90, 90, 95));
    return s;
}

// A radiator with its supply and return pipes along a wall.
SampleScene pipe()
{
    SampleScene s = wall(20.0f, 19.0f, QColor(225, 220, 205), QColor(200, 195, 180));
    const QColor paint(238, 238, 235);
    s.parts = {
        bar(0.63, -0.02, 0.63, 1.02, 0.06, 62.0f, 58.0f, paint, 0.03),
        bar(0.76, -0.02, 0.76, 1.02, 0.06, 41.0f, 38.0f, paint, 0.02),
        bar(0.54, 0.50, 0.63, 0.50, 0.04, 60.0f, 56.0f, paint),
        bar(0.54, 0.82, 0.76, 0.82, 0.04, 42.0f, 39.0f, paint),
        box(0.12, 0.44, 0.55, 0.88, 54.0f, 46.0f, paint, 0.04),
    };
    // Column x runs from 0.145 to 0.523, inside the radiator box at 0.12 .. 0.55. Cores fall from
    // 56 to 50.6 ℃.
    for (int i = 0; i < 10; ++i) {
        const double x = 0.145 + i * 0.042;
        // The water cools on its way down and away from the supply side.
        s.parts << bar(x, 0.46, x, 0.86, 0.022, 56.0f - i * 0.6f, 46.0f - i * 0.4f, paint.darker(112));
    }
    return s;
}

// A belt conveyor whose right roller's bearing runs hot.
SampleScene conveyor()
{
    SampleScene s = wall(23.0f, 22.0f, QColor(180, 180, 175), QColor(150, 150, 145));
    const QColor yellow(215, 175, 40);
    // The belt box comes after the three rollers and covers their middles. The last disc is the
    // hot hub on the right roller.
    s.parts = {
        box(0.10, 0.66, 0.14, 1.02, 24.0f, 23.5f, yellow),
        box(0.72, 0.66, 0.76, 1.02, 24.0f, 23.5f, yellow),
        disc(0.22, 0.56, 0.09, 29.0f, 27.5f, Steel),
        disc(0.50, 0.56, 0.09, 29.5f, 28.0f, Steel),
        disc(0.80, 0.56, 0.09, 47.0f, 40.0f, Steel, 0.03),
        box(-0.02, 0.36, 1.02, 0.48, 30.0f, 28.0f, QColor(40, 40, 42)),
        box(-0.02, 0.62, 1.02, 0.67, 25.5f, 25.0f, yellow),
        disc(0.80, 0.56, 0.035, 79.0f, 64.0f, QColor(60, 60, 65), 0.05),
    };
    return s;
}

// An oil-cooled transformer whose middle bushing has a loose connection.
SampleScene transformer()
{
    // The top is colder than the bottom here, 12 against 15 ℃.
    SampleScene s = wall(12.0f, 15.0f, QColor(150, 185, 220), QColor(185, 200, 210));
    const QColor tank(125, 140, 125);
    s.parts = {
        box(0.28, 0.38, 0.72, 0.90, 58.0f, 50.0f, tank, 0.03),
    };
    // Fins run from 0.32 to 0.68, inside the tank box at 0.28 .. 0.72.
    for (int i = 0; i < 5; ++i) {
        const double x = 0.32 + i * 0.09;
        s.parts << bar(x, 0.42, x, 0.86, 0.03, 55.0f, 50.0f, tank.darker(115));
    }
    const float cores[] = {33.0f, 71.0f, 34.0f};
    for (int i = 0; i < 3; ++i) {
        const double x = 0.38 + i * 0.12;
        const float core = cores[i];
        s.parts << bar(x, 0.20, x, -0.02, 0.02, core - 3.0f, core - 6.0f, QColor(60, 60, 60));
        s.parts << box(x - 0.025, 0.20, x + 0.025, 0.38, core, core - 8.0f, QColor(230, 225, 215),
                       i == 1 ? 0.04 : 0.0);
    }
    return s;
}

} // namespace

QVector<float> SampleScene::temperatures(int width, int height) const
{
    // Row-major: the pixel (x, y) is at y · width + x.
    QVector<float> frame(width * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const double px = x + 0.5;
            const double py = y + 0.5;
            // Example for pump() on 320 × 240 at the centre pixel: 22 − 1 · 120.5/240 + 1 ·
            // 160.5/320 ≈ 22.0 ℃.
            double t = top + (bottom - top) * py / height + rise * px / width;
            for (const Part &part : parts) {
                const Reach r = reach(part, px, py, width, height);
                // A glow only warms pixels outside the part, and only when its rim is hotter than
                // the current value. At the edge it pulls halfway to the rim, and the pull decays
                // over glow · height pixels. Example: glow 0.05 on 240 rows, 12 px out, gives 0.5
                // · e⁻¹ ≈ 0.18 of the gap.
                if (r.distance > 0 && part.glow > 0 && part.rim > t)
                    t += (part.rim - t) * 0.5 * std::exp(-r.distance / (part.glow * height));
                // A distance of −0.5 or less covers the pixel fully and 0.5 or more not at all,
                // with a linear blend between, which smooths the edges. Covered pixels move toward
                // rim plus (core − rim) · depth.
                const double cover = std::clamp(0.5 - r.distance, 0.0, 1.0);
                if (cover > 0)
                    t += (part.rim + (part.core - part.rim) * r.depth - t) * cover;
            }
            // Noise of at most ±0.06 ℃ keeps flat areas from holding one exact value.
            frame[y * width + x] = float(t + 0.06 * noise(x, y));
        }
    }
    return frame;
}

QImage SampleScene::photo(QSize size, const QRectF &view) const
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient back(0, 0, 0, size.height());
    // The wall gradient spans the whole photo, not the view rectangle. Invalid wall colours fall
    // back to greys.
    back.setColorAt(0, wallTop.isValid() ? wallTop : QColor(200, 200, 200));
    back.setColorAt(1, wallBottom.isValid() ? wallBottom : QColor(170, 170, 170));
    painter.fillRect(image.rect(), back);
    // Parts are painted in list order, matching the blending order in temperatures().
    for (const Part &part : parts)
        paintPart(&painter, part, PhotoMap{view, size});
    painter.end();
    return image;
}

SampleScene SampleScene::named(const QString &name)
{
    using Maker = SampleScene (*)();
    static const struct
    {
        const char *name;
        Maker make;
    } scenes[] = {
        {"pump", pump},   {"motor", motor}, {"panel", panel}, {"valve", valve},       {"board", board},
        {"fuse", fuse},   {"roof", roof},   {"pipe", pipe},   {"conveyor", conveyor}, {"transformer", transformer},
    };
    for (const auto &scene : scenes) {
        if (name == QLatin1String(scene.name))
            return scene.make();
    }
    // An unknown name gives a uniform 21 ℃ wall with no parts.
    return wall(21.0f, 21.0f, QColor(200, 200, 200), QColor(170, 170, 170));
}
