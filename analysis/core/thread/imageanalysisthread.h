#pragma once

#include <QThread>

class ImageAnalysisThread : public QThread
{
    Q_OBJECT

public:
    explicit ImageAnalysisThread(QObject *parent = nullptr);
};
