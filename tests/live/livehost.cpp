// Shows the live camera page in a main window over fake cameras: a Quen
// camera, a Vamo camera and a webcam of another maker. It refreshes the list
// and opens the camera given by --open (default 0; -1 opens none), answering
// the notice at once, so the page can be looked at with moving frames; with
// --boxes the program's message boxes are shown instead.
//   calorix-livehost [--translation file.qm] [--open id] [--boxes]
#include "apowermirror.h"
#include "fakecameras.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCommandLineParser>
#include <QMainWindow>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCommandLineParser options;
    options.addOption({QStringLiteral("translation"), QStringLiteral("Translation file."),
                       QStringLiteral("file")});
    options.addOption({QStringLiteral("open"), QStringLiteral("Camera button to open."),
                       QStringLiteral("id"), QStringLiteral("0")});
    options.addOption({QStringLiteral("boxes"), QStringLiteral("Show the message boxes.")});
    options.process(app);

    QTranslator translator;
    if (options.isSet(QStringLiteral("translation"))
        && translator.load(options.value(QStringLiteral("translation")))) {
        app.installTranslator(&translator);
    }

    auto backend = std::make_unique<FakeCameraBackend>();
    const CaptureDevice vamo = FakeDevices::vamo(QStringLiteral("1-3"), 2);
    backend->devices = {FakeDevices::quen(QStringLiteral("1-2"), 0), vamo,
                        FakeDevices::webcam(QStringLiteral("1-4"), 4)};
    backend->sizes.insert(vamo.devicePath, QSize(384, 288));

    QMainWindow window;
    std::unique_ptr<LivePrompts> prompts;
    if (options.isSet(QStringLiteral("boxes")))
        prompts = std::make_unique<MessageBoxPrompts>();
    else
        prompts = std::make_unique<FakePrompts>();
    auto *page = new ApowerMirror(std::move(backend), std::move(prompts));
    window.setCentralWidget(page);
    window.resize(1280, 800);
    window.setWindowTitle(QStringLiteral("Calorix"));
    window.show();

    const int open = options.value(QStringLiteral("open")).toInt();
    QTimer::singleShot(300, page, [page, open]() {
        page->findChild<QPushButton *>(QStringLiteral("Refresh"))->click();
        if (QAbstractButton *button = page->findChild<QButtonGroup *>()->button(open))
            button->click();
    });
    return app.exec();
}
