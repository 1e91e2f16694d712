#pragma once

#include <QPoint>
#include <QtGlobal>

class CustomTempMenu;
class QLabel;
class QRect;
class QWidget;

// The mouse side of the tool set: which tool a press or a value-list row
// selects, how the selection shows (looks, handles, the line's chart), what
// the press grabbed, the drag that follows, and the press that completes a
// pending difference pick. It works on the tool set's records and selection
// state; the geometry rules are ToolHit and ToolDrag.
class ToolInteraction
{
public:
    explicit ToolInteraction(CustomTempMenu &tools);

    // flag: 1 taken, 2 released or declined, untouched when the press
    // concerns no tool and nothing was selected.
    void press(const QPoint &p, qint8 *flag);
    void move(const QPoint &p);
    void release();
    void selectRow(qint8 row, qint8 *flag);

private:
    qint8 hitLastTool(const QPoint &p);
    qint8 hitAnyTool(const QPoint &p);
    void grab(const QPoint &p, qint8 *flag);
    // Lets go of the tool selected before (old) when nothing new is selected;
    // false when there was nothing to let go.
    bool letGo(qint8 old, qint8 *flag);
    void pressDuringPick();
    void placeFrameHandles(const QRect &frame);
    void showHandles(quint8 mask);
    bool frameHandleShown() const;
    bool lineHandleShown() const;
    void afterFrameMoved(QWidget *frame, QLabel *nameLabel);

    CustomTempMenu &m;
};
