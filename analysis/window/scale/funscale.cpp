#include "funscale.h"

FunScale::FunScale(QWidget *parent)
    : QWidget(parent)
{
}
