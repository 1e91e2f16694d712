// The two rule sets of the second pick of a difference item, by the command
// and by a press on a tool: which item goes, whether the new pair is added,
// and whether the first pick stays pending.
#include "differencerules.h"

#include <QTest>

// Registers the enum as a metatype so that it can serve as a data column and be read back with
// QFETCH.
Q_DECLARE_METATYPE(DifferencePicking)

class TestDifferenceRules : public QObject
{
    Q_OBJECT

private slots:
    void secondPick_data();
    void secondPick();
};

namespace {

// Codes of the two tool sets: 3/1/5/3 (R 1-3, L 4, P 5-9, C 10-12) and
// 5/1/5/5 (R 1-5, L 6, S 7-11, C 12-16).
const ToolLimits ThreeOneFiveThree{3, 1, 5, 3};
const ToolLimits FiveOneFiveFive{5, 1, 5, 5};

} // namespace

void TestDifferenceRules::secondPick_data()
{
    // remove is the index of the item that goes, with −1 for none; add says whether the pick's
    // pair joins the items; pending says whether the first pick stays held.
    QTest::addColumn<DifferencePicking>("rules");
    QTest::addColumn<bool>("byPress");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("first");
    QTest::addColumn<QString>("firstName");
    QTest::addColumn<int>("second");
    QTest::addColumn<QString>("secondName");
    QTest::addColumn<int>("remove");
    QTest::addColumn<bool>("add");
    QTest::addColumn<bool>("pending");

    const auto toggle = DifferencePicking::TogglePair;
    const auto replace = DifferencePicking::ReplaceOnPress;
    // Six items, which is the cap, so no row with this list may add anything.
    const QStringList six{"R1&R2", "R1&R3", "R2&R3", "P1&P2", "P1&P3", "P2&P3"};

    // One rule set: a pair picked again goes; otherwise it is added.
    QTest::newRow("toggle: command adds a new pair")
        << toggle << false << QStringList{"R1&R2"} << 1 << "R1" << 10 << "C1" << -1 << true << false;
    // Codes 6 and 5 are P2 and P1 in the 3/1/5/3 layout. The pair sits at index 1 as "P1&P2", and
    // it is still found when picked in the other order.
    QTest::newRow("toggle: command on a pair in the other order removes it")
        << toggle << false << QStringList{"P1&P3", "P1&P2"} << 6 << "P2" << 5 << "P1" << 1 << false << false;
    // Code 5 is a point and code 10 is a circle, so this pick is neither two points nor two
    // non-points, and nothing changes.
    QTest::newRow("toggle: command pairs no point with a circle")
        << toggle << false << QStringList{} << 5 << "P1" << 10 << "C1" << -1 << false << false;
    QTest::newRow("toggle: command with six items drops the pick")
        << toggle << false << six << 4 << "L1" << 10 << "C1" << -1 << false << false;
    // Picking the tool that is already held removes nothing and adds nothing, and the pick stays
    // pending.
    QTest::newRow("toggle: press on the first pick keeps it")
        << toggle << true << QStringList{} << 1 << "R1" << 1 << "R1" << -1 << false << true;
    QTest::newRow("toggle: press with six items keeps the pick")
        << toggle << true << six << 4 << "L1" << 10 << "C1" << -1 << false << true;
    // Under toggling, an existing item that names the first pick is left alone, and the new pair
    // is added beside it.
    QTest::newRow("toggle: press adds beside an item of the first pick")
        << toggle << true << QStringList{"R1&R2"} << 1 << "R1" << 10 << "C1" << -1 << true << false;
    // Codes 5 and 9 are both in the point range 5–9.
    QTest::newRow("toggle: press pairs two points")
        << toggle << true << QStringList{} << 5 << "P1" << 9 << "P5" << -1 << true << false;
    QTest::newRow("toggle: press of the other sort cancels")
        << toggle << true << QStringList{} << 5 << "P1" << 1 << "R1" << -1 << false << false;

    // The other: the command only adds, and never with a second pick that
    // already belongs to an item; a press replaces.
    const QStringList two{"R1&R2", "R2&C3"};
    // Under the replacing rules the command never removes, even for a pair that already exists.
    QTest::newRow("replace: command on an existing pair is refused")
        << replace << false << two << 1 << "R1" << 2 << "R2" << -1 << false << false;
    // The second pick, R1, already appears in "R1&R2", and that alone refuses the pair.
    QTest::newRow("replace: command on a second pick with an item is refused")
        << replace << false << two << 12 << "C3" << 1 << "R1" << -1 << false << false;
    // R2 appears in items, but only the second pick's membership blocks a command, so R2&R4 is
    // added.
    QTest::newRow("replace: command with a first pick in items adds")
        << replace << false << two << 2 << "R2" << 3 << "R4" << -1 << true << false;
    // Codes 7 and 11 are the two ends of the point range 7–11 in the 5/1/5/5 layout.
    QTest::newRow("replace: command pairs the first and the fifth point")
        << replace << false << QStringList{} << 7 << "S1" << 11 << "S5" << -1 << true << false;
    QTest::newRow("replace: command pairs no point with a rectangle")
        << replace << false << QStringList{} << 7 << "S1" << 1 << "R2" << -1 << false << false;
    // A pick made twice on the same tool is not added, and, unlike a press, the command drops it.
    QTest::newRow("replace: command on the first pick itself")
        << replace << false << QStringList{} << 1 << "R1" << 1 << "R1" << -1 << false << false;
    QTest::newRow("replace: command with six items")
        << replace << false << QStringList{"R1&R2", "R1&R3", "R1&R4", "R1&R5", "R1&L6", "R2&R3"} << 12 << "C1"
        << 16 << "C2" << -1 << false << false;
    // Item 0 names R1, the first pick, so it goes and R1&C3 takes its place.
    QTest::newRow("replace: press replaces the item of the first pick")
        << replace << true << QStringList{"R1&R2"} << 1 << "R1" << 12 << "C3" << 0 << true << false;
    // A press on the pair in the other order removes the pair and adds nothing in its place.
    QTest::newRow("replace: press on the pair in the other order removes it alone")
        << replace << true << QStringList{"R1&R2"} << 2 << "R2" << 1 << "R1" << 0 << false << false;
    // Both items name a picked tool; only the first, at index 0, goes.
    QTest::newRow("replace: press takes the first item naming either tool")
        << replace << true << QStringList{"R1&R2", "R3&R4"} << 1 << "R1" << 3 << "R3" << 0 << true << false;
    // R1 appears in no item, so the item of the second pick, R4 at index 1, goes instead.
    QTest::newRow("replace: press on a second pick's item")
        << replace << true << QStringList{"C5&L6", "R3&R4"} << 1 << "R1" << 4 << "R4" << 1 << true << false;
    // A press pairs no points here, although the command at row 689 pairs S1 with S5.
    QTest::newRow("replace: press pairs no points")
        << replace << true << QStringList{} << 7 << "S1" << 8 << "S2" << -1 << false << false;
    QTest::newRow("replace: press of a point on a rectangle")
        << replace << true << QStringList{} << 1 << "R1" << 7 << "S2" << -1 << false << false;
    QTest::newRow("replace: press on the first pick keeps it")
        << replace << true << QStringList{} << 6 << "L1" << 6 << "L1" << -1 << false << true;
    // With six items the press keeps the pick held, as it does under toggling.
    QTest::newRow("replace: press with six items keeps the pick")
        << replace << true << QStringList{"R1&R2", "R1&R3", "R1&R4", "R1&R5", "R1&L6", "R2&R3"} << 12 << "C1" << 16
        << "C2" << -1 << false << true;
}

void TestDifferenceRules::secondPick()
{
    QFETCH(DifferencePicking, rules);
    QFETCH(bool, byPress);
    QFETCH(QStringList, items);
    QFETCH(int, first);
    QFETCH(QString, firstName);
    QFETCH(int, second);
    QFETCH(QString, secondName);
    QFETCH(int, remove);
    QFETCH(bool, add);
    QFETCH(bool, pending);
    // Each rule set is checked against its own code layout; the rows' codes are written for those
    // ranges.
    const ToolCode codes(rules == DifferencePicking::TogglePair ? ThreeOneFiveThree : FiveOneFiveFive);
    const DifferenceRules::SecondPick pick{qint8(first), qint8(second), firstName, secondName};
    const DifferenceRules::PickOutcome out = byPress ? DifferenceRules::byPress(rules, codes, pick, items)
                                                     : DifferenceRules::byCommand(rules, codes, pick, items);
    QCOMPARE(out.remove, remove);
    QCOMPARE(out.add, add);
    QCOMPARE(out.pending, pending);
}

// The rules are plain functions over strings and codes, so no widgets are needed.
QTEST_GUILESS_MAIN(TestDifferenceRules)
#include "tst_differencerules.moc"
