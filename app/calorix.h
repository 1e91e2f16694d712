#pragma once

#include <QList>
#include <QMainWindow>
#include <QPair>
#include <QPointer>
#include <QString>

#include <memory>

class DeviceEventSource;
class QCloseEvent;
class QEvent;
class QTranslator;
class Ui_Calorix;

// The program's one main window: the tab bar above the four pages (image
// library, live camera, analysis host, settings). It loads the settings and
// the translator before it builds anything, hands a chosen picture to the
// analysis library of its camera model, and on close shuts the open analysis
// window down and shrinks itself away before the application quits.
class Calorix : public QMainWindow
{
    Q_OBJECT

public:
    // Hears of cameras, disks and mounts from this machine.
    explicit Calorix(QWidget *parent = nullptr);
    // For tests: hears of them from devices instead.
    explicit Calorix(std::unique_ptr<DeviceEventSource> devices, QWidget *parent = nullptr);
    ~Calorix() override;

    // The whole run of the program on an existing application object: shows
    // a new window, runs the event loop until the window has closed, closes it
    // once more, deletes it (which flushes the settings) and returns 0.
    static int runProgram();

    // Installs the program's translator for language (a substring test:
    // "English", "German", "French", "Russian", "Spanish", else Chinese).
    // Takes effect on texts set from now on.
    void loadLanguage(QString language);

signals:
    // Camera connection events: 2 camera arrived, 1 its disk is ready,
    // 0 a disk was removed.
    void USBStrongDiskSingnal(qint8 kind, QString model);
    // A settings change for the open analysis window: 0 temperature unit,
    // 1 language.
    void loadConfigAnalysisSignals(quint8 code);

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    // Opens picture t in the analysis library of model devType.
    void OpenUpdateImage(QString t, QString devType);
    // What a camera connection event changes: tab, page, live camera list
    // and library.
    void routeConnection(qint8 kind, QString model);
    void routeHeldConnections();

private:
    void showTab(int index);
    void forwardSettingsChange(qint8 code);
    // Where the camera connection watcher attaches; the window owns devices.
    void watchDevices(std::unique_ptr<DeviceEventSource> devices);
    // Closes the open analysis window through its library and disposes of
    // the entry objects, one per library.
    void closeAnalysisLibraries();
    void showUnknownModel(const QString &path, const QString &modelText);

    Ui_Calorix *ui;
    QTranslator *translator = nullptr;
    // Connection events that arrived while a library file operation waited
    // for the user, in their order.
    QList<QPair<qint8, QString>> heldConnections;
    // The entry object of the open analysis window's library.
    QPointer<QObject> openEntry;
};
