#pragma once

#include <QMetaType>

// The extremes and centre temperature (℃) of one rendered frame, sent with
// the frame's image from the render worker to the window.
struct IrTemp
{
    float min;
    float max;
    float centre;
};

Q_DECLARE_METATYPE(IrTemp)
