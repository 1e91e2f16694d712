#pragma once

#include <QString>

// Which file the export writes, from the name the save dialog returned.
class ReportTarget
{
public:
    enum Kind { None, Pdf, Csv };

    struct Choice
    {
        Kind kind = None;
        QString path;
    };

    // "IrvoQuen (*.PDF);;IrvoQuen (*.CSV)" with this library's model text.
    static QString dialogFilter();

    // A name ending in .pdf or .csv, in any case, is written as that kind. A
    // name holding ".PDF" (else ".CSV") anywhere keeps its kind as it stands.
    // Any other name gets the extension of the filter the user chose, since
    // the Linux dialogs add none. An empty name chooses nothing.
    static Choice choose(const QString &name, const QString &selectedFilter);
};
