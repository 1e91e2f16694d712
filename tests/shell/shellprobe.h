#pragma once

#include "calorix.h"
#include "testenvironment.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QSettings>
#include <QStackedWidget>
#include <QThread>

#include <dlfcn.h>

// What the shell tests look at in a main window, found by the object names
// of its form.
namespace ShellProbe {

inline Calorix *mainWindow()
{
    const QWidgetList widgets = QApplication::topLevelWidgets();
    for (QWidget *widget : widgets) {
        if (auto *window = qobject_cast<Calorix *>(widget))
            return window;
    }
    return nullptr;
}

inline QStackedWidget *stack(QWidget *window)
{
    return window->findChild<QStackedWidget *>(QStringLiteral("IrvoMenuWidget"));
}

inline QWidget *page(QWidget *window, const char *name)
{
    return window->findChild<QWidget *>(QLatin1String(name));
}

// Which underlines show, "label_1" .. "label_3" as "100", "010", "001", "000".
inline QString underlines(QWidget *tabBar)
{
    QString marks;
    for (const char *name : {"label_1", "label_2", "label_3"})
        marks += tabBar->findChild<QLabel *>(QLatin1String(name))->isHidden() ? QLatin1Char('0') : QLatin1Char('1');
    return marks;
}

// The file name of the shared library that defines metaObject: tells the
// class of one analysis library from its namesake in another.
inline QString libraryOf(const QMetaObject *metaObject)
{
    Dl_info info;
    if (!dladdr(metaObject, &info) || !info.dli_fname)
        return QString();
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).fileName();
}

// The entry objects of the analysis libraries under the analysis host page.
inline QObjectList entries(QWidget *window)
{
    QObjectList found;
    const QObjectList children = page(window, "page_3")->children();
    for (QObject *child : children) {
        const QLatin1String name(child->metaObject()->className());
        for (const char *entry : {"QuenLab", "BrelLab", "VamoLab", "DaskLab", "ToviLab"}) {
            if (name == QLatin1String(entry))
                found << child;
        }
    }
    return found;
}

inline QList<QWidget *> analysisWindows(QWidget *window)
{
    return page(window, "page_3")->findChildren<QWidget *>(QStringLiteral("imageAnalysis"));
}

// The analysis windows' worker threads, which run under the main window.
inline QList<QPointer<QThread>> runningThreads(QWidget *window)
{
    QList<QPointer<QThread>> threads;
    const QList<QThread *> children = window->findChildren<QThread *>(QString(), Qt::FindDirectChildrenOnly);
    for (QThread *thread : children) {
        if (thread->isRunning())
            threads << thread;
    }
    return threads;
}

inline bool allStopped(const QList<QPointer<QThread>> &threads)
{
    for (const QPointer<QThread> &thread : threads) {
        if (thread && thread->isRunning())
            return false;
    }
    return true;
}

// The settings file's group "setting" as the program reads it: stored texts
// may be escaped or plain UTF-8.
inline QStringList storedKeys()
{
    QSettings file(TestEnvironment::settingsFile(), QSettings::IniFormat);
    file.setIniCodec("UTF-8");
    file.beginGroup(QStringLiteral("setting"));
    QStringList keys = file.childKeys();
    keys.sort();
    return keys;
}

inline QString storedSetting(const QString &key)
{
    QSettings file(TestEnvironment::settingsFile(), QSettings::IniFormat);
    file.setIniCodec("UTF-8");
    return file.value(QStringLiteral("setting/") + key).toString();
}

// Written escaped, which every reader understands.
inline void writeSetting(const QString &key, const QString &value)
{
    QDir().mkpath(QFileInfo(TestEnvironment::settingsFile()).absolutePath());
    QSettings file(TestEnvironment::settingsFile(), QSettings::IniFormat);
    file.setValue(QStringLiteral("setting/") + key, value);
}

} // namespace ShellProbe
