#pragma once

#include <QObject>

class ImagePIP : public QObject
{
    Q_OBJECT

public:
    explicit ImagePIP(QObject *parent = nullptr);
};
