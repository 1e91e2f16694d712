#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// The settings page's dialogs, behind one seam so that tests can answer them.
class SettingDialogs
{
public:
    virtual ~SettingDialogs();

    // A modal, non-editable choice among items, opened on current, without a
    // parent window and with only the close button in its title bar. False
    // when cancelled; otherwise *chosen is the chosen item.
    virtual bool chooseItem(const QString &title, const QString &label, const QStringList &items, int current,
                            QString *chosen);
    // A folder chosen in a directory dialog on parent that shows folders only
    // and leaves symbolic links as they are; empty when cancelled.
    virtual QString chooseFolder(QWidget *parent, const QString &caption, const QString &start);
    // A modal information box with one OK button.
    virtual void inform(QWidget *parent, const QString &title, const QString &text);
    // A modal warning box with one OK button.
    virtual void warn(QWidget *parent, const QString &title, const QString &text);
};
