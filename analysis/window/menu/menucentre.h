#pragma once

#include <QWidget>

class QPushButton;
class Ui_MenuCentre;

// The marker pop-up panel: toggles for the centre, maximum, minimum and
// value-text markers, each showing an on or off icon; models without a
// value-text option have no such button. The markers read the flags back
// through GetCentreFlag.
class MenuCentre : public QWidget
{
    Q_OBJECT

public:
    explicit MenuCentre(QWidget *parent = nullptr);
    ~MenuCentre() override;

signals:
    // The marker option whose flag has just been set.
    void centreShow(uchar option);

public slots:
    // 0 to 3: that marker's flag; any other index: the packed flags. Without
    // a value-text option: 1 maximum, 2 minimum, any other index the centre.
    qint8 GetCentreFlag(qint8 index);
    // Only an argument of exactly 1 turns its marker on; valueText counts
    // only where the option exists.
    void setCentreFlag(qint8 centre, qint8 maximum, qint8 minimum, qint8 valueText);

    void on_centrePos_clicked();
    void on_maxTem_clicked();
    void on_minTem_clicked();
    void on_textTem_clicked();

private:
    void setFlag(int option, quint8 on);
    void toggle(int option);
    QPushButton *button(int option) const;
    int optionCount() const;

    Ui_MenuCentre *ui;
    quint8 flags[4] = {1, 1, 1, 1}; // centre, maximum, minimum, value text
};
