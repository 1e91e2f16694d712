#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>

class FittedScrollArea;
class IrvoFolderBtnItem;
class QButtonGroup;
class QVBoxLayout;

// One group for addGroup: its title and folder names in button order.
struct FolderGroup
{
    QString title;
    QStringList names;
};

// The camera storage groups of the library page, stacked in a scroll area and
// numbered from 0 in the order added (again from 0 after clearGroups). At most
// one folder button of the whole tree is checked; the chosen one is reported
// as (group, button). The tree is at least as wide as its widest folder button
// and the scroll bar beside it, so the column shows every name whole in any
// language.
class IrvoFolderBtnTree : public QWidget
{
    Q_OBJECT

public:
    explicit IrvoFolderBtnTree(QWidget *parent = nullptr);
    ~IrvoFolderBtnTree() override;

    void addGroup(const FolderGroup &group);
    void clearGroups();
    bool isEmpty() const;
    // Opens group g, checks its first button and reports (g, 0). A number
    // that names no group does nothing.
    void selectFirstButton(int g);
    void uncheckAll();

    QList<IrvoFolderBtnItem *> groupItems() const { return items; }

public slots:
    void delClickSolt(int groupId, int btnId);

signals:
    void renderIrvoFolderBtnInfo(int groupId, int btnId);

private:
    void initTreeUi();

    int groupCount = 0;
    FittedScrollArea *scrollArea = nullptr;
    QWidget *content = nullptr;
    QVBoxLayout *contentLayout = nullptr;
    QList<IrvoFolderBtnItem *> items;
    QList<QButtonGroup *> groups;
};
