#pragma once

#include <QFileDialog>
#include <QLineEdit>
#include <QString>

// Answers a file dialog with path as a user would: by typing it into the name
// box. selectFile() alone leaves that box alone while it has the focus, and
// the dialog may open with a name already in it (the open picture's, or the
// last part of a folder that does not exist yet), which it would then take
// instead; whether the box has the focus by then depends on the machine's pace.
inline void typeFileName(QFileDialog *dialog, const QString &path)
{
    dialog->selectFile(path);
    if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
        name->setText(path);
}
