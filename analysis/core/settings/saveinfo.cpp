#include "saveinfo.h"

#include <QFileInfo>
#include <QSettings>

SaveInfo::SaveInfo(QObject *storeParent, QString path)
    : QObject(nullptr)
    , settings(new QSettings(path, QSettings::IniFormat, storeParent))
    , path(path)
{
    // Without a codec Qt reads the file as Latin-1: a hand-written "℃" would
    // come back as three characters and be written back garbled. Texts that
    // Qt wrote in its escaped form ("\x2103") read the same either way.
    settings->setIniCodec("UTF-8");
}

SaveInfo::~SaveInfo()
{
    // A store with a parent goes with its parent; one without goes with us.
    if (settings && !settings->parent())
        delete settings;
}

QString SaveInfo::readInfo(QString group, QString key, QString defaultValue)
{
    auto storeDefault = [&] {
        settings->beginGroup(group);
        settings->setValue(key, defaultValue);
        settings->endGroup();
        return defaultValue;
    };

    if (!isFileExist(path))
        return storeDefault();
    if (!settings->childGroups().contains(group, Qt::CaseSensitive))
        return storeDefault();

    settings->beginGroup(group);
    QString result;
    if (settings->childKeys().contains(key, Qt::CaseSensitive)) {
        result = settings->value(key).toString();
    } else {
        settings->setValue(key, defaultValue);
        result = defaultValue;
    }
    settings->endGroup();
    return result;
}

QString SaveInfo::readGroups(unsigned char index)
{
    const QStringList groups = settings->childGroups();
    // Callers pass 0; a position past the end reads as "no group".
    return index < groups.size() ? groups.at(index) : QString();
}

bool SaveInfo::isFileExist(QString path)
{
    return QFileInfo(path).isFile();
}

void SaveInfo::writeInfo(QString group, QString key, QString value)
{
    if (!isFileExist(path))
        return;
    settings->beginGroup(group);
    settings->setValue(key, value);
    settings->endGroup();
}

void SaveInfo::writeInfo(QString group, QString key)
{
    writeInfo(group, key, QString());
}

void SaveInfo::delectTool()
{
    // Deleting the store at once writes what it holds to disk (and cancels its
    // own deferred deletion); the object itself goes at the next event loop.
    settings->deleteLater();
    deleteLater();
    delete settings;
    settings = nullptr;
}
