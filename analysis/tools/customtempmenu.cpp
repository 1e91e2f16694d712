/*
 * Manages the measurement tools placed on a picture area: rectangles, circles, points and lines,
 * each held as a record in its kind's list with its widgets and a geometry kept in a reference
 * frame. Tools are made new by append or from saved state by regainTool, are registered with a
 * CustomBox, and are known elsewhere by codes from m_codes that combine a kind with a position in
 * that kind's list, so removing a tool shifts the positions of later tools of its kind. Mouse
 * input and row selection go to a ToolInteraction, and resDis maps each stored reference geometry
 * back to pixels for a new area size. A CustomThread ticker started in the constructor triggers
 * temperatureValueToLable through a queued connection and is stopped and joined before this object
 * goes. Most entry points call settleRestoredDifferences(true) before they read or change the
 * lists.
 */
#include "customtempmenu.h"

#include "cbox.h"
#include "cf.h"
#include "customline.h"
#include "custombox.h"
#include "differencerules.h"
#include "modelprofile.h"
#include "referencegeometry.h"
#include "toolinteraction.h"
#include "toollooks.h"
#include "toolrestore.h"

#include <QFrame>
#include <QLabel>
#include <QLine>
#include <QWidget>

namespace {
// New rectangles and circles appear here, their name label just above: the label's 20-pixel height
// ends at y 170, where the frame begins.
const QRect newFrame(250, 170, 100, 100);
const QRect newFrameLabel(250, 150, 40, 20);

// Reads a four-int table entry as x, y, width and height.
QRect rectOf(const int (&r)[4])
{
    return QRect(r[0], r[1], r[2], r[3]);
}
}

CustomTempMenu::CustomTempMenu(QWidget *imageWidget, QWidget *window)
    : imageWidget(imageWidget)
    , customBox(new CustomBox(window))
    , m_interaction(nullptr)
{
    // String-based connections are checked only at run time: a mismatched signature leaves the
    // connection out with just a warning.
    connect(customBox, SIGNAL(CustomAppend(QString)), window, SLOT(CustomAppend(QString)));
    connect(customBox, SIGNAL(CustomRow(qint8, QString &)), window, SLOT(CustomRow(qint8, QString &)));
    connect(customBox, SIGNAL(CustomSize(qint8 &)), window, SLOT(CustomSize(qint8 &)));
    connect(customBox, SIGNAL(CustomShow(QString)), window, SLOT(CustomShow(QString)));
    connect(customBox, SIGNAL(CustomClose(QString)), window, SLOT(CustomClose(QString)));
    connect(customBox, SIGNAL(CustomSetText(QString, float, float, float)), window,
            SLOT(CustomSetText(QString, float, float, float)));

    connect(window, SIGNAL(on_customDiff_clicked()), this, SLOT(on_customDiff_clicked()));
    connect(window, SIGNAL(on_customDelet_clicked()), this, SLOT(on_customDelet_clicked()));
    connect(this, SIGNAL(CustomBoxAppend(QString, qint8, qint8, qint8)), window,
            SLOT(CustomDiffAppend(QString, qint8, qint8, qint8)));
    connect(this, SIGNAL(CustomBoxClose(qint8)), window, SLOT(CustomDiffClose(qint8)));
    connect(this, SIGNAL(CustomBoxSetText(qint8, float, float, float)), window,
            SLOT(CustomDiffSetText(qint8, float, float, float)));

    // Handles are children of the picture area and are freed with it, not by this class; the
    // selection handles also let mouse input pass through.
    for (QLabel *&handle : selectHandles) {
        handle = new QLabel(imageWidget);
        handle->setStyleSheet(ToolLooks::selectHandle());
        handle->setAttribute(Qt::WA_TransparentForMouseEvents);
        handle->hide();
    }
    // Unlike the selection handles, the difference handles keep mouse input.
    for (QLabel *&handle : diffHandles) {
        handle = new QLabel(imageWidget);
        handle->setStyleSheet(ToolLooks::diffHandle());
        handle->hide();
    }

    m_interaction = new ToolInteraction(*this);

    // Queued, not blocking queued: the ticker waits for the pass on its own
    // terms (CustomThread::handOverDone), so that stopping it cannot hang.
    ticker = new CustomThread(CF::getMainWindow());
    connect(ticker, SIGNAL(temperatureUpdata()), this, SLOT(temperatureValueToLable()), Qt::QueuedConnection);
    // InheritPriority runs the thread at its creator's priority.
    ticker->start(QThread::InheritPriority);

    // A window that goes without its shutdown takes the picture area and the
    // tool widgets with it: stop the ticker at once (a thread still running
    // when its parent goes takes the program down) and go as well.
    connect(imageWidget, &QObject::destroyed, this, [this] {
        // Cleared first, so nothing later in this teardown reaches the picture area that is being
        // destroyed.
        this->imageWidget = nullptr;
        if (ticker) {
            ticker->closeThread();
            ticker->wait();
            delete ticker;
        }
        deleteLater();
    });
}

CustomTempMenu::~CustomTempMenu()
{
    // The ticker is stopped and joined before any record is freed, so it can no longer trigger a
    // pass.
    if (ticker) {
        ticker->closeThread();
        ticker->wait();
        delete ticker;
    }
    // The widgets belong to the picture area; only the records are ours.
    for (lineType *line : qAsConst(lineList))
        delete line->line;
    qDeleteAll(zoneList);
    qDeleteAll(lineList);
    qDeleteAll(dotList);
    qDeleteAll(roundList);
    // Each difference record's box is freed before the record itself.
    for (compare *item : qAsConst(compareList))
        delete item->box;
    qDeleteAll(compareList);
    delete customBox;
    delete m_interaction;
}

// ---------------------------------------------------------------- creation

QLabel *CustomTempMenu::makeMarker(const QString &style)
{
    // Markers are 22 × 22 labels shown at once; their position is set elsewhere.
    auto *marker = new QLabel(imageWidget);
    marker->setStyleSheet(style);
    marker->resize(22, 22);
    marker->show();
    return marker;
}

QLabel *CustomTempMenu::makeNameLabel(const QString &name, const QRect &geometry)
{
    auto *label = new QLabel(imageWidget);
    label->setGeometry(geometry);
    label->setText(name);
    label->setStyleSheet(ToolLooks::nameLabel());
    label->show();
    return label;
}

template <typename Record>
Record *CustomTempMenu::makeFrameTool(ToolKind kind, const QString &name, const QRect &frame, const QRect &label,
                                      bool restored)
{
    // One template serves rectangles and circles, as both record types carry frame, maxLabel,
    // minLabel and nameLabel.
    auto *record = new Record;
    record->frame = new QFrame(imageWidget);
    record->frame->setGeometry(frame);
    // New tools get the selected look (!restored is true) and circles a fixed new-circle style;
    // restored ones get the unselected look, and circles a style sized from the frame.
    if (kind == ToolKind::Rectangle)
        record->frame->setStyleSheet(ToolLooks::rectangle(!restored));
    else
        record->frame->setStyleSheet(restored ? ToolLooks::circle(frame.width(), frame.height(), false)
                                              : ToolLooks::newCircle());
    record->frame->setObjectName(name);
    // Only restored frames are raised above earlier widgets.
    if (restored)
        record->frame->raise();
    record->frame->show();
    record->maxLabel = makeMarker(ToolLooks::maxMarker());
    record->minLabel = makeMarker(ToolLooks::minMarker());
    record->nameLabel = makeNameLabel(name, label);
    return record;
}

dotType *CustomTempMenu::makePoint(const QString &name, const QRect &dot, const QRect &label)
{
    auto *record = new dotType;
    record->dot = new QFrame(imageWidget);
    record->dot->setGeometry(dot);
    record->dot->setStyleSheet(ToolLooks::dot());
    record->dot->setObjectName(name);
    record->dot->raise();
    record->dot->show();
    record->nameLabel = makeNameLabel(name, label);
    return record;
}

lineType *CustomTempMenu::makeLine(const QString &name, const QRect *packedEnds, const QRect &label)
{
    auto *record = new lineType;
    record->line = new CustomLine(imageWidget);
    record->line->setObjectName(name);
    // Only a restored line gets ends here, unpacked as x1, y1, x2, y2; a new one keeps the start
    // ends its CustomLine read from the model profile.
    if (packedEnds) {
        record->line->movePointLine(packedEnds->x(), packedEnds->y(), packedEnds->width(), packedEnds->height());
        // Yellow is the unselected line look that setLook also uses.
        record->line->setColor(Qt::yellow);
        record->line->raise();
    }
    // Only the segment is shown; the chart view stays hidden.
    record->line->show(CustomLine::SegmentOnly);
    record->maxLabel = makeMarker(ToolLooks::maxMarker());
    record->minLabel = makeMarker(ToolLooks::minMarker());
    record->nameLabel = makeNameLabel(name, label);
    return record;
}

qint8 CustomTempMenu::append(qint8 kind)
{
    settleRestoredDifferences(true);
    const ToolKind k = ToolKind(kind);
    // Kinds are 1 rectangle, 2 line, 3 point and 4 circle, the numbers deleted() also switches on;
    // anything else creates nothing and answers 0.
    if (kind < 1 || kind > 4)
        return 0;
    // n is both the current count and the new tool's index, as it goes at the end: with two
    // rectangles the new one gets index 2 and code m_codes.code(Rectangle, 2).
    const int n = countOf(k);
    // At the kind's limit nothing is created and 0 tells the caller.
    if (n >= m_codes.limits().of(k))
        return 0;
    toolEnabled = true;
    // The name is chosen against the names this kind already uses.
    const QString name = ToolCode::newName(k, namesOf(k));

    switch (k) {
    case ToolKind::Rectangle: {
        zoneType *record = makeFrameTool<zoneType>(k, name, newFrame, newFrameLabel, false);
        customBox->append(RecordState{name, record->frame->geometry(), record->nameLabel->geometry()}, 0);
        // Stored in the reference frame so that resDis can rebuild the pixel rectangle for any
        // area size.
        record->geometry = m_oPg(record->frame->geometry());
        zoneList.append(record);
        break;
    }
    case ToolKind::Circle: {
        roundType *record = makeFrameTool<roundType>(k, name, newFrame, newFrameLabel, false);
        customBox->append(RecordState{name, record->frame->geometry(), record->nameLabel->geometry()}, 0);
        record->geometry = m_oPg(record->frame->geometry());
        roundList.append(record);
        break;
    }
    case ToolKind::Point: {
        const ToolStart &start = *modelProfile().toolStart;
        dotType *record = makePoint(name, rectOf(start.point), rectOf(start.pointLabel));
        // Points register with 1, every other kind with 0.
        customBox->append(RecordState{name, record->dot->geometry(), record->nameLabel->geometry()}, 1);
        record->geometry = m_oPg(record->dot->geometry());
        dotList.append(record);
        break;
    }
    case ToolKind::Line: {
        lineType *record = makeLine(name, nullptr, rectOf(modelProfile().toolStart->lineLabel));
        customBox->append(RecordState{name, record->line->geometry(), record->nameLabel->geometry()}, 0);
        // A line keeps two reference geometries: its name label and its packed ends.
        record->labelGeometry = m_oPg(record->nameLabel->geometry());
        record->lineGeometry = m_oPg(record->line->getMovePointLine());
        lineList.append(record);
        break;
    }
    case ToolKind::None:
        return 0;
    }
    lastTool = m_codes.code(k, n);

    qint8 flag = 0;
    // The new tool's row is the box's last, and it is selected through the same path as a row
    // click.
    ButtonPressSelect(qint8(customBox->size() - 1), &flag);
    return 1;
}

void CustomTempMenu::regainTool(RecordState state)
{
    toolEnabled = true;
    // The kind is read from the saved name; a name that matches no kind ends the restore.
    const ToolKind k = ToolCode::kindByLetters(state.name, "RLPC");
    if (k == ToolKind::None)
        return;
    // A file may say anything: only names this tool set gives itself, each
    // once, within the kind's limit and the cap of six.
    if (m_codes.kindOfToolName(state.name) != k || countOf(k) >= m_codes.limits().of(k)
        || toolCount() >= ToolCode::MaxTools || codeOfName(state.name) != 0)
        return;

    // Saved rectangles are in the 640 × 480 reference frame whatever size the
    // picture area has now.
    const QRect savedFrame = ToolRestore::clip(k, state.frame);
    // Both saved rectangles pass through ToolRestore before they are mapped.
    const QRect savedLabel = ToolRestore::clipNameLabel(state.nameLabel);
    const gT frameRef = ReferenceGeometry::fromRect(savedFrame);
    const gT labelRef = ReferenceGeometry::fromRect(savedLabel);
    const QRect area = imageWidget->rect();
    const QRect frame = m_goP(frameRef, area);
    const QRect labelMapped = m_goP(labelRef, area);
    // Only the label's position is mapped to the current area; its saved size is kept.
    const QRect label(labelMapped.topLeft(), savedLabel.size());
    // Taken before the append, so it is the index the restored tool will have.
    const int index = countOf(k);

    switch (k) {
    case ToolKind::Rectangle: {
        zoneType *record = makeFrameTool<zoneType>(k, state.name, frame, label, true);
        customBox->append(RecordState{state.name, frame, label}, 0);
        record->geometry = frameRef;
        zoneList.append(record);
        break;
    }
    case ToolKind::Circle: {
        roundType *record = makeFrameTool<roundType>(k, state.name, frame, label, true);
        customBox->append(RecordState{state.name, frame, label}, 0);
        record->geometry = frameRef;
        roundList.append(record);
        break;
    }
    case ToolKind::Point: {
        dotType *record = makePoint(state.name, frame, label);
        customBox->append(RecordState{state.name, frame, label}, 1);
        record->geometry = frameRef;
        dotList.append(record);
        break;
    }
    case ToolKind::Line: {
        // A line gets the fully mapped label rectangle, not the size-keeping one the other kinds
        // use.
        lineType *record = makeLine(state.name, &frame, labelMapped);
        customBox->append(RecordState{state.name, frame, labelMapped}, 0);
        record->labelGeometry = labelRef;
        // A line's reference geometry is that of its saved packed ends, not of a widget rectangle.
        record->lineGeometry = frameRef;
        lineList.append(record);
        break;
    }
    case ToolKind::None:
        return;
    }
    lastTool = m_codes.code(k, index);
    settleRestoredDifferences(false);
}

// ------------------------------------------------------------------ queries

int CustomTempMenu::toolCount() const
{
    return zoneList.size() + lineList.size() + dotList.size() + roundList.size();
}

int CustomTempMenu::countOf(ToolKind kind) const
{
    switch (kind) {
    case ToolKind::Rectangle:
        return zoneList.size();
    case ToolKind::Line:
        return lineList.size();
    case ToolKind::Point:
        return dotList.size();
    case ToolKind::Circle:
        return roundList.size();
    case ToolKind::None:
        break;
    }
    // None counts as an empty kind.
    return 0;
}

QStringList CustomTempMenu::namesOf(ToolKind kind) const
{
    QStringList names;
    switch (kind) {
    case ToolKind::Rectangle:
        // Names come from each tool's name label in list order, so position i in the result is the
        // tool's index.
        for (zoneType *r : zoneList)
            names << r->nameLabel->text();
        break;
    case ToolKind::Line:
        for (lineType *r : lineList)
            names << r->nameLabel->text();
        break;
    case ToolKind::Point:
        for (dotType *r : dotList)
            names << r->nameLabel->text();
        break;
    case ToolKind::Circle:
        for (roundType *r : roundList)
            names << r->nameLabel->text();
        break;
    case ToolKind::None:
        break;
    }
    return names;
}

qint8 CustomTempMenu::codeOfName(const QString &name) const
{
    // An empty name never matches; 0 means not found, which regainTool relies on to refuse a name
    // already in use.
    if (name.isEmpty())
        return 0;
    // Kinds are searched in this order and the first that holds the name wins.
    for (ToolKind k : {ToolKind::Rectangle, ToolKind::Line, ToolKind::Point, ToolKind::Circle}) {
        const int i = namesOf(k).indexOf(name);
        if (i >= 0)
            return m_codes.code(k, i);
    }
    return 0;
}

QString CustomTempMenu::getName(qint8 code) const
{
    const ToolKind k = m_codes.kindOf(code);
    const int i = m_codes.indexOf(code);
    const QStringList names = namesOf(k);
    // A code whose index lies past the list's end, such as that of a removed tool, gives an empty
    // name.
    return i >= 0 && i < names.size() ? names.at(i) : QString();
}

QRect CustomTempMenu::frameGeometry(qint8 code) const
{
    const int i = m_codes.indexOf(code);
    switch (m_codes.kindOf(code)) {
    case ToolKind::Rectangle:
        return i < zoneList.size() ? zoneList.at(i)->frame->geometry() : QRect();
    case ToolKind::Circle:
        return i < roundList.size() ? roundList.at(i)->frame->geometry() : QRect();
    case ToolKind::Point:
        return i < dotList.size() ? dotList.at(i)->dot->geometry() : QRect();
    case ToolKind::Line:
        // Lines are found by kind alone: the code's index is ignored and the first line answers.
        return lineList.isEmpty() ? QRect() : lineList.first()->line->geometry();
    case ToolKind::None:
        break;
    }
    return QRect();
}

qint8 CustomTempMenu::rowShow()
{
    settleRestoredDifferences(true);
    const qint8 size = customBox->size();
    // -1 means no rows; with one row the answer must be 0, so the box is asked only when there are
    // several.
    if (size == 0)
        return -1;
    if (size == 1)
        return 0;
    return customBox->rowShow();
}

QRect CustomTempMenu::row(int i)
{
    if (customBox->size() == 0)
        return QRect();
    return BoxsNameGeo(customBox->row(qint8(i)));
}

QRect CustomTempMenu::BoxsNameGeo(QString name) const
{
    const ToolKind k = ToolCode::kindByLetters(name, "RCPL");
    const int i = namesOf(k).indexOf(name);
    // Name to kind, to position in that kind's list, to code, to pixel rectangle; an unknown name
    // gives an empty rectangle.
    return i < 0 ? QRect() : frameGeometry(m_codes.code(k, i));
}

bool CustomTempMenu::boxisVisible(qint8 kind) const
{
    // Outside 1..4 the answer is true; otherwise true only while the kind has no tools.
    if (kind < 1 || kind > 4)
        return true;
    return countOf(ToolKind(kind)) == 0;
}

void CustomTempMenu::showBox(qint8 code)
{
    // Only codes from 0 up to the code of the last allowed circle are passed on.
    if (code < 0 || code > m_codes.code(ToolKind::Circle, m_codes.limits().circles - 1))
        return;
    customBox->show(getName(code));
}

RecordState CustomTempMenu::recordTool(qint8 i)
{
    // Both the box's size and its list are checked; rows outside them give an empty RecordState.
    if (i >= 0 && i < customBox->size() && i < customBox->boxes().size())
        return customBox->getRecordState(i);
    return RecordState();
}

QString CustomTempMenu::recordDiffTool(qint8 i)
{
    settleRestoredDifferences(true);
    if (i >= 0 && i < compareList.size())
        return compareList.at(i)->box->getName();
    return QString();
}

void CustomTempMenu::getStateMachineIF(StateMachine::CustomTempMenuState &ctms)
{
    settleRestoredDifferences(true);
    // Every slot is filled; slots without a tool or difference get the empty values recordTool and
    // recordDiffTool give.
    for (int i = 0; i < StateMachine::CustomTempMenuState::Slots; ++i) {
        const RecordState state = recordTool(qint8(i));
        ctms.name[i] = state.name;
        ctms.frame[i] = state.frame;
        ctms.nameLabel[i] = state.nameLabel;
        ctms.difference[i] = recordDiffTool(qint8(i));
    }
}

void CustomTempMenu::temperatureDoingData(float *data)
{
    // Only the pointer is stored; the buffer is not copied.
    temperatureData = data;
}

// ---------------------------------------------------------------- geometry

gT CustomTempMenu::m_oPg(QRect r) const
{
    // Pixels to reference against the area's current size, while m_goP maps back for a given size,
    // so each resize starts from the stored reference values and not from pixels of the last one.
    return ReferenceGeometry::toReference(r, imageWidget->size());
}

QRect CustomTempMenu::m_goP(gT g, QRect r) const
{
    return ReferenceGeometry::fromReference(g, r.size());
}

void CustomTempMenu::resDis(QRect r)
{
    settleRestoredDifferences(true);
    // Each widget is placed from its stored reference geometry, its name label set 20 pixels above
    // it, and the box given the new pixel rectangles.
    for (zoneType *record : qAsConst(zoneList)) {
        record->frame->setGeometry(m_goP(record->geometry, r));
        const QRect frame = record->frame->geometry();
        record->nameLabel->move(frame.left(), frame.top() - 20);
        customBox->setRecordState(RecordState{record->nameLabel->text(), frame, record->nameLabel->geometry()});
    }
    for (roundType *record : qAsConst(roundList)) {
        record->frame->setGeometry(m_goP(record->geometry, r));
        const QRect frame = record->frame->geometry();
        record->nameLabel->move(frame.left(), frame.top() - 20);
        customBox->setRecordState(RecordState{record->nameLabel->text(), frame, record->nameLabel->geometry()});
        // A circle's style depends on the frame's size, so it is rebuilt after every resize.
        record->frame->setStyleSheet(ToolLooks::circle(frame.width(), frame.height(), false));
    }
    for (dotType *record : qAsConst(dotList)) {
        record->dot->setGeometry(m_goP(record->geometry, r));
        const QRect dot = record->dot->geometry();
        record->nameLabel->move(dot.left(), dot.top() - 20);
        customBox->setRecordState(RecordState{record->nameLabel->text(), dot, record->nameLabel->geometry()});
    }
    for (lineType *record : qAsConst(lineList)) {
        record->nameLabel->setGeometry(m_goP(record->labelGeometry, r));
        // The board is laid out for the new size before its ends are moved.
        record->line->setLineDis(r);
        const QRect ends = m_goP(record->lineGeometry, r);
        record->line->movePointLine(ends.x(), ends.y(), ends.width(), ends.height());
        customBox->setRecordState(RecordState{record->nameLabel->text(), ends, record->nameLabel->geometry()});
    }
    // Both handle sets are hidden, as their positions belong to the old size.
    hideSelectHandles();
    hideDiffHandles();
}

// ---------------------------------------------------------------- deletion

void CustomTempMenu::deletedTool()
{
    deleted(0, 0);
}

void CustomTempMenu::deleted(qint8 kind, qint8 index)
{
    switch (kind) {
    // Kind 0 clears everything: differences first, then the pick and pending restores, then every
    // tool kind.
    case 0:
        while (!compareList.isEmpty())
            removeDifference(0);
        hideSelectHandles();
        cancelPick();
        m_pendingDiffs.clear();
        m_restoreDiffCalls = 0;
        // The line case runs once, while rectangles, points and circles loop until their lists are
        // empty.
        deleted(2, 0);
        while (!zoneList.isEmpty())
            deleted(1, 0);
        while (!dotList.isEmpty())
            deleted(3, 0);
        while (!roundList.isEmpty())
            deleted(4, 0);
        lastTool = 0;
        break;
    case 1:
        if (zoneList.isEmpty())
            return;
        // An out-of-range index removes nothing, but the selection state below is still reset.
        if (index >= 0 && index < zoneList.size())
            removeFrameTool(zoneList, index, ToolKind::Rectangle);
        break;
    case 2:
        if (lineList.isEmpty())
            return;
        // The index is ignored: the first line goes.
        removeLine();
        break;
    case 3:
        if (dotList.isEmpty())
            return;
        if (index >= 0 && index < dotList.size())
            removePoint(index);
        break;
    case 4:
        if (roundList.isEmpty())
            return;
        if (index >= 0 && index < roundList.size())
            removeFrameTool(roundList, index, ToolKind::Circle);
        break;
    default:
        break;
    }
    // Every path that reaches here clears the selection and any grab state; the empty-list cases
    // return before it.
    selectTool = 0;
    toolEnabled = true;
    grabOffset = QPoint();
    grabGeometry = QRect();
}

namespace {
void releaseLabel(QLabel *label)
{
    // The label is emptied and closed so that it vanishes at once, and is deleted later.
    label->clear();
    label->close();
    label->deleteLater();
}
}

template <typename Record>
void CustomTempMenu::removeFrameTool(QList<Record *> &list, int index, ToolKind kind)
{
    // The record leaves the list before toolRemoved runs, so later tools of its kind have already
    // moved down one place.
    Record *record = list.takeAt(index);
    customBox->close(record->nameLabel->text());
    releaseLabel(record->maxLabel);
    releaseLabel(record->minLabel);
    releaseLabel(record->nameLabel);
    record->frame->close();
    record->frame->deleteLater();
    delete record;
    toolRemoved(kind, index);
}

void CustomTempMenu::removeLine()
{
    lineType *record = lineList.takeFirst();
    customBox->close(record->nameLabel->text());
    releaseLabel(record->maxLabel);
    releaseLabel(record->minLabel);
    releaseLabel(record->nameLabel);
    record->line->close();
    // The CustomLine is deleted at once; its close() has already scheduled its own widgets for
    // deletion.
    delete record->line;
    delete record;
    // lineEnds is cleared with the line, since the end record it may hold lives only as long as
    // the line.
    lineEnds = nullptr;
    toolRemoved(ToolKind::Line, 0);
}

void CustomTempMenu::removePoint(int index)
{
    dotType *record = dotList.takeAt(index);
    customBox->close(record->nameLabel->text());
    record->dot->close();
    releaseLabel(record->nameLabel);
    record->dot->deleteLater();
    delete record;
    toolRemoved(ToolKind::Point, index);
}

// Codes name positions: a pending first pick follows its tool when an earlier
// tool of its kind goes, and ends when its own tool goes.
void CustomTempMenu::toolRemoved(ToolKind kind, int index)
{
    // E.g. with a first pick on the rectangle at index 2: removing index 0 moves the pick down to
    // index 1, while removing index 2 cancels the pick.
    if (diffStep != 1 || m_codes.kindOf(diffFirst) != kind)
        return;
    const int pick = m_codes.indexOf(diffFirst);
    if (pick == index)
        cancelPick();
    else if (pick > index)
        --diffFirst;
}

void CustomTempMenu::on_customDelet_clicked()
{
    settleRestoredDifferences(true);
    // Runs when no difference exists or a tool is selected; with differences and nothing selected,
    // only the handles are hidden and lastTool reset.
    if (compareList.isEmpty() || selectTool != 0) {
        if (!compareList.isEmpty()) {
            const QString name = getName(selectTool);
            for (int i = 0; i < compareList.size();) {
                if (DifferenceRules::namesTool(compareList.at(i)->box->getName(), name)) {
                    // Positions shift after a removal, so the scan starts again from 0.
                    removeDifference(i);
                    i = 0;
                } else {
                    ++i;
                }
            }
            layoutDiffBoxes();
        }
        const ToolKind k = m_codes.kindOf(selectTool);
        const int i = m_codes.indexOf(selectTool);
        if (k != ToolKind::None)
            deleted(qint8(k), qint8(i));
    }
    hideSelectHandles();
    lastTool = 0;
}

// ------------------------------------------------------------------- looks

void CustomTempMenu::setLook(qint8 code, bool selected)
{
    // Points have no selected look.
    const int i = m_codes.indexOf(code);
    switch (m_codes.kindOf(code)) {
    case ToolKind::Rectangle:
        if (i < zoneList.size())
            zoneList.at(i)->frame->setStyleSheet(ToolLooks::rectangle(selected));
        break;
    case ToolKind::Circle:
        if (i < roundList.size()) {
            QFrame *frame = roundList.at(i)->frame;
            // The circle keeps the radius in its current style; only the selected state changes.
            frame->setStyleSheet(ToolLooks::circleKeepingRadius(frame->styleSheet(), selected));
        }
        break;
    case ToolKind::Line:
        if (!lineList.isEmpty())
            lineList.first()->line->setColor(selected ? Qt::green : Qt::yellow);
        break;
    case ToolKind::Point:
    case ToolKind::None:
        break;
    }
}

void CustomTempMenu::hideSelectHandles()
{
    for (QLabel *handle : selectHandles)
        handle->hide();
}

void CustomTempMenu::hideDiffHandles()
{
    for (QLabel *handle : diffHandles)
        handle->hide();
}

void CustomTempMenu::cancelPick()
{
    hideDiffHandles();
    // Zero means no pick is pending; toolRemoved acts only while diffStep is 1.
    diffFirst = 0;
    diffStep = 0;
}

// ------------------------------------------------------------------- mouse

void CustomTempMenu::mainMouseEvent(QEvent::Type type, QPoint *event, qint8 *flag)
{
    // Other event types are ignored.
    switch (type) {
    case QEvent::MouseButtonPress:
        MouseButtonPress(event, flag);
        break;
    case QEvent::MouseMove:
        MouseMove(event, flag);
        break;
    case QEvent::MouseButtonRelease:
        MouseButtonRelease(event, flag);
        break;
    default:
        break;
    }
}

void CustomTempMenu::MouseButtonPress(QPoint *point, qint8 *flag)
{
    // Settled before a press, but not before moves or releases.
    settleRestoredDifferences(true);
    m_interaction->press(*point, flag);
}

void CustomTempMenu::MouseMove(QPoint *point, qint8 *)
{
    m_interaction->move(*point);
}

void CustomTempMenu::MouseButtonRelease(QPoint *, qint8 *)
{
    m_interaction->release();
}

void CustomTempMenu::ButtonPressSelect(qint8 row, qint8 *flag)
{
    settleRestoredDifferences(true);
    // Used both for row clicks and for selecting a tool that append has just made.
    m_interaction->selectRow(row, flag);
}
