// Times one readout pass with six tools (three rectangles of 200 x 150, a line
// across the picture, two circles) over the linked model's frame (320 x 240
// or 384 x 288) on a 640 x 480 picture area: the computation alone, and the
// whole pass of the tool set as the ticker runs it on the GUI thread (values
// to the list, markers moved, the line's chart filled). Prints the median
// time per pass.
#include "customline.h"
#include "customtempmenu.h"
#include "fakewindow.h"
#include "linegeometry.h"
#include "modelprofile.h"
#include "toolcode.h"
#include "toolreadout.h"

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

const int Width = modelProfile().sensorWidth;
const int Height = modelProfile().sensorHeight;

const QRect rectangles[] = {QRect(20, 20, 200, 150), QRect(230, 20, 200, 150), QRect(20, 200, 200, 150)};
const QRect circles[] = {QRect(300, 200, 200, 150), QRect(420, 300, 200, 150)};
const QRect lineEnds(10, 240, 630, 300); // packed x1, y1, x2, y2

double medianMilliseconds(int passes, const std::function<void()> &pass)
{
    pass();
    std::vector<double> times;
    times.reserve(std::size_t(passes));
    for (int i = 0; i < passes; ++i) {
        const auto start = std::chrono::steady_clock::now();
        pass();
        const auto end = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    std::nth_element(times.begin(), times.begin() + passes / 2, times.end());
    return times[std::size_t(passes / 2)];
}

std::vector<float> warmScene()
{
    std::vector<float> frame(std::size_t(Width * Height));
    for (int row = 0; row < Height; ++row) {
        for (int col = 0; col < Width; ++col) {
            const float d = std::hypot(float(col - Width * 5 / 8), float(row - Height * 11 / 24));
            frame[std::size_t(row * Width + col)] = 22.0f + 40.0f * std::exp(-d * d / 900.0f)
                + float((row * 7 + col * 13) % 17) * 0.05f;
        }
    }
    return frame;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int passes = 2000;
    std::vector<float> frame = warmScene();

    const ToolReadout::Frame f{frame.data(), Width, Height};
    const ToolReadout::Scale scale = ToolReadout::Scale::of(QSize(640, 480), f);
    LineGeometry line(lineEnds.x(), lineEnds.y(), lineEnds.width(), lineEnds.height());
    float sink = 0.0f;
    const double computation = medianMilliseconds(passes, [&] {
        for (const QRect &r : rectangles)
            sink += ToolReadout::rectangle(f, scale, r).sum;
        QList<lineP> pixels = line.sensorPixels(scale.sx);
        sink += ToolReadout::line(f, pixels, 0).sum;
        for (const QRect &c : circles)
            sink += ToolReadout::circle(f, scale, c).sum;
    });

    FakeWindow window;
    QWidget *area = new QWidget(&window);
    area->setGeometry(40, 0, 640, 480);
    CustomTempMenu tools(area, &window);
    tools.ticker->closeThread(); // the bench drives the passes itself
    // One number per kind, or one pool over all kinds, as the model names them.
    const bool shared = ToolCode::sharedNumbers();
    const QStringList names = shared ? QStringList{"R1", "R2", "R3", "L4", "C5", "C6"}
                                     : QStringList{"R1", "R2", "R3", "L1", "C1", "C2"};
    tools.regainTool(RecordState{names[0], rectangles[0], QRect(20, 0, 40, 20)});
    tools.regainTool(RecordState{names[1], rectangles[1], QRect(230, 0, 40, 20)});
    tools.regainTool(RecordState{names[2], rectangles[2], QRect(20, 180, 40, 20)});
    tools.regainTool(RecordState{names[3], lineEnds, QRect(10, 220, 40, 20)});
    tools.regainTool(RecordState{names[4], circles[0], QRect(300, 180, 40, 20)});
    tools.regainTool(RecordState{names[5], circles[1], QRect(420, 280, 40, 20)});
    tools.lines().first()->line->show(CustomLine::ChartOnly);
    QMetaObject::invokeMethod(&tools, "temperatureDoingData", Q_ARG(float *, frame.data()));
    const double whole = medianMilliseconds(passes, [&] { tools.temperatureValueToLable(); });

    std::printf("readout pass, 6 tools, %d x %d frame, median of %d passes\n", Width, Height, passes);
    std::printf("  computation only:        %.3f ms\n", computation);
    std::printf("  tool set pass (widgets): %.3f ms\n", whole);
    std::printf("  (checksum %.1f, %d tools)\n", double(sink > 0.0f), tools.toolCount());
    return 0;
}
