/*
 * Tests the tree of folder buttons. Groups are added with addGroup and removed with clearGroups,
 * each shown under a collapsible item holding FolderButtons. Before each test, init shows a window
 * with group A (ALL Photo, F1) and group B (ALL Photo), and cleanup deletes it. Buttons are found
 * by object names folderBtn_<group>_<index>. A click or selectFirstButton leaves one checked
 * button across all groups and reports group and index through renderIrvoFolderBtnInfo.
 */
#include "folderbutton.h"
#include "irvofolderbtnitem.h"
#include "irvofolderbtntree.h"

#include <QApplication>
#include <QButtonGroup>
#include <QContextMenuEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// Null when no button below tree has that name, so QVERIFY2 on it names the missing one.
FolderButton *button(QWidget *tree, const QString &name)
{
    return tree->findChild<FolderButton *>(name);
}

// Sorted so the comparison does not depend on child order.
QStringList checkedButtons(QWidget *tree)
{
    QStringList names;
    const auto buttons = tree->findChildren<FolderButton *>();
    for (FolderButton *b : buttons)
        if (b->isChecked())
            names << b->objectName();
    names.sort();
    return names;
}

} // namespace

class TestFolderBtnTree : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void newGroupStartsClosed();
    void namesTextsAndIdsRestartAfterClearing();
    void oneCheckedButtonOverTheTree();
    void reopeningRechecksTheRememberedButton_data();
    void reopeningRechecksTheRememberedButton();
    void selectFirstButton();
    void uncheckAllIsSilent();
    void groupButtonsHaveNoMenu();

private:
    // Owns tree, so deleting it in cleanup frees the whole widget tree.
    QWidget *window = nullptr;
    IrvoFolderBtnTree *tree = nullptr;
};

void TestFolderBtnTree::init()
{
    window = new QWidget;
    window->resize(300, 600);
    tree = new IrvoFolderBtnTree(window);
    tree->resize(300, 600);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    tree->addGroup({"A", {"ALL Photo", "F1"}});
    tree->addGroup({"B", {"ALL Photo"}});
    // Widgets put into a shown layout are shown by a queued call.
    QCoreApplication::processEvents();
}

void TestFolderBtnTree::cleanup()
{
    delete window;
    window = nullptr;
}

void TestFolderBtnTree::newGroupStartsClosed()
{
    const auto items = tree->groupItems();
    QCOMPARE(items.size(), 2);
    for (IrvoFolderBtnItem *item : items) {
        QVERIFY(item->isCollapsed());
        // A closed group hides its buttons; isVisibleTo judges visibility relative to the window.
        QVERIFY(!button(tree, QString("folderBtn_%1_0").arg(item->groupId()))->isVisibleTo(window));
        auto *arrow = item->findChild<QPushButton *>("mExposeBtn");
        QVERIFY(arrow);
        // The arrow of a closed group must match the resource image pixel for pixel at 10 x 16.
        const QImage shown = arrow->icon().pixmap(10, 16).toImage();
        QCOMPARE(shown, QIcon(":/images/ic_xyb.png").pixmap(10, 16).toImage());
    }
    QCOMPARE(items.at(0)->title(), QStringLiteral("A"));
    items.at(0)->setExposed(true);
    QVERIFY(!items.at(0)->isCollapsed());
    QVERIFY(button(tree, "folderBtn_0_0")->isVisibleTo(window));
    items.at(0)->setExposed(false);
    QVERIFY(items.at(0)->isCollapsed());
}

void TestFolderBtnTree::namesTextsAndIdsRestartAfterClearing()
{
    for (const char *name : {"folderBtn_0_0", "folderBtn_0_1", "folderBtn_1_0"})
        QVERIFY2(button(tree, name), name);
    QCOMPARE(button(tree, "folderBtn_0_1")->text(), QStringLiteral("F1"));
    const QAbstractButton *shown = button(tree, "folderBtn_0_1");
    // FolderButton::text gives the bare name, while through QAbstractButton the drawn text with
    // two leading blanks shows.
    QCOMPARE(shown->text(), QStringLiteral("  F1"));
    // Ids in the group's QButtonGroup follow folder order, so F1 has id 1.
    QCOMPARE(tree->groupItems().at(0)->buttonGroup()->id(button(tree, "folderBtn_0_1")), 1);

    QVERIFY(!tree->isEmpty());
    tree->clearGroups();
    QVERIFY(tree->isEmpty());
    tree->addGroup({"C", {"ALL Photo"}});
    // After clearGroups, group ids restart at 0.
    QCOMPARE(tree->groupItems().first()->groupId(), 0);
    // The old buttons are deleted later; flushing the deferred deletes shows that only the new
    // group's folderBtn_0_0 remains.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(tree->findChildren<FolderButton *>("folderBtn_0_0").size(), 1);
    QVERIFY(!button(tree, "folderBtn_1_0"));
}

void TestFolderBtnTree::oneCheckedButtonOverTheTree()
{
    for (IrvoFolderBtnItem *item : tree->groupItems())
        item->setExposed(true);
    QSignalSpy chosen(tree, &IrvoFolderBtnTree::renderIrvoFolderBtnInfo);
    QTest::mouseClick(button(tree, "folderBtn_0_1"), Qt::LeftButton);
    QCOMPARE(checkedButtons(tree), QStringList{"folderBtn_0_1"});
    QTest::mouseClick(button(tree, "folderBtn_1_0"), Qt::LeftButton);
    QCOMPARE(checkedButtons(tree), QStringList{"folderBtn_1_0"});
    QCOMPARE(chosen.count(), 2);
    // One emission per click; the second reports group 1, index 0.
    QCOMPARE(chosen.at(1), (QList<QVariant>{1, 0}));
    // After the check moves to group B, folderBtn_0_1 is no longer checkable.
    QVERIFY(!button(tree, "folderBtn_0_1")->isCheckable());
    // Within one group the exclusive group moves the check.
    QTest::mouseClick(button(tree, "folderBtn_0_0"), Qt::LeftButton);
    QTest::mouseClick(button(tree, "folderBtn_0_1"), Qt::LeftButton);
    QCOMPARE(checkedButtons(tree), QStringList{"folderBtn_0_1"});
    QVERIFY(button(tree, "folderBtn_0_0")->isCheckable());
}

void TestFolderBtnTree::reopeningRechecksTheRememberedButton_data()
{
    QTest::addColumn<bool>("otherGroupChosenMeanwhile");
    QTest::addColumn<bool>("recheckedAfterReopening");
    QTest::newRow("nothing else chosen") << false << true;
    QTest::newRow("another group chosen") << true << false;
}

// delExposeBtnSlot toggles the group, first closing and then opening it. On reopening, the
// remembered button is checked again only if no other group took the check meanwhile.
void TestFolderBtnTree::reopeningRechecksTheRememberedButton()
{
    QFETCH(bool, otherGroupChosenMeanwhile);
    QFETCH(bool, recheckedAfterReopening);
    IrvoFolderBtnItem *a = tree->groupItems().at(0);
    IrvoFolderBtnItem *b = tree->groupItems().at(1);
    a->setExposed(true);
    b->setExposed(true);
    QTest::mouseClick(button(tree, "folderBtn_0_1"), Qt::LeftButton);
    a->delExposeBtnSlot(); // close
    QVERIFY(a->isCollapsed());
    QVERIFY(button(tree, "folderBtn_0_1")->isChecked()); // stays checked while hidden
    if (otherGroupChosenMeanwhile)
        QTest::mouseClick(button(tree, "folderBtn_1_0"), Qt::LeftButton);
    a->delExposeBtnSlot(); // open again
    QCOMPARE(button(tree, "folderBtn_0_1")->isChecked(), recheckedAfterReopening);
}

void TestFolderBtnTree::selectFirstButton()
{
    QSignalSpy chosen(tree, &IrvoFolderBtnTree::renderIrvoFolderBtnInfo);
    tree->selectFirstButton(1);
    QVERIFY(!tree->groupItems().at(1)->isCollapsed());
    QCOMPARE(checkedButtons(tree), QStringList{"folderBtn_1_0"});
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.at(0), (QList<QVariant>{1, 0}));
    // Group numbers outside the tree, high or negative, do nothing and emit nothing.
    tree->selectFirstButton(7); // names no group
    tree->selectFirstButton(-1);
    QCOMPARE(chosen.count(), 1);
}

void TestFolderBtnTree::uncheckAllIsSilent()
{
    tree->groupItems().at(0)->setExposed(true);
    QTest::mouseClick(button(tree, "folderBtn_0_0"), Qt::LeftButton);
    QSignalSpy chosen(tree, &IrvoFolderBtnTree::renderIrvoFolderBtnInfo);
    // Clears every check without emitting the choice signal.
    tree->uncheckAll();
    QVERIFY(checkedButtons(tree).isEmpty());
    QCOMPARE(chosen.count(), 0);
}

void TestFolderBtnTree::groupButtonsHaveNoMenu()
{
    tree->groupItems().at(0)->setExposed(true);
    FolderButton *b = button(tree, "folderBtn_0_0");
    // Buttons in the tree ask for no custom menu, and no popup opens.
    QSignalSpy requests(b, &QWidget::customContextMenuRequested);
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), b->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(b, &event);
    QCOMPARE(requests.count(), 0);
    QVERIFY(!QApplication::activePopupWidget());
}

QTEST_MAIN(TestFolderBtnTree)
#include "tst_folderbtntree.moc"
