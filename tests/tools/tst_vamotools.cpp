// The 384 × 288 camera's tool set: letters, one pool of six numbers over all
// kinds, its limits and codes, its default geometry, restored tools (label
// above the frame, the line's end as the frame's corner, no number twice) and
// signed differences that survive a save.
#include "cbox.h"
#include "cf.h"
#include "differencerules.h"
#include "modelprofile.h"
#include "testenvironment.h"
#include "toolrig.h"
#include "tooltests.h"

#include <QLabel>
#include <QTest>

#include <vector>

// Drives the 384 × 288 camera's tools through a ToolRig, whose tools, window and image members the
// tests use. State goes in with restore and comes out with save.
class TestVamoTools : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ToolTests::countStyleWarnings(); }
    void namesShareOnePool_data();
    void namesShareOnePool();
    void kindLimits_data();
    void kindLimits();
    void codesByName();
    void newToolsStartWhereTheCameraPutsThem();
    void restoredNamesKeepTheirNumbers();
    void restoredNumberTakenByAnotherKindIsSkipped();
    void restoredLabelSitsAboveTheFrame();
    void lineStoredAsStartAndEndLessOne();
    void differencesAreSigned_data();
    void differencesAreSigned();
    void maximumBelowMinusForty();
    void fiveCirclesReadTheirOwnEllipse();
    void lineMarkersTakeTheColumnScale();
    void differencePicking_data();
    void differencePicking();
    void partnersBecomeItems_data();
    void partnersBecomeItems();

private:
    static QStringList names(ToolRig &rig);
    static QStringList items(ToolRig &rig);
};

// Returns the names of the difference items' boxes, in the order the tools keep them.
QStringList TestVamoTools::items(ToolRig &rig)
{
    QStringList out;
    for (const compare *item : rig.tools->differences())
        out << item->box->getName();
    return out;
}

// Goes through save(), so it lists what would be written, in slot order, skipping empty slots.
QStringList TestVamoTools::names(ToolRig &rig)
{
    QStringList out;
    const StateMachine::CustomTempMenuState state = rig.save();
    for (const QString &name : state.name) {
        if (!name.isEmpty())
            out << name;
    }
    return out;
}

void TestVamoTools::namesShareOnePool_data()
{
    // Kinds to add (1 rectangle, 2 line, 3 point, 4 circle); a negative
    // entry deletes the tool of kind −entry at index 0 of its list.
    QTest::addColumn<QList<int>>("steps");
    QTest::addColumn<QStringList>("expected");
    // Every kind draws its number from one pool of 1 to 6, and points use the letter S.
    QTest::newRow("one of each") << QList<int>{1, 3, 4} << QStringList{"R1", "S2", "C3"};
    QTest::newRow("deleted point frees 2 for a rectangle")
        << QList<int>{1, 3, 4, -3, 1} << QStringList{"R1", "C3", "R2"};
    QTest::newRow("deleted point frees 2 for the line")
        << QList<int>{1, 3, 4, -3, 2} << QStringList{"R1", "C3", "L2"};
    QTest::newRow("six tools use all six numbers")
        << QList<int>{4, 4, 3, 1, 2, 1} << QStringList{"C1", "C2", "S3", "R4", "L5", "R6"};
    // R1, R2 and R3 are added, then two deletes at index 0 remove R1 and then R2. The points take
    // the freed 1 and 2, while R3 keeps its number.
    QTest::newRow("lowest free number first") << QList<int>{1, 1, 1, -1, -1, 3, 3}
                                              << QStringList{"R3", "S1", "S2"};
}

void TestVamoTools::namesShareOnePool()
{
    QFETCH(QList<int>, steps);
    QFETCH(QStringList, expected);
    ToolRig rig;
    for (int step : steps) {
        // Every add must be accepted with 1.
        if (step > 0)
            QCOMPARE(rig.tools->append(qint8(step)), qint8(1));
        else
            rig.tools->deleted(qint8(-step), 0);
    }
    QStringList got = names(rig);
    // The names are compared as a set: first the count, then each expected name must be present.
    QCOMPARE(got.size(), expected.size());
    for (const QString &name : expected)
        QVERIFY2(got.contains(name), qPrintable(got.join(',')));
}

void TestVamoTools::kindLimits_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("limit");
    // Each kind has its own limit below the pool of six; the line's limit is one.
    QTest::newRow("rectangles") << 1 << 5;
    QTest::newRow("line") << 2 << 1;
    QTest::newRow("points") << 3 << 5;
    QTest::newRow("circles") << 4 << 5;
}

void TestVamoTools::kindLimits()
{
    QFETCH(int, kind);
    QFETCH(int, limit);
    ToolRig rig;
    for (int i = 0; i < limit; ++i)
        QCOMPARE(rig.tools->append(qint8(kind)), qint8(1));
    // One more tool of the same kind returns 0.
    QCOMPARE(rig.tools->append(qint8(kind)), qint8(0));
    // Kinds outside 1 to 4 return 0, whatever room is left.
    QCOMPARE(rig.tools->append(0), qint8(0));
    QCOMPARE(rig.tools->append(5), qint8(0));
}

void TestVamoTools::codesByName()
{
    ToolRig rig;
    for (int kind : {1, 1, 2, 3, 3, 4})
        rig.tools->append(qint8(kind));
    // R1 R2 L3 S4 S5 C6.
    QCOMPARE(rig.tools->getSelect("R1"), qint8(1));
    QCOMPARE(rig.tools->getSelect("R2"), qint8(2));
    QCOMPARE(rig.tools->getSelect("L3"), qint8(6));
    QCOMPARE(rig.tools->getSelect("S4"), qint8(7));
    QCOMPARE(rig.tools->getSelect("S5"), qint8(8));
    QCOMPARE(rig.tools->getSelect("C6"), qint8(12));
    // A name not in use, or one using a letter this camera does not have, gives 0; getName maps a
    // code back to its name.
    QCOMPARE(rig.tools->getSelect("C1"), qint8(0));
    QCOMPARE(rig.tools->getSelect("P4"), qint8(0));
    QCOMPARE(rig.tools->getName(12), QString("C6"));
    QCOMPARE(rig.tools->getName(7), QString("S4"));
}

void TestVamoTools::newToolsStartWhereTheCameraPutsThem()
{
    ToolRig rig;
    rig.tools->append(2);
    rig.tools->append(3);
    // New tools start here: the line's label at (270, 266), a new point's frame at (373, 287) and
    // its label 19 above, at y 268.
    QCOMPARE(rig.tools->recordTool(0).nameLabel, QRect(270, 266, 40, 20));
    QCOMPARE(rig.tools->recordTool(1).frame, QRect(373, 287, 20, 20));
    QCOMPARE(rig.tools->recordTool(1).nameLabel, QRect(373, 268, 40, 20));
    const StateMachine::CustomTempMenuState state = rig.save();
    // The line from (270, 288) to (370, 288): start, and end less one.
    QCOMPARE(state.name[0], QString("L1"));
    // The line is saved as a rectangle from its start to its end less one. x 270 to 369 gives
    // width 100 and y 288 to 287 gives height 0, so width and height are the end minus the start.
    QCOMPARE(state.frame[0], QRect(QPoint(270, 288), QPoint(369, 287)));
    QCOMPARE(state.name[1], QString("S2"));
    QCOMPARE(state.frame[1], QRect(373, 287, 20, 20));
}

// The restored R2 and C5 keep their numbers. The new point takes the lowest free number, 1, and
// the new rectangle the next free one, 3.
void TestVamoTools::restoredNamesKeepTheirNumbers()
{
    ToolRig rig;
    StateMachine::CustomTempMenuState state;
    state.name[0] = "R2";
    state.frame[0] = QRect(100, 100, 100, 100);
    state.name[1] = "C5";
    state.frame[1] = QRect(300, 100, 100, 100);
    rig.restore(state);
    rig.tools->append(3);
    rig.tools->append(1);
    // Restored tools come first in the saved order, followed by the new ones in the order they
    // were added.
    QCOMPARE(names(rig), (QStringList{"R2", "C5", "S1", "R3"}));
}

void TestVamoTools::restoredNumberTakenByAnotherKindIsSkipped()
{
    ToolRig rig;
    StateMachine::CustomTempMenuState state;
    // C2 and S2 repeat R2's number and are dropped. The saved P1 and R7 do not come back either,
    // leaving R2 and R6.
    const QStringList saved{"R2", "C2", "S2", "R6", "P1", "R7"};
    for (int i = 0; i < saved.size(); ++i) {
        state.name[i] = saved.at(i);
        state.frame[i] = QRect(20 + 100 * i, 100, 60, 60);
    }
    rig.restore(state);
    QCOMPARE(names(rig), (QStringList{"R2", "R6"}));
}

void TestVamoTools::restoredLabelSitsAboveTheFrame()
{
    ToolRig rig;
    StateMachine::CustomTempMenuState state;
    state.name[0] = "C1";
    state.frame[0] = QRect(200, 150, 80, 60);
    // The stored label position is ignored on restore.
    state.nameLabel[0] = QRect(500, 400, 10, 10);
    state.name[1] = "S2";
    state.frame[1] = QRect(50, 60, 20, 20);
    rig.restore(state);
    // The 40 × 20 label sits at the frame's x with its top 10 above the frame's top, for the
    // circle as for the point: 150 − 10 = 140 and 60 − 10 = 50.
    QCOMPARE(rig.tools->recordTool(0).nameLabel, QRect(200, 140, 40, 20));
    QCOMPARE(rig.tools->recordTool(1).nameLabel, QRect(50, 50, 40, 20));
}

void TestVamoTools::lineStoredAsStartAndEndLessOne()
{
    // The file's x 100, y 200, width 200, height 50: the line from
    // (100, 200) to (300, 250).
    ToolRig rig;
    StateMachine::CustomTempMenuState state;
    state.name[0] = "L3";
    state.frame[0] = QRect(100, 200, 200, 50);
    rig.restore(state);
    const StateMachine::CustomTempMenuState back = rig.save();
    QCOMPARE(back.name[0], QString("L3"));
    // Saving gives the start and the end less one, which is QRect(100, 200, 200, 50) again, so a
    // line survives restore and save unchanged.
    QCOMPARE(back.frame[0], QRect(QPoint(100, 200), QPoint(299, 249)));
    QCOMPARE(back.frame[0].width(), 200);
    QCOMPARE(back.frame[0].height(), 50);
    // And once more through a restore of what was saved.
    rig.restore(back);
    QCOMPARE(rig.save().frame[0], back.frame[0]);
}

void TestVamoTools::differencesAreSigned_data()
{
    // The window's list gets the difference of the values in the display
    // unit: −12.5 ℃ and 30 ℃ are 9.5 ℉ and 86 ℉.
    QTest::addColumn<QString>("unit");
    QTest::addColumn<float>("shown");
    // The item is the first tool minus the second: −12.5 − 30 = −42.5 ℃, and 9.5 − 86 = −76.5 ℉.
    QTest::newRow("celsius") << QStringLiteral("℃") << -42.5f;
    QTest::newRow("fahrenheit") << QStringLiteral("℉") << -76.5f;
}

void TestVamoTools::differencesAreSigned()
{
    QFETCH(QString, unit);
    QFETCH(float, shown);
    TestEnvironment::useFreshHome();
    // CF is initialised on a fresh home before the display unit is set, and the unit is set back
    // to ℃ at the end.
    CF::SaveInfoINIT(nullptr);
    CF::SRTE_UnitTemp(unit);
    // A cold left half (−12.5 ℃) and a warm right half (30 ℃), frame
    // 384 × 288 on a 640 × 480 area.
    QCOMPARE(modelProfile().sensorWidth, 384);
    ToolRig rig;
    StateMachine::CustomTempMenuState state;
    state.name[0] = "R1";
    // An area x times 0.6 gives the sensor column. R1's x 40 to 140 covers columns 24 to 84,
    // inside the cold half; R2's x 440 to 540 covers columns 264 to 324, inside the warm half.
    state.frame[0] = QRect(40, 100, 100, 100);
    state.name[1] = "R2";
    state.frame[1] = QRect(440, 100, 100, 100);
    // Both directions of the same pair are stored, yet only one item results, as
    // partnersBecomeItems shows for a pair on both tools.
    state.difference[0] = "R1&R2";
    state.difference[1] = "R2&R1";
    rig.restore(state);
    std::vector<float> frame(384 * 288);
    // Columns 0 to 191 are cold and 192 to 383 warm, on every row.
    for (std::size_t k = 0; k < frame.size(); ++k)
        frame[k] = k % 384 < 192 ? -12.5f : 30.0f;
    // The frame is handed in first; temperatureValueToLable then pushes the values to the fake
    // window.
    QMetaObject::invokeMethod(rig.tools.data(), "temperatureDoingData", Q_ARG(float *, frame.data()));
    rig.tools->temperatureValueToLable();
    QCOMPARE(rig.window.diffRows.size(), 1);
    QCOMPARE(rig.window.diffRows.at(0).name, QString("R1&R2"));
    const FakeWindow::Values d = rig.window.diffRows.at(0).values;
    QCOMPARE(d.max, shown);
    QCOMPARE(d.min, shown);
    QCOMPARE(d.avg, shown);
    // The rectangle below freezing reports its own maximum, not a seed.
    QCOMPARE(rig.window.toolValues.value(0).max, -12.5f);
    CF::SRTE_UnitTemp(QStringLiteral("℃"));
}

void TestVamoTools::maximumBelowMinusForty()
{
    // Every pixel colder than the readout's old seed of −40 ℃: the warmest
    // pixel of the rectangle is its maximum.
    ToolRig rig;
    StateMachine::CustomTempMenuState state;
    state.name[0] = "R1";
    state.frame[0] = QRect(100, 100, 100, 100); // columns and rows 60 .. 120
    rig.restore(state);
    std::vector<float> frame(384 * 288, -55.5f);
    // Row 70, column 70 lies inside the rectangle's rows and columns 60 to 120.
    frame[70 * 384 + 70] = -41.25f;
    frame[10 * 384 + 10] = -20.0f; // outside the rectangle
    QMetaObject::invokeMethod(rig.tools.data(), "temperatureDoingData", Q_ARG(float *, frame.data()));
    rig.tools->temperatureValueToLable();
    QCOMPARE(rig.window.toolValues.value(0).max, -41.25f);
    // The minimum is the background value, so the pixels around the warm one are read too.
    QCOMPARE(rig.window.toolValues.value(0).min, -55.5f);
}

void TestVamoTools::fiveCirclesReadTheirOwnEllipse()
{
    // Five circles side by side, each with a warm pixel at its centre; a hot
    // pixel in the first circle's frame corner lies outside its ellipse.
    ToolRig rig;
    StateMachine::CustomTempMenuState state;
    std::vector<float> frame(384 * 288, 20.0f);
    for (int i = 0; i < 5; ++i) {
        state.name[i] = QStringLiteral("C%1").arg(i + 1);
        state.frame[i] = QRect(20 + 120 * i, 50, 100, 100);
        // Centre (70 + 120 i, 100) on the 640 × 480 area: column (70 + 120 i) × 0.6, row 60.
        frame[std::size_t(60 * 384 + (70 + 120 * i) * 3 / 5)] = 50.0f + float(i);
    }
    // Row 31, column 13 maps to area point (21.7, 51.7). That is inside the first frame (x 20 to
    // 120, y 50 to 150) but in its corner, outside the ellipse.
    frame[31 * 384 + 13] = 99.0f;
    rig.restore(state);
    // All five circles are restored, which is the kind's limit.
    QCOMPARE(rig.tools->circles().size(), 5);
    QMetaObject::invokeMethod(rig.tools.data(), "temperatureDoingData", Q_ARG(float *, frame.data()));
    rig.tools->temperatureValueToLable();
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(rig.window.toolRows.at(i), QStringLiteral("C%1").arg(i + 1));
        // Each circle's maximum is its own centre pixel, so no circle reads another circle's pixel
        // or the hot corner.
        QCOMPARE(rig.window.toolValues.at(i).max, 50.0f + float(i));
        QCOMPARE(rig.window.toolValues.at(i).min, 20.0f);
    }
}

void TestVamoTools::lineMarkersTakeTheColumnScale()
{
    // A picture area wider than 4:3, 768 × 480: I = 2, J = 1.67. The line's
    // markers take their row from I as well; a rectangle's from J.
    ToolRig rig(QSize(768, 480));
    StateMachine::CustomTempMenuState state;
    state.name[0] = "L1";
    state.frame[0] = QRect(QPoint(100, 200), QPoint(299, 249));
    state.name[1] = "R2";
    state.frame[1] = QRect(100, 100, 100, 100);
    rig.restore(state);
    std::vector<float> frame(384 * 288, 20.0f);
    QMetaObject::invokeMethod(rig.tools.data(), "temperatureDoingData", Q_ARG(float *, frame.data()));
    rig.tools->temperatureValueToLable();

    // A uniform frame: both markers stay on the first pixel read.
    const lineType *line = rig.tools->lines().value(0);
    QVERIFY(line);
    QVERIFY(line->maxRow > 10);
    // Each marker label is 22 × 22, centred on its pixel scaled into the area.
    QCOMPARE(line->maxLabel->geometry(),
             QRect(int(line->maxCol * 2.0f - 11.0f), int(line->maxRow * 2.0f - 11.0f), 22, 22));
    QCOMPARE(line->minLabel->geometry(), line->maxLabel->geometry());
    const zoneType *box = rig.tools->rectangles().value(0);
    QVERIFY(box);
    // The rectangle's marker takes its row from J, which is 480 / 288.
    QCOMPARE(box->maxLabel->geometry().top(), int(float(box->maxRow) * (480.0f / 288.0f) - 11.0f));
}

void TestVamoTools::differencePicking_data()
{
    // The tools R1, R2, R3, C4, S5, S6 in value-list rows 0 to 5; a pick by
    // the command selects both tools by their rows, a press takes the second
    // one on the picture.
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<bool>("byPress");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<bool>("pending");
    // In these rows, a command adds a pair only when it is new and the second tool has no item
    // yet. A press replaces or removes the first item that names either tool. Two points pair only
    // by command, and a point with a rectangle makes nothing.
    const QStringList two{"R1&R2", "R2&C4"};
    QTest::newRow("command: an existing pair again") << two << false << 0 << 1 << two << false;
    QTest::newRow("command: a second pick that has an item") << two << false << 3 << 0 << two << false;
    // R2 already has items, but R3 has none, so R2&R3 is appended.
    QTest::newRow("command: a first pick that has items")
        << two << false << 1 << 2 << QStringList{"R1&R2", "R2&C4", "R2&R3"} << false;
    QTest::newRow("command: two points") << QStringList{} << false << 4 << 5 << QStringList{"S5&S6"} << false;
    QTest::newRow("command: a point and a rectangle") << QStringList{} << false << 4 << 0 << QStringList{} << false;
    QTest::newRow("press: replaces the first pick's item")
        << QStringList{"R1&R2"} << true << 0 << 3 << QStringList{"R1&C4"} << false;
    QTest::newRow("press: the pair reversed only goes")
        << QStringList{"R1&R2"} << true << 1 << 0 << QStringList{} << false;
    // Picking R1 and then pressing on R3 removes R1&R2, the first item naming either tool, and
    // appends R1&R3 after R3&C4.
    QTest::newRow("press: the first item naming either tool goes")
        << QStringList{"R1&R2", "R3&C4"} << true << 0 << 2 << QStringList{"R3&C4", "R1&R3"} << false;
    QTest::newRow("press: two points cancel") << QStringList{} << true << 4 << 5 << QStringList{} << false;
    // Pressing on the first pick again changes nothing and leaves the pick pending, with its
    // handle still shown.
    QTest::newRow("press: the first pick again keeps it")
        << QStringList{"R1&R2"} << true << 0 << 0 << QStringList{"R1&R2"} << true;
}

void TestVamoTools::differencePicking()
{
    QFETCH(QStringList, before);
    QFETCH(bool, byPress);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(QStringList, after);
    QFETCH(bool, pending);
    const QStringList tools{"R1", "R2", "R3", "C4", "S5", "S6"};
    const QRect frames[] = {QRect(20, 50, 80, 80),   QRect(140, 50, 80, 80),  QRect(260, 50, 80, 80),
                            QRect(380, 50, 80, 80),  QRect(100, 300, 20, 20), QRect(300, 300, 20, 20)};
    ToolRig rig;
    StateMachine::CustomTempMenuState state;
    for (int i = 0; i < tools.size(); ++i) {
        state.name[i] = tools.at(i);
        state.frame[i] = frames[i];
        state.difference[i] = before.value(i);
    }
    rig.restore(state);
    QCOMPARE(items(rig), before);

    // Selecting a row and requesting a difference makes the selected tool the pending first pick.
    rig.selectRow(first);
    rig.window.requestDifference();
    const qint8 firstCode = rig.tools->selectedTool();
    QCOMPARE(rig.tools->pendingPick(), firstCode);
    if (byPress) {
        // The press lands on the centre of the second tool's frame and must be handled, returning
        // 1.
        QCOMPARE(rig.press(frames[second].center()), qint8(1));
    } else {
        rig.selectRow(second);
        rig.window.requestDifference();
    }
    QCOMPARE(items(rig), after);
    // The pending pick is cleared after a second tool, except when the press repeats the first.
    // Difference handle 0 is shown exactly while a pick is pending.
    QCOMPARE(rig.tools->pendingPick(), pending ? firstCode : qint8(0));
    QCOMPARE(rig.tools->diffHandle(0)->isVisibleTo(rig.image), pending);
    // The window's list follows the items.
    QStringList rows;
    for (const FakeWindow::DiffRow &row : qAsConst(rig.window.diffRows))
        rows << row.name;
    // The fake window's rows must match the items, in the same order.
    QCOMPARE(rows, after);
}

void TestVamoTools::partnersBecomeItems_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("partners");
    QTest::addColumn<QStringList>("items");
    // Each name is paired with the partner at the same index; a pair stored on both tools gives
    // one item.
    QTest::newRow("one pair on both tools") << QStringList{"R1", "R2"} << QStringList{"R2", "R1"}
                                            << QStringList{"R1&R2"};
    // R2 has no partner, so R1's partner R2 gives R1&R2, in R1's direction.
    QTest::newRow("second tool listed first keeps its direction")
        << QStringList{"R2", "R1"} << QStringList{"", "R2"} << QStringList{"R1&R2"};
    QTest::newRow("a chain") << QStringList{"R1", "R2", "R3"} << QStringList{"R2", "R3", "R1"}
                             << QStringList{"R1&R2", "R2&R3", "R3&R1"};
    // Empty names and empty partners are skipped; S1 and S3 name each other, which leaves one
    // item.
    QTest::newRow("points and empties") << QStringList{"S1", "", "S3"} << QStringList{"S3", "S1", ""}
                                        << QStringList{"S1&S3"};
    // A tool paired with itself gives no item.
    QTest::newRow("a tool paired with itself") << QStringList{"R1"} << QStringList{"R1"} << QStringList{};
}

void TestVamoTools::partnersBecomeItems()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, partners);
    QFETCH(QStringList, items);
    // A pure function of the two lists, tested without any rig.
    QCOMPARE(DifferenceRules::itemsFromPartners(names, partners), items);
}

QTEST_MAIN(TestVamoTools)
#include "tst_vamotools.moc"
