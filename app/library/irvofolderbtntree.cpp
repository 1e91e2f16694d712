/*
 * Builds the scrolling column of collapsible folder groups and passes on a choice made in any
 * group as one (group, button) report. addGroup numbers each group by groupCount and keeps its
 * item and its button group at the same index of items and groups, and selectFirstButton relies on
 * that pairing. clearGroups empties both lists and restarts the numbering. A click in one group
 * makes every other group forget its choice before the report goes out.
 */
#include "irvofolderbtntree.h"

#include "fittedscrollarea.h"
#include "irvofolderbtnitem.h"
#include "librarystyles.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QScrollBar>
#include <QVBoxLayout>

IrvoFolderBtnTree::IrvoFolderBtnTree(QWidget *parent)
    : QWidget(parent)
{
    initTreeUi();
    groupCount = 0;
}

IrvoFolderBtnTree::~IrvoFolderBtnTree() = default;

void IrvoFolderBtnTree::initTreeUi()
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    scrollArea = new FittedScrollArea(this);
    scrollArea->verticalScrollBar()->setStyleSheet(LibraryStyles::thinScrollBar());
    scrollArea->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    scrollArea->setWidgetResizable(true);
    scrollArea->setBackgroundRole(QPalette::Base);
    // The column is narrow and a camera's root path can be long: the groups
    // take the column's width rather than scroll sideways.
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    outer->addWidget(scrollArea);

    content = new QWidget;
    contentLayout = new QVBoxLayout(content);
    contentLayout->setSpacing(0);
    contentLayout->setContentsMargins(4, 0, 4, 0);
    contentLayout->addStretch();
    scrollArea->setWidget(content);
}

void IrvoFolderBtnTree::addGroup(const FolderGroup &group)
{
    // The id given here equals the item's index in items, because groupCount and items grow
    // together and are reset together.
    auto *item = new IrvoFolderBtnItem(groupCount, content);
    ++groupCount;
    item->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    item->setTitle(group.title);
    for (int i = 0; i < group.names.size(); ++i)
        item->addFolderButton(group.names.at(i), i);
    // The layout ends with the stretch from initTreeUi, and inserting at count() - 1 keeps it last
    // so groups stack from the top. For example, with two groups the layout holds 3 entries and
    // the third group goes in at index 2.
    contentLayout->insertWidget(contentLayout->count() - 1, item);
    groups.append(item->buttonGroup());
    items.append(item);
    connect(item, &IrvoFolderBtnItem::irvoFolderBtnClicked, this, &IrvoFolderBtnTree::delClickSolt);
    updateGeometry();
}

void IrvoFolderBtnTree::clearGroups()
{
    for (IrvoFolderBtnItem *item : qAsConst(items)) {
        contentLayout->removeWidget(item);
        item->close();
        // Removed from the layout and hidden at once, but deleted only when control returns to the
        // event loop.
        item->deleteLater();
    }
    items.clear();
    groups.clear();
    // The next addGroup numbers its group 0 again.
    groupCount = 0;
    updateGeometry();
}

bool IrvoFolderBtnTree::isEmpty() const
{
    return items.isEmpty();
}

void IrvoFolderBtnTree::selectFirstButton(int g)
{
    if (g < 0 || g >= items.size())
        return;
    items.at(g)->setExposed(true);
    if (QAbstractButton *button = groups.at(g)->button(0)) {
        // setChecked does nothing on a button that is not checkable, so the flag is set first.
        button->setCheckable(true);
        button->setChecked(true);
    }
    emit renderIrvoFolderBtnInfo(g, 0);
}

void IrvoFolderBtnTree::uncheckAll()
{
    for (IrvoFolderBtnItem *item : qAsConst(items))
        item->forgetChoice();
}

void IrvoFolderBtnTree::delClickSolt(int groupId, int btnId)
{
    // Every other group drops its choice, which leaves the clicked group's button as the one
    // chosen.
    for (IrvoFolderBtnItem *item : qAsConst(items)) {
        if (item->groupId() != groupId)
            item->forgetChoice();
    }
    emit renderIrvoFolderBtnInfo(groupId, btnId);
}
