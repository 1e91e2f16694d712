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
    return second == ToolKind::Point ? 1 : 0;
}

QStringList itemsFromPartners(const QStringList &names, const QStringList &partners)
{
    QStringList items;
    for (int i = 0; i < names.size() && i < partners.size(); ++i) {
        const QString &name = names.at(i);
        const QString &partner = partners.at(i);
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
