#include "desktopopener.h"

#include <QProcess>

DesktopOpener::~DesktopOpener() = default;

void DesktopOpener::onAnswer(Answer handler)
{
    answered = std::move(handler);
}

void DesktopOpener::answer(const QString &path, bool opened) const
{
    if (answered)
        answered(path, opened);
}

bool XdgDesktopOpener::open(const QString &path)
{
    // Not startDetached: only xdg-open's exit status tells that no program
    // takes the file. Without a desktop environment xdg-open waits for the
    // viewer it starts, so the process has no parent and ends on its own;
    // nothing kills it when the opener or the program goes first.
    auto *process = new QProcess;
    process->setProgram(QStringLiteral("xdg-open"));
    process->setArguments({path});
    // What xdg-open has to say goes to the user as the page's own message.
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    process->setStandardInputFile(QProcess::nullDevice());
    QObject::connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), &receiver,
                     [this, path](int code, QProcess::ExitStatus status) {
                         answer(path, status == QProcess::NormalExit && code == 0);
                     });
    QObject::connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), process,
                     &QObject::deleteLater);
    process->start();
    if (!process->waitForStarted()) {
        delete process;
        return false;
    }
    return true;
}
