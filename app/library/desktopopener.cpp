#include "desktopopener.h"

#include <QProcess>

DesktopOpener::~DesktopOpener() = default;

bool XdgDesktopOpener::open(const QString &path)
{
    return QProcess::startDetached(QStringLiteral("xdg-open"), {path});
}
