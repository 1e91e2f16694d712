// Opening a picture in the analysis library of its camera model, and closing
// the open analysis window at shut-down.
#include "openupdateimage.h"

#include "calorix.h"
#include "ttabwidget.h"
#include "ui_calorix.h"

#include "BrelLab.h"
#include "DaskLab.h"
#include "QuenLab.h"
#include "ToviLab.h"
#include "VamoLab.h"

#include <QFileInfo>
#include <QMessageBox>

namespace AnalysisLibraries {

namespace {

template<typename Entry>
Library libraryOf(const char *modelText)
{
    return Library{
        modelText,
        &Entry::staticMetaObject,
        [](QWidget *page, QVBoxLayout *layout, const QString &path) -> QObject * {
            return new Entry(page, layout, path);
        },
        [](QObject *entry) { static_cast<Entry *>(entry)->CreatImageAnalysis(); },
        [](QObject *entry) { static_cast<Entry *>(entry)->closeImageAnalysis(); },
    };
}

const Library libraries[Count] = {
    libraryOf<QuenLab>("IrvoQuen"),
    libraryOf<BrelLab>("IrvoBrel"),
    libraryOf<VamoLab>("IrvoVamo"),
    libraryOf<DaskLab>("IrvoDask"),
    libraryOf<ToviLab>("IrvoTovi"),
};

} // namespace

const Library &at(int index)
{
    return libraries[index];
}

int indexOfModel(const QString &modelText)
{
    for (int i = 0; i < Count; ++i) {
        if (modelText == QLatin1String(libraries[i].modelText))
            return i;
    }
    return -1;
}

} // namespace AnalysisLibraries

void Calorix::OpenUpdateImage(QString t, QString devType)
{
    using namespace AnalysisLibraries;

    const int match = indexOfModel(devType);
    if (match < 0) {
        // Showing the analysis page here would pass off the picture that is
        // open (or an empty page) as the one just chosen.
        showUnknownModel(t, devType);
        return;
    }

    QObject *entries[Count];
    for (int i = 0; i < Count; ++i) {
        entries[i] = at(i).makeEntry(ui->page_3, ui->xxxxx, t);
        entries[i]->setParent(ui->page_3);
    }
    connect(this, SIGNAL(loadConfigAnalysisSignals(quint8)),
            entries[match], SIGNAL(loadConfigAnalysisSignals(quint8)));

    // Each library finds only an analysis window of its own, so all five
    // together close whichever is open, and stop its threads.
    for (int i = 0; i < Count; ++i)
        at(i).closeWindow(entries[i]);

    // One entry object stays: the one whose window is about to open, which
    // carries the settings notices and is found again at shut-down.
    delete openEntry;
    for (int i = 0; i < Count; ++i) {
        if (i != match)
            delete entries[i];
    }
    openEntry = entries[match];

    at(match).openWindow(openEntry);

    ui->IrvoMenuWidget->setCurrentIndex(2);
    ui->IrvoMenu->selectTabwidget(2);
}

namespace {

QObject *findEntry(QWidget *page, const QMetaObject *entryClass, Qt::FindChildOptions options)
{
    const QObjectList candidates = page->findChildren<QObject *>(QString(), options);
    for (QObject *candidate : candidates) {
        if (candidate->metaObject() == entryClass)
            return candidate;
    }
    return nullptr;
}

} // namespace

void Calorix::closeAnalysisLibraries()
{
    using namespace AnalysisLibraries;
    for (int i = 0; i < Count; ++i) {
        QObject *entry = findEntry(ui->page_3, at(i).entryClass, Qt::FindDirectChildrenOnly);
        if (!entry)
            entry = findEntry(ui->page_3, at(i).entryClass, Qt::FindChildrenRecursively);
        if (!entry)
            continue;
        at(i).closeWindow(entry);
        delete entry;
    }
}

void Calorix::showUnknownModel(const QString &path, const QString &modelText)
{
    auto *box = new QMessageBox(QMessageBox::Critical, windowTitle(),
                                tr("无法分析图片“%1”：相机型号“%2”未知。")
                                    .arg(QFileInfo(path).fileName(), modelText),
                                QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}
