/*
 * Writes the sample pictures into the folder, then opens each in its model's analysis window,
 * waits until it shows and saves it over itself. The first failure stops the run, naming the
 * picture's path and the window's reason.
 */
#include "samplewriter.h"

#include "labhost.h"
#include "picturefolder.h"

bool SampleWriter::write(LabHost *host, const QString &folder, QString *error)
{
    const QStringList names = PictureFolder::writeSamples(folder);
    if (names.isEmpty()) {
        *error = QStringLiteral("cannot write the samples into %1").arg(folder);
        return false;
    }
    for (const QString &name : names) {
        const QString path = folder + QLatin1Char('/') + name;
        QString why;
        const bool saved = host->open(path, &why) && host->waitUntilShown(&why) && host->save(&why);
        // Runs whether or not the save worked, so no window stays open when the loop goes on or
        // returns.
        host->close();
        if (!saved) {
            *error = QStringLiteral("cannot save the sample %1 through its analysis window: %2").arg(path, why);
            return false;
        }
    }
    return true;
}
