/*
 * Builds the analysis window's tool-bar strip. Five panels are each wrapped by loadMenuSet in a
 * pop-up QMenu that hangs on its strip button. Signal-to-signal connections pass the panels'
 * choices out and the window's focus names in. The strip filters each pop-up's Show event to place
 * it under its button, and marker flag calls go on to the one kept panel, menuCentre.
 */
#include "menuanalysis.h"

#include "cf.h"
#include "menucentre.h"
#include "menuimage.h"
#include "menuindex.h"
#include "menupalette.h"
#include "menuscale.h"
#include "menustyle.h"
#include "menutool.h"
#include "popupbackground.h"
#include "ui_menuanalysis.h"

#include <QEvent>
#include <QMenu>
#include <QWidgetAction>

MenuAnalysis::MenuAnalysis(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui_MenuAnalysis)
{
    // setupUi must run first, because initUiStyle and the menu wiring reach the form's buttons
    // through ui.
    ui->setupUi(this);
    initUiStyle();

    // Only the marker panel is kept in a member, because the flag slots forward to it; the other
    // panels are reached only through their connections.
    menuCentre = new MenuCentre(this);
    auto *menuImage = new MenuImage(this);
    auto *menuPalette = new MenuPalette(this);
    auto *menuScale = new MenuScale(this);
    auto *menuTool = new MenuTool(this);

    ui->menucentre->setMenu(loadMenuSet(menuCentre));
    ui->menuimage->setMenu(loadMenuSet(menuImage));
    ui->menupalette->setMenu(loadMenuSet(menuPalette));
    ui->menuscale->setMenu(loadMenuSet(menuScale));
    ui->menutool->setMenu(loadMenuSet(menuTool));

    // Each panel's index is re-emitted unchanged. The tool panel gets no focus connection back.
    connect(menuCentre, SIGNAL(centreShow(uchar)), this, SIGNAL(centreShow(uchar)));
    connect(menuImage, SIGNAL(imageSignal(uchar)), this, SIGNAL(imageSignal(uchar)));
    connect(menuPalette, SIGNAL(changeColorIndex(uchar)), this, SIGNAL(changeColorIndex(uchar)));
    connect(menuScale, SIGNAL(scaleSignal(uchar)), this, SIGNAL(scaleSignal(uchar)));
    connect(menuTool, SIGNAL(focusSignal(uchar)), this, SIGNAL(focusSignal(uchar)));
    connect(this, SIGNAL(mainMenuPaletteSetFocus(QString)), menuPalette, SLOT(mainMenuSetFocus(QString)));
    connect(this, SIGNAL(mainMenuImageSetFocus(QString)), menuImage, SLOT(mainMenuSetFocus(QString)));
    connect(this, SIGNAL(mainMenuScaleSetFocus(QString)), menuScale, SLOT(mainMenuSetFocus(QString)));
}

MenuAnalysis::~MenuAnalysis()
{
    delete ui;
}

QMenu *MenuAnalysis::loadMenuSet(QWidget *panel)
{
    auto *menu = new QMenu(this);
    PopupBackground::apply(menu, PopupBackground::translucencyAvailable());
    // eventFilter later matches this object name to find the button, so a panel renamed in its
    // form must still give one of the names listed there.
    menu->setObjectName(MenuIndex::popupMenuName(panel->objectName()));
    auto *action = new QWidgetAction(menu);
    // QWidgetAction takes ownership of the panel, so from here on the menu holds it.
    action->setDefaultWidget(panel);
    menu->addAction(action);
    // Sends the menu's events through eventFilter, which acts only on Show.
    menu->installEventFilter(this);
    return menu;
}

void MenuAnalysis::initUiStyle()
{
    const QString &style = menuStyleForLanguage(*CF::GRTE_language());
    ui->menucentre->setStyleSheet(style);
    ui->menuimage->setStyleSheet(style);
    ui->menupalette->setStyleSheet(style);
    ui->menutool->setStyleSheet(style);
    ui->menuscale->setStyleSheet(style);
}

bool MenuAnalysis::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Show)
        return false;

    const QString name = watched->objectName();
    QWidget *button = nullptr;
    if (name == QLatin1String("MenuCentremenu"))
        button = ui->menucentre;
    else if (name == QLatin1String("MenuImagemenu"))
        button = ui->menuimage;
    else if (name == QLatin1String("MenuPalettemenu"))
        button = ui->menupalette;
    else if (name == QLatin1String("MenuScalemenu"))
        button = ui->menuscale;
    else if (name == QLatin1String("MenuToolmenu"))
        button = ui->menutool;
    else
        return false;

    // The menu is looked up among the strip's children by that same name; a name with no such menu
    // leaves the Show event alone.
    auto *menu = findChild<QMenu *>(name);
    if (!menu)
        return false;
    // Placed here rather than left to the menu: the pop-up is centred under
    // its own button whatever the screen edge, and since the Show event comes
    // before the window is mapped, no window manager takes part.
    menu->move(MenuIndex::popupPosition(button->mapToGlobal(QPoint(0, 0)), button->size(),
                                        menu->width()));
    // Returning true keeps the Show event from reaching the menu itself.
    return true;
}

void MenuAnalysis::setCentreFlag(qint8 centre, qint8 maximum, qint8 minimum, qint8 valueText)
{
    menuCentre->setCentreFlag(centre, maximum, minimum, valueText);
}

qint8 MenuAnalysis::GetCentreFlag(qint8 index)
{
    return menuCentre->GetCentreFlag(index);
}
