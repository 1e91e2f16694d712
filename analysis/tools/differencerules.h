#pragma once

#include "toolcode.h"
#include "windowrules.h"

#include <QString>
#include <QStringList>

// Pairing rules of difference items. An item is named after its two tools,
// first + "&" + second, in the order of picking.
namespace DifferenceRules {

constexpr int MaxItems = 6;

// Points pair only with points; rectangles, the line and circles with each
// other; never a tool with itself (equal codes) and never "no tool".
bool canPair(const ToolCode &codes, qint8 first, qint8 second);
QString nameOf(const QString &first, const QString &second);
// The parts before and after the first "&" (empty when there is none).
QString firstPart(const QString &itemName);
QString secondPart(const QString &itemName);
// Whether the item pairs the two named tools, in either order.
bool pairsTools(const QString &itemName, const QString &a, const QString &b);
// Whether the item names the tool as one of its two parts.
bool namesTool(const QString &itemName, const QString &tool);
// The box type of a restored item: 1 when the second part's first kind letter
// (in the order R, C, P, L) is P, else 0. *valid is false when the name has no
// "&" or either part has no kind letter.
qint8 restoredType(const QString &itemName, bool *valid);

// The second pick of a difference item, by the difference command or by a
// press on a tool, and what it does: take out one item, add the new item
// (first + "&" + second) after that, or leave the first pick pending. The
// tools are given by code and name; items are the current items' names in
// list order.
struct SecondPick
{
    qint8 first = 0;
    qint8 second = 0;
    QString firstName;
    QString secondName;
};
struct PickOutcome
{
    int remove = -1;      // index of the item to take out, -1 for none
    bool add = false;     // add the new item
    bool pending = false; // the first pick stays pending
};
PickOutcome byCommand(DifferencePicking rules, const ToolCode &codes, const SecondPick &pick,
                      const QStringList &items);
PickOutcome byPress(DifferencePicking rules, const ToolCode &codes, const SecondPick &pick,
                    const QStringList &items);

// Files that keep a partner name per tool instead of item names: the items
// of the six tools (names[i] with partners[i]), each "name&partner" in entry
// order, a pair already taken in either order skipped, and entries without
// a name or partner ignored.
QStringList itemsFromPartners(const QStringList &names, const QStringList &partners);

} // namespace DifferenceRules
