#include "apowermirror.h"

ApowerMirror::ApowerMirror(QWidget *parent)
    : QWidget(parent)
{
}

ApowerMirror::~ApowerMirror() = default;
