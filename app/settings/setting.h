#pragma once

#include <QString>
#include <QWidget>

#include <memory>

class DesktopOpener;
class QAbstractButton;
class QEvent;
class SettingDialogs;
class Ui_Setting;

// Caption buttons of the settings page, and its language value button, in the
// PingFang SC style or, for the Russian texts, the Arial one.
extern const QString settingNameStyle;
extern const QString settingNameStyleRu;
extern const QString settingValueStyle;
extern const QString settingValueStyleRu;

// The settings page: the six settings of the store in eight rows of buttons.
// A click anywhere on a row opens the row's dialog; every change is written
// to the settings file at once. A language change takes effect at the next
// start.
class Setting : public QWidget
{
    Q_OBJECT

public:
    explicit Setting(QWidget *parent = nullptr);
    ~Setting() override;

    // For tests: who answers the page's dialogs and opens the manual, and
    // where the manual lies (the program's folder otherwise).
    void setDialogs(std::unique_ptr<SettingDialogs> dialogs);
    void setDesktop(std::unique_ptr<DesktopOpener> desktop);
    void setManualFolder(const QString &folder);

signals:
    void changeLanguage(QString language);
    // 0: the temperature unit changed; 3: the picture folder changed.
    void SignalsChangeConfig(qint8 code);

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void AboutGClickResponse(int id);
    void distenceUnitGClickResponse(int id);
    void folderPathGClickResponse(int id);
    void PDFPathGClickResponse(int id);
    void languageGClickResponse(int id);
    void pdfExcelGClickResponse(int id);
    void tempUnitGClickResponse(int id);
    void softwareGClickResponse(int id);

private:
    // Fills the value buttons from the settings store and applies the
    // language's styles.
    void loadSettingValues();
    // A choice in an item dialog; empty when cancelled or nothing was chosen.
    QString chooseItem(const QString &title, const QString &label, const QStringList &items, int current);
    QString chooseFolder(const QString &start);
    // Tells the user that the manual at path could not be shown: found is
    // false when there is no such file, true when no program opened it.
    void manualUnopened(const QString &path, bool found);

    Ui_Setting *ui;
    std::unique_ptr<SettingDialogs> dialogs;
    std::unique_ptr<DesktopOpener> desktop;
    QString manualFolder;
};
