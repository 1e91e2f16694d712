/*
 * Shows one button per palette, each with an icon drawn from that palette's rendering table. A
 * click emits the model's stored palette index for the button's reference palette, and the
 * window's focus name highlights the current palette's button.
 */
#include "menupalette.h"

#include "menuindex.h"
#include "palettepicture.h"
#include "palettes.h"
#include "panelfocus.h"
#include "ui_menupalette.h"

#include <QPixmap>

MenuPalette::MenuPalette(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui_MenuPalette)
{
    ui->setupUi(this);
    // Drawn from the rendering tables, so a button always shows exactly the
    // colours its palette renders with.
    for (int index = 0; index < MenuIndex::PaletteCount; ++index) {
        // The same loop index picks both the button name and the table, so each button shows the
        // table at its own position in the kPaletteButtons order.
        auto *button = findChild<QPushButton *>(MenuIndex::paletteButton(index));
        button->setIcon(QPixmap::fromImage(paletteIcon(paletteTable(index), button->iconSize(), 6)));
    }
}

MenuPalette::~MenuPalette()
{
    delete ui;
}

void MenuPalette::mainMenuSetFocus(QString name)
{
    focusPanelButton(this, name);
}

void MenuPalette::on_whilehot_clicked() { emit changeColorIndex(MenuIndex::paletteIndex(MenuIndex::PaletteWhiteHot)); }
void MenuPalette::on_redhot_clicked() { emit changeColorIndex(MenuIndex::paletteIndex(MenuIndex::PaletteRedHot)); }
// Each slot maps its reference palette through paletteIndex, so on a model with its own numbering
// the emitted byte differs from the enum value.
void MenuPalette::on_lron_clicked() { emit changeColorIndex(MenuIndex::paletteIndex(MenuIndex::PaletteIron)); }
void MenuPalette::on_black_clicked() { emit changeColorIndex(MenuIndex::paletteIndex(MenuIndex::PaletteBlackHot)); }
void MenuPalette::on_rain_bowhc_clicked() { emit changeColorIndex(MenuIndex::paletteIndex(MenuIndex::PaletteRainBowHC)); }
void MenuPalette::on_lava_clicked() { emit changeColorIndex(MenuIndex::paletteIndex(MenuIndex::PaletteLava)); }
void MenuPalette::on_rain_bow_clicked() { emit changeColorIndex(MenuIndex::paletteIndex(MenuIndex::PaletteRainBow)); }
