/*
 * Implements one collapsible group of the camera folder tree. The header has an arrow button and a
 * title button, and clicking either one toggles the content widget that holds the group's
 * FolderButtons. Those buttons share a QButtonGroup whose ids are the indexes given to
 * addFolderButton. checkedIndex records the last clicked button, and rememberedIndex saves it when
 * the group collapses, so expanding the group shows that choice again. A click is passed on as
 * irvoFolderBtnClicked with this group's id.
 */
#include "irvofolderbtnitem.h"

#include "folderbutton.h"
#include "librarystyles.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString closedArrow = QStringLiteral(":/images/ic_xyb.png");
const QString openArrow = QStringLiteral(":/images/ic_xyb_down.png");

} // namespace

IrvoFolderBtnItem::IrvoFolderBtnItem(int groupId, QWidget *parent)
    : QWidget(parent)
    , m_groupId(groupId)
    , group(new QButtonGroup(this))
{
    initItemUi();
    connect(exposeButton, &QPushButton::clicked, this, &IrvoFolderBtnItem::delExposeBtnSlot);
    connect(titleButton, &QPushButton::clicked, this, &IrvoFolderBtnItem::delExposeBtnSlot);
    connect(group, SIGNAL(buttonClicked(int)), this, SLOT(IrvoGroupClickResponse(int)));
    collapsed = false;
    // collapsed is false here, so this first toggle hides the content: every item starts
    // collapsed.
    delExposeBtnSlot();
}

IrvoFolderBtnItem::~IrvoFolderBtnItem() = default;

void IrvoFolderBtnItem::initItemUi()
{
    exposeButton = new QPushButton(this);
    exposeButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    exposeButton->setStyleSheet(QStringLiteral(" QPushButton#mExposeBtn{\n\tborder: none;\n}"));
    exposeButton->setObjectName(QStringLiteral("mExposeBtn"));
    exposeButton->setFixedSize(34, 34);
    exposeButton->setIcon(QIcon(closedArrow));
    exposeButton->setBackgroundRole(QPalette::Base);

    titleButton = new QPushButton(this);
    QFont font(QStringLiteral("PingFang SC"), 12);
    font.setBold(true);
    titleButton->setFont(font);
    titleButton->setStyleSheet(QStringLiteral("QPushButton{text-align:left;}"));
    // A long title is cut at the column's edge; the tool tip shows it whole.
    titleButton->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);

    content = new QWidget(this);
    content->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    contentLayout = new QVBoxLayout(content);
    // The 34 px left margin equals the arrow button's width, so folder buttons line up under the
    // title text.
    contentLayout->setContentsMargins(34, 0, 0, 0);
    contentLayout->addStretch();

    auto *header = new QHBoxLayout;
    header->setSpacing(0);
    header->setContentsMargins(0, 0, 0, 0);
    header->addWidget(exposeButton);
    header->addWidget(titleButton);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 2);
    column->addLayout(header);
    column->addWidget(content);
}

void IrvoFolderBtnItem::setTitle(const QString &title)
{
    m_title = title;
    titleButton->setText(title);
    titleButton->setToolTip(title);
}

QString IrvoFolderBtnItem::title() const
{
    return m_title;
}

void IrvoFolderBtnItem::addFolderButton(const QString &name, int index)
{
    // Created without a parent; adding it to contentLayout puts it under the content widget.
    auto *button = new FolderButton;
    button->setContextMenuPolicy(Qt::NoContextMenu);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The name combines group and index: group 2, index 0 gives "folderBtn_2_0".
    button->setObjectName(QStringLiteral("folderBtn_%1_%2").arg(m_groupId).arg(index));
    button->setText(name);
    button->setFixedHeight(34);
    button->setStyleSheet(LibraryStyles::folderButton());
    contentLayout->addWidget(button);
    // index becomes the button's id, which clicks report and rememberedIndex looks up.
    group->addButton(button, index);
}

QButtonGroup *IrvoFolderBtnItem::buttonGroup() const
{
    return group;
}

void IrvoFolderBtnItem::setExposed(bool exposed)
{
    // collapsed is set to the argument, and the toggle then inverts it: true shows the content,
    // false hides it.
    collapsed = exposed;
    delExposeBtnSlot();
}

bool IrvoFolderBtnItem::isCollapsed() const
{
    return collapsed;
}

void IrvoFolderBtnItem::forgetChoice()
{
    // The checked button is made non-checkable and repainted, and both indexes are cleared, so a
    // later expand restores nothing.
    if (QAbstractButton *checked = group->checkedButton()) {
        checked->setCheckable(false);
        checked->update();
    }
    checkedIndex = -1;
    rememberedIndex = -1;
}

void IrvoFolderBtnItem::delExposeBtnSlot()
{
    // The toggle: when collapsed is true it shows the content and reselects the remembered button;
    // otherwise it hides the content and saves checkedIndex as the choice to restore.
    if (collapsed) {
        content->show();
        exposeButton->setIcon(QIcon(openArrow));
        if (rememberedIndex >= 0) {
            // A remembered id that has no button in the group is skipped.
            if (QAbstractButton *button = group->button(rememberedIndex)) {
                button->setCheckable(true);
                button->setChecked(true);
            }
        }
        collapsed = false;
    } else {
        content->hide();
        exposeButton->setIcon(QIcon(closedArrow));
        rememberedIndex = checkedIndex;
        collapsed = true;
    }
}

void IrvoFolderBtnItem::IrvoGroupClickResponse(int btnId)
{
    // The button saved at collapse loses its checked look before the new choice is marked, and the
    // memory is cleared.
    if (rememberedIndex >= 0) {
        if (QAbstractButton *button = group->button(rememberedIndex)) {
            button->setCheckable(false);
            button->update();
        }
        rememberedIndex = -1;
    }
    checkedIndex = btnId;
    // Made checkable first, because setChecked has no effect on a button that is not checkable.
    if (QAbstractButton *button = group->button(btnId)) {
        button->setCheckable(true);
        button->setChecked(true);
    }
    emit irvoFolderBtnClicked(m_groupId, btnId);
}
