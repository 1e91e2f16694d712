#pragma once

#include <QImage>
#include <QSize>
#include <QtGlobal>

// A palette of 256 RGB 5-6-5 entries as a picture of the given size, like the
// colour bar beside the picture: entry 255 (hottest) in the top row, entry 0
// in the bottom row, rows between at the nearest entry. Colours are expanded
// as the renderer expands them.
QImage palettePicture(const quint16 *table, QSize size);

// The palette button's icon: the palette picture as a rounded bar inset by
// inset on every side of a transparent square, so that the button's own
// background (and with it the highlight of the current choice) shows around it.
QImage paletteIcon(const quint16 *table, QSize size, int inset);
