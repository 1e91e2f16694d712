#pragma once

#include <QImage>
#include <QString>
#include <QVector>

// One row of the report's tool or difference table: the texts the value list
// shows (name; maximum, minimum and average without their unit).
struct ReportRow
{
    QString name;
    QString max;
    QString min;
    QString average;
};

// Everything a PDF report shows, collected from the analysis window before
// drawing, so that the layout needs no widget.
struct ReportData
{
    QString language;     // the "language" setting: "Russian" picks the Latin heading font
    QString fileName;     // last part of the picture path
    QString qrCode;
    QString captureTime;  // as the information panel shows it
    QString exportTime;   // local time, "yyyy-MM-dd hh:mm:ss"
    QImage picture;       // the picture as shown, markers and tools included
    QString centre;       // marker readings as shown, with their unit
    QString max;
    QString min;
    double emissivity = 0.95;
    QString unit;         // appended to every table value: "℃", "℉" or "K"
    QVector<ReportRow> tools;
    QVector<ReportRow> differences;
    QString note;
};
