#pragma once

#include "reportdata.h"

// Report data as a window would collect it, with tools and differences rows
// named "P1", "P2", ... and "D1", "D2", ...
ReportData reportFixture(int tools, int differences);
