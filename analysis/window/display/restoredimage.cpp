#include "restoredimage.h"

#include <QtGlobal>

#include <cmath>

namespace {

// NaN compares false with everything, so it is caught first.
float bounded(float value, float low, float high, float fallback)
{
    if (std::isnan(value))
        return fallback;
    return qBound(low, value, high);
}

} // namespace

RestoredImage RestoredImage::from(const StateMachine::ImageState &saved, float defaultZoom, const QRect &defaultPip)
{
    using namespace DisplayGeometry;
    RestoredImage r;
    r.mode = saved.mode >= 0 && saved.mode <= 3 ? saved.mode : 0;
    r.zoom = bounded(saved.zoom, MinZoom, MaxZoom, qBound(MinZoom, defaultZoom, MaxZoom));
    r.scaled = visibleSize(r.zoom);
    // Beyond these the cut lies wholly outside the photo anyway, and level
    // and turn keep offsets within them.
    r.offsets.first = qBound(-r.scaled.height(), saved.x, r.scaled.height());
    r.offsets.second = qBound(-r.scaled.width(), saved.y, r.scaled.width());
    r.distance = int(bounded(saved.distance, float(ParallaxMinDistance), float(ParallaxMaxDistance),
                             float(ParallaxMinDistance)));
    r.fusionRatio = bounded(saved.fusionRatio, 0.0f, 1.0f, DefaultFusionRatio);
    r.pipRect = saved.pipRect.intersected(QRect(0, 0, FrameWidth, FrameHeight));
    if (r.pipRect.isEmpty())
        r.pipRect = defaultPip;
    return r;
}
