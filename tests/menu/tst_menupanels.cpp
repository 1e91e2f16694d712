/*
 * Builds a fresh MenuAnalysis strip in a new home directory with initialised settings, and drives
 * its five pop-up panels through child buttons found by object name. Table-driven rows check that
 * each panel button emits its index from the panel and, forwarded, from the strip. The marker
 * tests follow the four option flags, their packed form from GetCentreFlag and the on and off
 * icons. Other tests cover focus highlights requested by name, where an opened pop-up lands under
 * its tool button, the event filter that places it, the style chosen by the language setting, and
 * PopupBackground. init and cleanup rebuild the strip for every test function and data row.
 */
#include "cf.h"
#include "menuanalysis.h"
#include "menucentre.h"
#include "menustyle.h"
#include "popupbackground.h"
#include "testenvironment.h"

#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

// The strip and its pop-up panels, offscreen: what each button sends, the
// marker flags, the highlight of the current choice and the pop-up placement.
class TestMenuPanels : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void buttonSendsItsIndexThroughTheStrip_data();
    void buttonSendsItsIndexThroughTheStrip();
    void repeatedChoiceIsSentAgain();
    void objectNames();
    void markerToggleTwiceRestoresFlagAndIcon_data();
    void markerToggleTwiceRestoresFlagAndIcon();
    void markerPanelStartsAllOnWithTheFormIcons();
    void setCentreFlagEmitsEachOptionAfterSettingIt();
    void packedFlags_data();
    void packedFlags();
    void focusRequestHighlightsTheNamedButton_data();
    void focusRequestHighlightsTheNamedButton();
    void focusGoesToTheHighlightedButtonWhenThePopupOpens();
    void popupIsCentredUnderItsButton();
    void popupPlacementIgnoresOtherEventsAndObjects();
    void stripStyleFollowsLanguageSetting_data();
    void stripStyleFollowsLanguageSetting();
    void popupBackground_data();
    void popupBackground();

private:
    // The strip has no parent; the test owns it, and cleanup deletes it.
    MenuAnalysis *strip = nullptr;
};

void TestMenuPanels::init()
{
    TestEnvironment::useFreshHome();
    // The settings are initialised before the strip is built, because construction reads them; the
    // language, for one, picks the style sheet.
    CF::SaveInfoINIT(nullptr);
    strip = new MenuAnalysis;
}

void TestMenuPanels::cleanup()
{
    delete strip;
    strip = nullptr;
}

void TestMenuPanels::buttonSendsItsIndexThroughTheStrip_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<int>("index");

    // The same normalised signature is spied on both the panel and the strip, so the strip must
    // re-emit under an identical signature.
    const QByteArray palette = SIGNAL(changeColorIndex(uchar));
    QTest::newRow("lron") << "MenuPalette" << "lron" << palette << 0;
    QTest::newRow("rain_bow") << "MenuPalette" << "rain_bow" << palette << 1;
    QTest::newRow("whilehot") << "MenuPalette" << "whilehot" << palette << 2;
    QTest::newRow("redhot") << "MenuPalette" << "redhot" << palette << 3;
    QTest::newRow("black") << "MenuPalette" << "black" << palette << 4;
    QTest::newRow("lava") << "MenuPalette" << "lava" << palette << 5;
    QTest::newRow("rain_bowhc") << "MenuPalette" << "rain_bowhc" << palette << 6;

    const QByteArray image = SIGNAL(imageSignal(uchar));
    QTest::newRow("imageHot") << "MenuImage" << "imageHot" << image << 0;
    QTest::newRow("imageWhite") << "MenuImage" << "imageWhite" << image << 1;
    QTest::newRow("imageFuse") << "MenuImage" << "imageFuse" << image << 2;
    QTest::newRow("imagePip") << "MenuImage" << "imagePip" << image << 3;

    const QByteArray scale = SIGNAL(scaleSignal(uchar));
    QTest::newRow("scaleAGC") << "MenuScale" << "scaleAGC" << scale << 0;
    QTest::newRow("scaleAuto") << "MenuScale" << "scaleAuto" << scale << 1;
    QTest::newRow("scaleDown") << "MenuScale" << "scaleDown" << scale << 2;
    QTest::newRow("scaleUp") << "MenuScale" << "scaleUp" << scale << 3;
    QTest::newRow("scaleOther") << "MenuScale" << "scaleOther" << scale << 4;
    QTest::newRow("scaleLock") << "MenuScale" << "scaleLock" << scale << 5;

    // Tool indices start at 1, matching MenuIndex::toolButton.
    const QByteArray tool = SIGNAL(focusSignal(uchar));
    QTest::newRow("rectangle") << "MenuTool" << "rectangle" << tool << 1;
    QTest::newRow("line") << "MenuTool" << "line" << tool << 2;
    QTest::newRow("dots") << "MenuTool" << "dots" << tool << 3;
    QTest::newRow("round") << "MenuTool" << "round" << tool << 4;
    QTest::newRow("toolFocus") << "MenuTool" << "toolFocus" << tool << 5;
    QTest::newRow("deleteFocus") << "MenuTool" << "deleteFocus" << tool << 6;

    const QByteArray marker = SIGNAL(centreShow(uchar));
    QTest::newRow("centrePos") << "MenuCentre" << "centrePos" << marker << 0;
    QTest::newRow("maxTem") << "MenuCentre" << "maxTem" << marker << 1;
    QTest::newRow("minTem") << "MenuCentre" << "minTem" << marker << 2;
    QTest::newRow("textTem") << "MenuCentre" << "textTem" << marker << 3;
}

void TestMenuPanels::buttonSendsItsIndexThroughTheStrip()
{
    QFETCH(QString, panel);
    QFETCH(QString, button);
    QFETCH(QByteArray, signal);
    QFETCH(int, index);

    // findChild searches recursively, so it reaches panels that live inside the strip's menus.
    auto *panelWidget = strip->findChild<QWidget *>(panel);
    QVERIFY(panelWidget);
    auto *pushButton = panelWidget->findChild<QPushButton *>(button);
    QVERIFY(pushButton);

    QSignalSpy fromPanel(panelWidget, signal.constData());
    QSignalSpy fromStrip(strip, signal.constData());
    pushButton->click();
    // There is exactly one emission on each side: the strip forwards the panel's signal once, with
    // the same index.
    QCOMPARE(fromPanel.count(), 1);
    QCOMPARE(fromStrip.count(), 1);
    QCOMPARE(fromStrip.at(0).at(0).value<uchar>(), uchar(index));
}

void TestMenuPanels::repeatedChoiceIsSentAgain()
{
    // Choosing the current palette again is not suppressed; every click emits.
    QSignalSpy spy(strip, SIGNAL(changeColorIndex(uchar)));
    auto *lava = strip->findChild<QPushButton *>("lava");
    lava->click();
    lava->click();
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(0).value<uchar>(), uchar(5));
}

void TestMenuPanels::objectNames()
{
    const struct { const char *button, *menu, *panel; } menus[] = {
        {"menucentre", "MenuCentremenu", "MenuCentre"},
        {"menuimage", "MenuImagemenu", "MenuImage"},
        {"menupalette", "MenuPalettemenu", "MenuPalette"},
        {"menutool", "MenuToolmenu", "MenuTool"},
        {"menuscale", "MenuScalemenu", "MenuScale"},
    };
    QCOMPARE(strip->objectName(), QStringLiteral("MenuAnalysis"));
    for (const auto &m : menus) {
        auto *button = strip->findChild<QToolButton *>(m.button);
        QVERIFY2(button, m.button);
        QVERIFY(button->menu());
        QCOMPARE(button->menu()->objectName(), QLatin1String(m.menu));
        // Each menu is parented to the strip, not to its tool button.
        QCOMPARE(button->menu()->parent(), strip);
        QCOMPARE(button->popupMode(), QToolButton::InstantPopup);
        // The panel lives inside its menu.
        auto *panel = button->menu()->findChild<QWidget *>(m.panel);
        QVERIFY2(panel, m.panel);
        QVERIFY(button->menu()->isAncestorOf(panel));
    }
    // Any extra QMenu under the strip would fail this count.
    QCOMPARE(strip->findChildren<QMenu *>().size(), 5);
}

void TestMenuPanels::markerToggleTwiceRestoresFlagAndIcon_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("offIcon");
    QTest::addColumn<QString>("onIcon");
    const QString base = QStringLiteral(":/images/MainMenu/centre/");
    QTest::newRow("centre") << "centrePos" << 0 << base + "centerW.png" << base + "center.png";
    QTest::newRow("maximum") << "maxTem" << 1 << base + "maxW.png" << base + "maxH.png";
    QTest::newRow("minimum") << "minTem" << 2 << base + "minW.png" << base + "maxL.png";
    QTest::newRow("value text") << "textTem" << 3 << base + "numberW.png" << base + "number.png";
}

// QIcon has no equality operator, so icons are compared by their 80 × 80 pixels.
static QImage iconImage(const QIcon &icon)
{
    return icon.pixmap(QSize(80, 80)).toImage().convertToFormat(QImage::Format_ARGB32);
}

void TestMenuPanels::markerToggleTwiceRestoresFlagAndIcon()
{
    QFETCH(QString, button);
    QFETCH(int, option);
    QFETCH(QString, offIcon);
    QFETCH(QString, onIcon);

    // All options start on, so the first click turns the chosen one off.
    strip->setCentreFlag(1, 1, 1, 1);
    auto *pushButton = strip->findChild<QPushButton *>(button);
    QSignalSpy spy(strip, SIGNAL(centreShow(uchar)));

    pushButton->click();
    QCOMPARE(int(strip->GetCentreFlag(qint8(option))), 0);
    QCOMPARE(iconImage(pushButton->icon()), iconImage(QIcon(offIcon)));
    // 8 >> option is that option's bit; toggling the maximum, for example, leaves 15 & ~4 = 11.
    QCOMPARE(int(strip->GetCentreFlag(15)), 15 & ~(8 >> option));

    pushButton->click();
    QCOMPARE(int(strip->GetCentreFlag(qint8(option))), 1);
    QCOMPARE(iconImage(pushButton->icon()), iconImage(QIcon(onIcon)));
    QCOMPARE(int(strip->GetCentreFlag(15)), 15);

    // Each click emits centreShow once, carrying the option index rather than its new state.
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(0).value<uchar>(), uchar(option));
    QCOMPARE(spy.at(1).at(0).value<uchar>(), uchar(option));
}

void TestMenuPanels::markerPanelStartsAllOnWithTheFormIcons()
{
    QCOMPARE(int(strip->GetCentreFlag(15)), 15);
    // The form starts the centre button with its off icon although the flag
    // is on; loading a picture brings the icons in line.
    auto icon = [this](const char *name) { return iconImage(strip->findChild<QPushButton *>(name)->icon()); };
    QCOMPARE(icon("centrePos"), iconImage(QIcon(":/images/MainMenu/centre/centerW.png")));
    QCOMPARE(icon("maxTem"), iconImage(QIcon(":/images/MainMenu/centre/maxH.png")));
    QCOMPARE(icon("minTem"), iconImage(QIcon(":/images/MainMenu/centre/maxL.png")));
    QCOMPARE(icon("textTem"), iconImage(QIcon(":/images/MainMenu/centre/number.png")));
    // Without this check, two missing resources would compare equal as empty images.
    QVERIFY(!icon("centrePos").isNull());
}

void TestMenuPanels::setCentreFlagEmitsEachOptionAfterSettingIt()
{
    QList<int> options;
    QList<int> flagsSeen;
    connect(strip, &MenuAnalysis::centreShow, this, [&](uchar option) {
        options << option;
        flagsSeen << strip->GetCentreFlag(qint8(option));
    });
    // The value 2 counts as off. Each option is emitted in index order, and only after its flag is
    // stored, so the handler reads the new value.
    strip->setCentreFlag(1, 0, 2, 1);
    QCOMPARE(options, (QList<int>{0, 1, 2, 3}));
    QCOMPARE(flagsSeen, (QList<int>{1, 0, 0, 1}));
    // Centre 8 plus value text 1 gives 9.
    QCOMPARE(int(strip->GetCentreFlag(15)), 9);

    // Unlike at construction, setCentreFlag brings every icon in line with its flag.
    auto icon = [this](const char *name) { return iconImage(strip->findChild<QPushButton *>(name)->icon()); };
    QCOMPARE(icon("centrePos"), iconImage(QIcon(":/images/MainMenu/centre/center.png")));
    QCOMPARE(icon("maxTem"), iconImage(QIcon(":/images/MainMenu/centre/maxW.png")));
    QCOMPARE(icon("minTem"), iconImage(QIcon(":/images/MainMenu/centre/minW.png")));
    QCOMPARE(icon("textTem"), iconImage(QIcon(":/images/MainMenu/centre/number.png")));
}

void TestMenuPanels::packedFlags_data()
{
    QTest::addColumn<QList<int>>("arguments");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("answer");
    QTest::newRow("all on, packed") << QList<int>{1, 1, 1, 1} << 15 << 15;
    QTest::newRow("centre only, packed") << QList<int>{1, 0, 0, 0} << 15 << 8;
    // Any index outside 0 to 3 returns the packed value: maximum 4 plus minimum 2 gives 6 for both
    // 4 and -1.
    QTest::newRow("any index beyond 3 packs") << QList<int>{0, 1, 1, 0} << 4 << 6;
    QTest::newRow("negative index packs") << QList<int>{0, 1, 1, 0} << -1 << 6;
    QTest::newRow("index 1 is the maximum") << QList<int>{0, 1, 0, 0} << 1 << 1;
    QTest::newRow("index 3 is the value text") << QList<int>{1, 1, 1, 0} << 3 << 0;
}

void TestMenuPanels::packedFlags()
{
    QFETCH(QList<int>, arguments);
    QFETCH(int, index);
    QFETCH(int, answer);
    strip->setCentreFlag(arguments[0], arguments[1], arguments[2], arguments[3]);
    QCOMPARE(int(strip->GetCentreFlag(qint8(index))), answer);
}

void TestMenuPanels::focusRequestHighlightsTheNamedButton_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("palette") << QByteArray("mainMenuPaletteSetFocus") << "MenuPalette" << "rain_bow" << "lron";
    QTest::newRow("image") << QByteArray("mainMenuImageSetFocus") << "MenuImage" << "imageFuse" << "imagePip";
    QTest::newRow("scale") << QByteArray("mainMenuScaleSetFocus") << "MenuScale" << "scaleLock" << "scaleAGC";
}

void TestMenuPanels::focusRequestHighlightsTheNamedButton()
{
    QFETCH(QByteArray, request);
    QFETCH(QString, panel);
    QFETCH(QString, first);
    QFETCH(QString, second);

    auto *panelWidget = strip->findChild<QWidget *>(panel);
    auto ask = [&](const QString &name) {
        // Emits the request signal named in the row synchronously, so the highlight has moved
        // before the next line reads it.
        QMetaObject::invokeMethod(strip, request.constData(), Qt::DirectConnection, Q_ARG(QString, name));
    };
    auto focused = [&] {
        // QWidget::focusWidget gives the child last given focus within the panel, so the highlight
        // can be read while the strip is hidden.
        return panelWidget->focusWidget() ? panelWidget->focusWidget()->objectName() : QString();
    };

    ask(first);
    QCOMPARE(focused(), first);
    ask(second);
    QCOMPARE(focused(), second);
    // A name that no button of this panel bears changes nothing, even when
    // another panel has such a button.
    ask(QStringLiteral("imageHotX"));
    QCOMPARE(focused(), second);
    ask(QStringLiteral("dots"));
    QCOMPARE(focused(), second);
    // An empty name also leaves the highlight where it was.
    ask(QString());
    QCOMPARE(focused(), second);
}

void TestMenuPanels::focusGoesToTheHighlightedButtonWhenThePopupOpens()
{
    // Real keyboard focus needs a shown and exposed window, unlike the panel-level check above.
    strip->show();
    QVERIFY(QTest::qWaitForWindowExposed(strip));
    // The highlight is requested before the pop-up opens, and opening must move focus onto it.
    emit strip->mainMenuScaleSetFocus(QStringLiteral("scaleDown"));

    auto *menu = strip->findChild<QMenu *>("MenuScalemenu");
    menu->popup(QPoint(10, 10));
    QTRY_VERIFY(menu->isVisible());
    // Focus arrives through the event loop, so the test waits for it.
    QTRY_VERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("scaleDown"));

    // A click moves the highlight, and the pop-up stays open.
    auto *scaleUp = menu->findChild<QPushButton *>("scaleUp");
    QTest::mouseClick(scaleUp, Qt::LeftButton);
    QTRY_COMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("scaleUp"));
    QVERIFY(menu->isVisible());
    menu->close();
}

void TestMenuPanels::popupIsCentredUnderItsButton()
{
    strip->show();
    QVERIFY(QTest::qWaitForWindowExposed(strip));
    auto *button = strip->findChild<QToolButton *>("menucentre");
    // Give the button the geometry of the worked example: 80 x 62 at (100, 50).
    button->resize(80, 62);
    // Moving the strip by the difference between the wanted and the actual global position puts
    // the button at (100, 50) whatever frame the window has.
    strip->move(strip->pos() + QPoint(100, 50) - button->mapToGlobal(QPoint(0, 0)));
    QTRY_COMPARE(button->mapToGlobal(QPoint(0, 0)), QPoint(100, 50));

    auto *menu = button->menu();
    menu->setFixedWidth(356);
    // The point passed to popup is overridden: the menu lands at (-38, 121), the first row of
    // popupPosition_data, whatever position was requested.
    menu->popup(QPoint(700, 400));
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(menu->width(), 356);
    QCOMPARE(menu->pos(), QPoint(-38, 121));
    menu->close();

    // Every menu goes under its own button.
    const char *buttons[] = {"menuimage", "menupalette", "menutool", "menuscale"};
    for (const char *name : buttons) {
        auto *other = strip->findChild<QToolButton *>(name);
        QMenu *otherMenu = other->menu();
        otherMenu->popup(QPoint(0, 0));
        QTRY_VERIFY(otherMenu->isVisible());
        const QPoint p = other->mapToGlobal(QPoint(0, 0));
        // The menu's left edge is the button's x, less half the menu width, plus half the button
        // width, each half truncated; its top is 10 pixels below the button's last row.
        QCOMPARE(otherMenu->pos(), QPoint(p.x() - otherMenu->width() / 2 + other->width() / 2,
                                          p.y() + other->height() - 1 + 10));
        otherMenu->close();
    }
}

void TestMenuPanels::popupPlacementIgnoresOtherEventsAndObjects()
{
    auto *menu = strip->findChild<QMenu *>("MenuImagemenu");
    QEvent show(QEvent::Show);
    QEvent hide(QEvent::Hide);
    QEvent move(QEvent::Move);
    // Hide and Move events on the menu pass through with false.
    QVERIFY(!strip->eventFilter(menu, &hide));
    QVERIFY(!strip->eventFilter(menu, &move));

    QObject stranger;
    stranger.setObjectName("menuimagemenu"); // names compare case-sensitively
    QVERIFY(!strip->eventFilter(&stranger, &show));
    // Only a Show event on the strip's own menu returns true.
    QVERIFY(strip->eventFilter(menu, &show));
}

void TestMenuPanels::stripStyleFollowsLanguageSetting_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("arial");
    QTest::newRow("Russian") << "Russian" << true;
    QTest::newRow("russian") << "russian" << false;
    QTest::newRow("English") << "English" << false;
}

void TestMenuPanels::stripStyleFollowsLanguageSetting()
{
    QFETCH(QString, language);
    QFETCH(bool, arial);
    // The language is read when a strip is built, so a new strip is constructed after the setting
    // changes rather than reusing the one from init.
    CF::SRTE_language(language);
    MenuAnalysis built;
    for (const char *name : {"menucentre", "menuimage", "menupalette", "menutool", "menuscale"})
        QCOMPARE(built.findChild<QToolButton *>(name)->styleSheet(), arial ? menuCStyleRu : menuCStyle);
}

void TestMenuPanels::popupBackground_data()
{
    QTest::addColumn<bool>("translucent");
    QTest::newRow("with a compositor") << true;
    QTest::newRow("without a compositor") << false;
}

void TestMenuPanels::popupBackground()
{
    QFETCH(bool, translucent);
    QMenu menu;
    // Both modes make the menu a frameless popup without a drop shadow; they differ only in the
    // translucency attribute and in whether the white background has alpha 20 or is opaque.
    PopupBackground::apply(&menu, translucent);
    QVERIFY(menu.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(menu.windowFlags() & Qt::NoDropShadowWindowHint);
    QCOMPARE(menu.windowType(), Qt::Popup);
    QCOMPARE(menu.testAttribute(Qt::WA_TranslucentBackground), translucent);
    QCOMPARE(menu.styleSheet(), translucent ? QStringLiteral("background:rgba(255, 255, 255, 20);border:none")
                                            : QStringLiteral("background:rgb(255, 255, 255);border:none"));
    // Only X11 needs a compositor; the tests run offscreen.
    QVERIFY(PopupBackground::translucencyAvailable());
}

// Widgets need a full QApplication, so this test uses QTEST_MAIN rather than the GUI-less variant.
QTEST_MAIN(TestMenuPanels)
#include "tst_menupanels.moc"
