#pragma once

#include <QString>

// Shows a folder (or opens a document) with the desktop's own program. The
// real one starts xdg-open with the path as its one argument, never through a
// shell; tests put a fake in its place.
class DesktopOpener
{
public:
    virtual ~DesktopOpener();
    // False when the program could not be started.
    virtual bool open(const QString &path) = 0;
};

class XdgDesktopOpener : public DesktopOpener
{
public:
    bool open(const QString &path) override;
};
