/*
 * Pure rules behind difference items. They decide whether two tools may pair, build an item's name
 * from its tools' names and split it again, and say what a second pick does under either picking
 * rule. `byCommand` and `byPress` read the current item names and return a `PickOutcome`, which
 * `completeDifference` applies by removing first and then adding. `itemsFromPartners` turns
 * per-tool partner lists into item names.
 */
#include "differencerules.h"

namespace DifferenceRules {

bool canPair(const ToolCode &codes, qint8 first, qint8 second)
{
    if (first == 0 || second == 0 || first == second)
        return false;
    const ToolKind a = codes.kindOf(first);
    const ToolKind b = codes.kindOf(second);
    if (a == ToolKind::None || b == ToolKind::None)
        return false;
    // True when both are points or neither is, e.g. a point with a rectangle is refused and a line
    // with a circle is allowed.
    return (a == ToolKind::Point) == (b == ToolKind::Point);
}

QString nameOf(const QString &first, const QString &second)
{
    return first + QLatin1Char('&') + second;
}

QString firstPart(const QString &itemName)
{
    return itemName.section(QLatin1Char('&'), 0, 0);
}

QString secondPart(const QString &itemName)
{
    // The text between the first and second "&", so "A&B&C" gives "B".
    return itemName.section(QLatin1Char('&'), 1, 1);
}

bool pairsTools(const QString &itemName, const QString &a, const QString &b)
{
    const QString first = firstPart(itemName);
    const QString second = secondPart(itemName);
    return (first == a && second == b) || (first == b && second == a);
}

bool namesTool(const QString &itemName, const QString &tool)
{
    // An empty tool name never matches, even an item with an empty part.
    return !tool.isEmpty() && (firstPart(itemName) == tool || secondPart(itemName) == tool);
}

qint8 restoredType(const QString &itemName, bool *valid)
{
    *valid = false;
    if (!itemName.contains(QLatin1Char('&')))
        return 0;
    const ToolKind first = ToolCode::kindByLetters(firstPart(itemName), "RCPL");
    const ToolKind second = ToolCode::kindByLetters(secondPart(itemName), "RCPL");
    if (first == ToolKind::None || second == ToolKind::None)
        return 0;
    *valid = true;
    // Only the second part decides the box type: 1 when it is a point.
    return second == ToolKind::Point ? 1 : 0;
}

namespace {

int itemOfPair(const QStringList &items, const QString &a, const QString &b)
{
    for (int i = 0; i < items.size(); ++i) {
        if (pairsTools(items.at(i), a, b))
            return i;
    }
    return -1;
}

// Picking a pair again removes its item, else the pair is added.
PickOutcome toggled(const SecondPick &pick, const QStringList &items)
{
    PickOutcome out;
    // The pair is matched in either order, so picking B then A takes out an existing "A&B".
    out.remove = itemOfPair(items, pick.firstName, pick.secondName);
    out.add = out.remove < 0;
    return out;
}

bool isPoint(const ToolCode &codes, qint8 code)
{
    return codes.kindOf(code) == ToolKind::Point;
}

} // namespace

PickOutcome byCommand(DifferencePicking rules, const ToolCode &codes, const SecondPick &pick, const QStringList &items)
{
    // A default outcome does nothing: no removal, no addition, nothing pending.
    if (pick.firstName.isEmpty() || pick.secondName.isEmpty())
        return {};
    switch (rules) {
    case DifferencePicking::TogglePair:
        // With six items the command does nothing here, also for a pair that already exists.
        if (!canPair(codes, pick.first, pick.second) || items.size() >= MaxItems)
            return {};
        return toggled(pick, items);
    case DifferencePicking::ReplaceOnPress:
        // A tool belongs to at most one item as the second pick: picking an
        // existing pair again leaves it alone.
        for (const QString &item : items) {
            // Any item that already names the second tool, as either part, blocks the pick.
            if (namesTool(item, pick.secondName))
                return {};
        }
        if (!canPair(codes, pick.first, pick.second) || items.size() >= MaxItems)
            return {};
        PickOutcome out;
        out.add = true;
        return out;
    }
    return {};
}

PickOutcome byPress(DifferencePicking rules, const ToolCode &codes, const SecondPick &pick, const QStringList &items)
{
    PickOutcome keep;
    keep.pending = true;
    // Pressing the first tool again keeps it as the pending pick.
    if (pick.second == pick.first)
        return keep;
    if (pick.firstName.isEmpty() || pick.secondName.isEmpty())
        return {};
    switch (rules) {
    case DifferencePicking::TogglePair:
        if (!canPair(codes, pick.first, pick.second))
            return {};
        // A full list keeps the first pick pending instead of toggling.
        if (items.size() >= MaxItems)
            return keep;
        return toggled(pick, items);
    case DifferencePicking::ReplaceOnPress: {
        // Under this rule a press never pairs points.
        if (isPoint(codes, pick.first) || isPoint(codes, pick.second) || !canPair(codes, pick.first, pick.second))
            return {};
        if (items.size() >= MaxItems)
            return keep;
        PickOutcome out;
        // Only the first item that names either tool is taken out.
        for (int i = 0; i < items.size() && out.remove < 0; ++i) {
            if (namesTool(items.at(i), pick.firstName) || namesTool(items.at(i), pick.secondName))
                out.remove = i;
        }
        // For example, with items ["A&B"], picking A then C removes 0 and adds "A&C". Picking A
        // then B removes 0 and adds nothing, so the pair toggles off.
        out.add = out.remove < 0 || !pairsTools(items.at(out.remove), pick.firstName, pick.secondName);
        return out;
    }
    }
    return {};
}

QStringList itemsFromPartners(const QStringList &names, const QStringList &partners)
{
    QStringList items;
    // Runs over the shorter of the two lists.
    for (int i = 0; i < names.size() && i < partners.size(); ++i) {
        const QString &name = names.at(i);
        const QString &partner = partners.at(i);
        // Self-pairs are skipped, and so is a partner containing "&", whose item name could not be
        // split back into these two tools.
        if (name.isEmpty() || partner.isEmpty() || name == partner || partner.contains(QLatin1Char('&')))
            continue;
        bool known = false;
        for (const QString &item : qAsConst(items))
            known = known || pairsTools(item, name, partner);
        if (!known)
            items << nameOf(name, partner);
    }
    return items;
}

} // namespace DifferenceRules
