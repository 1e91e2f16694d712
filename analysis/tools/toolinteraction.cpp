/*
 * Turns presses, drags, releases and value-list row picks into changes on the tool set held in the
 * CustomTempMenu reference m. A press asks hitLastTool, then hitAnyTool, which record the hit
 * widget in selectWidget or the line's ends in lineEnds. grab then stores grabGeometry and
 * grabOffset, the press state that move hands to ToolDrag, and shows the handles whose visibility
 * move reads back to decide what may drag. selectTool and lastTool persist between calls, and a
 * pending difference pick (diffFirst, diffStep) changes what a press does.
 */
#include "toolinteraction.h"

#include "customline.h"
#include "custombox.h"
#include "customtempmenu.h"
#include "tooldrag.h"
#include "toolhit.h"
#include "toollooks.h"

#include <QFrame>
#include <QLabel>
#include <QLine>

ToolInteraction::ToolInteraction(CustomTempMenu &tools)
    : m(tools)
{
}

// ------------------------------------------------------------------ press

qint8 ToolInteraction::hitLastTool(const QPoint &p)
{
    // Checking the previously selected tool first lets it win where tools overlap. A miss drops a
    // rectangle's or circle's selected look and turns the line yellow; a missed dot is left as it
    // is.
    const qint8 last = m.lastTool;
    const int i = m.m_codes.indexOf(last);
    switch (m.m_codes.kindOf(last)) {
    case ToolKind::Rectangle:
    case ToolKind::Circle: {
        QFrame *frame = m.m_codes.kindOf(last) == ToolKind::Rectangle
            ? (i < m.zoneList.size() ? m.zoneList.at(i)->frame : nullptr)
            : (i < m.roundList.size() ? m.roundList.at(i)->frame : nullptr);
        if (!frame)
            return 0;
        if (ToolHit::nearFrame(p, frame->geometry())) {
            m.selectWidget = frame;
            return last;
        }
        m.setLook(last, false);
        return 0;
    }
    case ToolKind::Line: {
        if (m.lineList.isEmpty())
            return 0;
        CustomLine *line = m.lineList.first()->line;
        if (ToolHit::nearLine(p, line->board()->geometryModel())) {
            m.lineEnds = line->startControl();
            return last;
        }
        line->setColor(Qt::yellow);
        return 0;
    }
    case ToolKind::Point:
        if (i < m.dotList.size() && ToolHit::nearFrame(p, m.dotList.at(i)->dot->geometry())) {
            m.selectWidget = m.dotList.at(i)->dot;
            return last;
        }
        return 0;
    case ToolKind::None:
        break;
    }
    return 0;
}

qint8 ToolInteraction::hitAnyTool(const QPoint &p)
{
    // Kinds are tried in the fixed order rectangles, the line, dots, circles, and the first hit
    // wins, so a rectangle overlapping a circle takes the press; only the first line record is
    // tested.
    for (int i = 0; i < m.zoneList.size(); ++i) {
        if (ToolHit::nearFrame(p, m.zoneList.at(i)->frame->geometry())) {
            m.selectWidget = m.zoneList.at(i)->frame;
            return m.m_codes.code(ToolKind::Rectangle, i);
        }
    }
    if (!m.lineList.isEmpty()) {
        CustomLine *line = m.lineList.first()->line;
        if (ToolHit::nearLine(p, line->board()->geometryModel())) {
            m.lineEnds = line->startControl();
            return m.m_codes.code(ToolKind::Line, 0);
        }
    }
    for (int i = 0; i < m.dotList.size(); ++i) {
        if (ToolHit::nearFrame(p, m.dotList.at(i)->dot->geometry())) {
            m.selectWidget = m.dotList.at(i)->dot;
            return m.m_codes.code(ToolKind::Point, i);
        }
    }
    for (int i = 0; i < m.roundList.size(); ++i) {
        if (ToolHit::nearFrame(p, m.roundList.at(i)->frame->geometry())) {
            m.selectWidget = m.roundList.at(i)->frame;
            return m.m_codes.code(ToolKind::Circle, i);
        }
    }
    return 0;
}

void ToolInteraction::press(const QPoint &p, qint8 *flag)
{
    if (!m.toolEnabled)
        return;
    m.hideSelectHandles();
    const qint8 old = m.selectTool;
    m.selectTool = hitLastTool(p);
    // Every tool is searched only when the last tool misses.
    if (m.selectTool == 0)
        m.selectTool = hitAnyTool(p);
    m.showBox(m.selectTool);

    if (m.selectTool != 0) {
        grab(p, flag);
        // With a pick pending, the tool just pressed becomes its second operand:
        // completeDifference gets diffFirst and the new tool, and a failed completion cancels the
        // pick.
        if (m.diffFirst != 0)
            pressDuringPick();
    } else {
        // A press on empty space while a pick is pending cancels the pick instead of letting the
        // old tool go. Otherwise letGo releases the old tool and leaves flag untouched when there
        // was none.
        const bool pickPending = m.diffFirst != 0 || m.diffStep == 1;
        if (!pickPending)
            letGo(old, flag);
        if (pickPending) {
            m.cancelPick();
            *flag = 2;
        }
    }
    m.lastTool = m.selectTool;
}

void ToolInteraction::pressDuringPick()
{
    if (!m.completeDifference(m.diffFirst, m.selectTool, true))
        m.cancelPick();
}

void ToolInteraction::grab(const QPoint &p, qint8 *flag)
{
    CustomLine *line = m.lineList.isEmpty() ? nullptr : m.lineList.first()->line;
    const ToolKind kind = m.m_codes.kindOf(m.selectTool);
    if (kind == ToolKind::Line) {
        if (!m.lineEnds)
            m.lineEnds = line->startControl();
        const QLine ends = *m.lineEnds;
        // For a line the grab geometry is only the start point, zero sized, and the offset is
        // measured from it, as lineGrabPart expects.
        m.grabGeometry = QRect(ends.x1(), ends.y1(), 0, 0);
        m.grabOffset = p - ends.p1();
        line->setColor(Qt::green);
        for (int i : {2, 3})
            m.selectHandles[i]->setGeometry(ToolHit::lineHandleRect(i, ends));
        // Mask 0b1100 shows only handles 2 and 3, the line's ends; move tells a line grab from a
        // frame grab by which handles are visible.
        showHandles(0b1100);
        line->show(CustomLine::ChartOnly);
        // The grabbed part (1 whole, 2 start, 3 end) is kept as the line's genre, which move reads
        // back.
        line->setGenre(ToolHit::lineGrabPart(m.grabOffset, ends));
        *flag = 1;
        return;
    }

    QWidget *widget = m.selectWidget;
    // With no widget recorded, grab leaves flag as it was.
    if (!widget)
        return;
    if (line)
        line->hide(CustomLine::ChartOnly);
    widget->raise();
    m.setLook(m.selectTool, true);
    const QRect frame = widget->geometry();
    m.grabGeometry = frame;
    m.grabOffset = p - frame.topLeft();
    placeFrameHandles(frame);
    // A dot shows all four handles. A frame shows the handles of the zone pressed, and none for a
    // press in a NoZone band, which then blocks any drag in move.
    showHandles(kind == ToolKind::Point ? ToolHit::AllHandles : ToolHit::handlesOf(ToolHit::zoneOf(p, frame)));
    *flag = 1;
}

bool ToolInteraction::letGo(qint8 old, qint8 *flag)
{
    const ToolKind kind = m.m_codes.kindOf(old);
    // There is nothing to let go when the old code has no kind or no tool of that kind remains;
    // flag is then left as it was.
    if (kind == ToolKind::None || m.countOf(kind) == 0)
        return false;
    switch (kind) {
    case ToolKind::Rectangle:
    case ToolKind::Circle:
        m.setLook(old, false);
        break;
    case ToolKind::Line: {
        CustomLine *line = m.lineList.first()->line;
        line->setColor(Qt::yellow);
        m.lineEnds = line->startControl();
        line->hide(CustomLine::ChartOnly);
        break;
    }
    case ToolKind::Point:
    case ToolKind::None:
        break;
    }
    // Clearing the offset and hiding the handles ends any drag, since move needs a visible handle
    // to act.
    m.grabOffset = QPoint();
    m.hideSelectHandles();
    *flag = 2;
    return true;
}

void ToolInteraction::placeFrameHandles(const QRect &frame)
{
    for (int i = 0; i < 4; ++i)
        m.selectHandles[i]->setGeometry(ToolHit::handleRect(i, frame));
}

void ToolInteraction::showHandles(quint8 mask)
{
    for (int i = 0; i < 4; ++i) {
        // Bit i of the mask drives handle i: 0b0110 shows handles 1 and 2 and hides 0 and 3. Shown
        // handles are raised above the tools.
        m.selectHandles[i]->setVisible(mask & (1 << i));
        if (mask & (1 << i))
            m.selectHandles[i]->raise();
    }
}

// ------------------------------------------------------------- row select

void ToolInteraction::selectRow(qint8 row, qint8 *flag)
{
    if (!m.toolEnabled)
        return;
    m.hideSelectHandles();
    m.setLook(m.selectTool, false);
    const qint8 old = m.selectTool;
    m.selectTool = 0;

    const QRect r = m.row(row);
    // The centre of the row's rectangle is the point handed to grab, so it sets the grab offset
    // and, for frames, the zone and handles.
    const QPoint c(r.x() + r.width() / 2, r.y() + r.height() / 2);
    const QString name = m.customBox->row(row);
    const ToolKind kind = ToolCode::kindByLetters(name, "RCPL");
    const int i = m.namesOf(kind).indexOf(name);
    if (i >= 0) {
        m.selectTool = m.m_codes.code(kind, i);
        switch (kind) {
        case ToolKind::Rectangle:
            m.selectWidget = m.zoneList.at(i)->frame;
            break;
        case ToolKind::Circle:
            m.selectWidget = m.roundList.at(i)->frame;
            break;
        case ToolKind::Point:
            m.selectWidget = m.dotList.at(i)->dot;
            break;
        case ToolKind::Line:
            m.lineEnds = m.lineList.first()->line->startControl();
            break;
        case ToolKind::None:
            break;
        }
    }
    m.showBox(m.selectTool);

    // Unlike press, a pending pick is neither completed nor cancelled here; without a hit only
    // flag becomes 2.
    if (m.selectTool != 0) {
        grab(c, flag);
    } else if (m.diffFirst != 0 || m.diffStep == 1) {
        *flag = 2;
    } else {
        letGo(old, flag);
    }
    m.lastTool = m.selectTool;
}

// ------------------------------------------------------------------- drag

bool ToolInteraction::frameHandleShown() const
{
    // Every mask from handlesOf includes handle 0 or 1 and the line mask never does, so this
    // separates a frame grab from a line grab. It is false after a NoZone press.
    return !m.selectHandles[0]->isHidden() || !m.selectHandles[1]->isHidden();
}

bool ToolInteraction::lineHandleShown() const
{
    return !m.selectHandles[2]->isHidden() || !m.selectHandles[3]->isHidden();
}

void ToolInteraction::afterFrameMoved(QWidget *frame, QLabel *nameLabel)
{
    const QRect g = frame->geometry();
    // The name label sits 20 pixels above the frame's top-left, the handles follow the frame, and
    // the value list gets the name with the new frame and label geometry.
    nameLabel->move(g.left(), g.top() - 20);
    placeFrameHandles(g);
    m.customBox->setRecordState(RecordState{nameLabel->text(), g, nameLabel->geometry()});
}

void ToolInteraction::move(const QPoint &p)
{
    // Nothing drags while a difference pick is pending or without a picture widget, whose size
    // bounds every drag.
    if (!m.toolEnabled || m.diffFirst != 0 || !m.imageWidget)
        return;
    const QSize area = m.imageWidget->size();
    const ToolKind kind = m.m_codes.kindOf(m.selectTool);
    const int i = m.m_codes.indexOf(m.selectTool);

    if (kind == ToolKind::Rectangle || kind == ToolKind::Circle) {
        zoneType *record = kind == ToolKind::Rectangle ? (i < m.zoneList.size() ? m.zoneList.at(i) : nullptr)
                                                       : (i < m.roundList.size() ? m.roundList.at(i) : nullptr);
        if (!record || !frameHandleShown())
            return;
        // The mode comes from where the press fell within the frame at grab time; NoMode means the
        // press grabbed nothing that can be dragged.
        const ToolDrag::Mode mode = ToolDrag::frameMode(m.grabOffset, m.grabGeometry.size());
        if (mode == ToolDrag::NoMode)
            return;
        const QRect next = ToolDrag::dragFrame(mode, p, m.grabOffset, m.grabGeometry, record->frame->size(), area);
        record->frame->setGeometry(next);
        // Only a resize changes a circle's radii, which its style sheet derives from its size; a
        // plain move keeps the old sheet.
        if (kind == ToolKind::Circle && mode != ToolDrag::Move)
            record->frame->setStyleSheet(ToolLooks::circle(next.width(), next.height(), true));
        record->geometry = m.m_oPg(next);
        afterFrameMoved(record->frame, record->nameLabel);
        return;
    }

    if (kind == ToolKind::Point) {
        if (i >= m.dotList.size() || !frameHandleShown() || !ToolDrag::dotFollows(m.grabOffset, m.grabGeometry.size()))
            return;
        dotType *record = m.dotList.at(i);
        record->dot->move(ToolDrag::dragDot(p, m.grabOffset, area));
        record->geometry = m.m_oPg(record->dot->geometry());
        afterFrameMoved(record->dot, record->nameLabel);
        return;
    }

    if (kind == ToolKind::Line) {
        if (m.lineList.isEmpty() || !lineHandleShown() || !m.lineEnds)
            return;
        lineType *record = m.lineList.first();
        CustomLine *line = record->line;
        // The line's chart stays hidden for the length of the drag, and release shows it again.
        line->hide(CustomLine::ChartOnly);
        const int part = line->getGenre();
        if (part >= 1 && part <= 3) {
            const QLine next = ToolDrag::dragLine(part, p, m.grabOffset, *m.lineEnds, area);
            line->movePointLine(next.x1(), next.y1(), next.x2(), next.y2());
            // Dragging the end (3) leaves the start handle and label in place, and dragging the
            // start (2) leaves the end handle; dragging the whole line (1) moves all three.
            if (part != 3) {
                m.selectHandles[2]->setGeometry(ToolHit::lineHandleRect(2, next));
                record->nameLabel->move(next.x1(), next.y1() - 20);
            }
            if (part != 2)
                m.selectHandles[3]->setGeometry(ToolHit::lineHandleRect(3, next));
            m.customBox->setRecordState(RecordState{record->nameLabel->text(), line->getMovePointLine(),
                                                    record->nameLabel->geometry()});
        }
        // The record's geometries are refreshed on every move of a line grab, even when the genre
        // is outside 1..3.
        record->labelGeometry = m.m_oPg(record->nameLabel->geometry());
        record->lineGeometry = m.m_oPg(line->getMovePointLine());
    }
}

void ToolInteraction::release()
{
    if (!m.toolEnabled || m.diffFirst != 0)
        return;
    // Ends a line drag by showing the chart that move hid; frames need nothing on release.
    if (m.m_codes.kindOf(m.selectTool) == ToolKind::Line && !m.lineList.isEmpty())
        m.lineList.first()->line->show(CustomLine::ChartOnly);
}
