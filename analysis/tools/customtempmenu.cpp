#include "customtempmenu.h"

CustomTempMenu::CustomTempMenu(QObject *parent)
    : QObject(parent)
{
}
