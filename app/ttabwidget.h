#pragma once

#include <QWidget>

class QEvent;
class Ui_tTabwidget;

// The red tab bar across the top of the main window: four tabs (library,
// live camera, analysis, settings), the current one marked by a short white
// underline, the chosen one reported as an index 0 to 3.
class tTabwidget : public QWidget
{
    Q_OBJECT

public:
    explicit tTabwidget(QWidget *parent = nullptr);
    ~tTabwidget() override;

    // The tab buttons' style sheet: Arial for the Russian texts, PingFang SC
    // for every other language.
    static QString tabStyleSheet(bool russian);

signals:
    // 0 library, 1 live camera, 2 analysis, 3 settings.
    void selectTabIndex(int index);

public slots:
    // Marks tab index and reports it, also when it is marked already; any
    // index outside 0..3 does nothing.
    void selectTabwidget(int index);

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void buttonClickResponse(int id);

private:
    void applyLanguageFont();
    void markTab(int index);

    Ui_tTabwidget *ui;
};
