#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <sys/types.h>

#include <vector>

// For tests of what a permission refuses. Root passes every permission check,
// so a test run by root acts as the unprivileged user "nobody" for a scope
// (Unprivileged). That user must reach the test's fixture, or every refusal
// would pass merely because nothing was reachable: a build tree in a clone
// under /root is closed to it. So the fixture lives in an UnprivilegedFolder,
// and the test checks with Unprivileged::unreachable() that the user reaches
// it before it checks what is refused.

// A private folder under the system temp folder, removed with its contents
// when the object goes. When the test runs as root the folder is opened to
// the unprivileged user's group and to no one else; what lies inside is the
// test's to open or lock.
class UnprivilegedFolder
{
public:
    UnprivilegedFolder();
    // Opens the folders inside to their owner again, so that all can go, also
    // when a failed check left one locked.
    ~UnprivilegedFolder();
    UnprivilegedFolder(const UnprivilegedFolder &) = delete;
    UnprivilegedFolder &operator=(const UnprivilegedFolder &) = delete;

    bool isValid() const { return m_valid; }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
    bool m_valid = false;
};

// While it lives, a process that runs as root runs as the unprivileged user
// (its user and its group, without root's supplementary groups); any other
// user stays who it is, since permissions already hold for it.
class Unprivileged
{
public:
    static constexpr uid_t UserId = 65534;  // nobody
    static constexpr gid_t GroupId = 65534; // nogroup

    explicit Unprivileged(bool drop = true);
    ~Unprivileged();
    Unprivileged(const Unprivileged &) = delete;
    Unprivileged &operator=(const Unprivileged &) = delete;

    // False when root could not become the unprivileged user.
    bool effective() const { return !m_wasRoot || m_dropped; }

    // The first of paths that the current user cannot open (a file for
    // reading, a folder for listing), or an empty string when it reaches them
    // all. Opens them rather than asking access(), which answers for the real
    // user, still root.
    static QString unreachable(const QStringList &paths);

private:
    bool m_wasRoot;
    bool m_dropped = false;
    std::vector<gid_t> m_groups;
};
