#pragma once

#include <QPushButton>
#include <QString>
#include <QWidget>

// The image, palette and scale panels paint their focused button as the
// current choice: give that focus to the button named name. A name that no
// button of the panel bears changes nothing. While the pop-up is closed the
// button becomes the panel's focus widget, which takes the focus when the
// pop-up opens.
inline void focusPanelButton(QWidget *panel, const QString &name)
{
    if (name.isEmpty())
        return;
    if (auto *button = panel->findChild<QPushButton *>(name))
        button->setFocus(Qt::OtherFocusReason);
}
