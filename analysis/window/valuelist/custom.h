#pragma once

#include <QtGlobal>

class QLabel;
class QWidget;

// One row of a value list: a measurement tool in listWidget_Cus or a
// difference in listWidget_Box. The widgets belong to the row's list widget;
// the record only points at them. Created with all fields zero.
struct Custom
{
    QWidget *panel = nullptr;    // rounded panel "verticalWidget_5"; its style shows the selection
    QLabel *nameLabel = nullptr; // "messQrCode_7": the tool's or the difference's name
    QLabel *maxLabel = nullptr;  // "messQrCodeV_6"
    QLabel *minLabel = nullptr;  // "messFlieResizeV_4"
    QLabel *avgLabel = nullptr;  // "messModificationTimeV_4"
    // Difference rows only (0 in tool rows): t is 1 when both tools are
    // points, 0 when both are area tools; f1 and f2 are their tool codes.
    qint8 t = 0;
    qint8 f1 = 0;
    qint8 f2 = 0;
};
