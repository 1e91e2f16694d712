#pragma once

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QRect>

#include "gt.h"

class QFrame;
class QWidget;

// The picture-in-picture frame: a dashed rectangle on the image widget that
// marks where the fused picture is shown inside the thermal one. The user
// moves and resizes it with the mouse (the window forwards the mouse here);
// every change is reported in the 640 x 480 reference frame through
// SignalsPipPos, which is also the form in which it is saved.
class ImagePIP : public QObject
{
    Q_OBJECT

public:
    // Creates the hidden frame on imageWidget at initial (widget pixels) and
    // reports it once, 50 ms later.
    ImagePIP(QWidget *imageWidget, QRect initial);
    ~ImagePIP() override;

    void enable();
    void disable();
    // Restores a saved frame: saved is in the 640 x 480 reference frame.
    void SetStateMachine(QRect saved);
    // The frame's geometry in image-widget pixels.
    void getStateMachine(QRect &r) const;
    // Lays the frame out for an image widget of r's size (position ignored).
    void resDis(QRect r);

    void MouseButtonPress(QPoint *p, qint8 *flag);
    void MouseMove(QPoint *p, qint8 *flag);

signals:
    void SignalsPipPos(QRect pos);

public slots:
    void mainMouseEvent(QEvent::Type type, QPoint *event, qint8 *flag);

private:
    enum MouseState : qint8 { Idle = 0, Pressed = 2, Released = 3 };

    QSize imageSize() const;
    void updateReference();
    void report();

    QPointer<QFrame> m_frame; // belongs to the image widget
    gT m_ref; // the frame in the 640 x 480 reference frame
    bool m_enabled = false;
    qint8 m_mouse = Idle;
    QPoint m_pressOffset;
    QRect m_start;
};
