#include "imageanalysis.h"

#include "customtempmenu.h"
#include "focusrequest.h"
#include "menuanalysis.h"
#include "ui_imageanalysis.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QMessageBox>

// A request of the tool menu: a new tool (at most six in all), a difference
// (from two tools on), or deleting the selected tool.
void ImageAnalysis::focus_clicked(uchar action)
{
    const FocusRequest::Outcome outcome = FocusRequest::decide(action, ui->listWidget_Cus->count());
    switch (outcome.action) {
    case FocusRequest::Refuse:
        QMessageBox::critical(this, QCoreApplication::translate(FocusRequest::Context, outcome.title),
                              QCoreApplication::translate(FocusRequest::Context, outcome.text), QMessageBox::Ok,
                              QMessageBox::NoButton);
        return;
    case FocusRequest::Append:
        // A kind at its own limit silently gets no new tool.
        customTempMenu->append(outcome.kind);
        break;
    case FocusRequest::Difference:
        emit on_customDiff_clicked();
        break;
    case FocusRequest::Delete:
        emit on_customDelet_clicked();
        break;
    case FocusRequest::Nothing:
        break;
    }
    if (ui->menu) {
        ui->menu->raise();
        ui->menu->setWindowFlags(Qt::WindowStaysOnTopHint);
    }
}
