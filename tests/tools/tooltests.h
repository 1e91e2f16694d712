#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace ToolTests {

// The value boxes' dim look writes its text colour as rgb() with an alpha,
// which Qt's style parser reports on every label; keep the test logs readable.
inline void quietStyleWarnings()
{
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &text) {
        if (type == QtWarningMsg && text.startsWith(QLatin1String("QCssParser::parseColorValue")))
            return;
        if (previous)
            previous(type, context, text);
    });
}

} // namespace ToolTests
