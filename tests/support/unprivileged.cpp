/*
 * Lets a test run by root check refusals as the unprivileged user. UnprivilegedFolder opens a
 * temporary folder to that user's group, Unprivileged switches the effective user and groups for
 * its lifetime and restores them afterwards, and unreachable() probes paths by opening them.
 */
#include "unprivileged.h"

#include <QDirIterator>
#include <QFile>

#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

UnprivilegedFolder::UnprivilegedFolder()
{
    // QTemporaryDir makes it with mode 0700 under QDir::tempPath().
    if (!m_dir.isValid())
        return;
    if (geteuid() != 0) {
        m_valid = true;
        return;
    }
    const QByteArray name = QFile::encodeName(m_dir.path());
    // Mode 0750 keeps write access for root, lets the group read and enter the folder, and shuts
    // out everyone else.
    m_valid = chown(name.constData(), 0, Unprivileged::GroupId) == 0 && chmod(name.constData(), 0750) == 0;
}

UnprivilegedFolder::~UnprivilegedFolder()
{
    if (!m_dir.isValid())
        return;
    QDirIterator it(m_dir.path(), QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        QFile::setPermissions(it.next(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

Unprivileged::Unprivileged(bool drop) : m_wasRoot(drop && geteuid() == 0)
{
    if (!m_wasRoot)
        return;
    // With a size of zero, getgroups() only counts the groups; the destructor later restores the
    // list kept here.
    const int count = getgroups(0, nullptr);
    if (count < 0)
        return;
    m_groups.resize(std::size_t(count));
    if (getgroups(count, m_groups.data()) != count)
        return;
    // Groups first: only root may change them.
    const gid_t only = GroupId;
    if (setgroups(1, &only) != 0)
        return;
    // The group changes first, while the process is still root. If either call fails, the group
    // and the groups list go back, m_dropped stays false, and effective() reports false.
    if (setegid(GroupId) != 0 || seteuid(UserId) != 0) {
        setegid(0);
        setgroups(m_groups.size(), m_groups.data());
        return;
    }
    m_dropped = true;
}

// Becomes root again before setting groups back, since only root may change them.
Unprivileged::~Unprivileged()
{
    if (!m_dropped)
        return;
    // A test that went on as the unprivileged user would fail in ways that
    // point anywhere but here.
    if (seteuid(0) != 0 || setegid(0) != 0 || setgroups(m_groups.size(), m_groups.data()) != 0)
        qFatal("Unprivileged: cannot become root again");
}

QString Unprivileged::unreachable(const QStringList &paths)
{
    for (const QString &path : paths) {
        // Opening a folder read-only needs the same read permission that listing it needs.
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return path;
        ::close(fd);
    }
    return QString();
}
