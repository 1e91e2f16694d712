/*
 * Sets PATH, for as long as the object lives, to a temporary folder of its own, and writes there a
 * shell script named xdg-open that records its arguments one to a line, may sleep, then exits with
 * a chosen status. The constructor keeps the old PATH so the destructor can put it back, and
 * recordedArguments() reads the record the last run left.
 */
#include "xdgopenstandin.h"

#include <QFile>

XdgOpenStandIn::XdgOpenStandIn() : savedPath(qgetenv("PATH"))
{
    qputenv("PATH", QFile::encodeName(bin.path()));
}

XdgOpenStandIn::~XdgOpenStandIn()
{
    qputenv("PATH", savedPath);
}

bool XdgOpenStandIn::install(int status, double seconds)
{
    if (!bin.isValid())
        return false;
    // A new file each time: sh reads a script as it runs, so one still
    // running must keep its own.
    const QString installed = bin.filePath(QStringLiteral("xdg-open"));
    QFile script(installed + QStringLiteral(".new"));
    if (!script.open(QIODevice::WriteOnly))
        return false;
    const QString recorded = bin.filePath(QStringLiteral("arguments"));
    // The list goes to a .part file first and /bin/mv then renames it within the folder, so the
    // arguments file appears only once it is written in full; the script's own PATH holds only
    // this folder, hence the absolute paths.
    QString text = QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '%1.part'\n"
                                  "/bin/mv '%1.part' '%1'\n")
                       .arg(recorded);
    // A double prints as %1 does it, so 0.5 gives "/bin/sleep 0.5"; zero or less writes no sleep
    // line.
    if (seconds > 0)
        text += QStringLiteral("/bin/sleep %1\n").arg(seconds);
    text += QStringLiteral("exit %1\n").arg(status);
    const QByteArray bytes = text.toUtf8();
    if (script.write(bytes) != bytes.size())
        return false;
    script.close();
    if (!script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        return false;
    // QFile::rename fails when the target exists, so the old script goes first; a run still going
    // keeps the file it opened.
    QFile::remove(installed);
    return script.rename(installed);
}

QStringList XdgOpenStandIn::recordedArguments() const
{
    QFile file(bin.filePath(QStringLiteral("arguments")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // SkipEmptyParts drops the empty piece after the last newline, and with it any argument that
    // was itself empty.
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}
