/*
 * Converts between rows of the scale column and temperatures in single precision, and formats
 * values for the bar. The threshold and arrow offsets feed toPixel, which maps non-finite results
 * to a fallback and clamps the rest.
 */
#include "scalemath.h"

#include "cf.h"

#include <algorithm>
#include <cmath>

namespace ScaleMath {

namespace {
constexpr float kFarAway = 1048576.0f; // 2^20 rows: off any screen, far from int overflow
}

float lineTemperature(int d, float top, float bottom, int h)
{
    return top - float(d) * (top - bottom) / float(h);
}

float manualLineTemperature(int d, float top, float bottom, int h)
{
    return bottom + ((top - bottom) / float(h)) * float(h - d);
}

int toPixel(float v, int fallback)
{
    // Infinities also fail isfinite, so they give the fallback as well, not the ±2^20 bound.
    if (!std::isfinite(v))
        return fallback;
    return static_cast<int>(std::clamp(v, -kFarAway, kFarAway));
}

int upperThresholdOffset(float threshold, float top, float bottom, int h, int fallback)
{
    if (top == bottom)
        return fallback;
    // Example: top 50, bottom 0, h 100. A threshold of 25 gives 50 rows; one of 60 is first
    // bounded to 50 and gives 0.
    return toPixel((top - std::min(top, threshold)) / (top - bottom) * float(h), fallback);
}

int lowerThresholdOffset(float threshold, float top, float bottom, int h, int fallback)
{
    if (top == bottom)
        return fallback;
    return toPixel((top - std::max(bottom, threshold)) / (top - bottom) * float(h), fallback);
}

static float manualOffset(float t, float manualBottom, float manualTop, int h, float parked)
{
    const float span = manualTop - manualBottom;
    // The negated test also catches a span that is not a number.
    if (h <= 0 || !(span > 0.0f))
        return parked;
    // Example: range 0..100, h 200, t 25 gives 200 − 25 / 0.5 = 150 rows.
    return float(h) - (t - manualBottom) / (span / float(h));
}

float manualUpperOffset(float t, float manualBottom, float manualTop, int h)
{
    return manualOffset(t, manualBottom, manualTop, h, 0.0f);
}

float manualLowerOffset(float t, float manualBottom, float manualTop, int h)
{
    return manualOffset(t, manualBottom, manualTop, h, float(std::max(h, 0)));
}

QString valueText(float celsius, qint8 unitCode)
{
    const float v = CF::TempConversion_C2FK_f2f(celsius, unitCode);
    return QString::number(v, 'f', v < 1000.0f ? 1 : 0);
}

QString oneDecimalText(float celsius, qint8 unitCode)
{
    return QString::number(CF::TempConversion_C2FK_f2f(celsius, unitCode), 'f', 1);
}

} // namespace ScaleMath
