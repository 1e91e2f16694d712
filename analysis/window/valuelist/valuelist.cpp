/*
 * Builds and updates the panels of a horizontal value list, keeping a QListWidget and a
 * QList<Custom *> of row records in the same order. appendRow adds an item with a fixed 130 × 130
 * row widget that holds a rounded panel: a name label above three caption and value lines. It
 * stores the label pointers in the record so later updates need no widget lookup. Tool rows are
 * found by a substring test on the name label, difference rows by index, and a NaN value is shown
 * as "--".
 */
#include "valuelist.h"

#include "cf.h"

#include <cmath>

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QVBoxLayout>

namespace ValueList {

// appendRow gives every new panel this style, so a fresh row looks selected until showToolRow
// restyles it.
const char *const SelectedPanelStyle = "background: #A0A0A0;\nborder-radius: 10px;";
const char *const PlainPanelStyle = "background: #F8F8F8;\nborder-radius: 10px;";

namespace {

// Qt knows no "padding-width"; left out, it would only be reported on every row.
const char *const kScrollBarStyle =
    "QScrollBar:horizontal{height:10px;background:rgba(0,0,0,0%);margin:0px,0px,0px,0px;"
    "padding-top:0px;}"
    "QScrollBar::handle:horizontal{height:10px;background:rgba(0,0,0,25%);border-radius:5px;}"
    "QScrollBar::handle:horizontal:hover{height:10px;background:rgba(0,0,0,50%);border-radius:5px;}"
    "QScrollBar::add-line:horizontal{height:10px;width:10px;border-image:url(:/images/a/3.png);"
    "subcontrol-position:bottom;}"
    "QScrollBar::add-line:horizontal:hover{height:10px;width:10px;border-image:url(:/images/a/4.png);"
    "subcontrol-position:bottom;}"
    "QScrollBar::sub-line:horizontal{height:10px;width:10px;border-image:url(:/images/a/1.png);"
    "subcontrol-position:top;}"
    "QScrollBar::sub-line:horizontal:hover{height:10px;width:10px;border-image:url(:/images/a/2.png);"
    "subcontrol-position:top;}"
    "QScrollBar::add-page:horizontal,QScrollBar::sub-page:horizontal{background:rgba(0,0,0,10%);"
    "border-radius:5px;}";

// Style of the name label; kValueStyle differs from it only in font size, 12px instead of 17px.
const char *const kNameStyle =
    "font-size: 17px;\nfont-family: PingFang SC;\nfont-weight: 500;\ncolor: #333333;\nline-height: 43px;";
const char *const kValueStyle =
    "font-size: 12px;\nfont-family: PingFang SC;\nfont-weight: 500;\ncolor: #333333;\nline-height: 43px;";

// Makes a label owned by panel but places it in no layout; each caller adds it to one.
QLabel *addLabel(QWidget *panel, const char *objectName, const QString &text, const char *style,
                 int minimumHeight)
{
    auto *label = new QLabel(panel);
    label->setObjectName(QLatin1String(objectName));
    label->setMinimumSize(0, minimumHeight);
    label->setStyleSheet(QLatin1String(style));
    label->setText(text);
    return label;
}

// One "caption value" line of a row panel; returns the value label.
QLabel *addValueLine(QWidget *panel, QVBoxLayout *column, const char *layoutName,
                     const char *captionName, const QString &caption, const char *valueName,
                     const char *initialValue)
{
    // The line has no parent until column->addLayout takes it in at the end.
    auto *line = new QHBoxLayout();
    line->setObjectName(QLatin1String(layoutName));
    line->setSpacing(0);
    // Caption and value both get stretch 1, so they split the line's width in half.
    line->addWidget(addLabel(panel, captionName, caption, kValueStyle, 20), 1);
    QLabel *value = addLabel(panel, valueName, QLatin1String(initialValue), kValueStyle, 20);
    value->setAlignment(Qt::AlignCenter);
    line->addWidget(value, 1);
    column->addLayout(line);
    return value;
}

// Relies on all three label pointers being set, which appendRow does for every record it makes.
void setTexts(Custom *row, const QString &maxText, const QString &minText, const QString &avgText)
{
    row->maxLabel->setText(maxText);
    row->minLabel->setText(minText);
    row->avgLabel->setText(avgText);
}

} // namespace

// ListMode with LeftToRight flow puts the rows side by side, so only the horizontal scroll bar is
// needed.
void setUpList(QListWidget *list)
{
    list->horizontalScrollBar()->setStyleSheet(QLatin1String(kScrollBarStyle));
    list->setViewMode(QListView::ListMode);
    list->setSpacing(0);
    list->setResizeMode(QListView::Adjust);
    list->setMovement(QListView::Static);
    list->setFlow(QListView::LeftToRight);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

// The item's 130 × 130 size hint matches the fixed size of the row widget, so the view reserves
// exactly the widget's room. The panel at x 5 with width 120 leaves 5 px on each side (5 + 120 + 5
// = 130) and 30 px below it. "35.3", "31.9" and "33.6" are shown until the first values are set.
Custom *appendRow(QListWidget *list, QList<Custom *> &rows, const QString &name)
{
    auto *row = new Custom;

    auto *item = new QListWidgetItem(list, QListWidgetItem::Type);
    item->setFont(QFont(QStringLiteral("agency fb"), 11));
    item->setText(name);
    item->setForeground(QColor(0, 0, 0, 255));
    item->setSizeHint(QSize(130, 130));
    item->setWhatsThis(QStringLiteral("111"));

    // Parented to the list for now; setItemWidget below places it in the view over the item.
    auto *rowWidget = new QWidget(list);
    rowWidget->setObjectName(QStringLiteral("verticalWidget_x"));
    rowWidget->setMinimumSize(130, 130);
    rowWidget->setMaximumSize(130, 130);

    auto *panel = new QWidget(rowWidget);
    panel->setObjectName(QStringLiteral("verticalWidget_5"));
    panel->move(5, 0);
    panel->setMinimumSize(120, 100);
    panel->setMaximumSize(120, 100);
    panel->setStyleSheet(QLatin1String(SelectedPanelStyle));

    auto *column = new QVBoxLayout(panel);
    column->setObjectName(QStringLiteral("verticalLayout_27"));
    column->setSpacing(4);
    column->setContentsMargins(8, 0, 8, 4);

    // The name label goes into the column before the three value lines, so it stays on top.
    row->panel = panel;
    row->nameLabel = addLabel(panel, "messQrCode_7", name, kNameStyle, 25);
    column->addWidget(row->nameLabel);
    row->maxLabel = addValueLine(panel, column, "horizontalLayout_33", "messQrCode_8",
                                 QStringLiteral("MAX:"), "messQrCodeV_6", "35.3");
    row->minLabel = addValueLine(panel, column, "horizontalLayout_39", "messFlieResize_4",
                                 QCoreApplication::translate("ImageAnalysis", "MIN:"),
                                 "messFlieResizeV_4", "31.9");
    row->avgLabel = addValueLine(panel, column, "horizontalLayout_40", "messModificationTime_4",
                                 QCoreApplication::translate("ImageAnalysis", "AVG:"),
                                 "messModificationTimeV_4", "33.6");

    // Runs after all four lines exist, so findChildren reaches all seven labels: the name, three
    // captions and three values.
    QFont font(QStringLiteral("PingFang SC"));
    font.setWeight(62);
    const QList<QLabel *> labels = panel->findChildren<QLabel *>();
    for (QLabel *label : labels)
        label->setFont(font);

    // The record is appended only after the item exists, so both lists grow together and keep the
    // same index for the row.
    list->setItemWidget(item, rowWidget);
    rows.append(row);
    return row;
}

// Checks the index against both lists, so a row is never taken from one and left in the other.
void removeRow(QListWidget *list, QList<Custom *> &rows, int index)
{
    if (index < 0 || index >= rows.size() || index >= list->count())
        return;
    Custom *row = rows.takeAt(index);
    // Hides the panel at once, while the row widget itself is freed later.
    row->panel->close();
    delete row;
    // The view releases the row widget with deferred deletion: the click that
    // led here may still be on its way to it.
    list->removeItemWidget(list->item(index));
    // takeItem detaches the item from the list and hands it over, so it must be deleted here.
    delete list->takeItem(index);
}

// A substring test: with rows "P10" then "P1", findRow(rows, "P1") returns 0.
int findRow(const QList<Custom *> &rows, const QString &name)
{
    for (int i = 0; i < rows.size(); ++i) {
        if (rows.at(i)->nameLabel->text().contains(name))
            return i;
    }
    return -1;
}

void closeToolRow(QListWidget *list, QList<Custom *> &rows, const QString &name)
{
    const int index = findRow(rows, name);
    if (index < 0)
        return;
    // Row 0 is made current before the removal, while the indices still refer to the rows as they
    // were.
    if (list->currentRow() == index)
        list->setCurrentRow(0);
    removeRow(list, rows, index);
}

namespace {

// A tool that covers no pixel reports NaN: it shows no value until it does.
QString valueText(float celsius, const QString &unitText)
{
    // The value is still in ℃ here; CF::TempConversion_C2FK_fs2s turns it into the unit given by
    // unitText.
    return std::isnan(celsius) ? QStringLiteral("--") : CF::TempConversion_C2FK_fs2s(celsius, unitText);
}

QString differenceText(float value)
{
    // No unit conversion, only one decimal: 2.34 becomes "2.3".
    return std::isnan(value) ? QStringLiteral("--") : QString::number(value, 'f', 1);
}

} // namespace

void setToolRowValues(const QList<Custom *> &rows, const QString &name, float maxt, float mint,
                      float avgt, const QString &unitText, QChar pointLetter)
{
    const int index = findRow(rows, name);
    if (index < 0)
        return;
    const QString maxText = valueText(maxt, unitText);
    // Only the name tells a point from an area. With pointLetter 'P', a row named "P2" shows maxt
    // three times, and mint and avgt are not used.
    if (name.contains(pointLetter))
        setTexts(rows.at(index), maxText, maxText, maxText);
    else
        setTexts(rows.at(index), maxText, valueText(mint, unitText), valueText(avgt, unitText));
}

void showToolRow(QListWidget *list, const QList<Custom *> &rows, const QString &name)
{
    // Each match calls setCurrentRow, so the last match stays current. With "P1", both "P1" and
    // "P10" turn grey.
    for (int i = 0; i < rows.size(); ++i) {
        Custom *row = rows.at(i);
        if (row->nameLabel->text().contains(name)) {
            row->panel->setStyleSheet(QLatin1String(SelectedPanelStyle));
            list->setCurrentRow(i);
        } else {
            row->panel->setStyleSheet(QLatin1String(PlainPanelStyle));
        }
    }
}

void setDifferenceRowValues(const QList<Custom *> &rows, int index, float maxt, float mint,
                            float avgt)
{
    // Only rows is checked: the list widget itself is not used here.
    if (index < 0 || index >= rows.size())
        return;
    Custom *row = rows.at(index);
    const QString maxText = differenceText(maxt);
    // The row's t is read from its record, so it must have been set after appendRow, which leaves
    // it 0.
    if (row->t == 1)
        setTexts(row, maxText, maxText, maxText);
    else if (row->t == 0)
        setTexts(row, maxText, differenceText(mint), differenceText(avgt));
}

} // namespace ValueList
