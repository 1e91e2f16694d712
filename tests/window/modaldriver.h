#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

// Answers the next modal dialog that a test's call opens: polls from the
// event loop that the dialog's exec() runs until a modal widget of type T is
// active (for at most five seconds), then hands it to the action. Polling
// stops when context is destroyed, so that an answer that is not needed
// cannot catch a later test's dialog.
template<typename T>
void whenModal(QObject *context, std::function<void(T *)> action, int attemptsLeft = 500)
{
    QTimer::singleShot(10, context, [context, action, attemptsLeft]() {
        if (T *dialog = qobject_cast<T *>(QApplication::activeModalWidget())) {
            action(dialog);
            return;
        }
        if (attemptsLeft > 0)
            whenModal<T>(context, action, attemptsLeft - 1);
    });
}
