#pragma once

#include <QString>

class QMetaObject;
class QObject;
class QVBoxLayout;
class QWidget;

// The analysis libraries, one per camera model, as the main window reaches
// them: through the entry class each library exports. The order of the table
// is the order in which a model text is compared and in which the entry
// objects are made, closed and, at shut-down, looked for.
namespace AnalysisLibraries {

struct Library
{
    const char *modelText; // "IrvoQuen": the model text of the library's pictures
    const QMetaObject *entryClass;
    // A new entry object for path, with no Qt parent.
    QObject *(*makeEntry)(QWidget *page, QVBoxLayout *layout, const QString &path);
    // Opens the entry object's picture in a new analysis window of the library.
    void (*openWindow)(QObject *entry);
    // Shuts down and deletes the library's analysis window on the entry
    // object's page, if there is one.
    void (*closeWindow)(QObject *entry);
};

constexpr int Count = 5;

// The five libraries: QuenLab, BrelLab, VamoLab, DaskLab, ToviLab.
const Library &at(int index);

// The position of the library whose model text equals modelText exactly
// (letter case counts), or -1.
int indexOfModel(const QString &modelText);

} // namespace AnalysisLibraries
