#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace ToolTests {

// Qt's style parser reports a style it cannot read on every repaint of every
// label that uses it; count those reports so that a test can require none.
inline int &styleWarnings()
{
    static int count = 0;
    return count;
}

inline void countStyleWarnings()
{
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &text) {
        if (type == QtWarningMsg && text.startsWith(QLatin1String("QCssParser")))
            ++styleWarnings();
        if (previous)
            previous(type, context, text);
    });
}

} // namespace ToolTests
