#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// While it lives, PATH names only its own folder, where install() puts a
// stand-in xdg-open: it records its arguments, one a line, waits the seconds
// given and exits with the status given, the way the real one exits 3 when
// no program takes the path. Before install(), there is no xdg-open at all.
class XdgOpenStandIn
{
public:
    XdgOpenStandIn();
    ~XdgOpenStandIn();
    XdgOpenStandIn(const XdgOpenStandIn &) = delete;
    XdgOpenStandIn &operator=(const XdgOpenStandIn &) = delete;

    bool install(int status, double seconds = 0);
    // The arguments of the last run that got as far as recording them.
    QStringList recordedArguments() const;

private:
    QTemporaryDir bin;
    QByteArray savedPath;
};
