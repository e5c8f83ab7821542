/*
 * Inserts names into combo boxes and list widgets at the place NameOrder gives them, and looks
 * them up by text. Single additions use a binary search, which relies on the list being in that
 * order already; addAll sorts old and new entries together and refills the list.
 */
#include "SortedItems.h"

#include "NameOrder.h"

#include <QComboBox>
#include <QListWidget>

namespace sorteditems {
namespace {

// After every entry that does not come after `text`.
template <typename TextAt>
int insertionPoint(int count, const QString &text, TextAt textAt)
{
    // Adding "b" to a, b, b, c tries index 2 and then 3, and ends at 3, after its equals.
    const NameOrder before;
    int low = 0;
    int high = count;
    while (low < high) {
        const int mid = (low + high) / 2;
        if (!before(text, textAt(mid)))
            low = mid + 1;
        else
            high = mid;
    }
    return low;
}

} // namespace

int add(QComboBox *list, const QString &text)
{
    const int at = insertionPoint(list->count(), text, [list](int i) { return list->itemText(i); });
    // Read before the insertion, which can move it. An entry at or below the new one shifts down:
    // with 2 current and an insertion at 1, 3 is set. Signals stay blocked, as the chosen entry is
    // still the same.
    const int current = list->currentIndex();
    const QSignalBlocker blocker(list);
    list->insertItem(at, text);
    // Inserting into an empty list must not choose an entry by itself.
    list->setCurrentIndex(current < 0 ? -1 : (current >= at ? current + 1 : current));
    return at;
}

int add(QListWidget *list, const QString &text)
{
    const int at = insertionPoint(list->count(), text, [list](int i) { return list->item(i)->text(); });
    list->insertItem(at, text);
    return at;
}

void addAll(QListWidget *list, const QStringList &texts)
{
    QStringList all = texts;
    for (int i = 0; i < list->count(); ++i)
        all.append(list->item(i)->text());
    NameOrder().sort(all);
    // clear() loses the current row and sorting moves it, so it is found again by its text; among
    // equal texts the first is chosen.
    const int current = list->currentRow();
    const QString currentText = current >= 0 ? list->item(current)->text() : QString();
    list->clear();
    list->addItems(all);
    if (current >= 0)
        list->setCurrentRow(int(all.indexOf(currentText)));
}

// Scans from the top, so of entries that differ only in case the first is given.
int indexOf(const QComboBox *list, const QString &text)
{
    for (int i = 0; i < list->count(); ++i)
        if (list->itemText(i).compare(text, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int indexOf(const QListWidget *list, const QString &text)
{
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text().compare(text, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QStringList texts(const QComboBox *list)
{
    QStringList result;
    result.reserve(list->count());
    for (int row = 0; row < list->count(); ++row)
        result.append(list->itemText(row));
    return result;
}

QStringList texts(const QListWidget *list)
{
    QStringList result;
    result.reserve(list->count());
    for (int row = 0; row < list->count(); ++row)
        result.append(list->item(row)->text());
    return result;
}

} // namespace sorteditems
