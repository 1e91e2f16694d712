#pragma once

#include <QString>

struct ReportData;

// Writes the PDF report of data to path (A4, 110 dpi, no margins; layout by
// ReportLayout). The file is replaced only once the whole report is written:
// a failure leaves any old file as it was and no partial report.
class ReportPdf
{
public:
    static bool write(const QString &path, const ReportData &data, QString *error = nullptr);
};
