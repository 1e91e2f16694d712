/*
 * Emits the tool panel's own request number, 1 to 6, for each button, with no model mapping and no
 * focus slot. toolFocus asks for the difference tool and deleteFocus for deletion.
 */
#include "menutool.h"

#include "menuindex.h"
#include "ui_menutool.h"

MenuTool::MenuTool(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui_MenuTool)
{
    ui->setupUi(this);
}

MenuTool::~MenuTool()
{
    delete ui;
}

void MenuTool::on_dots_clicked() { emit focusSignal(MenuIndex::ToolPoint); }
void MenuTool::on_line_clicked() { emit focusSignal(MenuIndex::ToolLine); }
void MenuTool::on_rectangle_clicked() { emit focusSignal(MenuIndex::ToolRectangle); }
void MenuTool::on_round_clicked() { emit focusSignal(MenuIndex::ToolCircle); }
void MenuTool::on_toolFocus_clicked() { emit focusSignal(MenuIndex::ToolDifference); }
void MenuTool::on_deleteFocus_clicked() { emit focusSignal(MenuIndex::ToolDelete); }
