#include "referencegeometry.h"

#include <cmath>

namespace {
// Far below any pixel border that a whole reference value can produce
// (1/640), far above the error of a float near 4,000 (2.4e-4).
constexpr double SnapTolerance = 1.0 / 1024.0;
}

float ReferenceGeometry::toReference(int value, int size, int reference)
{
    // An area not laid out yet has no size: take it as the reference frame
    // itself rather than store infinite or undefined geometry.
    if (size <= 0)
        return float(value);
    return float(double(value) / double(size) * double(reference));
}

int ReferenceGeometry::fromReference(float value, int size, int reference)
{
    const double v = double(value) * double(size) / double(reference);
    const double nearest = std::nearbyint(v);
    if (std::fabs(v - nearest) < SnapTolerance)
        return int(nearest);
    return int(std::trunc(v));
}

gT ReferenceGeometry::toReference(const QRect &r, const QSize &area)
{
    return gT{toReference(r.x(), area.width(), Width), toReference(r.y(), area.height(), Height),
              toReference(r.width(), area.width(), Width), toReference(r.height(), area.height(), Height)};
}

QRect ReferenceGeometry::fromReference(const gT &g, const QSize &area)
{
    return QRect(fromReference(g.x, area.width(), Width), fromReference(g.y, area.height(), Height),
                 fromReference(g.w, area.width(), Width), fromReference(g.h, area.height(), Height));
}

gT ReferenceGeometry::fromRect(const QRect &r)
{
    return gT{float(r.x()), float(r.y()), float(r.width()), float(r.height())};
}
