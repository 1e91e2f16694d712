#include "menuanalysis.h"

MenuAnalysis::MenuAnalysis(QWidget *parent)
    : QWidget(parent)
{
}
