/*
 * Shows the live page's notices as modal message boxes with a single OK button; each call returns
 * once the box is closed.
 */
#include "liveprompts.h"

#include <QMessageBox>

LivePrompts::~LivePrompts() = default;

void MessageBoxPrompts::information(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox::information(parent, title, text, QMessageBox::Ok);
}

void MessageBoxPrompts::critical(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox::critical(parent, title, text, QMessageBox::Ok);
}
