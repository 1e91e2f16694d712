/*
 * Draws a palette of 5-6-5 entries as a vertical gradient and wraps that gradient as a rounded bar
 * for a button icon; paletteIcon builds its bar with palettePicture at the inset size.
 */
#include "palettepicture.h"

#include "palettes.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

QImage palettePicture(const quint16 *table, QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    const int height = size.height();
    for (int y = 0; y < height; ++y) {
        const int fromBottom = height - 1 - y;
        // Rounded mapping of the row onto 0..255, e.g. height 3 gives entries 255, 128 and 0 from
        // the top down. A single row takes 255, which also avoids dividing by zero.
        const int entry = height > 1 ? (fromBottom * 255 + (height - 1) / 2) / (height - 1) : 255;
        const quint16 word = table[entry];
        auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        std::fill(line, line + size.width(), qRgb(paletteRed(word), paletteGreen(word), paletteBlue(word)));
    }
    return picture;
}

QImage paletteIcon(const quint16 *table, QSize size, int inset)
{
    QImage icon(size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    const QRect bar = QRect(QPoint(0, 0), size).adjusted(inset, inset, -inset, -inset);
    // An inset of half the size or more leaves nothing to draw, so the icon stays fully
    // transparent.
    if (bar.isEmpty())
        return icon;
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath rounded;
    rounded.addRoundedRect(QRectF(bar), 6, 6);
    painter.setClipPath(rounded);
    painter.drawImage(bar.topLeft(), palettePicture(table, bar.size()));
    return icon;
}
