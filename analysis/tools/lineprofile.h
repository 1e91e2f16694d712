#pragma once

#include "linegeometry.h"

#include <QList>
#include <QPointF>
#include <QString>

// The temperatures along the line as its chart shows them. The profile has a
// unit code of its own: 0 ℃, 1 K, 2 ℉ (not the settings' code, where 1 is ℉).
namespace LineProfile {

// "K" gives 1, "℉" gives 2, any other text 0 (exact comparison).
qint8 unitOfText(const QString &unitText);
// t in ℃ in the profile unit; K and ℉ rounded to one decimal as they are
// shown, ℃ kept as it is.
float value(float celsius, qint8 unit);
// The chart points (j, value of point j), reversed when the first point's
// column lies right of the last one's, so that the profile always runs from
// the left end of the line (the top end of a vertical one).
QList<QPointF> chartPoints(const QList<lineP> &matched);

} // namespace LineProfile
