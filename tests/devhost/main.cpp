#include "QuenLab.h"
#include "VamoLab.h"

#include <QApplication>
#include <QMainWindow>
#include <QVBoxLayout>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString path = args.size() > 1 ? args.at(1) : QString();

    QMainWindow window;
    auto *page = new QWidget(&window);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    window.setCentralWidget(page);
    window.resize(1280, 800);
    window.setWindowTitle(QStringLiteral("Calorix"));

    // The 384 × 288 camera's pictures are BMP files; the rest go to QuenLab.
    if (path.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive)) {
        VamoLab lab(page, layout, path);
        lab.CreatImageAnalysis();
        window.show();
        const int result = app.exec();
        lab.closeImageAnalysis();
        return result;
    }
    QuenLab lab(page, layout, path);
    lab.CreatImageAnalysis();
    window.show();
    const int result = app.exec();
    lab.closeImageAnalysis();
    return result;
}
