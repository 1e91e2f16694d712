#include "entrysupport.h"

#include "imageanalysis.h"

#include <QVBoxLayout>

namespace EntrySupport {

void createWindow(QObject *entry, QWidget *page, QVBoxLayout *layout, const QString &path)
{
    auto *window = new ImageAnalysis(page);
    QObject::connect(entry, SIGNAL(loadConfigAnalysisSignals(quint8)),
                     window, SLOT(loadConfigAnalysisSignals(quint8)));
    window->setObjectName(QStringLiteral("imageAnalysis"));
    layout->addWidget(window);
    window->loadImageName(path);
    window->loadImageAnalysis(path);
}

void closeWindow(QWidget *page)
{
    if (!page)
        return;
    // findChild() matches by this library's own meta-object, not by class name:
    // ImageAnalysis of another model library is a different class.
    ImageAnalysis *window = page->findChild<ImageAnalysis *>(QString(), Qt::FindChildrenRecursively);
    if (!window)
        return;
    window->on_SD_LOS();
    window->close();
    window->deleteLater();
    delete window;
}

} // namespace EntrySupport
