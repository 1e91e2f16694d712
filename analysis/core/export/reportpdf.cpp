/*
 * Renders the report into a PDF in memory with QPdfWriter and ReportLayout, then stores it through
 * QSaveFile. Drawing failures and file failures both end in fail(), which fills error when given.
 */
#include "reportpdf.h"

#include "reportdata.h"
#include "reportlayout.h"

#include <QBuffer>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace {

bool fail(QString *error, const QString &why)
{
    // error is optional; the false result lets callers return fail() directly.
    if (error)
        *error = why;
    return false;
}

} // namespace

bool ReportPdf::write(const QString &path, const ReportData &data, QString *error)
{
    // Drawn into memory first: the PDF engine does not notice short writes,
    // so the file is written in one piece whose size can be checked.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    bool drawn = false;
    {
        // The writer lives only in this block, so it is gone before buffer.data() is read.
        QPdfWriter pdf(&buffer);
        pdf.setResolution(ReportLayout::Resolution);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(0, 0, 0, 0)));

        QPainter painter;
        if (painter.begin(&pdf)) {
            const ReportPositions positions =
                ReportLayout::paint(painter, data, [&pdf] { return pdf.newPage(); });
            // Both a clean end of painting and a complete layout (every page break granted) are
            // needed.
            drawn = painter.end() && positions.complete;
        }
    }
    if (!drawn)
        return fail(error, QStringLiteral("the report could not be drawn"));

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(error, file.errorString());
    const QByteArray &pdf = buffer.data();
    if (file.write(pdf) != pdf.size()) {
        const QString why = file.errorString();
        // Dropping the save leaves any existing file at path untouched.
        file.cancelWriting();
        return fail(error, why);
    }
    if (!file.commit())
        return fail(error, file.errorString());
    return true;
}
