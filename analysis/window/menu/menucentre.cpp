/*
 * Keeps the four marker flags of the marker pop-up, all on at the start, and keeps the icons of
 * its buttons in step with them. A click toggles one flag and setCentreFlag sets them all. Each
 * change emits centreShow with the option number, after which listeners read the flags back
 * through GetCentreFlag.
 */
#include "menucentre.h"

#include "menuindex.h"
#include "modelprofile.h"
#include "ui_menucentre.h"

#include <QIcon>

MenuCentre::MenuCentre(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui_MenuCentre)
{
    ui->setupUi(this);
    if (!modelProfile().window->markerBits.hasValueText()) {
        // The pointer is cleared so that button(3) returns null and setFlag skips that icon.
        delete ui->textTem;
        ui->textTem = nullptr;
        // The form's width is the one of four buttons.
        resize(sizeHint().width(), height());
    }
}

MenuCentre::~MenuCentre()
{
    delete ui;
}

qint8 MenuCentre::GetCentreFlag(qint8 index)
{
    // Without a value-text option there is no packed word; every index maps to one flag.
    if (optionCount() < MenuIndex::MarkerCount)
        return qint8(flags[MenuIndex::markerOptionWithoutValueText(index)]);
    if (index >= 0 && index < MenuIndex::MarkerCount)
        return qint8(flags[index]);
    // For example, flags 1, 0, 1, 1 give 8 + 0 + 2 + 1 = 11.
    return qint8(MenuIndex::packMarkerFlags(flags[0], flags[1], flags[2], flags[3]));
}

void MenuCentre::setCentreFlag(qint8 centre, qint8 maximum, qint8 minimum, qint8 valueText)
{
    const qint8 arguments[MenuIndex::MarkerCount] = {centre, maximum, minimum, valueText};
    // Each marker follows its own flag at once, so emit after each one is set.
    for (int option = 0; option < optionCount(); ++option) {
        setFlag(option, MenuIndex::markerFlagOf(arguments[option]));
        emit centreShow(uchar(option));
    }
}

void MenuCentre::on_centrePos_clicked() { toggle(MenuIndex::MarkerCentre); }
void MenuCentre::on_maxTem_clicked() { toggle(MenuIndex::MarkerMaximum); }
void MenuCentre::on_minTem_clicked() { toggle(MenuIndex::MarkerMinimum); }
void MenuCentre::on_textTem_clicked()
{
    if (optionCount() == MenuIndex::MarkerCount)
        toggle(MenuIndex::MarkerValueText);
}

void MenuCentre::toggle(int option)
{
    // Any stored value other than 1 counts as off, so it becomes 1.
    setFlag(option, flags[option] == 1 ? 0 : 1);
    emit centreShow(uchar(option));
}

void MenuCentre::setFlag(int option, quint8 on)
{
    flags[option] = on;
    if (QPushButton *b = button(option))
        b->setIcon(QIcon(MenuIndex::markerIcon(option, on == 1)));
}

QPushButton *MenuCentre::button(int option) const
{
    QPushButton *const buttons[MenuIndex::MarkerCount] = {
        ui->centrePos, ui->maxTem, ui->minTem, ui->textTem};
    return buttons[option];
}

int MenuCentre::optionCount() const
{
    // Read from the model profile on each call, which matches the constructor's choice to drop the
    // value-text button.
    return modelProfile().window->markerBits.hasValueText() ? MenuIndex::MarkerCount : MenuIndex::MarkerCount - 1;
}
