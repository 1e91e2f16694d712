#include "temperaturecsv.h"

#include "modelprofile.h"

#include <QSaveFile>

QByteArray TemperatureCsv::format(const float *celsius, int width, int height)
{
    QByteArray out;
    if (width <= 0 || height <= 0)
        return out;
    // "-40.0," is the widest common value; reserving avoids most regrowth.
    out.reserve(width * height * 7 + height);
    for (int row = 0; row < height; ++row) {
        const float *line = celsius + qsizetype(row) * width;
        for (int col = 0; col < width; ++col) {
            // QByteArray::number ignores the locale: "36.3", never "36,3".
            out += QByteArray::number(double(line[col]), 'f', 1);
            out += ',';
        }
        out += '\n';
    }
    return out;
}

bool TemperatureCsv::write(const QString &path, const float *celsius, QString *error)
{
    if (!celsius) {
        if (error)
            *error = QStringLiteral("no temperature frame");
        return false;
    }
    const ModelProfile &profile = modelProfile();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    const QByteArray table = format(celsius, profile.sensorWidth, profile.sensorHeight);
    // A short write (full disk, size limit) sets no error of its own: compare the count.
    if (file.write(table) != table.size()) {
        if (error)
            *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}
