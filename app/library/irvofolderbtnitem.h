#pragma once

#include <QWidget>

class QButtonGroup;
class QPushButton;
class QVBoxLayout;

// One collapsible group of the folder tree: a header (arrow and title) over a
// column of folder buttons in an exclusive button group. A group starts
// closed; reopening it re-checks the button chosen before it was closed.
class IrvoFolderBtnItem : public QWidget
{
    Q_OBJECT

public:
    IrvoFolderBtnItem(int groupId, QWidget *parent = nullptr);
    ~IrvoFolderBtnItem() override;

    void setTitle(const QString &title);
    QString title() const;
    void addFolderButton(const QString &name, int index);
    QButtonGroup *buttonGroup() const;
    // true opens the group, false closes it.
    void setExposed(bool exposed);
    bool isCollapsed() const;
    int groupId() const { return m_groupId; }

    // Forget the chosen button (the tree does so when another group is chosen).
    void forgetChoice();

public slots:
    void delExposeBtnSlot();
    void IrvoGroupClickResponse(int btnId);

signals:
    void irvoFolderBtnClicked(int groupId, int btnId);

private:
    void initItemUi();

    QPushButton *exposeButton = nullptr;
    QPushButton *titleButton = nullptr;
    QWidget *content = nullptr;
    QVBoxLayout *contentLayout = nullptr;
    QString m_title;
    int m_groupId;
    int checkedIndex = -1;
    int rememberedIndex = -1;
    bool collapsed = true;
    QButtonGroup *group = nullptr;
};
