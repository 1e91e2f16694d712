// Value boxes: texts, looks, the two-column layout, the records and the
// signals by which the window mirrors the list.
#include "cbox.h"
#include "custombox.h"
#include "fakewindow.h"
#include "tooltests.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <limits>

// Exercises CBox, a single value box, and CustomBox, a list of such boxes, without the real
// window. The list's signals go to a FakeWindow, which records them.
class TestValueBoxes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ToolTests::countStyleWarnings(); }
    void boxTexts_data();
    void boxTexts();
    void noValueShowsDashes();
    void looksParseWithoutWarnings();
    void boxOfUnknownTypeDoesNothing();
    void columnLayout();
    void closingMovesLaterBoxesUp();
    void shownRow();
    void recordFollowsTheNameAfterAClose();
    void queriesAreAnsweredByTheWindow();
    void appendBeyondSixMakesNoBox();

private:
    static CustomBox *listOn(FakeWindow &window);
};

// Type 0 gives a name line and three value lines, type 1 a name line and one value line. Values
// show one decimal, so 36.27 reads 36.3 and 28.04 reads 28.0; before any value is set, each line
// reads "Na".
void TestValueBoxes::boxTexts_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("named");
    QTest::addColumn<QStringList>("valued");
    QTest::newRow("area") << 0 << QStringList{"R1", "  Max Na", "  Min Na", "  Avg Na"}
                          << QStringList{"R1", "  Max 36.3", "  Min 20.0", "  Avg 28.0"};
    QTest::newRow("point") << 1 << QStringList{"R1", "  Val Na"} << QStringList{"R1", "  Val 36.3"};
}

void TestValueBoxes::boxTexts()
{
    QFETCH(int, type);
    QFETCH(QStringList, named);
    QFETCH(QStringList, valued);
    QWidget parent;
    // The box puts its labels on the parent widget, which is why the test looks for them there
    // rather than on the box.
    CBox box(&parent, qint8(type));
    box.setName(QStringLiteral("R1"));
    QCOMPARE(box.texts(), named);
    QCOMPARE(box.getName(), QStringLiteral("R1"));
    box.setText(36.27f, 20.0f, 28.04f);
    QCOMPARE(box.texts(), valued);
    // The labels exist but are never shown.
    const QList<QLabel *> labels = parent.findChildren<QLabel *>();
    // There is one label per text line: four for an area box and two for a point box.
    QCOMPARE(labels.size(), named.size());
    for (QLabel *label : labels)
        QVERIFY(label->isHidden());

    // show() and hide() switch the labels' style sheet between the bright and the dim colour; the
    // labels themselves stay hidden.
    box.show();
    QVERIFY(labels.first()->styleSheet().contains(QStringLiteral("rgba(180, 180, 180,60%)")));
    box.hide();
    QVERIFY(labels.first()->styleSheet().contains(QStringLiteral("rgba(90, 90, 90,60%)")));

    box.close();
    QVERIFY(box.getName().isEmpty());
    // Closing clears the name at once, but the labels go later, so the count is polled until it
    // reaches zero.
    QTRY_COMPARE(parent.findChildren<QLabel *>().size(), 0);
}

// The dim look once wrote its text colour as rgb() with a fourth value:
// Qt printed a style warning on every repaint of every box.
void TestValueBoxes::looksParseWithoutWarnings()
{
    // The parent needs a size so that the labels can be painted.
    QWidget parent;
    parent.resize(200, 200);
    CBox box(&parent, 0);
    box.setName(QStringLiteral("R1"));
    box.setText(36.27f, 20.0f, 28.04f);
    const int before = ToolTests::styleWarnings();
    // Dim, bright and dim again, so both style sheets are applied and the switch back is parsed
    // too.
    for (bool bright : {false, true, false}) {
        if (bright)
            box.show();
        else
            box.hide();
        for (QLabel *label : parent.findChildren<QLabel *>()) {
            // Polishing and grabbing force the style sheet to be parsed and painted, which is when
            // any warning would be printed.
            label->ensurePolished();
            label->grab();
        }
    }
    QCOMPARE(ToolTests::styleWarnings(), before);
}

void TestValueBoxes::noValueShowsDashes()
{
    QWidget parent;
    CBox box(&parent, 0);
    box.setName(QStringLiteral("C1"));
    const float none = std::numeric_limits<float>::quiet_NaN();
    // A NaN value shows as "--" instead of a number, on all three value lines of an area box.
    box.setText(none, none, none);
    QCOMPARE(box.texts(), (QStringList{"C1", "  Max --", "  Min --", "  Avg --"}));
}

void TestValueBoxes::boxOfUnknownTypeDoesNothing()
{
    QWidget parent;
    // Type 2 is neither area nor point. The box makes no labels, keeps no name and reports an
    // empty rectangle even after setPos.
    CBox box(&parent, 2);
    box.setName(QStringLiteral("R1"));
    box.setText(1, 2, 3);
    box.setPos(1, 2, 3, 4);
    QVERIFY(parent.findChildren<QLabel *>().isEmpty());
    QVERIFY(box.getName().isEmpty());
    QCOMPARE(box.getPos(), QRect());
}

CustomBox *TestValueBoxes::listOn(FakeWindow &window)
{
    // The list is a child of the window but is held by the caller's QScopedPointer. Because each
    // test declares the window first, the list is deleted first, while its parent still exists.
    auto *list = new CustomBox(&window);
    // Every signal goes to the fake window, which keeps the rows and texts that the tests read
    // back.
    connect(list, &CustomBox::CustomAppend, &window, &FakeWindow::CustomAppend);
    connect(list, &CustomBox::CustomRow, &window, &FakeWindow::CustomRow);
    connect(list, &CustomBox::CustomSize, &window, &FakeWindow::CustomSize);
    connect(list, &CustomBox::CustomShow, &window, &FakeWindow::CustomShow);
    connect(list, &CustomBox::CustomClose, &window, &FakeWindow::CustomClose);
    connect(list, &CustomBox::CustomSetText, &window, &FakeWindow::CustomSetText);
    return list;
}

void TestValueBoxes::columnLayout()
{
    FakeWindow window;
    QScopedPointer<CustomBox> list(listOn(window));
    list->append(RecordState{"R1", {}, {}}, 0);
    list->append(RecordState{"P1", {}, {}}, 1);
    list->append(RecordState{"C1", {}, {}}, 0);
    // Boxes stack in a column at x 20 from y 60 with a 5-pixel gap. An area box is 80 high and a
    // point box 40, so the second starts at 60 + 80 + 5 = 145 and the third at 145 + 40 + 5 = 190.
    QCOMPARE(list->boxes().at(0)->getPos(), QRect(20, 60, 100, 80));
    QCOMPARE(list->boxes().at(1)->getPos(), QRect(20, 145, 100, 40));
    QCOMPARE(list->boxes().at(2)->getPos(), QRect(20, 190, 100, 80));
    list->append(RecordState{"P2", {}, {}}, 1);
    list->append(RecordState{"R2", {}, {}}, 0);
    list->append(RecordState{"R3", {}, {}}, 0);
    QCOMPARE(list->boxes().at(3)->getPos(), QRect(20, 275, 100, 40));
    // The fifth box starts a second column at x 125 (100 wide plus the gap), again from y 60.
    // closingMovesLaterBoxesUp shows the same with four area boxes in the first column.
    QCOMPARE(list->boxes().at(4)->getPos(), QRect(125, 60, 100, 80));
    QCOMPARE(list->boxes().at(5)->getPos(), QRect(125, 145, 100, 80));
    QCOMPARE(window.toolRows, (QStringList{"R1", "P1", "C1", "P2", "R2", "R3"}));
}

void TestValueBoxes::closingMovesLaterBoxesUp()
{
    FakeWindow window;
    QScopedPointer<CustomBox> list(listOn(window));
    for (const char *name : {"R1", "R2", "R3", "C1", "C2"})
        list->append(RecordState{name, {}, {}}, 0);
    QCOMPARE(list->boxes().at(4)->getPos().topLeft(), QPoint(125, 60));
    // With R1 gone, C2 moves from the top of the second column to fourth place in the first, at y
    // 60 + 3 × 85 = 315.
    list->close(QStringLiteral("R1"));
    QCOMPARE(list->boxes().size(), 4);
    QCOMPARE(list->boxes().at(3)->getName(), QStringLiteral("C2"));
    QCOMPARE(list->boxes().at(3)->getPos().topLeft(), QPoint(20, 315));
    QCOMPARE(window.toolRows, (QStringList{"R2", "R3", "C1", "C2"}));

    QSignalSpy closed(list.data(), &CustomBox::CustomClose);
    // An unknown name still emits CustomClose once but removes no box.
    list->close(QStringLiteral("R9"));
    QCOMPARE(closed.size(), 1);
    QCOMPARE(list->boxes().size(), 4);
}

void TestValueBoxes::shownRow()
{
    FakeWindow window;
    QScopedPointer<CustomBox> list(listOn(window));
    for (const char *name : {"R1", "R2", "R3"})
        list->append(RecordState{name, {}, {}}, 0);
    list->show(QStringLiteral("R3"));
    // rowShow is the row of the shown box: R3 at index 2.
    QCOMPARE(list->rowShow(), qint8(2));
    QCOMPARE(window.shown, QStringLiteral("R3"));
    // An empty name leaves the shown row as it was.
    list->show(QString());
    QCOMPARE(list->rowShow(), qint8(2));
    list->show(QStringLiteral("R2"));
    // After R3 closes, the shown R2 is at row 1; after R2 closes as well, the row reads 0.
    list->close(QStringLiteral("R3"));
    QCOMPARE(list->rowShow(), qint8(1));
    list->close(QStringLiteral("R2"));
    QCOMPARE(list->rowShow(), qint8(0));
}

void TestValueBoxes::recordFollowsTheNameAfterAClose()
{
    FakeWindow window;
    QScopedPointer<CustomBox> list(listOn(window));
    for (const char *name : {"R1", "R2", "R3"})
        list->append(RecordState{name, {}, {}}, 0);
    // Records are found by name, not by row. R3 is at row 2 here and at row 1 after R1 closes, and
    // the second write lands on row 1.
    list->setRecordState(RecordState{"R3", QRect(1, 2, 3, 4), QRect()});
    list->close(QStringLiteral("R1"));
    list->setRecordState(RecordState{"R3", QRect(5, 6, 7, 8), QRect()});
    QCOMPARE(list->getRecordState(1).frame, QRect(5, 6, 7, 8));
    QCOMPARE(list->getRecordState(0).frame, QRect());
    // A name that is not in the list changes no record.
    list->setRecordState(RecordState{"R7", QRect(9, 9, 9, 9), QRect()});
    QCOMPARE(list->getRecordState(0).frame, QRect());
    QCOMPARE(list->getRecordState(1).frame, QRect(5, 6, 7, 8));
}

void TestValueBoxes::queriesAreAnsweredByTheWindow()
{
    FakeWindow window;
    QScopedPointer<CustomBox> list(listOn(window));
    list->append(RecordState{"R1", {}, {}}, 0);
    list->append(RecordState{"P1", {}, {}}, 1);
    QCOMPARE(list->size(), qint8(2));
    QCOMPARE(list->row(1), QStringLiteral("P1"));
    // size() and row() answer what the window says, not the box list.
    window.toolRows = QStringList{"X", "Y", "Z"};
    QCOMPARE(list->size(), qint8(3));
    QCOMPARE(list->row(1), QStringLiteral("Y"));

    // Text is routed by name. P1 is a point box, so its single value line shows the first value.
    list->setText(QStringLiteral("P1"), 36.27f, 0, 0);
    QCOMPARE(list->boxes().at(1)->texts().at(1), QStringLiteral("  Val 36.3"));
}

void TestValueBoxes::appendBeyondSixMakesNoBox()
{
    FakeWindow window;
    QScopedPointer<CustomBox> list(listOn(window));
    QSignalSpy appended(list.data(), &CustomBox::CustomAppend);
    // The seventh append emits CustomAppend like the others but makes no box, so the window hears
    // of seven tools while the list holds six.
    for (int i = 1; i <= 7; ++i)
        list->append(RecordState{QStringLiteral("P%1").arg(i), {}, {}}, 1);
    QCOMPARE(list->boxes().size(), 6);
    QCOMPARE(appended.size(), 7);
}

QTEST_MAIN(TestValueBoxes)
#include "tst_valueboxes.moc"
