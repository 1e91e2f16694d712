// Selecting, moving and resizing tools through the tool set's mouse entry,
// as the window hands it presses, moves and releases.
#include "customline.h"
#include "custombox.h"
#include "toollooks.h"
#include "toolrig.h"
#include "tooltests.h"

#include <QFrame>
#include <QLabel>
#include <QTest>

// Each slot builds its own ToolRig, so selection, drags and window rows start fresh in every slot.
class TestToolInteraction : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ToolTests::countStyleWarnings(); }
    void nothingBeforeTheFirstTool();
    void answerBytes();
    void lastSelectedToolWinsOnOverlap();
    void deadBandSelectsWithoutHandles();
    void moveAndResizeARectangle();
    void resizedCircleKeepsItsEllipse();
    void pointStopsBeforeTheRightBorder();
    void lineGrabbedByItsStartOrWhole();
    void lineEndJumpsToThePointer();
    void chartFollowsTheSelection();
    void rowSelectionLetsTheOldToolGo();
    void dragIsKeptInTheSavedState();
    void relayoutEndsTheDrag();

private:
    static bool handlesShown(ToolRig &rig, int mask);
};

// Checks the four select handles against a bit mask: bit i set demands handle i visible, clear
// demands it hidden; 0b1001, for example, passes only with handles 0 and 3 shown and 1 and 2
// hidden.
bool TestToolInteraction::handlesShown(ToolRig &rig, int mask)
{
    for (int i = 0; i < 4; ++i) {
        // isVisibleTo judges visibility relative to the image, so the check holds whether or not
        // the window is on screen.
        if (rig.tools->selectHandle(i)->isVisibleTo(rig.image) != bool(mask & (1 << i)))
            return false;
    }
    return true;
}

void TestToolInteraction::nothingBeforeTheFirstTool()
{
    ToolRig rig;
    QCOMPARE(rig.press(QPoint(300, 200)), qint8(0));
    QCOMPARE(rig.press(QPoint(300, 200), QEvent::MouseButtonRelease), qint8(0));
}

void TestToolInteraction::answerBytes()
{
    ToolRig rig;
    // A rectangle named R1 with its frame at (100, 100), 100 x 100; the second rectangle lies 20
    // above the frame, the offset at which the name label is found later.
    rig.tools->regainTool(RecordState{"R1", QRect(100, 100, 100, 100), QRect(100, 80, 40, 20)});
    // Nothing selected, nothing hit: the picture-in-picture frame may take it.
    QCOMPARE(rig.press(QPoint(500, 400)), qint8(0));
    // A press inside the frame answers 1 and selects code 1, the first rectangle's code in the
    // numbering tst_toolmodel checks.
    QCOMPARE(rig.press(QPoint(150, 150)), qint8(1));
    QCOMPARE(rig.tools->selectedTool(), qint8(1));
    QCOMPARE(rig.tools->rectangles().first()->frame->styleSheet(), ToolLooks::rectangle(true));
    // Letting the selection go is answered 2.
    QCOMPARE(rig.press(QPoint(500, 400)), qint8(2));
    QCOMPARE(rig.tools->selectedTool(), qint8(0));
    QCOMPARE(rig.tools->rectangles().first()->frame->styleSheet(), ToolLooks::rectangle(false));
    QVERIFY(handlesShown(rig, 0));
    QCOMPARE(rig.press(QPoint(500, 400)), qint8(0));
    // Other event types are ignored, the double-click among them.
    QCOMPARE(rig.press(QPoint(150, 150), QEvent::MouseButtonDblClick), qint8(0));
    QCOMPARE(rig.tools->selectedTool(), qint8(0));
}

void TestToolInteraction::lastSelectedToolWinsOnOverlap()
{
    ToolRig rig;
    rig.tools->append(1);
    rig.tools->append(1);
    // Both rectangles are appended at the same default place; the one appended last holds code 2,
    // and a press at their shared centre keeps it.
    QCOMPARE(rig.tools->selectedTool(), qint8(2));
    QCOMPARE(rig.press(QPoint(300, 220)), qint8(1));
    QCOMPARE(rig.tools->selectedTool(), qint8(2));
    rig.selectRow(0);
    // Once row 0 selects the first rectangle, the same press keeps code 1: among overlapping
    // tools, the selected one takes the hit.
    QCOMPARE(rig.press(QPoint(300, 220)), qint8(1));
    QCOMPARE(rig.tools->selectedTool(), qint8(1));
    QCOMPARE(rig.window.shown, QStringLiteral("R1"));
}

void TestToolInteraction::deadBandSelectsWithoutHandles()
{
    ToolRig rig;
    rig.tools->regainTool(RecordState{"R1", QRect(100, 100, 100, 100), QRect(100, 80, 40, 20)});
    // A press 20 pixels inside the left edge selects the rectangle but shows no handle, and the
    // move after it leaves the frame in place.
    QCOMPARE(rig.press(QPoint(120, 150)), qint8(1));
    QCOMPARE(rig.tools->selectedTool(), qint8(1));
    QVERIFY(handlesShown(rig, 0));
    rig.press(QPoint(300, 300), QEvent::MouseMove);
    QCOMPARE(rig.tools->rectangles().first()->frame->geometry(), QRect(100, 100, 100, 100));
}

void TestToolInteraction::moveAndResizeARectangle()
{
    ToolRig rig;
    rig.tools->regainTool(RecordState{"R1", QRect(100, 100, 100, 100), QRect(100, 80, 40, 20)});
    zoneType *r = rig.tools->rectangles().first();
    QCOMPARE(rig.press(QPoint(150, 150)), qint8(1));
    QVERIFY(handlesShown(rig, 0b1111));
    // Moves count from the press at (150, 150), so the frame ends (50, 30) from where it started,
    // with the label 20 above it and handle 3 five pixels up and left of the bottom-right pixel
    // (249, 229).
    rig.press(QPoint(170, 160), QEvent::MouseMove);
    rig.press(QPoint(200, 180), QEvent::MouseMove);
    QCOMPARE(r->frame->geometry(), QRect(150, 130, 100, 100));
    QCOMPARE(r->nameLabel->geometry().topLeft(), QPoint(150, 110));
    QCOMPARE(rig.tools->selectHandle(3)->geometry().topLeft(), QPoint(244, 224));
    rig.press(QPoint(200, 180), QEvent::MouseButtonRelease);

    // The right edge, 80 pixels to the left: 50 wide.
    QCOMPARE(rig.press(QPoint(250, 180)), qint8(1));
    // The frame now spans x 150 to 249, so x 250 is its right edge; taking 80 from the width of
    // 100 would leave 20, yet the width stops at 50, the same least width ToolRestore::clip gives
    // a restored frame.
    QVERIFY(handlesShown(rig, 0b1001));
    rig.press(QPoint(170, 180), QEvent::MouseMove);
    QCOMPARE(r->frame->geometry(), QRect(150, 130, 50, 100));
    // The bottom-left corner grows the frame down and left.
    QCOMPARE(rig.press(QPoint(150, 230)), qint8(1));
    QVERIFY(handlesShown(rig, 0b1110));
    // Moving the bottom-left corner (150, 230) by (−30, 30) moves the left side to 120 and grows
    // width and height by 30, holding the top and right; the saved record has the new frame before
    // any release.
    rig.press(QPoint(120, 260), QEvent::MouseMove);
    QCOMPARE(r->frame->geometry(), QRect(120, 130, 80, 130));
    QCOMPARE(rig.tools->valueList()->getRecordState(0).frame, QRect(120, 130, 80, 130));
}

void TestToolInteraction::resizedCircleKeepsItsEllipse()
{
    ToolRig rig;
    rig.tools->append(4);
    QFrame *frame = rig.tools->circles().first()->frame;
    // The default circle (250, 170, 100, 100): grab its right edge, then its bottom.
    QCOMPARE(rig.press(QPoint(350, 220)), qint8(1));
    rig.press(QPoint(370, 220), QEvent::MouseMove);
    QCOMPARE(frame->width(), 120);
    QCOMPARE(rig.press(QPoint(300, 270)), qint8(1));
    rig.press(QPoint(300, 230), QEvent::MouseMove);
    QCOMPARE(frame->geometry(), QRect(250, 170, 120, 60));
    // The radius is half the width and half the height, drawn in the selected green.
    QVERIFY(frame->styleSheet().startsWith(QStringLiteral("border-radius: 60px 30px;")));
    QVERIFY(frame->styleSheet().contains(QStringLiteral("rgb(0, 255,0)")));
    // The right edge is now at 250 + 120 = 370; a (1, 1) move widens the circle to 121 only, and
    // 121 halves to 60 with the fraction dropped, so the radius text stays the same.
    QCOMPARE(rig.press(QPoint(370, 200)), qint8(1));
    rig.press(QPoint(371, 201), QEvent::MouseMove);
    QCOMPARE(frame->geometry(), QRect(250, 170, 121, 60));
    QVERIFY(frame->styleSheet().startsWith(QStringLiteral("border-radius: 60px 30px;")));
}

void TestToolInteraction::pointStopsBeforeTheRightBorder()
{
    ToolRig rig;
    rig.tools->append(3);
    // This is the centre of the default dot (309, 239, 20, 20); dragged to x 2000, the dot's left
    // side stops at 610 = 640 − 30, with the label 20 above.
    QCOMPARE(rig.press(QPoint(319, 249)), qint8(1));
    QVERIFY(handlesShown(rig, 0b1111));
    rig.press(QPoint(2000, 249), QEvent::MouseMove);
    dotType *p = rig.tools->points().first();
    QCOMPARE(p->dot->geometry(), QRect(610, 239, 20, 20));
    QCOMPARE(p->nameLabel->geometry().topLeft(), QPoint(610, 219));
    // A re-layout makes the dot larger; it still stops 30 before the border.
    rig.image->resize(1280, 960);
    rig.tools->resDis(rig.image->geometry());
    QCOMPARE(p->dot->size(), QSize(40, 40));
    const QPoint centre = p->dot->geometry().center();
    QCOMPARE(rig.press(centre), qint8(1));
    rig.press(centre + QPoint(-3000, 0), QEvent::MouseMove);
    QCOMPARE(p->dot->x(), 10);
    rig.press(centre + QPoint(3000, 0), QEvent::MouseMove);
    QCOMPARE(p->dot->x(), 1250);
}

void TestToolInteraction::lineGrabbedByItsStartOrWhole()
{
    ToolRig rig;
    rig.tools->append(2); // (270, 240) to (370, 240)
    CustomLine *line = rig.tools->lines().first()->line;
    // On the line from (270, 240) to (370, 240), a press at x 289 gives genre 2 with handles 2 and
    // 3 shown, and a press at x 290 gives genre 1.
    QCOMPARE(rig.press(QPoint(289, 241)), qint8(1));
    QCOMPARE(line->getGenre(), qint8(2));
    QVERIFY(handlesShown(rig, 0b1100));
    QCOMPARE(rig.press(QPoint(290, 241)), qint8(1));
    QCOMPARE(line->getGenre(), qint8(1));
    rig.press(QPoint(300, 301), QEvent::MouseMove);
    // The move by (10, 60) shifts both ends; the QRect packs the ends as x1, y1, x2, y2 in its x,
    // y, width and height, and so does the saved frame.
    QCOMPARE(line->getMovePointLine(), QRect(280, 300, 380, 300));
    QCOMPARE(rig.tools->lines().first()->nameLabel->geometry().topLeft(), QPoint(280, 280));
    QCOMPARE(rig.tools->valueList()->getRecordState(0).frame, QRect(280, 300, 380, 300));
    // Whole line against the right border: its end stops 10 before it.
    rig.press(QPoint(900, 301), QEvent::MouseMove);
    // The end stops at 630 = 640 − 10 and the start follows to 530, keeping the length at 100.
    QCOMPARE(line->getMovePointLine(), QRect(530, 300, 630, 300));
}

void TestToolInteraction::lineEndJumpsToThePointer()
{
    ToolRig rig;
    rig.tools->append(2);
    CustomLine *line = rig.tools->lines().first()->line;
    // x 360 is 10 short of the end and gives genre 3; the end then jumps to the pointer itself,
    // with handle 3 five pixels up and left of it.
    QCOMPARE(rig.press(QPoint(360, 242)), qint8(1));
    QCOMPARE(line->getGenre(), qint8(3));
    rig.press(QPoint(500, 400), QEvent::MouseMove);
    QCOMPARE(line->getMovePointLine(), QRect(270, 240, 500, 400));
    QCOMPARE(rig.tools->selectHandle(3)->geometry().topLeft(), QPoint(495, 395));
    rig.press(QPoint(700, -30), QEvent::MouseMove);
    // The end is held 10 inside the right side and the top: (700, −30) becomes (630, 10).
    QCOMPARE(line->getMovePointLine(), QRect(270, 240, 630, 10));
    // Dragged onto its start, the line has no length and cannot be pressed.
    rig.press(QPoint(270, 240), QEvent::MouseMove);
    QCOMPARE(line->getMovePointLine(), QRect(270, 240, 270, 240));
    // The zero-length line is not hit, so the press lets the selection go and answers 2; its row
    // still selects it as code 4.
    QCOMPARE(rig.press(QPoint(270, 240)), qint8(2));
    rig.selectRow(0);
    QCOMPARE(rig.tools->selectedTool(), qint8(4));
}

void TestToolInteraction::chartFollowsTheSelection()
{
    ToolRig rig;
    rig.tools->append(2);
    rig.tools->append(1);
    CustomLine *line = rig.tools->lines().first()->line;
    QVERIFY(line->chartView()->isHidden());
    // The rectangle, selected last, covers the line: a press there keeps it.
    QCOMPARE(rig.press(QPoint(320, 241)), qint8(1));
    QCOMPARE(rig.tools->selectedTool(), qint8(1));
    rig.selectRow(0);
    // Selected from its row, the line shows its chart and keeps the same press as code 4, drawn
    // green; a drag hides the chart until the release.
    QVERIFY(!line->chartView()->isHidden());
    QCOMPARE(rig.press(QPoint(320, 241)), qint8(1));
    QCOMPARE(rig.tools->selectedTool(), qint8(4));
    QVERIFY(!line->chartView()->isHidden());
    QCOMPARE(line->color(), QColor(Qt::green));
    rig.press(QPoint(330, 260), QEvent::MouseMove);
    QVERIFY(line->chartView()->isHidden());
    rig.press(QPoint(330, 260), QEvent::MouseButtonRelease);
    QVERIFY(!line->chartView()->isHidden());
    // Inside the rectangle away from the line selects the rectangle.
    QCOMPARE(rig.press(QPoint(300, 190)), qint8(1));
    QCOMPARE(rig.tools->selectedTool(), qint8(1));
    QVERIFY(line->chartView()->isHidden());
    // Letting the line go hides the chart and turns the line yellow.
    QCOMPARE(line->color(), QColor(Qt::yellow));
}

void TestToolInteraction::rowSelectionLetsTheOldToolGo()
{
    ToolRig rig;
    rig.tools->append(4);
    rig.tools->append(3);
    // The point appended last holds code 5; row 0 selects the circle, code 10, and row 1 then lets
    // the circle go, drawn yellow.
    QCOMPARE(rig.tools->selectedTool(), qint8(5));
    rig.selectRow(0);
    QCOMPARE(rig.tools->selectedTool(), qint8(10));
    QVERIFY(handlesShown(rig, 0b1111));
    rig.selectRow(1);
    QVERIFY(rig.tools->circles().first()->frame->styleSheet().contains(QStringLiteral("rgb(255, 255,0)")));
    // A row whose name matches no tool selects nothing and lets go.
    rig.window.toolRows[1] = QStringLiteral("P1&P2");
    qint8 flag = 0;
    // The flag receives 2, the same answer a press gives when a selection is let go.
    rig.tools->ButtonPressSelect(1, &flag);
    QCOMPARE(flag, qint8(2));
    QCOMPARE(rig.tools->selectedTool(), qint8(0));
}

void TestToolInteraction::dragIsKeptInTheSavedState()
{
    ToolRig rig(QSize(1280, 960));
    rig.tools->append(1); // at (250, 170), 100 x 100 in this larger area
    QCOMPARE(rig.press(QPoint(300, 220)), qint8(1));
    rig.press(QPoint(400, 420), QEvent::MouseMove);
    QCOMPARE(rig.tools->rectangles().first()->frame->geometry(), QRect(350, 370, 100, 100));
    const StateMachine::CustomTempMenuState saved = rig.save();
    // save stores the frame in the 640 x 480 reference, halved at this size, and leaves the frame
    // on screen where it is.
    QCOMPARE(saved.frame[0], QRect(175, 185, 50, 50));
    QCOMPARE(rig.tools->rectangles().first()->frame->geometry(), QRect(350, 370, 100, 100));
}

void TestToolInteraction::relayoutEndsTheDrag()
{
    ToolRig rig;
    rig.tools->append(1);
    QCOMPARE(rig.press(QPoint(300, 220)), qint8(1));
    // resDis during a held press hides the handles and ends the drag, so the next move leaves the
    // frame in place.
    rig.tools->resDis(rig.image->geometry());
    QVERIFY(handlesShown(rig, 0));
    rig.press(QPoint(400, 300), QEvent::MouseMove);
    QCOMPARE(rig.tools->rectangles().first()->frame->geometry(), QRect(250, 170, 100, 100));
}

QTEST_MAIN(TestToolInteraction)
#include "tst_toolinteraction.moc"
