/*
 * Gives each test run a new home folder with a random name and derives the Documents folder and
 * the settings file from HOME, so the derived paths point into the fresh home only after
 * useFreshHome() has run.
 */
#include "testenvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QUuid>

namespace TestEnvironment {

static QString baseFolder()
{
    const QByteArray configured = qgetenv("CALORIX_TEST_TMP");
    const QString base = configured.isEmpty() ? QDir::tempPath() + QStringLiteral("/calorix-tests")
                                              : QString::fromLocal8Bit(configured);
    // The application name keeps the folders of separate test programs apart under the shared
    // base.
    return base + QLatin1Char('/') + QCoreApplication::applicationName();
}

QString useFreshHome()
{
    const QString home = baseFolder() + QStringLiteral("/home-")
        + QUuid::createUuid().toString(QUuid::Id128);
    QDir().mkpath(home);
    const QString runtime = home + QStringLiteral("/runtime");
    QDir().mkpath(runtime);
    // XDG_RUNTIME_DIR must be owned by the user and closed to others, hence mode 0700.
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    qputenv("HOME", QFile::encodeName(home));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    // Documents is $HOME/Documents only while no user-dirs file says otherwise.
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_DOCUMENTS_DIR");
    return home;
}

QString documentsFolder()
{
    // Reads HOME at each call, so it follows the latest useFreshHome().
    return QString::fromLocal8Bit(qgetenv("HOME")) + QStringLiteral("/Documents");
}

QString settingsFile()
{
    return documentsFolder() + QStringLiteral("/Calorix/SystemCON/IniFormat.ini");
}

} // namespace TestEnvironment
