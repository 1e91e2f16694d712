#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

// Real mouse events at points of an analysis window's picture area, sent to
// the widget under each point (a tool, a marker, the picture) and passed up
// to the window from there, as a user's click travels.
namespace WindowMouse {

inline void send(QWidget *window, QWidget *image, QEvent::Type type, QPoint inImage)
{
    const QPoint inWindow = image->mapTo(window, inImage);
    QWidget *target = window->childAt(inWindow);
    if (!target)
        target = window;
    const QPoint local = target->mapFrom(window, inWindow);
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, local, target->mapToGlobal(local), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// Press, two moves and release.
inline void drag(QWidget *window, QWidget *image, QPoint from, QPoint to)
{
    send(window, image, QEvent::MouseButtonPress, from);
    send(window, image, QEvent::MouseMove, (from + to) / 2);
    send(window, image, QEvent::MouseMove, to);
    send(window, image, QEvent::MouseButtonRelease, to);
}

} // namespace WindowMouse
