#pragma once

#include <QByteArray>
#include <QString>

// The CSV table of a temperature frame: one line per row, top row first, each
// value in ℃ with one decimal in the C locale followed by ",", lines ended by
// a single line feed. Always ℃, whatever unit the user reads the picture in.
class TemperatureCsv
{
public:
    static QByteArray format(const float *celsius, int width, int height);

    // Writes the frame (of the model's sensor size) to path, replacing the file
    // only once everything is written; on failure the old file, if any, stays
    // and error (when given) says why.
    static bool write(const QString &path, const float *celsius, QString *error = nullptr);
};
