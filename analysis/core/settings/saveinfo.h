#pragma once

#include <QObject>
#include <QString>

class QSettings;

// One INI file: reads a value with a default that is written back when the
// value is missing, writes only into a file that already exists, and names the
// file's top-level groups. Created without a Qt parent; dispose of it with
// delectTool() (or let a stack object go out of scope).
class SaveInfo : public QObject
{
    Q_OBJECT

public:
    // storeParent becomes the Qt parent of the INI store, not of this object.
    SaveInfo(QObject *storeParent, QString path);
    ~SaveInfo() override;

    QString readInfo(QString group, QString key, QString defaultValue);
    QString readGroups(unsigned char index);
    static bool isFileExist(QString path);
    void delectTool();

    QString filePath() const { return path; }

public slots:
    void writeInfo(QString group, QString key, QString value);
    void writeInfo(QString group, QString key);

private:
    QSettings *settings;
    QString path;
};
