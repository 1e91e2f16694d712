#include "calorix.h"
#include "ui_calorix.h"

#include "cf.h"
#include "connectionrouting.h"
#include "connectionwatcher.h"
#include "linuxdeviceeventsource.h"
#include "languagefiles.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QEventLoop>
#include <QLayout>
#include <QPropertyAnimation>
#include <QStandardPaths>
#include <QTranslator>

#include <utility>

namespace {

const QString Version = QStringLiteral("1.1.7");

// Closing shrinks the window into a strip this wide at its top-right corner.
constexpr int ClosingStripWidth = 200;
constexpr int ClosingMs = 800;

} // namespace

Calorix::Calorix(QWidget *parent)
    : Calorix(std::make_unique<LinuxDeviceEventSource>(), parent)
{
}

Calorix::Calorix(std::unique_ptr<DeviceEventSource> devices, QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui_Calorix)
{
    CF::SaveInfoINIT(this);
    // Before any widget exists, so that every form is built in the chosen language.
    loadLanguage(*CF::GRTE_language());
    ui->setupUi(this);

    setWindowTitle(QStringLiteral("Calorix PC Software v") + Version);

    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QDir().mkpath(documents + QStringLiteral("/Calorix/Users Files"));

    ui->IrvoMenuWidget->setCurrentIndex(0);

    connect(ui->IrvoMenu, &tTabwidget::selectTabIndex, this, &Calorix::showTab);
    connect(ui->page_4, &Setting::changeLanguage, this, &Calorix::loadLanguage);
    connect(ui->page_4, &Setting::SignalsChangeConfig, this, &Calorix::forwardSettingsChange);
    connect(ui->page_1, &ImageSys::imageSysAnalysis, this, &Calorix::OpenUpdateImage);

    watchDevices(std::move(devices));
}

Calorix::~Calorix()
{
    // No close here: the close handler waits in an event loop for its
    // animation, and the analysis window, if one is still open, stops its
    // threads itself when it goes with the page.
    delete ui;
}

int Calorix::runProgram()
{
    auto *window = new Calorix;
    window->show();
    QApplication::exec();
    // The event loop ends from inside the close handler; closing the hidden
    // window once more finds nothing left to shut down.
    window->close();
    delete window;
    return 0;
}

void Calorix::loadLanguage(QString language)
{
    const QString suffix = LanguageFiles::suffixOf(language);

    translator = new QTranslator(this);
    translator->load(QCoreApplication::applicationDirPath() + QStringLiteral("/irvotranslation/main/Main_") + suffix
                     + QStringLiteral(".qm"));
    if (suffix == QLatin1String("ru"))
        QApplication::setFont(QFont(QStringLiteral("Arial")));
    QCoreApplication::installTranslator(translator);

    // Qt's own texts (dialog buttons, file dialogs) in the same language.
    auto *qtTexts = new QTranslator(this);
    if (LanguageFiles::loadQtTranslation(qtTexts, suffix))
        QCoreApplication::installTranslator(qtTexts);
    else
        delete qtTexts;
}

void Calorix::showTab(int index)
{
    ui->IrvoMenuWidget->setCurrentIndex(index);
    ui->page_1->CurrentIndex(index);
}

void Calorix::forwardSettingsChange(qint8 code)
{
    const quint8 unsignedCode = quint8(code);
    if (unsignedCode <= 2) {
        emit loadConfigAnalysisSignals(unsignedCode);
    } else if (unsignedCode == 3) {
        // A new picture folder concerns the library page, not the analysis
        // window: its PC folder buttons must name the new folder's folders.
        QMetaObject::invokeMethod(ui->page_1, "on_pcUpData_clicked");
    }
}

void Calorix::watchDevices(std::unique_ptr<DeviceEventSource> devices)
{
    DeviceEventSource *source = devices.release();
    source->setParent(this);
    auto *watcher = new ConnectionWatcher(source, this);
    connect(watcher, &ConnectionWatcher::USBStrongDiskSingnal, this, &Calorix::USBStrongDiskSingnal);
    // Queued: a device event may arrive inside a busy wait of a page, which
    // must finish what it does before the pages are told to change.
    connect(this, &Calorix::USBStrongDiskSingnal, this, &Calorix::routeConnection, Qt::QueuedConnection);
    // Queued too: the file operation returns first.
    connect(ui->page_1, &ImageSys::fileOperationsEnded, this, &Calorix::routeHeldConnections, Qt::QueuedConnection);
}

void Calorix::routeHeldConnections()
{
    const QList<QPair<qint8, QString>> held = std::exchange(heldConnections, {});
    for (const auto &connection : held)
        routeConnection(connection.first, connection.second);
}

void Calorix::routeConnection(qint8 kind, QString model)
{
    // A file operation's dialog is open over the library: neither the page it
    // works on nor the folders it pastes into may change under it.
    if (ui->page_1->fileOperationRunning()) {
        heldConnections.append({kind, model});
        return;
    }
    const QList<ConnectionRouting::Step> steps = ConnectionRouting::stepsFor(kind);
    for (const ConnectionRouting::Step &step : steps) {
        switch (step.action) {
        case ConnectionRouting::Step::SelectTab:
            ui->IrvoMenu->selectTabwidget(step.value);
            break;
        case ConnectionRouting::Step::ShowPage:
            ui->IrvoMenuWidget->setCurrentIndex(step.value);
            break;
        case ConnectionRouting::Step::LivePage:
            ui->page_2->UVCInit_Quen(qint8(step.value), model);
            break;
        case ConnectionRouting::Step::LibraryPage:
            ui->page_1->folderInit_Quen(qint8(step.value), model);
            break;
        }
    }
}

void Calorix::closeEvent(QCloseEvent *event)
{
    // First, while the event loop still runs: the analysis window's threads
    // stop before the application can quit.
    closeAnalysisLibraries();

    // The layout's minimum would stop the window long before a strip. A zero
    // minimum does not count as set, so the layout must also stop imposing
    // its own the next time it is activated during the animation.
    setMinimumSize(0, 0);
    layout()->setSizeConstraint(QLayout::SetNoConstraint);
    const QRect from = geometry();
    auto *shrink = new QPropertyAnimation(this, "geometry", this);
    shrink->setDuration(ClosingMs);
    shrink->setEasingCurve(QEasingCurve::OutCubic);
    shrink->setStartValue(from);
    shrink->setEndValue(QRect(from.right() - (ClosingStripWidth - 1), from.top(), ClosingStripWidth, 0));
    connect(shrink, &QPropertyAnimation::finished, qApp, &QCoreApplication::quit);
    shrink->start(QAbstractAnimation::DeleteWhenStopped);

    event->accept();
    // Quitting ends this loop too; once the application has been told to
    // quit, it returns at once.
    QEventLoop untilQuit;
    untilQuit.exec();
}

void Calorix::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
}
