/*
 * Converts profile temperatures into the chart's unit and turns the matched line points into chart
 * points counted from the line's left end.
 */
#include "lineprofile.h"

namespace LineProfile {

qint8 unitOfText(const QString &unitText)
{
    if (unitText == QLatin1String("K"))
        return 1;
    if (unitText == QStringLiteral("℉"))
        return 2;
    return 0;
}

float value(float celsius, qint8 unit)
{
    float v;
    switch (unit) {
    case 1:
        v = celsius + 273.15f;
        break;
    case 2:
        v = celsius * 1.8f + 32.0f;
        break;
    default:
        return celsius;
    }
    // The value goes through text with one decimal so that it equals what is shown; for example,
    // 20 ℃ in ℉ is 68.0.
    return QString::number(v, 'f', 1).toFloat();
}

QList<QPointF> chartPoints(const QList<lineP> &matched)
{
    QList<QPointF> points;
    const int k = matched.size() - 1;
    if (k < 0)
        return points;
    // Only the first and last columns decide the direction; with reversed set, point j reads entry
    // k − j.
    const bool reversed = matched.first().column > matched.last().column;
    points.reserve(matched.size());
    for (int j = 0; j <= k; ++j)
        points.append(QPointF(j, matched.at(reversed ? k - j : j).value));
    return points;
}

} // namespace LineProfile
