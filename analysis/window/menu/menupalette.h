#pragma once

#include <QWidget>

class Ui_MenuPalette;

// The palette pop-up panel: one button per palette, each showing the palette
// itself. The button of the current palette holds the focus, which its style
// paints as the highlighted choice.
class MenuPalette : public QWidget
{
    Q_OBJECT

public:
    explicit MenuPalette(QWidget *parent = nullptr);
    ~MenuPalette() override;

signals:
    void changeColorIndex(uchar index);

public slots:
    void mainMenuSetFocus(QString name);

    void on_whilehot_clicked();
    void on_redhot_clicked();
    void on_lron_clicked();
    void on_black_clicked();
    void on_rain_bowhc_clicked();
    void on_lava_clicked();
    void on_rain_bow_clicked();

private:
    Ui_MenuPalette *ui;
};
