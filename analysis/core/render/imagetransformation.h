#pragma once

#include "rendertypes.h"

#include <QObject>

// Renders one temperature frame of the model's sensor size into RGB pixels:
// the frame statistics, then a palette colour per pixel by colour-scale mode
// (0 histogram gain control, 1 .. 5 linear over the raw window with isotherm
// bands), less the detail layer and faded toward the palette's middle on
// low-contrast frames where the model's RenderRules ask for it. Both
// operations are static and keep no state; no instance is needed.
class ImageTransFormation : public QObject
{
    Q_OBJECT

public:
    explicit ImageTransFormation(QObject *parent = nullptr);
    ~ImageTransFormation() override;

    // Extremes with their pixels (ties keep the first in row order), the
    // centre temperature and the raw window, continuing from the values
    // *stats holds on entry. A frame spanning less than 2 degrees widens its
    // raw window by 250 x (1 - span / 2) counts each way, within 0 .. 65535.
    static void imageProcessRotate2(quint16 *raw, float *temperatures, irTempType_real_T *stats);

    // The gain control's plateau (floor share, percent of the frame) for a
    // frame of the given temperature span, on the model's line and within its limits.
    static double gainControlPlateau(float span);

    // Statistics as above, then every output pixel. raw and temperatures are
    // only read. Any input renders within the palettes: an empty raw window
    // or isotherm band counts as one count wide, a threshold without a finite
    // raw value is taken at its limit, and indices are kept within 0 .. 255.
    static void imageConversion(quint16 *raw, float *temperatures, imageType_real_T *out,
                                irTempType_real_T *stats, convertType_real_T *settings);

    // The linear modes 1 .. 5 (any other mode as 1) of imageConversion for
    // renderers without a detail layer: n counts of raw, only read, over the
    // raw window and thresholds of stats and settings (a count below rawMin
    // counts as rawMin, else one above rawMax as rawMax, so even a window
    // with rawMin > rawMax gives every count a colour), palette indices
    // faded by fade (0 .. 1) toward the middle.
    static void linearConversion(const quint16 *raw, int n, const irTempType_real_T &stats,
                                 const convertType_real_T &settings, const quint16 *palette, float fade,
                                 imageType_real_T *out);
};
