#pragma once

#include <QList>
#include <QString>

#include "custom.h"

class QListWidget;

// The row panels of the analysis window's two value lists: listWidget_Cus,
// one row per measurement tool, and listWidget_Box, one row per difference.
// Each list widget goes with a list of row records in the same order; every
// function here keeps the two in step, which the window's queries by row
// index rely on.
namespace ValueList {

// Horizontal, left-to-right list with a thin always-on horizontal scroll bar.
void setUpList(QListWidget *list);

// Builds a row panel showing name with placeholder values and appends it and
// its record. The caller owns the records: removeRow frees the one it removes,
// the rest go with the caller (the row widgets go with the list widget).
Custom *appendRow(QListWidget *list, QList<Custom *> &rows, const QString &name);

// Closes the row's panel, removes the row from both lists and frees its
// record. The list widget's current row is not touched. An index outside the
// rows does nothing.
void removeRow(QListWidget *list, QList<Custom *> &rows, int index);

// The first row whose name label contains name (case-sensitive), or -1.
int findRow(const QList<Custom *> &rows, const QString &name);

// ---- Tool rows, addressed by the tool's name.

// Removes the first row matching name; when it was the current row, row 0
// becomes current first.
void closeToolRow(QListWidget *list, QList<Custom *> &rows, const QString &name);

// Shows the values (℃) of the first row matching name in the unit unitText,
// one decimal. A point (pointLetter, the model's, in its name) has one value:
// maxt in all three.
void setToolRowValues(const QList<Custom *> &rows, const QString &name, float maxt, float mint,
                      float avgt, const QString &unitText, QChar pointLetter);

// Marks every row matching name as selected (the last of them becomes the
// current row) and every other row as not selected.
void showToolRow(QListWidget *list, const QList<Custom *> &rows, const QString &name);

// ---- Difference rows, addressed by index.

// Values already in the display unit. A difference of two points (t 1) has one
// value: maxt in all three; one of area tools (t 0) shows all three; a row
// with any other t keeps its texts.
void setDifferenceRowValues(const QList<Custom *> &rows, int index, float maxt, float mint,
                            float avgt);

// Panel styles: grey for the selected row, light for the others.
extern const char *const SelectedPanelStyle;
extern const char *const PlainPanelStyle;

} // namespace ValueList
