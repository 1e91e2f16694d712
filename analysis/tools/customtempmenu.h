#pragma once

#include <QObject>

class CustomTempMenu : public QObject
{
    Q_OBJECT

public:
    explicit CustomTempMenu(QObject *parent = nullptr);
};
