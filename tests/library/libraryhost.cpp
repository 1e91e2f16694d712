// Shows the image library page in a main window, scanning the given folders
// as if they were mounted volumes (all mounted volumes without --volume).
//   calorix-libraryhost [--translation file.qm] [--volume folder]...
#include "camerastorage.h"
#include "cf.h"
#include "imagesys.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QMainWindow>
#include <QTimer>
#include <QTranslator>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCommandLineParser options;
    options.addOption({QStringLiteral("translation"), QStringLiteral("Translation file."),
                       QStringLiteral("file")});
    options.addOption({QStringLiteral("volume"), QStringLiteral("Folder standing for a volume."),
                       QStringLiteral("folder")});
    options.process(app);

    QTranslator translator;
    if (options.isSet(QStringLiteral("translation"))
        && translator.load(options.value(QStringLiteral("translation")))) {
        app.installTranslator(&translator);
    }
    CF::SaveInfoINIT(&app);

    QMainWindow window;
    auto *page = new ImageSys;
    if (options.isSet(QStringLiteral("volume")))
        page->setStorageVolumes(std::make_unique<FolderVolumes>(options.values(QStringLiteral("volume"))));
    window.setCentralWidget(page);
    window.resize(1280, 800);
    window.setWindowTitle(QStringLiteral("Calorix"));
    window.show();
    QTimer::singleShot(300, page, [page]() { page->folderInit_Quen(1, QString()); });
    return app.exec();
}
