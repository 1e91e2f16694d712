#pragma once

#include <QObject>

class CentreMaxMin : public QObject
{
    Q_OBJECT

public:
    explicit CentreMaxMin(QWidget *mainWidget);
};
