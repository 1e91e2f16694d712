/*
 * Turns the save dialog's result into a target path and kind, using the same two extensions that
 * dialogFilter() offers under the model's name.
 */
#include "reporttarget.h"

#include "modelprofile.h"

#include <QFileInfo>

namespace {

const QString pdfExtension = QStringLiteral(".PDF");
const QString csvExtension = QStringLiteral(".CSV");

} // namespace

QString ReportTarget::dialogFilter()
{
    const QString model = QString::fromUtf8(modelProfile().modelText);
    return QStringLiteral("%1 (*%2);;%1 (*%3)").arg(model, pdfExtension, csvExtension);
}

ReportTarget::Choice ReportTarget::choose(const QString &name, const QString &selectedFilter)
{
    Choice choice;
    // An empty name gives kind None and an empty path.
    if (name.isEmpty())
        return choice;
    choice.path = name;

    if (name.endsWith(pdfExtension, Qt::CaseInsensitive))
        choice.kind = Pdf;
    else if (name.endsWith(csvExtension, Qt::CaseInsensitive))
        choice.kind = Csv;
    else if (name.contains(pdfExtension))
        choice.kind = Pdf;
    else if (name.contains(csvExtension))
        choice.kind = Csv;
    else if (QFileInfo(name).fileName().isEmpty())
        choice.path.clear(); // a folder, not a file name
    else if (selectedFilter.contains(csvExtension, Qt::CaseInsensitive)) {
        choice.kind = Csv;
        choice.path += csvExtension;
    } else {
        choice.kind = Pdf;
        choice.path += pdfExtension;
    }
    return choice;
}
