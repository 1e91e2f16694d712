#pragma once

#include "toolcode.h"

#include <QtGlobal>

// What the analysis window does with a request of the tool menu (1-4 a new
// rectangle, line, point or circle, 5 a difference, 6 delete), given the
// number of rows of its tool list. Refusals carry their message texts as
// translation sources in the context "ImageAnalysis".
class FocusRequest
{
public:
    enum Action { Nothing, Append, Difference, Delete, Refuse };

    struct Outcome
    {
        Action action = Nothing;
        qint8 kind = 0;              // Append: the tool kind 1-4
        const char *title = nullptr; // Refuse: message title and text
        const char *text = nullptr;
    };

    static constexpr const char *Context = "ImageAnalysis";

    static Outcome decide(quint8 request, int toolRows);
};
