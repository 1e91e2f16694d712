#pragma once

#include <QString>

// Style sheets of the five tool-bar strip buttons, one per font family: the
// Arial twin serves Russian, whose letters PingFang SC lacks.
extern const QString menuCStyle;
extern const QString menuCStyleRu;

// The strip style for a language setting text; only exactly "Russian" picks
// the Arial twin.
const QString &menuStyleForLanguage(const QString &language);
