#pragma once

#include <QString>

class LabHost;

// Writes the sample folder of the program's first use: the sample pictures
// of every camera model (PictureFolder::writeSamples), each then opened in
// the analysis window of its model's library and saved over itself there, so
// that the picture a viewer or the image library shows of each file is what
// its analysis window shows when it opens. The save keeps everything else the
// picture holds (capture time, texts, voice note).
namespace SampleWriter {

// False, with the reason, when a picture cannot be written, opened or saved.
bool write(LabHost *host, const QString &folder, QString *error);

} // namespace SampleWriter
