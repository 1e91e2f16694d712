/*
 * Implements the settings page's dialog seam with the standard Qt dialogs. Each virtual method
 * opens one modal dialog and hands back its answer, so a test subclass can override any of them
 * without a window appearing.
 */
#include "settingdialogs.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

SettingDialogs::~SettingDialogs() = default;

bool SettingDialogs::chooseItem(const QString &title, const QString &label, const QStringList &items, int current,
                                QString *chosen)
{
    bool ok = false;
    *chosen = QInputDialog::getItem(nullptr, title, label, items, current, false, &ok, Qt::WindowCloseButtonHint);
    return ok;
}

QString SettingDialogs::chooseFolder(QWidget *parent, const QString &caption, const QString &start)
{
    return QFileDialog::getExistingDirectory(parent, caption, start,
                                             QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
}

void SettingDialogs::inform(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox::information(parent, title, text, QMessageBox::Ok);
}

void SettingDialogs::warn(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox::warning(parent, title, text, QMessageBox::Ok);
}
