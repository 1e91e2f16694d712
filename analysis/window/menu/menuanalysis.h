#pragma once

#include <QWidget>

class MenuCentre;
class QMenu;
class Ui_MenuAnalysis;

// The tool-bar strip of the analysis window: five buttons that each open a
// pop-up panel (markers, image mode, palette, measurement tools, colour
// scale). It re-emits the panels' choices as one-byte indices and passes the
// window's focus requests back to the panels, which highlight the choice.
class MenuAnalysis : public QWidget
{
    Q_OBJECT

public:
    explicit MenuAnalysis(QWidget *parent = nullptr);
    ~MenuAnalysis() override;

    // A frameless pop-up menu, child of the strip, holding panel and named
    // after it (panel name + "menu"); the strip places it when it is shown.
    QMenu *loadMenuSet(QWidget *panel);
    // The strip buttons' style sheet for the language setting in force.
    void initUiStyle();

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void changeColorIndex(uchar index);
    void focusSignal(uchar request);
    void imageSignal(uchar mode);
    void scaleSignal(uchar mode);
    void centreShow(uchar option);
    void mainMenuPaletteSetFocus(QString name);
    void mainMenuImageSetFocus(QString name);
    void mainMenuScaleSetFocus(QString name);

public slots:
    // Arguments in the order centre, maximum, minimum, value text.
    void setCentreFlag(qint8 centre, qint8 maximum, qint8 minimum, qint8 valueText);
    // 0 to 3: one marker flag; any other index: the packed flags.
    qint8 GetCentreFlag(qint8 index);

private:
    Ui_MenuAnalysis *ui;
    MenuCentre *menuCentre;
};
