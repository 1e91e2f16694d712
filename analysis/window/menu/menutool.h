#pragma once

#include <QWidget>

class Ui_MenuTool;

// The measurement-tool pop-up panel: asks the tool set for a new point, line,
// rectangle or circle, a difference between two tools or the deletion of the
// selected tool. It shows no current choice.
class MenuTool : public QWidget
{
    Q_OBJECT

public:
    explicit MenuTool(QWidget *parent = nullptr);
    ~MenuTool() override;

signals:
    void focusSignal(uchar request);

public slots:
    void on_dots_clicked();
    void on_line_clicked();
    void on_rectangle_clicked();
    void on_round_clicked();
    void on_toolFocus_clicked();
    void on_deleteFocus_clicked();

private:
    Ui_MenuTool *ui;
};
