#pragma once

#include <QString>
#include <QStringList>

class QComboBox;
class QListWidget;

// Lists kept in the user's order of names (NameOrder); look-ups ignore case.
namespace sorteditems {

int add(QComboBox *list, const QString &text);
int add(QListWidget *list, const QString &text);
// Adds many names at once, keeping the order; cheaper than one by one.
void addAll(QListWidget *list, const QStringList &texts);
int indexOf(const QComboBox *list, const QString &text);
int indexOf(const QListWidget *list, const QString &text);

// Every entry's text, in the list's order.
QStringList texts(const QComboBox *list);
QStringList texts(const QListWidget *list);

} // namespace sorteditems
