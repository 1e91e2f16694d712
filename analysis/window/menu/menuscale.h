#pragma once

#include <QWidget>

class Ui_MenuScale;

// The colour-scale pop-up panel: AGC, auto, down, up, interval and manual
// isotherm modes. The button of the current mode holds the focus, which its
// style paints as the highlighted choice.
class MenuScale : public QWidget
{
    Q_OBJECT

public:
    explicit MenuScale(QWidget *parent = nullptr);
    ~MenuScale() override;

signals:
    void scaleSignal(uchar mode);

public slots:
    void mainMenuSetFocus(QString name);

    void on_scaleAGC_clicked();
    void on_scaleAuto_clicked();
    void on_scaleDown_clicked();
    void on_scaleUp_clicked();
    void on_scaleOther_clicked();
    void on_scaleLock_clicked();

private:
    Ui_MenuScale *ui;
};
