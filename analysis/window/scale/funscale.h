#pragma once

#include <QWidget>

class FunScale : public QWidget
{
    Q_OBJECT

public:
    explicit FunScale(QWidget *parent = nullptr);
};
