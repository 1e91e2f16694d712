#pragma once

#include <QString>

// The library page's language-dependent style sheets. Each comes in a
// PingFang SC form and an Arial form; Arial is used when the language setting
// is exactly "Russian" (PingFang SC lacks Cyrillic at these weights).
namespace ImageSysStyles {

const QString &usableToolButton(const QString &language);
const QString &greyedToolButton(const QString &language);
const QString &infoNameLabel(const QString &language);

} // namespace ImageSysStyles
