#pragma once

#include <QListWidget>
#include <QStringList>

// The texts of a list's items, in the list's order.
inline QStringList itemNames(const QListWidget *list)
{
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names << list->item(i)->text();
    return names;
}

// The same, sorted, where the order is not what a test looks at.
inline QStringList sortedItemNames(const QListWidget *list)
{
    QStringList names = itemNames(list);
    names.sort();
    return names;
}
