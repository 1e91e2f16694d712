#include "desktopopener.h"

#include <QFileInfo>
#include <QProcess>

DesktopOpener::~DesktopOpener() = default;

bool DesktopOpener::openFile(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return false;
    // The path is one argument, never parsed by a shell.
    return QProcess::startDetached(QStringLiteral("xdg-open"), {path});
}
