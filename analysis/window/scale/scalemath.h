#pragma once

#include <QString>

// Conversions between a row of the colour-scale bar and a temperature, and
// the way the bar writes temperatures. All arithmetic is single precision;
// pixel results are truncated toward zero. No widgets involved.
namespace ScaleMath {

// Temperature of a line d rows below the column's top, on a column h rows high
// whose top stands for `top` and whose bottom for `bottom`: top − d × (top − bottom) / h.
// Needs h > 0.
float lineTemperature(int d, float top, float bottom, int h);
// The same value in the manual mode's arrangement: bottom + ((top − bottom) / h) × (h − d).
// Needs h > 0.
float manualLineTemperature(int d, float top, float bottom, int h);

// Rows between the column's top and the line of threshold t:
// trunc((top − t) / (top − bottom) × h). t is first bounded to the scale
// (the upper threshold to at most top, the lower one to at least bottom).
// A uniform scale (top == bottom) or a result that is not a number gives
// `fallback`, so the arrow can be parked instead of thrown off the bar.
int upperThresholdOffset(float threshold, float top, float bottom, int h, int fallback);
int lowerThresholdOffset(float threshold, float top, float bottom, int h, int fallback);

// Where a temperature t sits on the fixed manual range [manualBottom, manualTop]
// of a column h rows high: a = h − (t − manualBottom) / (span / h), measured in
// rows from the column's top (not clamped: outside the range is beyond an end).
// Without rows or span there is nowhere to put it: 0 for the upper and h for
// the lower arrow, i.e. both parked at their ends.
float manualUpperOffset(float t, float manualBottom, float manualTop, int h);
float manualLowerOffset(float t, float manualBottom, float manualTop, int h);

// trunc(v) as a pixel coordinate. Values that are not numbers give fallback;
// values far beyond any screen are held at ±2^20 so the conversion and later
// rectangle arithmetic cannot overflow.
int toPixel(float v, int fallback);

// The bar's value text: the temperature in the unit of unitCode (0 ℃, 1 ℉, 2 K),
// one decimal below 1000 and none from 1000 on.
QString valueText(float celsius, qint8 unitCode);
// The same value always with one decimal.
QString oneDecimalText(float celsius, qint8 unitCode);

} // namespace ScaleMath
