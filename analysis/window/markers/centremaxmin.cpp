#include "centremaxmin.h"

CentreMaxMin::CentreMaxMin(QWidget * /*mainWidget*/)
    : QObject(nullptr)
{
}
