// Times opening a 320 x 240 picture as the analysis window does it (one read
// and check of the file, the frames at the box's emissivity, the first
// render) and saving it (the file half of a rewrite: the head JPEG, the
// encoding, the write beside the file and the swap). Prints the medians in
// milliseconds as "open_ms=… save_ms=…".
#include "imageanalysisthread.h"
#include "pictureedit.h"
#include "picturefixture.h"
#include "pictureloader.h"
#include "picturereader.h"
#include "picturesaver.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <limits>
#include <vector>

namespace {

double medianMilliseconds(int runs, const std::function<bool()> &step)
{
    if (!step()) // warm caches and allocator
        return -1.0;
    std::vector<double> times;
    times.reserve(std::size_t(runs));
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        if (!step())
            return -1.0;
        const auto end = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    std::nth_element(times.begin(), times.begin() + runs / 2, times.end());
    return times[std::size_t(runs / 2)];
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("bench.jpg"));
    PictureFixture fixture(320, 240);
    // A photo and a head of the camera's sizes, so that decoding and
    // encoding cost what they do on real pictures.
    fixture.photo = PictureFixture::jpeg(QSize(640, 480), QColor(40, 110, 170));
    fixture.head = PictureFixture::jpeg(QSize(640, 480), QColor(200, 80, 30));
    if (!folder.isValid() || !fixture.writeTo(path)) {
        std::fprintf(stderr, "cannot write the picture\n");
        return 1;
    }

    ImageAnalysisThread thread;
    PictureContent opened;
    const int pixels = ImageAnalysisThread::framePixels();
    const double openMs = medianMilliseconds(200, [&] {
        PictureContent content;
        if (!PictureReader::readFile(path, pixels, &content).ok())
            return false;
        const LoadedPicture picture = LoadedPicture::from(content);
        ImageAnalysisThread::setFrames(picture.raw.constData(), picture.base.constData(),
                                       float(picture.emissivity));
        convertType_real_T settings = thread.settings();
        irTempType_real_T statistics{};
        statistics.min = 10000.0f;
        statistics.max = std::numeric_limits<float>::lowest();
        statistics.rawMin = 65535;
        statistics.rawMax = 0;
        const bool rendered = !thread.getThermalImage(settings, statistics).isNull();
        opened = content;
        return rendered;
    });

    PictureEdit edit;
    edit.editState = opened.editState;
    edit.temperatures = opened.temperatures;
    edit.raw = opened.raw;
    edit.photo = QImage::fromData(opened.photo, "JPG");
    // The window hands a grab of its picture area, about this size on a desktop.
    edit.view = QImage(QSize(960, 720), QImage::Format_RGB32);
    edit.view.fill(QColor(120, 60, 30));
    edit.emissivity = opened.emissivity();
    edit.note = opened.note;
    edit.qrText = opened.qrText;
    const double saveMs = medianMilliseconds(50, [&] { return PictureSaver::rewrite(path, edit).ok(); });

    if (openMs < 0 || saveMs < 0) {
        std::fprintf(stderr, "a step failed\n");
        return 1;
    }
    std::printf("open_ms=%.2f save_ms=%.2f\n", openMs, saveMs);
    return 0;
}
