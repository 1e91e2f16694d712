// Times the 384 × 288 camera's renderer on a warm object over a cooler
// background with noise: colour-scale mode 1 (gain control on the grey
// frame) and mode 2 (isotherm band on the raw frame), each checked against
// the plain transcription bit for bit; then the open of one of its picture
// files and the file half of its save. Prints medians.
#include "imageanalysisthread.h"
#include "plainvamorender.h"
#include "syntheticframe.h"
#include "vamopicturecodec.h"
#include "vamopictureformat.h"
#include "vamorendering.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <vector>

namespace {

// Fixed to this camera's frame rather than read from a model profile, since its renderer and file
// format are built for 384 × 288.
constexpr int Width = 384;
constexpr int Height = 288;

irTempType_real_T seededStatistics()
{
    irTempType_real_T s{};
    s.min = 10000.0f;
    s.max = std::numeric_limits<float>::lowest();
    s.rawMin = 65535;
    s.rawMax = 0;
    return s;
}

// Same median as in the other benches, without reserving: one untimed run, then the middle of
// frames timings (300 gives index 150).
double medianMilliseconds(int frames, const std::function<void()> &run)
{
    run();
    std::vector<double> times;
    for (int i = 0; i < frames; ++i) {
        const auto start = std::chrono::steady_clock::now();
        run();
        const auto end = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    std::nth_element(times.begin(), times.begin() + frames / 2, times.end());
    return times[std::size_t(frames / 2)];
}

// A camera's pixel word for a count: the grey value follows the scene.
quint32 pixelWordFor(quint16 raw, int i)
{
    // The grey byte tracks the count: 9000 gives (9000 − 7000) / 8 = 250, 6000 gives −125 and
    // clamps to 0, 11000 gives 500 and clamps to 255; the low and top bytes only vary from pixel
    // to pixel.
    const quint32 middle = quint32(std::clamp((int(raw) - 7000) / 8, 0, 255));
    return quint32(i * 37 % 251) | middle << 8 | quint32(i * 11 % 13) << 16;
}

// Renders input through the fast and the plain renderer with separate statistics and compares the
// bytes; mode 1 is fed the grey frame, mode 2 the raw counts.
bool sameAsPlain(std::vector<quint16> &input, SyntheticFrame &f, qint8 mode)
{
    convertType_real_T settings{40.0f, 25.0f, false, false, mode, 2};
    std::vector<imageType_real_T> fast(input.size()), plain(input.size());
    irTempType_real_T a = seededStatistics(), b = seededStatistics();
    VamoRendering::imageConversion(input.data(), f.temperatures.data(), fast.data(), &a, &settings);
    plainVamoRender(input.data(), f.temperatures.data(), plain.data(), &b, settings);
    return std::memcmp(fast.data(), plain.data(), fast.size() * sizeof(imageType_real_T)) == 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The grey frame is read back out of the pixel words, so the words later stored in the file
    // and the edit match the frame that mode 1 rendered.
    SyntheticFrame f = warmObjectFrame(Width, Height, 2024);
    std::vector<quint16> grey(f.raw.size());
    QVector<quint32> words(int(f.raw.size()));
    for (std::size_t i = 0; i < f.raw.size(); ++i) {
        words[int(i)] = pixelWordFor(f.raw[i], int(i));
        grey[i] = VamoPictureContent::grey(words[int(i)]);
    }
    std::vector<imageType_real_T> out(f.raw.size());
    // input is taken by reference and the closure captures everything but mode by reference, so
    // grey, f and out must outlive the timing calls.
    auto render = [&](std::vector<quint16> &input, qint8 mode) {
        return [&, mode] {
            convertType_real_T settings{40.0f, 25.0f, false, false, mode, 2};
            irTempType_real_T stats = seededStatistics();
            VamoRendering::imageConversion(input.data(), f.temperatures.data(), out.data(), &stats, &settings);
        };
    };
    const double mode1 = medianMilliseconds(300, render(grey, 1));
    const double mode2 = medianMilliseconds(300, render(f.raw, 2));

    // A picture file of this frame.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.bmp"));
    VamoPictureContent content;
    content.temperatures = QVector<float>(f.temperatures.begin(), f.temperatures.end());
    content.raw = QVector<quint16>(f.raw.begin(), f.raw.end());
    content.pixelWords = words;
    content.photo = QImage(640, 480, QImage::Format_RGB888);
    content.photo.fill(Qt::darkCyan);
    // Built with an explicit length of 10 so the two trailing zero bytes stay in the array.
    content.edit.modelText = QByteArray("IrvoVamo\0\0", 10);
    content.edit.emissivity = 0.95f;
    QImage view(640, 480, QImage::Format_RGB888);
    view.fill(Qt::darkRed);
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || !VamoPictureCodec::write(&file, content, VamoPictureFormat::mainBmp(view)))
            return 2;
    }
    const VamoPictureFormat format;
    LoadedPicture loaded;
    // Each open loads into the same LoadedPicture and ignores the result; only the time is kept.
    const double open = medianMilliseconds(30, [&] { format.load(path, &loaded); });
    PictureEdit edit;
    edit.temperatures = content.temperatures;
    edit.raw = content.raw;
    edit.pixelWords = words;
    edit.photo = content.photo;
    edit.view = view;
    edit.emissivity = 0.95;
    bool saved = true;
    // rewrite runs before the && so every pass still saves, and one failure among the 31 runs
    // keeps saved false.
    const double save = medianMilliseconds(30, [&] { saved = format.rewrite(path, edit).ok() && saved; });

    std::printf("frame 384 x 288, warm object on a cooler background with noise\n");
    std::printf("mode 1 (gain control on the grey frame): %.3f ms per frame (median of 300)\n", mode1);
    std::printf("mode 2 (isotherm band on the raw frame):  %.3f ms per frame (median of 300)\n", mode2);
    std::printf("picture file open (read and decode):      %.3f ms (median of 30)\n", open);
    std::printf("picture file save, file half:             %.3f ms (median of 30)%s\n", save,
                saved ? "" : " FAILED");
    // The comparisons run after all timings; the exit status is 0 only when both modes match and
    // every save succeeded.
    const bool same1 = sameAsPlain(grey, f, 1);
    const bool same2 = sameAsPlain(f.raw, f, 2);
    std::printf("pictures identical to the plain renderer: mode 1 %s, mode 2 %s\n", same1 ? "yes" : "NO",
                same2 ? "yes" : "NO");
    return same1 && same2 && saved ? 0 : 1;
}
