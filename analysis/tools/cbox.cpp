/*
 * Holds one tool's value box as hidden labels under the caller's widget. Type 0 makes a name label
 * and three value labels, type 1 a name label and one value label, and any other type makes none.
 * With no name label, every later call does nothing. show() and hide() only swap stylesheets, and
 * close() releases the labels.
 */
#include "cbox.h"

#include <QLabel>
#include <QWidget>

#include <cmath>

namespace {
// The dim and bright looks; value labels get a fainter background than the name label.
const char *const dimName = "color: rgba(255, 255, 255, 60%);\nfont: 9pt bold;\nbackground-color: rgba(90, 90, 90,60%);";
const char *const dimValue = "color: rgba(255, 255, 255, 60%);\nfont: 9pt bold;\nbackground-color: rgba(90, 90, 90,30%);";
const char *const brightName = "color: rgb(255, 255, 255);\nfont: 9pt bold;\nbackground-color: rgba(180, 180, 180,60%);";
const char *const brightValue = "color: rgb(255, 255, 255);\nfont: 9pt bold;\nbackground-color: rgba(180, 180, 180,30%);";

// A NaN value reads "--"; otherwise it has one decimal, so 21.04 after "  Max " gives "  Max
// 21.0".
QString valueText(const char *caption, float v)
{
    return QLatin1String(caption) + (std::isnan(v) ? QStringLiteral("--") : QString::number(v, 'f', 1));
}
}

CBox::CBox(QWidget *parent, qint8 type)
    : m_type(type)
{
    if (type != 0 && type != 1)
        return;
    // The labels are children of parent, not of the box; QPointer turns each one null if parent
    // deletes it.
    m_name = new QLabel(parent);
    m_first = new QLabel(parent);
    if (type == 0) {
        m_second = new QLabel(parent);
        m_third = new QLabel(parent);
    }
    applyLook(false);
    for (QLabel *label : labels())
        label->hide();
}

// Leaves the labels to their parent widget or to close().
CBox::~CBox() = default;

QList<QLabel *> CBox::labels() const
{
    QList<QLabel *> list;
    // Null entries are skipped: a point box has two labels and a closed box has none.
    for (QLabel *label : {m_name.data(), m_first.data(), m_second.data(), m_third.data()}) {
        if (label)
            list.append(label);
    }
    return list;
}

void CBox::applyLook(bool bright)
{
    if (m_name)
        m_name->setStyleSheet(QLatin1String(bright ? brightName : dimName));
    for (QLabel *label : {m_first.data(), m_second.data(), m_third.data()}) {
        if (label)
            label->setStyleSheet(QLatin1String(bright ? brightValue : dimValue));
    }
}

void CBox::setName(QString name)
{
    if (!m_name)
        return;
    m_name->setText(name);
    // The placeholder value texts stand until the first setText().
    if (m_type == 0) {
        m_first->setText(QStringLiteral("  Max Na"));
        m_second->setText(QStringLiteral("  Min Na"));
        m_third->setText(QStringLiteral("  Avg Na"));
    } else if (m_first) {
        m_first->setText(QStringLiteral("  Val Na"));
    }
}

QString CBox::getName() const
{
    return m_name ? m_name->text() : QString();
}

void CBox::setText(float a, float b, float c)
{
    if (m_type == 0 && m_first && m_second && m_third) {
        m_first->setText(valueText("  Max ", a));
        m_second->setText(valueText("  Min ", b));
        m_third->setText(valueText("  Avg ", c));
    } else if (m_type == 1 && m_first) {
        m_first->setText(valueText("  Val ", a));
    }
}

void CBox::setPos(int x, int y, int w, int h)
{
    if (!m_name)
        return;
    // Each label is a quarter of h high while the rows step 20 pixels, so with h 80 the labels are
    // each 20 high and touch without overlap.
    const int q = h / 4;
    m_name->setGeometry(x, y, w, q);
    int top = y + 20;
    for (QLabel *label : {m_first.data(), m_second.data(), m_third.data()}) {
        if (label) {
            label->setGeometry(x, top, w, q);
            top += 20;
        }
    }
}

QRect CBox::getPos() const
{
    if (!m_name)
        return QRect();
    const QRect g = m_name->geometry();
    // Reports the column's height from the name label's height: with h 80, this is 80 for an area
    // box and 40 for a point box.
    return QRect(g.x(), g.y(), g.width(), g.height() * (m_type == 0 ? 4 : 2));
}

void CBox::show()
{
    applyLook(true);
}

void CBox::hide()
{
    applyLook(false);
}

void CBox::close()
{
    for (QLabel *label : labels()) {
        label->clear();
        label->close();
        label->deleteLater();
    }
    // Clearing the pointers makes every later call a no-op.
    m_name.clear();
    m_first.clear();
    m_second.clear();
    m_third.clear();
}

void CBox::setRecordState(RecordState state)
{
    m_record = state;
}

RecordState CBox::getRecordState() const
{
    return m_record;
}

QStringList CBox::texts() const
{
    QStringList list;
    for (QLabel *label : labels())
        list.append(label->text());
    return list;
}
