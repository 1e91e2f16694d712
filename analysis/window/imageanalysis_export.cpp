/*
 * Saves the open picture's analysis as a PDF report or a CSV of temperatures. ReportTarget turns
 * the typed name and the chosen filter into a kind and a final path. A PDF gets a ReportData
 * filled from the panel's texts, a grab of the picture and both value lists, while a CSV gets only
 * the current temperature frame. Either failure ends in one error box naming the path.
 */
#include "imageanalysis.h"

#include "cf.h"
#include "custom.h"
#include "imageanalysisthread.h"
#include "reportdata.h"
#include "reportpdf.h"
#include "reporttarget.h"
#include "temperaturecsv.h"
#include "ui_imageanalysis.h"

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>

namespace {

// Copies each list row's four label texts in the order name, maximum, minimum, average. A row
// lacking a label gives an empty string in that place, and an empty list gives an empty vector.
QVector<ReportRow> reportRows(const QList<Custom *> &rows)
{
    QVector<ReportRow> out;
    out.reserve(rows.size());
    for (const Custom *row : rows) {
        out.append({row->nameLabel ? row->nameLabel->text() : QString(),
                    row->maxLabel ? row->maxLabel->text() : QString(),
                    row->minLabel ? row->minLabel->text() : QString(),
                    row->avgLabel ? row->avgLabel->text() : QString()});
    }
    return out;
}

} // namespace

void ImageAnalysis::on_exportM_clicked()
{
    QString selectedFilter;
    const QString name = QFileDialog::getSaveFileName(this, tr("保存文件"), *CF::GRTE_PDFPath(),
                                                      ReportTarget::dialogFilter(),
                                                      &selectedFilter);
    const ReportTarget::Choice target = ReportTarget::choose(name, selectedFilter);
    if (target.kind == ReportTarget::None)
        return;

    // The dialog asked about replacing only the name as typed, not the one
    // with the extension added to it.
    if (target.path != name && QFileInfo::exists(target.path)) {
        const QString question = tr("%1 已存在。要替换它吗?").arg(QFileInfo(target.path).fileName());
        if (QMessageBox::question(this, tr("保存文件"), question) != QMessageBox::Yes)
            return;
    }

    bool written = false;
    if (target.kind == ReportTarget::Csv) {
        written = TemperatureCsv::write(target.path, ImageAnalysisThread::temperatureFrame());
    } else {
        ReportData data;
        data.language = *CF::GRTE_language();
        // Takes the part after the last slash, so "d/p/a.jpg" gives "a.jpg", and a path without a
        // slash is kept whole.
        data.fileName = imagePath.split(QLatin1Char('/')).last();
        data.qrCode = ui->messQrCodeV->text();
        data.captureTime = ui->messCreationTimeV->text();
        data.exportTime = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        // The picture as it is drawn on screen at this moment, not the stored frame.
        data.picture = ui->MainWidget->grab().toImage();
        data.centre = ui->messC->text();
        data.max = ui->messMax->text();
        data.min = ui->messMin->text();
        data.emissivity = emissivity;
        data.unit = *CF::GRTE_UnitTemp();
        data.tools = reportRows(customList);
        data.differences = reportRows(customDiffList);
        data.note = ui->messMedackV->toPlainText();
        written = ReportPdf::write(target.path, data);
    }

    if (!written) {
        QMessageBox::critical(this, tr("保存文件"),
                              tr("文件写入失败!") + QLatin1Char('\n')
                                  + QDir::toNativeSeparators(target.path),
                              QMessageBox::Ok);
    }
}
