#pragma once

#include <QWidget>

class MenuAnalysis : public QWidget
{
    Q_OBJECT

public:
    explicit MenuAnalysis(QWidget *parent = nullptr);
};
