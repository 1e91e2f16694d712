#pragma once

#include <QMetaType>
#include <QRect>
#include <QString>

// The saved state of one measurement tool: its name, its frame and its name
// label, in picture-area pixels at the time it is taken. For the line, frame
// packs the two end points as (x1, y1, x2, y2) in left, top, width, height.
struct RecordState
{
    QString name;
    QRect frame;
    QRect nameLabel;
};

Q_DECLARE_METATYPE(RecordState)
