/*
 * Turns a tool-menu request and the tool list's row count into an action. Requests 1 to 4 append
 * that kind while rows stay below `ToolCode::MaxTools`. Request 5 asks for a difference once there
 * are two rows, 6 deletes, and any other value yields `Nothing`. Refusal texts are only marked for
 * translation here, not translated.
 */
#include "focusrequest.h"

#include <QtGlobal>

namespace {
const char *const kindTitles[] = {
    QT_TRANSLATE_NOOP("ImageAnalysis", "矩形工具"),
    QT_TRANSLATE_NOOP("ImageAnalysis", "线工具"),
    QT_TRANSLATE_NOOP("ImageAnalysis", "点工具"),
    QT_TRANSLATE_NOOP("ImageAnalysis", "圆形工具"),
};
const char *const tooManyText = QT_TRANSLATE_NOOP("ImageAnalysis", "超出工具数目!");
const char *const toolsTitle = QT_TRANSLATE_NOOP("ImageAnalysis", "测温工具");
const char *const needTwoText = QT_TRANSLATE_NOOP("ImageAnalysis", "需要两个工具!");
}

FocusRequest::Outcome FocusRequest::decide(quint8 request, int toolRows)
{
    Outcome outcome;
    if (request >= 1 && request <= 4) {
        if (toolRows < ToolCode::MaxTools) {
            outcome.action = Append;
            outcome.kind = qint8(request);
        } else {
            outcome.action = Refuse;
            // The request minus one picks the title, so the four titles follow the order of
            // requests 1 to 4.
            outcome.title = kindTitles[request - 1];
            outcome.text = tooManyText;
        }
    } else if (request == 5) {
        if (toolRows > 1) {
            outcome.action = Difference;
        } else {
            outcome.action = Refuse;
            outcome.title = toolsTitle;
            outcome.text = needTwoText;
        }
    } else if (request == 6) {
        outcome.action = Delete;
    }
    return outcome;
}
