#pragma once

#include <QString>

// Opens a file with the desktop's handler for its type (a PDF reader, an
// image viewer). The real one runs xdg-open; tests give pages a fake.
class DesktopOpener
{
public:
    virtual ~DesktopOpener();

    // Hands the file at path to the desktop; false when it does not exist or
    // the desktop's opener could not be started. Reports nothing itself.
    virtual bool openFile(const QString &path);
};
