#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

class QMainWindow;
class QToolButton;
class QVBoxLayout;
class QWidget;

// Stands in for the main program around the analysis libraries: a main
// window whose page takes the analysis window of the library that a
// picture's model text names, and that opens and saves pictures through the
// window's own buttons. Off screen it answers the window's dialogs as a user
// would and reports the window's messages as failures. One picture at a time;
// opening another closes the open one first.
class LabHost
{
public:
    explicit LabHost(bool offScreen);
    ~LabHost();
    LabHost(const LabHost &) = delete;
    LabHost &operator=(const LabHost &) = delete;

    QMainWindow *window() const { return m_window.get(); }

    // One entry object of any library, as the main program holds it.
    class Entry;

    // The model text of a picture's trailer: the int32 N at the end, then ten
    // bytes at size − N − 72, up to their first NUL (in the JPEG pictures and
    // in the 384 × 288 camera's BMP pictures alike). Empty when unreadable.
    static QByteArray modelTextOf(const QString &path);

    // Opens path in the analysis window of its model's library; an empty path
    // opens an empty QuenLab window. False, with the reason, when no library
    // takes the picture or (off screen) the window refused it.
    bool open(const QString &path, QString *error);
    // Until the window shows its picture as it stays: the first rendered
    // frames have arrived after the window laid itself out. False, with the
    // reason, when they have not after 10 s.
    bool waitUntilShown(QString *error);
    // Saves the open picture over itself, or under another name, through the
    // window's save and save-as buttons. False, with the message the window
    // gave, when it refused or failed.
    bool save(QString *error);
    bool saveAs(const QString &out, QString *error);
    // Closes the analysis window as the main program does.
    void close();

private:
    class TickerAsks;
    bool clickSave(const char *button, const QString &out, QString *error);

    bool m_offScreen;
    std::unique_ptr<QMainWindow> m_window;
    QWidget *m_page;
    QVBoxLayout *m_layout;
    std::unique_ptr<Entry> m_entry;
    // Called by the windows' tool tickers, which stop when their window is
    // closed (the destructor closes it first).
    std::unique_ptr<TickerAsks> m_tickerAsks;
};
