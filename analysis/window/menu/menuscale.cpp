/*
 * Emits the reference colour-scale mode number straight from each button, with no model mapping as
 * image modes and palettes have. It highlights the current mode's button by the focus name it is
 * given.
 */
#include "menuscale.h"

#include "menuindex.h"
#include "panelfocus.h"
#include "ui_menuscale.h"

MenuScale::MenuScale(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui_MenuScale)
{
    ui->setupUi(this);
}

MenuScale::~MenuScale()
{
    delete ui;
}

void MenuScale::mainMenuSetFocus(QString name)
{
    focusPanelButton(this, name);
}

void MenuScale::on_scaleAGC_clicked() { emit scaleSignal(MenuIndex::ScaleAGC); }
void MenuScale::on_scaleAuto_clicked() { emit scaleSignal(MenuIndex::ScaleAuto); }
void MenuScale::on_scaleDown_clicked() { emit scaleSignal(MenuIndex::ScaleDown); }
void MenuScale::on_scaleUp_clicked() { emit scaleSignal(MenuIndex::ScaleUp); }
// The scaleOther button sends the interval mode, and scaleLock sends the manual mode.
void MenuScale::on_scaleOther_clicked() { emit scaleSignal(MenuIndex::ScaleInterval); }
void MenuScale::on_scaleLock_clicked() { emit scaleSignal(MenuIndex::ScaleManual); }
