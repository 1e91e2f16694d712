#include "imageanalysis.h"

#include "cf.h"
#include "custom.h"
#include "customtempmenu.h"
#include "modelprofile.h"
#include "ui_imageanalysis.h"
#include "valuelist.h"

#include <QListWidget>

// The two value lists under the picture: one row per measurement tool in
// listWidget_Cus (customList), one per difference in listWidget_Box
// (customDiffList). The tool set drives them through the slots below.

void ImageAnalysis::listWidgetInit()
{
    ValueList::setUpList(ui->listWidget_Cus);
    ValueList::setUpList(ui->listWidget_Box);
    // A click on a tool row selects that tool on the picture; a click on a
    // difference row does nothing.
    connect(ui->listWidget_Cus, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        qint8 flag = 0;
        customTempMenu->ButtonPressSelect(qint8(ui->listWidget_Cus->row(item)), &flag);
    });
}

void ImageAnalysis::Add_listWidget_Cus(QString name)
{
    ValueList::appendRow(ui->listWidget_Cus, customList, name);
}

void ImageAnalysis::Add_listWidget_Box(QString name)
{
    ValueList::appendRow(ui->listWidget_Box, customDiffList, name);
}

void ImageAnalysis::CustomAppend(QString name)
{
    Add_listWidget_Cus(name);
}

void ImageAnalysis::CustomClose(QString name)
{
    ValueList::closeToolRow(ui->listWidget_Cus, customList, name);
}

void ImageAnalysis::CustomSetText(QString name, float maxt, float mint, float avgt)
{
    ValueList::setToolRowValues(customList, name, maxt, mint, avgt, *CF::GRTE_UnitTemp(),
                                QLatin1Char(modelProfile().window->pointLetter));
}

void ImageAnalysis::CustomShow(QString name)
{
    ValueList::showToolRow(ui->listWidget_Cus, customList, name);
}

void ImageAnalysis::CustomRow(qint8 num, QString &name)
{
    // The box list asks only for rows it has; anything else leaves name alone.
    if (num >= 0 && num < customList.size())
        name = customList.at(num)->nameLabel->text();
}

void ImageAnalysis::CustomSize(qint8 &num)
{
    num = qint8(customList.size());
}

void ImageAnalysis::CustomDiffAppend(QString name, qint8 t, qint8 f1, qint8 f2)
{
    Add_listWidget_Box(name);
    Custom *row = customDiffList.last();
    row->t = t;
    row->f1 = f1;
    row->f2 = f2;
}

void ImageAnalysis::CustomDiffClose(qint8 num)
{
    ValueList::removeRow(ui->listWidget_Box, customDiffList, num);
}

void ImageAnalysis::CustomDiffSetText(qint8 num, float maxt, float mint, float avgt)
{
    ValueList::setDifferenceRowValues(customDiffList, num, maxt, mint, avgt);
}
