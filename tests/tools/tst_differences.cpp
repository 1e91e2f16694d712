// Differences between two tools: the two ways of picking a pair, toggling a
// pair off, the six-item cap, the boxes' layout, the signals to the window,
// and saving and restoring them with the picture.
#include "cbox.h"
#include "cf.h"
#include "testenvironment.h"
#include "toolrig.h"
#include "tooltests.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <vector>

class TestDifferences : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ToolTests::countStyleWarnings(); }
    void pickedByTheMenu_data();
    void pickedByTheMenu();
    void pickedByAPress();
    void pickingAPairAgainRemovesIt_data();
    void pickingAPairAgainRemovesIt();
    void sixItemsAtMost();
    void pressOnNothingCancelsThePick();
    void pressOnAnIncompatibleToolCancelsThePick();
    void movesDoNothingWhileAPickIsPending();
    void boxLayout();
    void pickEndsWhenItsToolIsDeleted();
    void pickFollowsItsToolWhenAnEarlierOneGoes();
    void savedAndRestored();
    void restoredDifferenceNeedsBothTools();
    void restoredPointWithAreaKeepsItsPair();
    void restoredDifferenceMayNameALaterSlot();
    void recordDiffToolBeyondTheItems();

private:
    static void pick(ToolRig &rig, int firstRow, int secondRow);
};

// One menu pick: the row selected before each difference command becomes the first and then the
// second pick. Rows count from 0, while tool codes count from 1.
void TestDifferences::pick(ToolRig &rig, int firstRow, int secondRow)
{
    rig.selectRow(firstRow);
    rig.window.requestDifference();
    rig.selectRow(secondRow);
    rig.window.requestDifference();
}

void TestDifferences::pickedByTheMenu_data()
{
    // kinds are append codes: 1 rectangle, 2 line, 3 point, 4 circle. type is the t sent with the
    // row: 1 for two points, 0 otherwise, and −1 where no pair is made.
    QTest::addColumn<QList<int>>("kinds");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("type");
    QTest::newRow("two points") << QList<int>{3, 3} << 0 << 1 << "P1&P2" << 1;
    QTest::newRow("rectangle and line") << QList<int>{1, 2} << 0 << 1 << "R1&L1" << 0;
    // Rows 2 then 1 give "C1&R2": the name follows pick order, not row order.
    QTest::newRow("circle and rectangle") << QList<int>{1, 1, 4} << 2 << 1 << "C1&R2" << 0;
    QTest::newRow("point and circle") << QList<int>{3, 4} << 0 << 1 << "" << -1;
    QTest::newRow("the same tool twice") << QList<int>{1, 1} << 1 << 1 << "" << -1;
}

void TestDifferences::pickedByTheMenu()
{
    QFETCH(QList<int>, kinds);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(QString, name);
    QFETCH(int, type);
    ToolRig rig;
    for (int kind : kinds)
        rig.tools->append(qint8(kind));
    rig.selectRow(first);
    rig.window.requestDifference();
    // After the first command the pick holds the selected tool's code and its handle is shown.
    QCOMPARE(rig.tools->pendingPick(), rig.tools->selectedTool());
    QVERIFY(rig.tools->diffHandle(0)->isVisibleTo(rig.image));
    rig.selectRow(second);
    rig.window.requestDifference();
    // 0 means no pick pending; the handle hides whether or not a pair came of it.
    QCOMPARE(rig.tools->pendingPick(), qint8(0));
    QVERIFY(!rig.tools->diffHandle(0)->isVisibleTo(rig.image));
    if (name.isEmpty()) {
        QVERIFY(rig.tools->differences().isEmpty());
        QVERIFY(rig.window.diffRows.isEmpty());
        return;
    }
    QCOMPARE(rig.tools->recordDiffTool(0), name);
    QCOMPARE(rig.window.diffRows.size(), 1);
    QCOMPARE(rig.window.diffRows.first().name, name);
    QCOMPARE(int(rig.window.diffRows.first().t), type);
    // The second row was selected last, so the selected tool is the second pick, and its code goes
    // out as f2.
    QCOMPARE(rig.window.diffRows.first().f2, rig.tools->selectedTool());
}

void TestDifferences::pickedByAPress()
{
    ToolRig rig;
    rig.tools->regainTool(RecordState{"R1", QRect(50, 50, 100, 100), QRect(50, 30, 40, 20)});
    rig.tools->regainTool(RecordState{"C1", QRect(400, 200, 100, 100), QRect(400, 180, 40, 20)});
    // (100, 100) lies inside R1's frame (50..150), so the press hits a tool (1) and selects it
    // before the command starts the pick.
    QCOMPARE(rig.press(QPoint(100, 100)), qint8(1));
    rig.window.requestDifference();
    // A press on the same tool keeps the pick.
    QCOMPARE(rig.press(QPoint(110, 100)), qint8(1));
    QCOMPARE(rig.tools->pendingPick(), qint8(1));
    // (450, 250) is inside C1's frame (400..500); the row goes out with R1's code 1 and C1's code
    // 10.
    QCOMPARE(rig.press(QPoint(450, 250)), qint8(1));
    QCOMPARE(rig.tools->pendingPick(), qint8(0));
    QCOMPARE(rig.tools->recordDiffTool(0), QStringLiteral("R1&C1"));
    QCOMPARE(rig.window.diffRows.first().f1, qint8(1));
    QCOMPARE(rig.window.diffRows.first().f2, qint8(10));
}

void TestDifferences::pickingAPairAgainRemovesIt_data()
{
    QTest::addColumn<bool>("byPress");
    QTest::newRow("menu") << false;
    QTest::newRow("press") << true;
}

void TestDifferences::pickingAPairAgainRemovesIt()
{
    QFETCH(bool, byPress);
    ToolRig rig;
    rig.tools->regainTool(RecordState{"P1", QRect(100, 100, 20, 20), QRect(100, 80, 40, 20)});
    rig.tools->regainTool(RecordState{"P2", QRect(300, 100, 20, 20), QRect(300, 80, 40, 20)});
    rig.tools->regainTool(RecordState{"P3", QRect(500, 100, 20, 20), QRect(500, 80, 40, 20)});
    // This makes "P3&P1" at index 0 and "P1&P2" at index 1.
    pick(rig, 2, 0);
    pick(rig, 0, 1);
    QCOMPARE(rig.window.diffRows.size(), 2);
    QSignalSpy closed(rig.tools.data(), &CustomTempMenu::CustomBoxClose);
    QSignalSpy appended(rig.tools.data(), &CustomTempMenu::CustomBoxAppend);
    // P2 first, then P1: the same pair in the other order.
    rig.selectRow(1);
    rig.window.requestDifference();
    if (byPress) {
        // (110, 110) lies inside P1's frame (100..120), so the press takes P1 as the second pick.
        QCOMPARE(rig.press(QPoint(110, 110)), qint8(1));
    } else {
        rig.selectRow(0);
        rig.window.requestDifference();
    }
    QCOMPARE(closed.size(), 1);
    // The signal carries index 1, the "P1&P2" item; nothing is appended in its place, and "P3&P1"
    // is left.
    QCOMPARE(closed.first().first().value<qint8>(), qint8(1));
    QCOMPARE(appended.size(), 0);
    QCOMPARE(rig.tools->differences().size(), 1);
    QCOMPARE(rig.tools->recordDiffTool(0), QStringLiteral("P3&P1"));
    QCOMPARE(rig.window.diffRows.size(), 1);
}

void TestDifferences::sixItemsAtMost()
{
    ToolRig rig;
    for (int i = 0; i < 5; ++i)
        rig.tools->regainTool(RecordState{QStringLiteral("P%1").arg(i + 1), QRect(20 + 120 * i, 200, 20, 20), QRect()});
    // Six pairs fill the cap exactly.
    const QList<QPair<int, int>> pairs{{0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 2}, {1, 3}};
    for (const auto &p : pairs)
        pick(rig, p.first, p.second);
    QCOMPARE(rig.tools->differences().size(), 6);
    // Neither a new pair nor an existing one changes anything: the menu drops
    // the pick, a press keeps it.
    pick(rig, 3, 4);
    pick(rig, 1, 0);
    QCOMPARE(rig.tools->differences().size(), 6);
    QCOMPARE(rig.tools->pendingPick(), qint8(0));
    rig.selectRow(3);
    rig.window.requestDifference();
    // (510, 210) hits P5, whose frame is 500..520, but the pick stays on P4, code 8, because
    // points start at code 5.
    QCOMPARE(rig.press(QPoint(510, 210)), qint8(1));
    QCOMPARE(rig.tools->differences().size(), 6);
    QCOMPARE(rig.tools->pendingPick(), qint8(8));
    QVERIFY(rig.tools->diffHandle(0)->isVisibleTo(rig.image));
    QCOMPARE(rig.window.diffRows.size(), 6);
}

void TestDifferences::pressOnNothingCancelsThePick()
{
    ToolRig rig;
    rig.tools->append(1);
    rig.tools->append(4);
    // With no row selected, the command picks the last appended tool, the circle with code 10.
    rig.window.requestDifference();
    QCOMPARE(rig.tools->pendingPick(), qint8(10));
    // (600, 20) hits no tool, and the press reports 2.
    QCOMPARE(rig.press(QPoint(600, 20)), qint8(2));
    QCOMPARE(rig.tools->pendingPick(), qint8(0));
    QVERIFY(!rig.tools->diffHandle(0)->isVisibleTo(rig.image));
    QVERIFY(rig.tools->differences().isEmpty());
}

void TestDifferences::pressOnAnIncompatibleToolCancelsThePick()
{
    ToolRig rig;
    rig.tools->regainTool(RecordState{"R1", QRect(50, 50, 100, 100), QRect()});
    rig.tools->regainTool(RecordState{"P1", QRect(400, 300, 20, 20), QRect()});
    QCOMPARE(rig.press(QPoint(100, 100)), qint8(1));
    rig.window.requestDifference();
    // The press selects P1 (code 5), but a point cannot pair with a rectangle, so the pick ends
    // without an item.
    QCOMPARE(rig.press(QPoint(410, 310)), qint8(1));
    QCOMPARE(rig.tools->selectedTool(), qint8(5));
    QCOMPARE(rig.tools->pendingPick(), qint8(0));
    QVERIFY(rig.tools->differences().isEmpty());
}

void TestDifferences::movesDoNothingWhileAPickIsPending()
{
    ToolRig rig;
    rig.tools->append(1);
    rig.tools->append(1);
    // With no row selected, the pick falls on the last appended rectangle, which sits at (250,
    // 170) as it is placed on appending.
    rig.window.requestDifference();
    QCOMPARE(rig.press(QPoint(300, 220)), qint8(1));
    rig.press(QPoint(350, 260), QEvent::MouseMove);
    // A drag of (50, 40) leaves the frame where it was while a pick is pending.
    QCOMPARE(rig.tools->rectangles().last()->frame->geometry(), QRect(250, 170, 100, 100));
}

void TestDifferences::boxLayout()
{
    ToolRig rig;
    for (int i = 0; i < 5; ++i)
        rig.tools->regainTool(RecordState{QStringLiteral("P%1").arg(i + 1), QRect(20 + 120 * i, 200, 20, 20), QRect()});
    const QList<QPair<int, int>> pairs{{0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 2}, {1, 3}};
    for (const auto &p : pairs)
        pick(rig, p.first, p.second);
    const QList<compare *> &items = rig.tools->differences();
    // Boxes are 100 × 40 and stack 45 apart from (490, 60). From the fifth item on, a second
    // column starts 105 further left at 385, again from y 60.
    QCOMPARE(items.at(0)->box->getPos(), QRect(490, 60, 100, 40));
    QCOMPARE(items.at(1)->box->getPos().topLeft(), QPoint(490, 105));
    QCOMPARE(items.at(3)->box->getPos().topLeft(), QPoint(490, 195));
    QCOMPARE(items.at(4)->box->getPos().topLeft(), QPoint(385, 60));
    QCOMPARE(items.at(5)->box->getPos().topLeft(), QPoint(385, 105));

    ToolRig areas;
    areas.tools->append(1);
    areas.tools->append(4);
    pick(areas, 0, 1);
    // A pair of two area tools gets a box twice as tall, 80.
    QCOMPARE(areas.tools->differences().first()->box->getPos(), QRect(490, 60, 100, 80));
}

// A pick held on a tool that is then deleted used to stay: the next action
// paired a code that named nothing, and moves stayed blocked.
void TestDifferences::pickEndsWhenItsToolIsDeleted()
{
    ToolRig rig;
    rig.tools->append(1);
    rig.tools->append(4);
    rig.selectRow(0);
    rig.window.requestDifference();
    QCOMPARE(rig.tools->pendingPick(), qint8(1));
    // The selected rectangle, the held pick, is deleted; the circle is left at row 0.
    rig.window.requestDelete();
    QCOMPARE(rig.tools->pendingPick(), qint8(0));
    QVERIFY(!rig.tools->diffHandle(0)->isVisibleTo(rig.image));
    // The new rectangle is named R1 again and comes after the circle, at row 1.
    rig.tools->append(1);
    rig.selectRow(1);
    rig.window.requestDifference();
    rig.selectRow(0);
    rig.window.requestDifference();
    QCOMPARE(rig.tools->recordDiffTool(0), QStringLiteral("R1&C1"));
    // Moves work again after a deletion.
    QCOMPARE(rig.press(QPoint(300, 220)), qint8(1));
    rig.press(QPoint(310, 230), QEvent::MouseMove);
    // A drag of (10, 10) moves the circle from (250, 170) to (260, 180).
    QCOMPARE(rig.tools->circles().first()->frame->geometry().topLeft(), QPoint(260, 180));
}

void TestDifferences::pickFollowsItsToolWhenAnEarlierOneGoes()
{
    ToolRig rig;
    for (int i = 0; i < 3; ++i)
        rig.tools->regainTool(RecordState{QStringLiteral("R%1").arg(i + 1), QRect(20 + 200 * i, 100, 100, 100), QRect()});
    rig.selectRow(2);
    rig.window.requestDifference();
    QCOMPARE(rig.tools->pendingPick(), qint8(3));
    rig.selectRow(0);
    rig.window.requestDelete();
    // Deleting R1 shifts R3's code from 3 to 2; the pick follows the tool, not the number.
    QCOMPARE(rig.tools->pendingPick(), qint8(2));
    rig.selectRow(0);
    rig.window.requestDifference();
    // Names stay as they were: the held tool is still R3, and row 0 is the old R2.
    QCOMPARE(rig.tools->recordDiffTool(0), QStringLiteral("R3&R2"));
}

void TestDifferences::savedAndRestored()
{
    ToolRig rig;
    rig.tools->append(1);
    rig.tools->append(2);
    rig.tools->append(3);
    rig.tools->append(3);
    // Rows are R1, L1, P1, P2, so the pairs are P1&P2, then L1&R1.
    pick(rig, 2, 3);
    pick(rig, 1, 0);
    const StateMachine::CustomTempMenuState saved = rig.save();
    QCOMPARE(saved.difference[0], QStringLiteral("P1&P2"));
    QCOMPARE(saved.difference[1], QStringLiteral("L1&R1"));
    QVERIFY(saved.difference[2].isEmpty());

    ToolRig reopened;
    reopened.restore(saved);
    QCOMPARE(reopened.window.diffRows.size(), 2);
    QCOMPARE(reopened.window.diffRows.at(0).name, QStringLiteral("P1&P2"));
    QCOMPARE(int(reopened.window.diffRows.at(0).t), 1);
    QCOMPARE(reopened.window.diffRows.at(1).name, QStringLiteral("L1&R1"));
    QCOMPARE(int(reopened.window.diffRows.at(1).t), 0);
    // A restored item is laid out like a new one, in the first box slot.
    QCOMPARE(reopened.tools->differences().first()->box->getPos(), QRect(490, 60, 100, 40));
}

// Such an item used to show one tool's values against zeros.
void TestDifferences::restoredDifferenceNeedsBothTools()
{
    StateMachine::CustomTempMenuState state;
    state.name[0] = QStringLiteral("R1");
    state.frame[0] = QRect(100, 100, 100, 100);
    state.name[1] = QStringLiteral("P1");
    state.frame[1] = QRect(300, 300, 20, 20);
    // C2 and C1 name no restored tool, "R1" has no partner, and "R1&R1" names one tool twice, so
    // none of the four is restored.
    state.difference[0] = QStringLiteral("R1&C2");
    state.difference[1] = QStringLiteral("P1&C1");
    state.difference[2] = QStringLiteral("R1");
    state.difference[3] = QStringLiteral("R1&R1");
    ToolRig rig;
    rig.restore(state);
    QVERIFY(rig.tools->differences().isEmpty());
    QVERIFY(rig.window.diffRows.isEmpty());
}

// A camera stores pairs of a point with an area tool; they used to vanish on
// opening and so at the next save. Repeats of a pair still go.
void TestDifferences::restoredPointWithAreaKeepsItsPair()
{
    TestEnvironment::useFreshHome();
    CF::SaveInfoINIT(nullptr);
    // The readout below compares values, so the unit is fixed to ℃ on a fresh settings home first.
    CF::SRTE_UnitTemp(QStringLiteral("℃"));
    StateMachine::CustomTempMenuState state;
    const char *names[] = {"R1", "P1", "C1"};
    const QRect frames[] = {QRect(100, 100, 100, 100), QRect(400, 300, 20, 20), QRect(300, 60, 100, 100)};
    for (int i = 0; i < 3; ++i) {
        state.name[i] = QString::fromUtf8(names[i]);
        state.frame[i] = frames[i];
    }
    state.difference[0] = QStringLiteral("R1&P1");
    state.difference[1] = QStringLiteral("P1&C1");
    // These two repeat slots 0 and 1 in the other order and are dropped, which leaves two rows.
    state.difference[2] = QStringLiteral("P1&R1");
    state.difference[3] = QStringLiteral("C1&P1");
    ToolRig rig;
    rig.restore(state);
    QCOMPARE(rig.window.diffRows.size(), 2);
    QCOMPARE(rig.window.diffRows.at(0).name, QStringLiteral("R1&P1"));
    QCOMPARE(int(rig.window.diffRows.at(0).t), 1);
    QCOMPARE(rig.window.diffRows.at(1).name, QStringLiteral("P1&C1"));
    QCOMPARE(int(rig.window.diffRows.at(1).t), 0);

    // Frame values 0.0 .. 99.9 along each run of 1000 pixels: the values are
    // those of any pair, the point giving its value as maximum and zeros
    // as minimum and average.
    std::vector<float> frame(320 * 240);
    for (std::size_t k = 0; k < frame.size(); ++k)
        frame[k] = float(k % 1000) / 10.0f;
    QMetaObject::invokeMethod(rig.tools.data(), "temperatureDoingData", Q_ARG(float *, frame.data()));
    rig.tools->temperatureValueToLable();
    const FakeWindow::Values p1 = rig.window.toolValues.at(1);
    const FakeWindow::Values areas[] = {rig.window.toolValues.at(0), rig.window.toolValues.at(2)};
    for (int i = 0; i < 2; ++i) {
        const FakeWindow::Values &area = areas[i];
        // Different maxima make the expected gap non-zero, so the check below cannot pass on zeros
        // alone.
        QVERIFY(area.max != p1.max);
        const FakeWindow::Values d = rig.window.diffRows.at(i).values;
        // The maximum is the absolute gap between the two tools, while the minimum and average are
        // the area tool's own.
        QCOMPARE(d.max, std::fabs(area.max - p1.max));
        QCOMPARE(d.min, area.min);
        QCOMPARE(d.avg, area.avg);
    }

    const StateMachine::CustomTempMenuState saved = rig.save();
    QCOMPARE(saved.difference[0], QStringLiteral("R1&P1"));
    QCOMPARE(saved.difference[1], QStringLiteral("P1&C1"));
    // Only the kept pairs are written back, so the dropped repeats do not return at the next
    // opening.
    QVERIFY(saved.difference[2].isEmpty());
}

void TestDifferences::restoredDifferenceMayNameALaterSlot()
{
    StateMachine::CustomTempMenuState state;
    const char *names[] = {"C1", "R1", "P1", "P2"};
    for (int i = 0; i < 4; ++i) {
        state.name[i] = QString::fromUtf8(names[i]);
        // C1 and R1 are 100 × 100 areas at y 100, and P1 and P2 are 20 × 20 points at y 300.
        state.frame[i] = i < 2 ? QRect(100 + 200 * i, 100, 100, 100) : QRect(100 + 200 * i, 300, 20, 20);
    }
    // Slot 0 names tools from slots 2 and 3, which are restored only later in the same sequence.
    state.difference[0] = QStringLiteral("P2&P1");
    state.difference[1] = QStringLiteral("C1&R1");
    ToolRig rig;
    rig.restore(state);
    QCOMPARE(rig.tools->recordDiffTool(0), QStringLiteral("P2&P1"));
    QCOMPARE(rig.tools->recordDiffTool(1), QStringLiteral("C1&R1"));
    // 6 and 5 are the codes of P2 and P1, since points start at 5 after a rectangle, a circle and
    // no line.
    QCOMPARE(rig.window.diffRows.at(0).f1, qint8(6));
    QCOMPARE(rig.window.diffRows.at(0).f2, qint8(5));
}

void TestDifferences::recordDiffToolBeyondTheItems()
{
    ToolRig rig;
    rig.tools->append(1);
    rig.tools->append(1);
    rig.tools->append(4);
    pick(rig, 0, 1);
    pick(rig, 0, 2);
    // Index 3 lies past the two items, and −1 lies before them; both give an empty name.
    QVERIFY(rig.tools->recordDiffTool(3).isEmpty());
    QVERIFY(rig.tools->recordDiffTool(-1).isEmpty());
    QCOMPARE(rig.tools->recordDiffTool(1), QStringLiteral("R1&C1"));
}

// The tool set builds widgets, so a full application is needed here, unlike the GUI-less rules
// test.
QTEST_MAIN(TestDifferences)
#include "tst_differences.moc"
