// A small host that opens one picture through the analysis library of its
// model, standing in for the main program:
//
//   calorix-devhost [PICTURE]
//   calorix-devhost --save-as OUT PICTURE
//   calorix-devhost --samples FOLDER
//
// The second form opens the picture off screen, saves it as OUT through the
// window's own writer and quits; the third writes the sample folder, each
// picture saved through its window off screen (SampleWriter). A refusal or a
// failure is told on stderr and ends with status 1, without a dialog.
#include "labhost.h"
#include "samplewriter.h"

#include <QApplication>
#include <QMainWindow>
#include <QTextStream>

namespace {

QtMessageHandler passOn = nullptr;

// The off-screen platform notes once per window that it cannot pass size
// hints on; nothing is wrong, and scripts/run.sh --samples shows this
// program's output to the user.
void dropOffscreenNote(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (text == QLatin1String("This plugin does not support propagateSizeHints()"))
        return;
    passOn(type, context, text);
}

} // namespace

int main(int argc, char *argv[])
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    const QString mode = args.value(0);
    const bool saveAs = mode == QLatin1String("--save-as");
    const bool samples = mode == QLatin1String("--samples");
    if ((saveAs && args.size() != 3) || (samples && args.size() != 2)
        || (!saveAs && !samples && (args.size() > 1 || mode.startsWith(QLatin1String("--"))))) {
        QTextStream(stderr) << "usage: calorix-devhost [PICTURE] | --save-as OUT PICTURE | --samples FOLDER\n";
        return 1;
    }
    // Saving needs no screen, and must show none.
    const bool offScreen = saveAs || samples;
    if (offScreen) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        passOn = qInstallMessageHandler(dropOffscreenNote);
    }
    QApplication app(argc, argv);
    LabHost host(offScreen);
    QString error;

    if (samples) {
        host.window()->show();
        if (SampleWriter::write(&host, args.at(1), &error))
            return 0;
        QTextStream(stderr) << error << '\n';
        return 1;
    }

    const QString path = saveAs ? args.at(2) : args.value(0);
    if (saveAs) {
        host.window()->show();
        if (host.open(path, &error) && host.waitUntilShown(&error) && host.saveAs(args.at(1), &error))
            return 0;
        QTextStream(stderr) << error << '\n';
        return 1;
    }

    // Without a picture the host shows an empty QuenLab window.
    if (!host.open(path, &error)) {
        QTextStream(stderr) << error << '\n';
        return 1;
    }
    host.window()->show();
    const int result = app.exec();
    host.close();
    return result;
}
