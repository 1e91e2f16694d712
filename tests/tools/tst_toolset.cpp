// The tool set: creation at the default places, limits, names and codes,
// deletion with its differences, the saved slots, the restore (with the
// limits a file cannot overrule) and the re-layout for another picture size.
#include "customline.h"
#include "custombox.h"
#include "toollooks.h"
#include "toolrig.h"
#include "tooltests.h"

#include <QFrame>
#include <QLabel>
#include <QTest>

// Each test builds its own ToolRig, so tools, names and codes start empty in every case. QTest
// runs each _data slot before the test of the same name, once per row.
class TestToolSet : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test of this class, not before each one.
    void initTestCase() { ToolTests::countStyleWarnings(); }
    void newToolAtItsPlaceAndSelected_data();
    void newToolAtItsPlaceAndSelected();
    void kindAtItsLimitAddsNothing();
    void deletedNameIsReusedAtTheEnd();
    void firstFreePointNumber();
    void deletingAPointDropsItsDifferences();
    void deleteWithoutSelectionKeepsEverything();
    void savedSlotsInValueListOrder();
    void restoredToolIsYellowAndNotSelected_data();
    void restoredToolIsYellowAndNotSelected();
    void relayoutFor800x600();
    void relayoutIgnoresThePosition();
    void rowShow();
    void queriesByName();
    void deletedToolClearsEverything();
    void restoreValidatesTheFile_data();
    void restoreValidatesTheFile();
    void restoreKeepsTheCapOfSix();
    void restoreClipsRectangles();
    void restoreMapsFromTheReferenceFrame_data();
    void restoreMapsFromTheReferenceFrame();
    void saveAndRestoreKeepEveryPixel();
};

// Rows for kinds 1 to 4 (rectangle, line, point, circle). The expected codes are 1, 4, 5 and 10.
// handles is a mask: bit i says whether selectHandle(i) is visible. For the line, 0b1100 hides
// handles 0 and 1 and shows 2 and 3.
void TestToolSet::newToolAtItsPlaceAndSelected_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("label");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("handles");
    // The name label is 40 by 20 and sits 20 pixels above the frame: 170 - 20 = 150.
    QTest::newRow("rectangle") << 1 << "R1" << QRect(250, 170, 100, 100) << QRect(250, 150, 40, 20) << 1 << 0b1111;
    // The line's frame has height 0 and width 100, and its label sits at 240 - 22 = 218.
    QTest::newRow("line") << 2 << "L1" << QRect(270, 240, 100, 0) << QRect(270, 218, 40, 20) << 4 << 0b1100;
    QTest::newRow("point") << 3 << "P1" << QRect(309, 239, 20, 20) << QRect(309, 220, 40, 20) << 5 << 0b1111;
    QTest::newRow("circle") << 4 << "C1" << QRect(250, 170, 100, 100) << QRect(250, 150, 40, 20) << 10 << 0b1111;
}

// One append must make a single row named after the kind. It must select the new tool, make it the
// last code and the shown tool, and show exactly the handles in the mask.
void TestToolSet::newToolAtItsPlaceAndSelected()
{
    QFETCH(int, kind);
    QFETCH(QString, name);
    QFETCH(QRect, frame);
    QFETCH(QRect, label);
    QFETCH(int, code);
    QFETCH(int, handles);
    ToolRig rig;
    // append answers 1 when it adds a tool.
    QCOMPARE(rig.tools->append(qint8(kind)), qint8(1));
    QCOMPARE(rig.window.toolRows, QStringList{name});
    QCOMPARE(rig.tools->getName(qint8(code)), name);
    QCOMPARE(rig.tools->BoxsNameGeo(name), frame);
    QCOMPARE(rig.tools->selectedTool(), qint8(code));
    QCOMPARE(rig.tools->lastToolCode(), qint8(code));
    QCOMPARE(rig.window.shown, name);
    // Each handle's visibility is compared with bit i of the mask, relative to the image widget.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(rig.tools->selectHandle(i)->isVisibleTo(rig.image), bool(handles & (1 << i)));

    // The label is found by its text among all QLabel children of the image. If several match, the
    // last one wins, and the test fails if none does.
    QLabel *nameLabel = nullptr;
    for (QLabel *l : rig.image->findChildren<QLabel *>()) {
        if (l->text() == name)
            nameLabel = l;
    }
    QVERIFY(nameLabel);
    QCOMPARE(nameLabel->geometry(), label);

    // Selected means green.
    switch (kind) {
    case 1:
        QCOMPARE(rig.tools->rectangles().first()->frame->styleSheet(), ToolLooks::rectangle(true));
        QCOMPARE(rig.tools->rectangles().first()->frame->objectName(), name);
        break;
    case 2:
        QCOMPARE(rig.tools->lines().first()->line->color(), QColor(Qt::green));
        // For a line, the four QRect fields carry the two end points: (270,240) to (370,240) is
        // the 100-wide, 0-high frame of the data row.
        QCOMPARE(rig.tools->lines().first()->line->getMovePointLine(), QRect(270, 240, 370, 240));
        break;
    case 3:
        QCOMPARE(rig.tools->points().first()->dot->styleSheet(), ToolLooks::dot());
        break;
    case 4:
        // The circle's sheet must hold the green colour and radii of half its 100 by 100 frame,
        // 50px each.
        QVERIFY(rig.tools->circles().first()->frame->styleSheet().contains(QStringLiteral("rgb(0, 255,0)")));
        QVERIFY(rig.tools->circles().first()->frame->styleSheet().startsWith(QStringLiteral("border-radius:  50px 50px;")));
        break;
    }
}

// Only three rectangles and one line fit. Kinds 0 and 5 are outside 1 to 4 and return 0. Refused
// appends add no row.
void TestToolSet::kindAtItsLimitAddsNothing()
{
    ToolRig rig;
    for (int i = 0; i < 3; ++i)
        QCOMPARE(rig.tools->append(1), qint8(1));
    QCOMPARE(rig.tools->append(1), qint8(0));
    QCOMPARE(rig.tools->append(2), qint8(1));
    QCOMPARE(rig.tools->append(2), qint8(0));
    QCOMPARE(rig.tools->append(0), qint8(0));
    QCOMPARE(rig.tools->append(5), qint8(0));
    QCOMPARE(rig.window.toolRows, (QStringList{"R1", "R2", "R3", "L1"}));
    QCOMPARE(rig.tools->rectangles().size(), 3);
}

// Deleting R2 (code 2) moves R3 down to code 2 and clears the last code to 0. The next rectangle
// takes the free name R2, gets the free code 3 and is added as the last row.
void TestToolSet::deletedNameIsReusedAtTheEnd()
{
    ToolRig rig;
    for (int i = 0; i < 3; ++i)
        rig.tools->append(1);
    // Row 1 is the second rectangle, which holds code 2.
    rig.selectRow(1);
    QCOMPARE(rig.tools->selectedTool(), qint8(2));
    rig.window.requestDelete();
    QCOMPARE(rig.window.toolRows, (QStringList{"R1", "R3"}));
    QCOMPARE(rig.tools->lastToolCode(), qint8(0));
    QCOMPARE(rig.tools->getName(2), QStringLiteral("R3"));

    rig.tools->append(1);
    QCOMPARE(rig.window.toolRows, (QStringList{"R1", "R3", "R2"}));
    QCOMPARE(rig.tools->getName(3), QStringLiteral("R2"));
    QCOMPARE(rig.tools->getName(2), QStringLiteral("R3"));
    QCOMPARE(rig.tools->selectedTool(), qint8(3));
}

// Points use code 5 for the first and 6 for the second. Deleting P1 leaves P2 at code 5. The new
// point takes the lowest free number, P1, at code 6.
void TestToolSet::firstFreePointNumber()
{
    ToolRig rig;
    rig.tools->append(3);
    rig.tools->append(3);
    rig.selectRow(0);
    rig.window.requestDelete();
    QCOMPARE(rig.window.toolRows, QStringList{"P2"});
    rig.tools->append(3);
    QCOMPARE(rig.window.toolRows, (QStringList{"P2", "P1"}));
    QCOMPARE(rig.tools->getName(6), QStringLiteral("P1"));
}

// A difference joins the two points that were selected in turn, named first&second. Deleting P2
// must drop P2&P3 and move P1&P3 to slot 0, in both the tool set and the window. P3 moves to code
// 6.
void TestToolSet::deletingAPointDropsItsDifferences()
{
    ToolRig rig;
    for (int i = 0; i < 3; ++i)
        rig.tools->append(3);
    // Each difference needs two requests, each made while one of the two rows is selected.
    auto pair = [&rig](int first, int second) {
        rig.selectRow(first);
        rig.window.requestDifference();
        rig.selectRow(second);
        rig.window.requestDifference();
    };
    pair(1, 2);
    pair(0, 2);
    QCOMPARE(rig.tools->recordDiffTool(0), QStringLiteral("P2&P3"));
    QCOMPARE(rig.tools->recordDiffTool(1), QStringLiteral("P1&P3"));
    QCOMPARE(rig.window.diffRows.size(), 2);

    rig.selectRow(1);
    rig.window.requestDelete();
    QCOMPARE(rig.window.toolRows, (QStringList{"P1", "P3"}));
    QCOMPARE(rig.tools->differences().size(), 1);
    QCOMPARE(rig.tools->recordDiffTool(0), QStringLiteral("P1&P3"));
    QCOMPARE(rig.window.diffRows.size(), 1);
    QCOMPARE(rig.window.diffRows.first().name, QStringLiteral("P1&P3"));
    QCOMPARE(rig.tools->getName(6), QStringLiteral("P3"));
}

// With nothing selected, a delete request removes no tool and no difference.
void TestToolSet::deleteWithoutSelectionKeepsEverything()
{
    ToolRig rig;
    rig.tools->append(1);
    rig.tools->append(4);
    rig.selectRow(0);
    rig.window.requestDifference();
    rig.selectRow(1);
    rig.window.requestDifference();
    QCOMPARE(rig.tools->differences().size(), 1);
    // A press on nothing lets the circle go.
    QCOMPARE(rig.press(QPoint(600, 20)), qint8(2));
    QCOMPARE(rig.tools->selectedTool(), qint8(0));
    rig.window.requestDelete();
    QCOMPARE(rig.window.toolRows, (QStringList{"R1", "C1"}));
    QCOMPARE(rig.tools->differences().size(), 1);
}

// Saved slots follow the value list order: the circle first, then the point. Unused slots of the
// six stay empty. The point's label is saved at 239 - 20 = 219.
void TestToolSet::savedSlotsInValueListOrder()
{
    ToolRig rig;
    rig.tools->append(4);
    rig.tools->append(3);
    const StateMachine::CustomTempMenuState state = rig.save();
    QCOMPARE(state.name[0], QStringLiteral("C1"));
    QCOMPARE(state.frame[0], QRect(250, 170, 100, 100));
    QCOMPARE(state.nameLabel[0], QRect(250, 150, 40, 20));
    QCOMPARE(state.name[1], QStringLiteral("P1"));
    QCOMPARE(state.frame[1], QRect(309, 239, 20, 20));
    QCOMPARE(state.nameLabel[1], QRect(309, 219, 40, 20));
    // Empty slots hold an empty name and null rectangles.
    for (int i = 2; i < 6; ++i) {
        QVERIFY(state.name[i].isEmpty());
        QCOMPARE(state.frame[i], QRect());
        QCOMPARE(state.nameLabel[i], QRect());
    }
    for (int i = 0; i < 6; ++i)
        QVERIFY(state.difference[i].isEmpty());
}

// The code depends only on the kind, not on the digits in the name: C2 gets 10 and P4 gets 5, the
// first code of each kind.
void TestToolSet::restoredToolIsYellowAndNotSelected_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<int>("code");
    QTest::newRow("rectangle") << "R2" << QRect(100, 100, 80, 60) << 1;
    QTest::newRow("circle") << "C2" << QRect(100, 100, 120, 80) << 10;
    QTest::newRow("point") << "P4" << QRect(300, 200, 20, 20) << 5;
    QTest::newRow("line") << "L1" << QRect(100, 300, 400, 200) << 4;
}

// regainTool adds the tool unselected (selectedTool 0) with every handle hidden, yet still sets
// the last code.
void TestToolSet::restoredToolIsYellowAndNotSelected()
{
    QFETCH(QString, name);
    QFETCH(QRect, frame);
    QFETCH(int, code);
    ToolRig rig;
    // The label rectangle is placed 20 pixels above the frame, as a saved file would hold it.
    rig.tools->regainTool(RecordState{name, frame, QRect(frame.x(), frame.y() - 20, 40, 20)});
    QCOMPARE(rig.window.toolRows, QStringList{name});
    QCOMPARE(rig.tools->getName(qint8(code)), name);
    QCOMPARE(rig.tools->selectedTool(), qint8(0));
    QCOMPARE(rig.tools->lastToolCode(), qint8(code));
    for (int i = 0; i < 4; ++i)
        QVERIFY(!rig.tools->selectHandle(i)->isVisibleTo(rig.image));
    if (name.startsWith('R')) {
        QCOMPARE(rig.tools->rectangles().first()->frame->styleSheet(), ToolLooks::rectangle(false));
        QCOMPARE(rig.tools->rectangles().first()->frame->geometry(), frame);
    } else if (name.startsWith('C')) {
        const QString sheet = rig.tools->circles().first()->frame->styleSheet();
        // The circle's radii are half its frame: 120 by 80 gives 60px 40px.
        QVERIFY2(sheet.startsWith(QStringLiteral("border-radius: 60px 40px;")), qPrintable(sheet));
        QVERIFY(sheet.contains(QStringLiteral("rgb(255, 255,0)")));
    } else if (name.startsWith('L')) {
        QCOMPARE(rig.tools->lines().first()->line->color(), QColor(Qt::yellow));
        // The line's frame is taken as its end points, (100,300) to (400,200).
        QCOMPARE(rig.tools->lines().first()->line->getMovePointLine(), frame);
    } else {
        QCOMPARE(rig.tools->points().first()->dot->geometry(), frame);
    }
}

// A re-layout for 800 by 600 scales by 800 / 640 = 1.25 and truncates. 250 becomes 312.5, then
// 312. 170 becomes 212. 100 becomes 125. The line's 370 becomes 462.5, then 462.
void TestToolSet::relayoutFor800x600()
{
    ToolRig rig;
    rig.tools->append(1);
    rig.tools->append(2);
    rig.image->resize(800, 600);
    // resDis receives the image's new geometry after the resize.
    rig.tools->resDis(rig.image->geometry());
    zoneType *r = rig.tools->rectangles().first();
    QCOMPARE(r->frame->geometry(), QRect(312, 212, 125, 125));
    QCOMPARE(r->nameLabel->geometry().topLeft(), QPoint(312, 192));
    CustomLine *line = rig.tools->lines().first()->line;
    QCOMPARE(line->getMovePointLine(), QRect(337, 300, 462, 300));
    // The line's board is resized to cover the whole image.
    QCOMPARE(line->board()->geometry(), QRect(0, 0, 800, 600));
    // The value list records follow the re-layout, so they hold the scaled frames too.
    QCOMPARE(rig.tools->valueList()->getRecordState(0).frame, QRect(312, 212, 125, 125));
    QCOMPARE(rig.tools->valueList()->getRecordState(1).frame, QRect(337, 300, 462, 300));
    for (int i = 0; i < 4; ++i)
        QVERIFY(!rig.tools->selectHandle(i)->isVisibleTo(rig.image));
    // Back at the design size everything is where it started.
    rig.image->resize(640, 480);
    // The comparison to 250 means the earlier truncation must not carry over: 312 scaled by 640 /
    // 800 would give 249.6.
    rig.tools->resDis(rig.image->geometry());
    QCOMPARE(r->frame->geometry(), QRect(250, 170, 100, 100));
    QCOMPARE(line->getMovePointLine(), QRect(270, 240, 370, 240));
}

// Only the size of the given rectangle counts. An origin of 40 must not move the circle, so both
// calls leave it at 250,170.
void TestToolSet::relayoutIgnoresThePosition()
{
    ToolRig rig;
    rig.tools->append(4);
    rig.tools->resDis(QRect(40, 0, 640, 480));
    const QRect a = rig.tools->circles().first()->frame->geometry();
    rig.tools->resDis(QRect(0, 0, 640, 480));
    QCOMPARE(rig.tools->circles().first()->frame->geometry(), a);
    QCOMPARE(a, QRect(250, 170, 100, 100));
    // A re-layout gives a circle the unselected look, radii fitted.
    QVERIFY(rig.tools->circles().first()->frame->styleSheet().startsWith(QStringLiteral("border-radius: 50px 50px;")));
}

// rowShow is -1 with no tools, then the row of the last added tool, and after a selection the
// selected row.
void TestToolSet::rowShow()
{
    ToolRig rig;
    QCOMPARE(rig.tools->rowShow(), qint8(-1));
    rig.tools->append(1);
    QCOMPARE(rig.tools->rowShow(), qint8(0));
    rig.tools->append(1);
    rig.tools->append(1);
    QCOMPARE(rig.tools->rowShow(), qint8(2));
    rig.selectRow(1);
    QCOMPARE(rig.tools->rowShow(), qint8(1));
}

// BoxsNameGeo returns a null QRect for a name that is not present. row(0) gives the first row's
// geometry.
void TestToolSet::queriesByName()
{
    ToolRig rig;
    rig.tools->append(3);
    rig.tools->append(2);
    QCOMPARE(rig.tools->BoxsNameGeo(QStringLiteral("P1")), QRect(309, 239, 20, 20));
    QCOMPARE(rig.tools->BoxsNameGeo(QStringLiteral("L1")), QRect(270, 240, 100, 0));
    QCOMPARE(rig.tools->BoxsNameGeo(QStringLiteral("P2")), QRect());
    QCOMPARE(rig.tools->row(0), QRect(309, 239, 20, 20));
    // The answers for codes 3, 1 and 9 are pinned as they stand with one point and one line.
    QVERIFY(!rig.tools->boxisVisible(3));
    QVERIFY(rig.tools->boxisVisible(1));
    QVERIFY(rig.tools->boxisVisible(9));
    // getName is empty for code 0, for code 6 (no second point) and for 13, which lies past the
    // last code 12.
    QCOMPARE(rig.tools->getName(0), QString());
    QCOMPARE(rig.tools->getName(6), QString());
    QCOMPARE(rig.tools->getName(13), QString());
    // Slot 2 lies past the two tools, so its record is empty.
    QCOMPARE(rig.tools->recordTool(2).name, QString());
    QCOMPARE(rig.tools->recordTool(2).frame, QRect());
}

// deletedTool must clear rows, differences, the count and both codes, and release every tool
// widget.
void TestToolSet::deletedToolClearsEverything()
{
    ToolRig rig;
    // Kinds 1,2,3,4,3 give rows R1, L1, P1, C1, P2, so rows 2 and 4 are the two points.
    for (int kind : {1, 2, 3, 4, 3})
        rig.tools->append(qint8(kind));
    rig.selectRow(2);
    rig.window.requestDifference();
    rig.selectRow(4);
    rig.window.requestDifference();
    QCOMPARE(rig.window.diffRows.size(), 1);
    rig.tools->deletedTool();
    QVERIFY(rig.window.toolRows.isEmpty());
    QVERIFY(rig.window.diffRows.isEmpty());
    QCOMPARE(rig.tools->toolCount(), 0);
    QCOMPARE(rig.tools->lastToolCode(), qint8(0));
    QCOMPARE(rig.tools->selectedTool(), qint8(0));
    // Every tool widget is released; the eight handles stay.
    QTRY_COMPARE(rig.image->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly).size(), 8);
}

namespace {
// Fills slots in list order. Slots past the list keep their default values, and differences go
// into their own slots the same way.
StateMachine::CustomTempMenuState stateOf(const QList<RecordState> &tools, const QStringList &differences = {})
{
    StateMachine::CustomTempMenuState state;
    for (int i = 0; i < tools.size(); ++i) {
        state.name[i] = tools.at(i).name;
        state.frame[i] = tools.at(i).frame;
        state.nameLabel[i] = tools.at(i).nameLabel;
    }
    for (int i = 0; i < differences.size(); ++i)
        state.difference[i] = differences.at(i);
    return state;
}

// Builds a record with a default 60 by 60 frame at (100,100) and a 40 by 20 label 20 pixels above
// it.
RecordState tool(const char *name, QRect frame = QRect(100, 100, 60, 60))
{
    return RecordState{QString::fromUtf8(name), frame, QRect(frame.x(), frame.y() - 20, 40, 20)};
}
}


// Restoring applies the same limits as append: three rectangles and one line, duplicates dropped,
// and only names that are a kind letter and a number. In the last row only R1 survives, so a name
// must match exactly, not merely contain a valid name.
void TestToolSet::restoreValidatesTheFile_data()
{
    QTest::addColumn<StateMachine::CustomTempMenuState>("state");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("as written") << stateOf({tool("R1"), tool("L1", QRect(10, 10, 200, 200)), tool("P2")})
                                << QStringList{"R1", "L1", "P2"};
    QTest::newRow("four rectangles") << stateOf({tool("R1"), tool("R2"), tool("R3"), tool("R4")})
                                     << QStringList{"R1", "R2", "R3"};
    QTest::newRow("second line") << stateOf({tool("L1"), tool("R1"), tool("L1")}) << QStringList{"L1", "R1"};
    QTest::newRow("duplicate names") << stateOf({tool("C2"), tool("P1"), tool("C2"), tool("P1")})
                                     << QStringList{"C2", "P1"};
    QTest::newRow("no kind letter") << stateOf({tool("X1"), tool("12"), tool(""), tool("C1")}) << QStringList{"C1"};
    QTest::newRow("names that contain names")
        << stateOf({tool("R1"), tool("PR1"), tool("R12"), tool("r2"), tool("P01")}) << QStringList{"R1"};
}

// For each kept row, the name must find a geometry, one code in 1 to 12 must carry that name, and
// the value list must hold one box per row.
void TestToolSet::restoreValidatesTheFile()
{
    QFETCH(StateMachine::CustomTempMenuState, state);
    QFETCH(QStringList, rows);
    ToolRig rig;
    rig.restore(state);
    QCOMPARE(rig.window.toolRows, rows);
    // Every tool has its own code and is found by its name.
    QSet<qint8> codes;
    for (const QString &name : rows) {
        QVERIFY(!rig.tools->BoxsNameGeo(name).isNull());
        for (qint8 c = 1; c <= 12; ++c) {
            if (rig.tools->getName(c) == name)
                codes.insert(c);
        }
    }
    QCOMPARE(codes.size(), rows.size());
    QCOMPARE(rig.tools->valueList()->boxes().size(), rows.size());
}

// Five appended tools plus C3 make six. L1 and P5 are then refused, although no line exists and
// only two points do.
void TestToolSet::restoreKeepsTheCapOfSix()
{
    ToolRig rig;
    for (int kind : {1, 1, 3, 3, 4})
        rig.tools->append(qint8(kind));
    rig.tools->regainTool(tool("C3"));
    rig.tools->regainTool(tool("L1"));
    rig.tools->regainTool(tool("P5"));
    QCOMPARE(rig.window.toolRows, (QStringList{"R1", "R2", "P1", "P2", "C1", "C3"}));
}

// Restored frames are pulled inside 640 by 480. The rectangle's y becomes 480 - 100 = 380. The
// zero-sized point becomes 20 by 20 at x 640 - 20 = 620. The line's ends are clipped to (0,0) and
// (639,100). The next save keeps the clipped values.
void TestToolSet::restoreClipsRectangles()
{
    ToolRig rig;
    rig.restore(stateOf({RecordState{"R1", QRect(-30, 450, 100, 100), QRect(-30, 430, 40, 20)},
                         RecordState{"P1", QRect(700, 100, 0, 0), QRect()},
                         RecordState{"L1", QRect(-10, -10, 900, 100), QRect(-10, -30, 40, 20)}}));
    QCOMPARE(rig.tools->rectangles().first()->frame->geometry(), QRect(0, 380, 100, 100));
    QCOMPARE(rig.tools->points().first()->dot->geometry(), QRect(620, 100, 20, 20));
    QCOMPARE(rig.tools->lines().first()->line->getMovePointLine(), QRect(0, 0, 639, 100));
    const StateMachine::CustomTempMenuState saved = rig.save();
    QCOMPARE(saved.frame[0], QRect(0, 380, 100, 100));
    QCOMPARE(saved.frame[1], QRect(620, 100, 20, 20));
    QCOMPARE(saved.frame[2], QRect(0, 0, 639, 100));
}

// All three areas are 4:3, so one factor, the width divided by 640, scales both axes.
void TestToolSet::restoreMapsFromTheReferenceFrame_data()
{
    QTest::addColumn<QSize>("area");
    QTest::newRow("640 x 480") << QSize(640, 480);
    QTest::newRow("800 x 600") << QSize(800, 600);
    QTest::newRow("1280 x 960") << QSize(1280, 960);
}

// The file keeps the tools in the 640 × 480 frame; a picture opened in a
// larger area used to take those rectangles as its own pixels, so the tools
// shrank with every save.
void TestToolSet::restoreMapsFromTheReferenceFrame()
{
    // At 800 the factor is 1.25, so the rectangle shows at 312,212,125,125. At 1280 the factor is
    // 2 and the line runs from (540,480) to (740,480).
    QFETCH(QSize, area);
    const StateMachine::CustomTempMenuState file
        = stateOf({RecordState{"R1", QRect(250, 170, 100, 100), QRect(250, 150, 40, 20)},
                   RecordState{"P1", QRect(309, 239, 20, 20), QRect(309, 219, 40, 20)},
                   RecordState{"L1", QRect(270, 240, 370, 240), QRect(270, 218, 40, 20)},
                   RecordState{"C1", QRect(100, 60, 120, 80), QRect(100, 40, 40, 20)}});
    ToolRig rig(area);
    rig.restore(file);
    const double s = area.width() / 640.0;
    QCOMPARE(rig.tools->rectangles().first()->frame->geometry(),
             QRect(int(250 * s), int(170 * s), int(100 * s), int(100 * s)));
    QCOMPARE(rig.tools->lines().first()->line->getMovePointLine(),
             QRect(int(270 * s), int(240 * s), int(370 * s), int(240 * s)));

    // Every round must save the file's 640 by 480 values again, so repeated saves and restores at
    // any area do not drift. A second rig restores the saved state, and the first rig is restored
    // from it before the next round.
    for (int round = 0; round < 3; ++round) {
        const StateMachine::CustomTempMenuState saved = rig.save();
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(saved.name[i], file.name[i]);
            QCOMPARE(saved.frame[i], file.frame[i]);
        }
        // The name labels of frames sit 20 pixels above them at any size.
        QCOMPARE(saved.nameLabel[0], QRect(250, 150, 40, 20));
        QCOMPARE(saved.nameLabel[2], QRect(270, 218, 40, 20));
        ToolRig reopened(area);
        reopened.restore(saved);
        rig.restore(saved);
    }
}

// At the design size, odd sizes such as 63, 125 and 77 must come back from a save unchanged.
void TestToolSet::saveAndRestoreKeepEveryPixel()
{
    ToolRig rig;
    rig.restore(stateOf({RecordState{"R1", QRect(63, 63, 63, 125), QRect(63, 43, 40, 20)},
                         RecordState{"C1", QRect(125, 126, 77, 63), QRect(125, 106, 40, 20)}}));
    const StateMachine::CustomTempMenuState saved = rig.save();
    QCOMPARE(saved.frame[0], QRect(63, 63, 63, 125));
    QCOMPARE(saved.frame[1], QRect(125, 126, 77, 63));
}

// QTEST_MAIN creates the application and runs every private slot of TestToolSet.
QTEST_MAIN(TestToolSet)
#include "tst_toolset.moc"
