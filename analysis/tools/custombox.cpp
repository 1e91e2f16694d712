/*
 * Keeps the tool value boxes in append order, finds each one by name and lays them out in two
 * columns. Every public change also emits its signal to the window, and row() and size() return
 * what the window's slots leave in their reference arguments.
 */
#include "custombox.h"

#include "cbox.h"

CustomBox::CustomBox(QWidget *parent)
    : m_parent(parent)
{
}

CustomBox::~CustomBox()
{
    qDeleteAll(m_boxes);
}

// With duplicate names, only the first box is ever found.
int CustomBox::indexOf(const QString &name) const
{
    for (int i = 0; i < m_boxes.size(); ++i) {
        if (m_boxes.at(i)->getName() == name)
            return i;
    }
    return -1;
}

void CustomBox::append(RecordState state, qint8 type)
{
    // A seventh tool gets no box, yet CustomAppend is still emitted for it.
    if (m_boxes.size() < MaxBoxes) {
        auto *box = new CBox(m_parent, type);
        box->setName(state.name);
        box->setRecordState(state);
        m_boxes.append(box);
        updataPos();
    }
    emit CustomAppend(state.name);
}

void CustomBox::close(QString name)
{
    // Emitted before the lookup, so the window hears of unknown names too.
    emit CustomClose(name);
    const int i = indexOf(name);
    if (i < 0)
        return;
    if (i == m_shownRow)
        m_shownRow = 0;
    CBox *box = m_boxes.takeAt(i);
    box->close();
    delete box;
    updataPos();
}

void CustomBox::setText(QString name, float maxt, float mint, float avgt)
{
    emit CustomSetText(name, maxt, mint, avgt);
    const int i = indexOf(name);
    if (i >= 0)
        m_boxes.at(i)->setText(maxt, mint, avgt);
}

void CustomBox::show(QString name)
{
    emit CustomShow(name);
    for (int i = 0; i < m_boxes.size(); ++i) {
        CBox *box = m_boxes.at(i);
        // An empty name dims every box; with no match, the shown row stays as it was.
        if (box->getName() == name && !name.isEmpty()) {
            box->show();
            m_shownRow = qint8(i);
        } else {
            box->hide();
        }
    }
}

void CustomBox::setRecordState(RecordState state)
{
    int i = m_recordIndex;
    // The cached index is used only while its box still bears the name, since removals shift the
    // rows.
    const bool remembered = state.name == m_recordName && i >= 0 && i < m_boxes.size()
        && m_boxes.at(i)->getName() == state.name;
    if (!remembered)
        i = indexOf(state.name);
    if (i < 0)
        return;
    m_boxes.at(i)->setRecordState(state);
    m_recordName = state.name;
    m_recordIndex = qint8(i);
}

RecordState CustomBox::getRecordState(qint8 row) const
{
    if (row < 0 || row >= m_boxes.size())
        return RecordState();
    return m_boxes.at(row)->getRecordState();
}

QString CustomBox::row(qint8 i)
{
    QString text = (i >= 0 && i < m_boxes.size()) ? m_boxes.at(i)->getName() : QString();
    // The window may rewrite text through the reference; the rewritten text is what is returned.
    emit CustomRow(i, text);
    return text;
}

qint8 CustomBox::rowShow() const
{
    return m_shownRow;
}

qint8 CustomBox::size()
{
    qint8 count = qint8(m_boxes.size());
    // The window may change count before it is returned.
    emit CustomSize(count);
    return count;
}

void CustomBox::updataPos()
{
    for (int i = 0; i < m_boxes.size(); ++i) {
        CBox *box = m_boxes.at(i);
        // Rows 0 to 3 fill the left column and rows 4 and 5 the right, each column starting at y
        // 60. A row sits 5 below the one above: after an area box at 60, the next is at 60 + 80 +
        // 5 = 145.
        const int x = i < 4 ? 20 : 125;
        int y = 60;
        if (i != 0 && i != 4) {
            const QRect previous = m_boxes.at(i - 1)->getPos();
            y = previous.y() + previous.height() + 5;
        }
        box->setPos(x, y, 100, 80);
        // Every relayout dims all boxes, so a show() must follow to brighten one.
        box->hide();
    }
}
