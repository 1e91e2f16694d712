#pragma once

#include <QString>
#include <QWidget>

// The image library page: lists the pictures of the camera disks and the PC
// folders and opens one for analysis on double-click.
class ImageSys : public QWidget
{
    Q_OBJECT

public:
    explicit ImageSys(QWidget *parent = nullptr);
    ~ImageSys() override;

public slots:
    // The main window's tab changed to index (0 library .. 3 settings).
    void CurrentIndex(int index);

private slots:
    // Rebuilds the PC folder buttons from the picture folder.
    void on_pcUpData_clicked();

signals:
    // A picture was chosen for analysis: its path and its model text.
    void imageSysAnalysis(QString path, QString deviceType);
};
