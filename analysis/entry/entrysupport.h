#pragma once

#include <QString>

class QObject;
class QVBoxLayout;
class QWidget;

// The body of every model's entry class. The entry classes are generated per
// model (only their names differ) and forward here.
namespace EntrySupport {

// Opens a new analysis window for path on page; entry's signal
// loadConfigAnalysisSignals(quint8) reaches the window's slot of that name.
void createWindow(QObject *entry, QWidget *page, QVBoxLayout *layout, const QString &path);

// Shuts down, closes and deletes the first analysis window of this library on
// page; a window of another library is never found, since it is another class.
void closeWindow(QWidget *page);

} // namespace EntrySupport
