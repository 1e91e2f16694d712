#pragma once

#include "gt.h"

#include <QtGlobal>

class CBox;
class CustomLine;
class QFrame;
class QLabel;

// The records the tool set keeps per tool, one list per kind. The widgets
// belong to the picture area; the statistics hold the last readout pass.

// A rectangle; a circle has the same fields (roundType).
struct zoneType
{
    QFrame *frame = nullptr;
    QLabel *maxLabel = nullptr;
    QLabel *minLabel = nullptr;
    QLabel *nameLabel = nullptr;
    quint16 maxCol = 0;
    quint16 maxRow = 0;
    quint16 minCol = 0;
    quint16 minRow = 0;
    float max = 0.0f;
    float min = 65535.0f;
    float sum = 0.0f;
    int count = 0;
    gT geometry;
};

struct roundType : zoneType
{
};

struct lineType
{
    CustomLine *line = nullptr;
    QLabel *maxLabel = nullptr;
    QLabel *minLabel = nullptr;
    QLabel *nameLabel = nullptr;
    quint16 maxCol = 0;
    quint16 maxRow = 0;
    quint16 minCol = 0;
    quint16 minRow = 0;
    float max = 0.0f;
    float min = 65535.0f;
    float sum = 0.0f;
    int count = 0;
    gT labelGeometry;
    gT lineGeometry; // the packed ends x1, y1, x2, y2
};

struct dotType
{
    QFrame *dot = nullptr;
    QLabel *nameLabel = nullptr;
    quint16 col = 0;
    quint16 row = 0;
    float value = 0.0f;
    gT geometry;
};

// A difference item: the codes of its two tools as picked and its box.
struct compare
{
    qint8 f1 = 0;
    qint8 f2 = 0;
    CBox *box = nullptr;
};
