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

// The stored index that shows the thermal layer.
int thermalIndex(const WindowRules &rules)
{
    for (int i = 0; i < 4; ++i) {
        if (rules.imageModeMeaning[i] == 0)
            return i;
    }
    return 0;
}

} // namespace

RestoredImage RestoredImage::from(const StateMachine::ImageState &saved, float defaultZoom, const QRect &defaultPip)
{
    return from(saved, defaultZoom, defaultPip, ReferenceWindowRules, nullptr);
}

RestoredImage RestoredImage::from(const StateMachine::ImageState &saved, float defaultZoom, const QRect &defaultPip,
                                  const WindowRules &rules, int (*parallax)(int centimetres))
{
    using namespace DisplayGeometry;
    RestoredImage r;
    r.mode = saved.mode >= 0 && saved.mode <= 3 ? saved.mode : thermalIndex(rules);
    r.zoom = bounded(saved.zoom, rules.minZoom, rules.maxZoom, qBound(rules.minZoom, defaultZoom, rules.maxZoom));
    r.scaled = visibleSize(r.zoom);
    r.fusionRatio = bounded(saved.fusionRatio, 0.0f, 1.0f, DefaultFusionRatio);
    r.pipRect = saved.pipRect.intersected(QRect(0, 0, FrameWidth, FrameHeight));
    if (r.pipRect.isEmpty())
        r.pipRect = defaultPip;

    if (rules.cropRule == VisibleCropRule::CutThenScale && parallax) {
        // The file holds the cut's corner, horizontal first; the crop
        // position lies the stored distance's parallax away from it.
        r.distance = storedCentimetres(saved.distance);
        const int reach = FrameWidth + r.scaled.width();
        const int x = qBound(-reach, saved.x, reach);
        const int y = qBound(-reach, saved.y, reach);
        r.offsets = CropOffsets{y - parallax(r.distance), x};
        return r;
    }

    // Beyond these the cut lies wholly outside the photo anyway, and level
    // and turn keep offsets within them.
    r.offsets.first = qBound(-r.scaled.height(), saved.x, r.scaled.height());
    r.offsets.second = qBound(-r.scaled.width(), saved.y, r.scaled.width());
    r.distance = int(bounded(saved.distance, float(ParallaxMinDistance), float(ParallaxMaxDistance),
                             float(ParallaxMinDistance)));
    return r;
}

QPoint RestoredImage::stored(const WindowRules &rules, const DisplayGeometry::CropOffsets &offsets, int parallax)
{
    if (rules.cropRule == VisibleCropRule::CutThenScale)
        return QPoint(offsets.second, offsets.first + parallax);
    return QPoint(offsets.first, offsets.second);
}
