/*
 * Tests ValueList's free functions against a bare QListWidget and a parallel QList of Custom
 * records, with no window around them. appendRow adds a list item, its row widget and a record;
 * every other function finds, fills, marks or removes rows by name or by index, must change both
 * lists in step, and sometimes moves the current row. init gives each test a new list and an empty
 * record list, and cleanup deletes the records and then the list. names() pairs each item's text
 * with the record at the same index, so any drift between the two lists shows up as a mismatched
 * entry.
 */
#include "cf.h"
#include "custom.h"
#include "testenvironment.h"
#include "valuelist.h"

#include <QLabel>
#include <QListWidget>
#include <QFile>
#include <QPointer>
#include <QScrollBar>
#include <QTest>

#include <limits>

// The value lists' row panels: building, finding, removing, filling and
// marking rows, with the record list kept in step with the list widget.
class TestValueList : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void newRowShowsNameAndPlaceholders();
    void recordsFollowTheListOrder();
    void findsTheFirstRowContainingTheName_data();
    void findsTheFirstRowContainingTheName();
    void toolValues_data();
    void toolValues();
    void toolValuesForAnUnknownNameChangeNothing();
    void toolCoveringNoPixelShowsNoValue();
    void closingTheCurrentRowMakesRowZeroCurrent();
    void closingAnotherRowKeepsTheCurrentItem();
    void closingAnUnknownNameChangesNothing();
    void removedRowWidgetIsReleased();
    void showMarksTheMatchingRow();
    void showWithAnEmptyNameMarksEveryRow();
    void showWithAnUnknownNameMarksNone();
    void differenceValues_data();
    void differenceValues();
    void differenceRowRemovedByIndex();
    void setUpList();

private:
    QStringList names() const;
    // at() asserts in debug builds when i is past the end of the records.
    Custom *row(int i) const { return rows.at(i); }

    // A new widget for each test, deleted in cleanup together with its items and row widgets.
    QListWidget *list = nullptr;
    // Records in the same order as the list's items; the test deletes them itself.
    QList<Custom *> rows;
};

void TestValueList::init()
{
    TestEnvironment::useFreshHome();
    list = new QListWidget;
    // The record list starts empty so that its indices line up with the fresh list's rows.
    rows.clear();
}

void TestValueList::cleanup()
{
    // Records are deleted first; deleting the list afterwards removes its items and the widgets
    // set on them.
    qDeleteAll(rows);
    rows.clear();
    delete list;
}

QStringList TestValueList::names() const
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i) {
        // "R1/R1" means the item and the record at that index agree; this reads rows.at(i) for
        // every item, so there must be at least as many records as items.
        out << list->item(i)->text() + '/' + rows.at(i)->nameLabel->text();
    }
    return out;
}

void TestValueList::newRowShowsNameAndPlaceholders()
{
    // appendRow returns the record it has also appended to rows.
    Custom *r = ValueList::appendRow(list, rows, "R1");
    QCOMPARE(rows, QList<Custom *>{r});
    QCOMPARE(list->count(), 1);

    QListWidgetItem *item = list->item(0);
    QCOMPARE(item->text(), QStringLiteral("R1"));
    // The item and its row widget are both fixed at 130 × 130, and the panel sits at x 5 inside
    // it, capped at 120 × 100.
    QCOMPARE(item->sizeHint(), QSize(130, 130));
    QCOMPARE(item->whatsThis(), QStringLiteral("111"));
    QCOMPARE(item->foreground().color(), QColor(0, 0, 0, 255));
    QWidget *rowWidget = list->itemWidget(item);
    QVERIFY(rowWidget);
    QCOMPARE(rowWidget->objectName(), QStringLiteral("verticalWidget_x"));
    QCOMPARE(rowWidget->minimumSize(), QSize(130, 130));
    QCOMPARE(rowWidget->maximumSize(), QSize(130, 130));

    QCOMPARE(r->panel->objectName(), QStringLiteral("verticalWidget_5"));
    QCOMPARE(r->panel->parentWidget(), rowWidget);
    QCOMPARE(r->panel->pos(), QPoint(5, 0));
    QCOMPARE(r->panel->maximumSize(), QSize(120, 100));
    // A new row looks selected until the next show.
    QCOMPARE(r->panel->styleSheet(), QLatin1String(ValueList::SelectedPanelStyle));

    QCOMPARE(r->nameLabel->objectName(), QStringLiteral("messQrCode_7"));
    QCOMPARE(r->nameLabel->text(), QStringLiteral("R1"));
    QCOMPARE(r->maxLabel->objectName(), QStringLiteral("messQrCodeV_6"));
    // A new row shows the placeholders 35.3, 31.9 and 33.6; other tests check that these remain to
    // show a row was left alone.
    QCOMPARE(r->maxLabel->text(), QStringLiteral("35.3"));
    QCOMPARE(r->minLabel->objectName(), QStringLiteral("messFlieResizeV_4"));
    QCOMPARE(r->minLabel->text(), QStringLiteral("31.9"));
    QCOMPARE(r->avgLabel->objectName(), QStringLiteral("messModificationTimeV_4"));
    QCOMPARE(r->avgLabel->text(), QStringLiteral("33.6"));
    QCOMPARE(r->maxLabel->alignment(), Qt::AlignCenter);
    QCOMPARE(r->panel->findChild<QLabel *>("messQrCode_8")->text(), QStringLiteral("MAX:"));
    QCOMPARE(r->panel->findChild<QLabel *>("messFlieResize_4")->text(), QStringLiteral("MIN:"));
    QCOMPARE(r->panel->findChild<QLabel *>("messModificationTime_4")->text(), QStringLiteral("AVG:"));
    QCOMPARE(r->t, qint8(0));
    QCOMPARE(r->f1, qint8(0));
    QCOMPARE(r->f2, qint8(0));
}

void TestValueList::recordsFollowTheListOrder()
{
    for (const char *name : {"R1", "P1", "L1", "C1"})
        ValueList::appendRow(list, rows, name);
    QCOMPARE(names(), (QStringList{"R1/R1", "P1/P1", "L1/L1", "C1/C1"}));
    // Removing index 1 drops P1 from both lists; indices then shift, so index 2 now means C1.
    ValueList::removeRow(list, rows, 1);
    QCOMPARE(names(), (QStringList{"R1/R1", "L1/L1", "C1/C1"}));
    ValueList::removeRow(list, rows, 2);
    QCOMPARE(names(), (QStringList{"R1/R1", "L1/L1"}));
    ValueList::removeRow(list, rows, 5); // no such row
    QCOMPARE(names(), (QStringList{"R1/R1", "L1/L1"}));
    // Appending after removals puts the row at the end of both lists.
    ValueList::appendRow(list, rows, "P2");
    QCOMPARE(names(), (QStringList{"R1/R1", "L1/L1", "P2/P2"}));
}

void TestValueList::findsTheFirstRowContainingTheName_data()
{
    // findRow matches by substring, case-sensitive: "P" hits P1 at 1 before P2, the empty string
    // is contained in every name and gives row 0, and no match gives -1.
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("row");
    QTest::newRow("exact") << "P2" << 2;
    QTest::newRow("first of several containing it") << "P" << 1;
    QTest::newRow("case matters") << "p2" << -1;
    QTest::newRow("empty matches the first") << "" << 0;
    QTest::newRow("absent") << "C3" << -1;
}

void TestValueList::findsTheFirstRowContainingTheName()
{
    QFETCH(QString, name);
    QFETCH(int, row);
    for (const char *n : {"R1", "P1", "P2", "L1"})
        ValueList::appendRow(list, rows, n);
    QCOMPARE(ValueList::findRow(rows, name), row);
}

void TestValueList::toolValues_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("name");
    QTest::addColumn<char>("pointLetter");
    QTest::addColumn<QStringList>("texts");
    // maxt 36.27, mint 20.04, avgt 30.57 throughout.
    const QString celsius = QStringLiteral("℃");
    const QString fahrenheit = QStringLiteral("℉");
    // 36.27 × 1.8 + 32 = 97.286 → 97.3; a point row shows only its maximum, three times.
    QTest::newRow("point in ℉: the maximum thrice") << fahrenheit << "P2" << 'P' << QStringList{"97.3", "97.3", "97.3"};
    QTest::newRow("point in ℃") << celsius << "P2" << 'P' << QStringList{"36.3", "36.3", "36.3"};
    // A rectangle shows all three values rounded to one decimal: 36.27 → 36.3, 20.04 → 20.0, 30.57
    // → 30.6.
    QTest::newRow("rectangle in ℃") << celsius << "R1" << 'P' << QStringList{"36.3", "20.0", "30.6"};
    // 20.04 * 1.8 + 32 = 68.072, 30.57 * 1.8 + 32 = 87.026
    QTest::newRow("line in ℉") << fahrenheit << "L1" << 'P' << QStringList{"97.3", "68.1", "87.0"};
    // 36.27 + 273.15 = 309.42, 20.04 + 273.15 = 293.19, 30.57 + 273.15 = 303.72
    QTest::newRow("circle in K") << "K" << "C1" << 'P' << QStringList{"309.4", "293.2", "303.7"};
    // The 384 × 288 camera's points are S1 .. S6: there "S" is the point letter.
    QTest::newRow("point S") << celsius << "S5" << 'S' << QStringList{"36.3", "36.3", "36.3"};
    // With 'P' as the point letter, S5 is handled like an area and shows three values.
    QTest::newRow("S is no point where P is") << celsius << "S5" << 'P' << QStringList{"36.3", "20.0", "30.6"};
}

void TestValueList::toolValues()
{
    QFETCH(QString, unit);
    QFETCH(QString, name);
    QFETCH(char, pointLetter);
    QFETCH(QStringList, texts);
    // Five rows, so each target sits among others that must keep their placeholders.
    for (const char *n : {"R1", "L1", "P2", "C1", "S5"})
        ValueList::appendRow(list, rows, n);
    // The values are given in ℃ and shown in the unit passed, as the ℉ and K rows work out.
    ValueList::setToolRowValues(rows, name, 36.27f, 20.04f, 30.57f, unit, QLatin1Char(pointLetter));
    Custom *r = rows.at(ValueList::findRow(rows, name));
    QCOMPARE((QStringList{r->maxLabel->text(), r->minLabel->text(), r->avgLabel->text()}), texts);
    // The other rows keep their placeholders.
    for (Custom *other : qAsConst(rows)) {
        if (other != r)
            QCOMPARE(other->maxLabel->text(), QStringLiteral("35.3"));
    }
}

void TestValueList::toolValuesForAnUnknownNameChangeNothing()
{
    ValueList::appendRow(list, rows, "R1");
    // No row contains R2, so findRow gives -1 and nothing is written.
    ValueList::setToolRowValues(rows, "R2", 1, 2, 3, QStringLiteral("℃"), QLatin1Char('P'));
    QCOMPARE(row(0)->maxLabel->text(), QStringLiteral("35.3"));
    QCOMPARE(row(0)->minLabel->text(), QStringLiteral("31.9"));
    QCOMPARE(row(0)->avgLabel->text(), QStringLiteral("33.6"));
}

void TestValueList::toolCoveringNoPixelShowsNoValue()
{
    // A quiet NaN in all three values must show "--" in every label, on a tool row and on a
    // difference row alike.
    const float none = std::numeric_limits<float>::quiet_NaN();
    ValueList::appendRow(list, rows, "R1");
    Custom *diff = ValueList::appendRow(list, rows, "R1&R2");
    diff->t = 0;
    ValueList::setToolRowValues(rows, "R1", none, none, none, QStringLiteral("℉"), QLatin1Char('P'));
    // The difference row is addressed by index 1, the tool row by name.
    ValueList::setDifferenceRowValues(rows, 1, none, none, none);
    for (Custom *r : qAsConst(rows)) {
        QCOMPARE(r->maxLabel->text(), QStringLiteral("--"));
        QCOMPARE(r->minLabel->text(), QStringLiteral("--"));
        QCOMPARE(r->avgLabel->text(), QStringLiteral("--"));
    }
}

void TestValueList::closingTheCurrentRowMakesRowZeroCurrent()
{
    for (const char *n : {"R1", "R2", "R3"})
        ValueList::appendRow(list, rows, n);
    list->setCurrentRow(2);
    // Closing the current row R3 makes row 0 current.
    ValueList::closeToolRow(list, rows, "R3");
    QCOMPARE(names(), (QStringList{"R1/R1", "R2/R2"}));
    QCOMPARE(list->currentRow(), 0);
}

void TestValueList::closingAnotherRowKeepsTheCurrentItem()
{
    for (const char *n : {"R1", "R2", "R3"})
        ValueList::appendRow(list, rows, n);
    list->setCurrentRow(2);
    // The item pointer is kept because closing R1 shifts R3 from index 2 to 1, yet it must remain
    // the current item.
    QListWidgetItem *current = list->currentItem();
    ValueList::closeToolRow(list, rows, "R1");
    QCOMPARE(names(), (QStringList{"R2/R2", "R3/R3"}));
    QCOMPARE(list->currentItem(), current);
    QCOMPARE(list->currentRow(), 1);
}

void TestValueList::closingAnUnknownNameChangesNothing()
{
    for (const char *n : {"R1", "R2"})
        ValueList::appendRow(list, rows, n);
    list->setCurrentRow(1);
    // C1 matches no row, so neither the lists nor the current row change.
    ValueList::closeToolRow(list, rows, "C1");
    QCOMPARE(names(), (QStringList{"R1/R1", "R2/R2"}));
    QCOMPARE(list->currentRow(), 1);
}

void TestValueList::removedRowWidgetIsReleased()
{
    ValueList::appendRow(list, rows, "R1");
    ValueList::appendRow(list, rows, "R2");
    // A QPointer turns null once its widget is destroyed, which shows whether the row widget and
    // panel were released.
    QPointer<QWidget> rowWidget = list->itemWidget(list->item(0));
    QPointer<QWidget> panel = row(0)->panel;
    ValueList::closeToolRow(list, rows, "R1");
    // Right after closing, the panel is either gone already or at least hidden.
    QVERIFY(panel.isNull() || !panel->isVisible());
    // The QTRY form allows the row widget to be destroyed on a later pass of the event loop.
    QTRY_VERIFY(rowWidget.isNull());
    QVERIFY(panel.isNull());
    // The remaining row is untouched.
    QCOMPARE(list->itemWidget(list->item(0))->findChild<QLabel *>("messQrCode_7")->text(), QStringLiteral("R2"));
}

void TestValueList::showMarksTheMatchingRow()
{
    for (const char *n : {"R1", "P1", "C1"})
        ValueList::appendRow(list, rows, n);
    // showToolRow gives the matching row the selected style and every other row the plain one, and
    // makes the match current.
    ValueList::showToolRow(list, rows, "P1");
    QCOMPARE(row(0)->panel->styleSheet(), QLatin1String(ValueList::PlainPanelStyle));
    QCOMPARE(row(1)->panel->styleSheet(), QLatin1String(ValueList::SelectedPanelStyle));
    QCOMPARE(row(2)->panel->styleSheet(), QLatin1String(ValueList::PlainPanelStyle));
    QCOMPARE(list->currentRow(), 1);

    // A second call moves both the mark and the current row to C1.
    ValueList::showToolRow(list, rows, "C1");
    QCOMPARE(row(1)->panel->styleSheet(), QLatin1String(ValueList::PlainPanelStyle));
    QCOMPARE(row(2)->panel->styleSheet(), QLatin1String(ValueList::SelectedPanelStyle));
    QCOMPARE(list->currentRow(), 2);
}

void TestValueList::showWithAnEmptyNameMarksEveryRow()
{
    // Every name contains the empty text: all rows look selected and the last
    // becomes current.
    for (const char *n : {"R1", "P1", "C1"})
        ValueList::appendRow(list, rows, n);
    list->setCurrentRow(0);
    ValueList::showToolRow(list, rows, QString());
    for (Custom *r : qAsConst(rows))
        QCOMPARE(r->panel->styleSheet(), QLatin1String(ValueList::SelectedPanelStyle));
    QCOMPARE(list->currentRow(), 2);
}

void TestValueList::showWithAnUnknownNameMarksNone()
{
    for (const char *n : {"R1", "P1"})
        ValueList::appendRow(list, rows, n);
    list->setCurrentRow(1);
    // L1 matches nothing: every panel turns plain, including the selected style each new row
    // starts with, and the current row stays 1.
    ValueList::showToolRow(list, rows, "L1");
    for (Custom *r : qAsConst(rows))
        QCOMPARE(r->panel->styleSheet(), QLatin1String(ValueList::PlainPanelStyle));
    QCOMPARE(list->currentRow(), 1);
}

void TestValueList::differenceValues_data()
{
    QTest::addColumn<int>("t");
    QTest::addColumn<QStringList>("texts");
    // Rounding traced: -3.26 → -3.3, 11.96 → 12.0, 101.77 → 101.8; with t set to 1 the first value
    // shows three times, with 0 all three show, and with 2 the placeholders stay.
    QTest::newRow("two points: one value") << 1 << QStringList{"-3.3", "-3.3", "-3.3"};
    QTest::newRow("two areas: three values") << 0 << QStringList{"-3.3", "12.0", "101.8"};
    QTest::newRow("unknown kind: unchanged") << 2 << QStringList{"35.3", "31.9", "33.6"};
}

void TestValueList::differenceValues()
{
    QFETCH(int, t);
    QFETCH(QStringList, texts);
    ValueList::appendRow(list, rows, "R1&R2");
    Custom *r = ValueList::appendRow(list, rows, "P1&P2");
    r->t = qint8(t);
    // Shown as given: the sender has converted to the display unit already.
    ValueList::setDifferenceRowValues(rows, 1, -3.26f, 11.96f, 101.77f);
    QCOMPARE((QStringList{r->maxLabel->text(), r->minLabel->text(), r->avgLabel->text()}), texts);
    // Row 0 is untouched by a call for index 1.
    QCOMPARE(row(0)->maxLabel->text(), QStringLiteral("35.3"));
    // Index 2 is past the end; the call must return without touching any row.
    ValueList::setDifferenceRowValues(rows, 2, 1, 2, 3); // no such row
}

void TestValueList::differenceRowRemovedByIndex()
{
    for (const char *n : {"R1&R2", "P1&P2", "C1&R1"})
        ValueList::appendRow(list, rows, n);
    list->setCurrentRow(1);
    // Removing by index works on the current row too; C1&R1 moves up to index 1.
    ValueList::removeRow(list, rows, 1);
    QCOMPARE(names(), (QStringList{"R1&R2/R1&R2", "C1&R1/C1&R1"}));
}

void TestValueList::setUpList()
{
    // setUpList turns the list into a horizontal strip: left-to-right flow, static items, the
    // horizontal scroll bar always shown and the vertical one never.
    ValueList::setUpList(list);
    QCOMPARE(list->viewMode(), QListView::ListMode);
    QCOMPARE(list->flow(), QListView::LeftToRight);
    QCOMPARE(list->movement(), QListView::Static);
    QCOMPARE(list->resizeMode(), QListView::Adjust);
    QCOMPARE(list->spacing(), 0);
    QCOMPARE(list->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(list->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // Paths starting with ":/" are looked up in the compiled Qt resources, so QFile::exists
    // confirms that the arrow images were built in.
    QVERIFY(list->horizontalScrollBar()->styleSheet().contains("border-image:url(:/images/a/3.png)"));
    for (const char *arrow : {":/images/a/1.png", ":/images/a/2.png", ":/images/a/3.png", ":/images/a/4.png"})
        QVERIFY2(QFile::exists(QLatin1String(arrow)), arrow);
}

QTEST_MAIN(TestValueList)
#include "tst_valuelist.moc"
