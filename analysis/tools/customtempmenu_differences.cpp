// The difference items of the tool set: the two-step pick, the items' boxes
// and their layout, and differences restored from a picture.
#include "customtempmenu.h"

#include "cbox.h"
#include "differencerules.h"
#include "modelprofile.h"

#include <QLabel>

void CustomTempMenu::on_customDiff_clicked()
{
    settleRestoredDifferences(true);
    if (diffStep == 0) {
        if (selectTool == 0)
            return;
        for (int i = 0; i < 4; ++i) {
            diffHandles[i]->setGeometry(selectHandles[i]->geometry());
            diffHandles[i]->setVisible(!selectHandles[i]->isHidden());
        }
        for (QLabel *handle : diffHandles)
            handle->raise();
        for (QLabel *handle : selectHandles)
            handle->raise();
        diffFirst = selectTool;
        diffStep = 1;
        return;
    }
    hideDiffHandles();
    completeDifference(diffFirst, selectTool, false);
    diffFirst = 0;
    diffStep = 0;
}

bool CustomTempMenu::completeDifference(qint8 first, qint8 second, bool byPress)
{
    const DifferenceRules::SecondPick pick{first, second, getName(first), getName(second)};
    QStringList items;
    for (const compare *item : qAsConst(compareList))
        items << item->box->getName();
    const DifferencePicking rules = modelProfile().window->differencePicking;
    const DifferenceRules::PickOutcome outcome = byPress ? DifferenceRules::byPress(rules, m_codes, pick, items)
                                                         : DifferenceRules::byCommand(rules, m_codes, pick, items);
    if (outcome.remove >= 0) {
        removeDifference(outcome.remove);
        layoutDiffBoxes();
    }
    if (outcome.add) {
        const qint8 type = ToolCode::boxType(m_codes.kindOf(second));
        addDifference(DifferenceRules::nameOf(pick.firstName, pick.secondName), type, first, second);
    }
    return outcome.pending;
}

void CustomTempMenu::addDifference(const QString &name, qint8 type, qint8 f1, qint8 f2)
{
    auto *item = new compare;
    item->f1 = f1;
    item->f2 = f2;
    item->box = new CBox(imageWidget, type);
    item->box->setName(name);
    compareList.append(item);
    emit CustomBoxAppend(name, type, f1, f2);
    layoutDiffBoxes();
}

void CustomTempMenu::removeDifference(int index)
{
    compare *item = compareList.takeAt(index);
    item->box->close();
    delete item->box;
    delete item;
    emit CustomBoxClose(qint8(index));
}

void CustomTempMenu::layoutDiffBoxes()
{
    for (int i = 0; i < compareList.size(); ++i) {
        CBox *box = compareList.at(i)->box;
        const int x = i < 4 ? 490 : 385;
        int y = 60;
        if (i != 0 && i != 4) {
            const QRect previous = compareList.at(i - 1)->box->getPos();
            y = previous.y() + previous.height() + 5;
        }
        box->setPos(x, y, 100, 80);
        box->hide();
    }
}

void CustomTempMenu::regainDiffTool(QString name)
{
    ++m_restoreDiffCalls;
    bool valid = false;
    DifferenceRules::restoredType(name, &valid);
    if (valid && compareList.size() + m_pendingDiffs.size() < DifferenceRules::MaxItems)
        m_pendingDiffs.append(name);
    settleRestoredDifferences(m_restoreDiffCalls >= StateMachine::CustomTempMenuState::Slots);
}

// A restored difference becomes an item once both of its tools are back (a
// difference may name a tool of a later slot). Until the restore has ended,
// one that waits holds back those after it, so the items keep their saved
// order; then whatever still lacks a tool, names one tool twice or repeats a
// pair is dropped. The picking rule is not applied: a camera stores pairs of
// a point with an area tool, and dropping them would lose them at the next
// save.
void CustomTempMenu::settleRestoredDifferences(bool restoreEnded)
{
    while (!m_pendingDiffs.isEmpty()) {
        const QString name = m_pendingDiffs.first();
        const QString a = DifferenceRules::firstPart(name);
        const QString b = DifferenceRules::secondPart(name);
        const qint8 f1 = codeOfName(a);
        const qint8 f2 = codeOfName(b);
        bool repeated = false;
        for (compare *item : qAsConst(compareList))
            repeated = repeated || DifferenceRules::pairsTools(item->box->getName(), a, b);
        const bool full = compareList.size() >= DifferenceRules::MaxItems;
        if (f1 != 0 && f2 != 0) {
            m_pendingDiffs.removeFirst();
            if (!repeated && !full && f1 != f2)
                addDifference(name, ToolCode::boxType(m_codes.kindOf(f2)), f1, f2);
        } else if (restoreEnded || full) {
            m_pendingDiffs.removeFirst();
        } else {
            break;
        }
    }
}
