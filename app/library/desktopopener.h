#pragma once

#include <QObject>
#include <QString>

#include <functional>

// Shows a folder (or opens a document) with the desktop's own program. The
// real one runs xdg-open with the path as its one argument, never through a
// shell; tests put a fake in its place.
class DesktopOpener
{
public:
    // opened is false when the desktop found no program for the path (no
    // PDF viewer, say).
    using Answer = std::function<void(const QString &path, bool opened)>;

    virtual ~DesktopOpener();
    // False when the program could not be started.
    virtual bool open(const QString &path) = 0;

    // Called later, on the event loop, once the desktop has answered for a
    // path that open() accepted; without a desktop environment that is when
    // the program it started ends. Never called once the opener is gone.
    void onAnswer(Answer answer);

protected:
    void answer(const QString &path, bool opened) const;

private:
    Answer answered;
};

class XdgDesktopOpener : public DesktopOpener
{
public:
    bool open(const QString &path) override;

private:
    // Receives the finished xdg-open runs while the opener lives.
    QObject receiver;
};
