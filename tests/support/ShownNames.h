#pragma once

#include <QComboBox>
#include <QListWidget>
#include <QStringList>

// What a list shows, entry by entry, in its order.
inline QStringList shownNames(const QComboBox *list)
{
    QStringList names;
    for (int row = 0; row < list->count(); ++row)
        names.append(list->itemText(row));
    return names;
}

inline QStringList shownNames(const QListWidget *list)
{
    QStringList names;
    for (int row = 0; row < list->count(); ++row)
        names.append(list->item(row)->text());
    return names;
}
