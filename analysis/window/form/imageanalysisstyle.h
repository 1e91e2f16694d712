#pragma once

#include <QString>

// The analysis window's font style sheets, in pairs: the plain one names
// PingFang SC, its Ru twin Arial, which the window uses for Russian because
// PingFang SC has no Cyrillic glyphs of the intended weight.
extern const QString alytitleBtnStyle;   // tool-row buttons
extern const QString alytitleBtnStyleRu;
extern const QString infolabelStyle;     // name labels of the information and parameter panels
extern const QString infolabelStyleRu;
extern const QString subTitleStyle;      // panel titles
extern const QString subTitleStyleRu;

