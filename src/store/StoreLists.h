#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// The names a window lists, in the user's order of names (NameOrder): the
// store's forums, the current forum's canned speeches, the open canned
// speech's subcategories. Commands and refreshes change them here and the
// lists shown follow what it signals, so no command reads a name back from a
// control.
class StoreLists : public QObject
{
    Q_OBJECT
public:
    enum class Kind { Forums, Titles, Subcats };

    const QStringList &names(Kind kind) const { return m_names[int(kind)]; }
    // The row of the entry named exactly `name`; -1 when there is none.
    int exactRow(Kind kind, const QString &name) const { return int(names(kind).indexOf(name)); }

    // Puts `name` in its place among the others; returns its row.
    int add(Kind kind, const QString &name);
    // Adds many at once, keeping the order; cheaper than one by one.
    void addAll(Kind kind, const QStringList &names);
    void remove(Kind kind, int row);
    // All of them anew, already in order, as the disk now has them; nothing
    // is signalled when they are the ones listed.
    void replace(Kind kind, const QStringList &names);
    void clear(Kind kind) { replace(kind, {}); }

signals:
    void added(StoreLists::Kind kind, int row);
    void removed(StoreLists::Kind kind, int row);
    void replaced(StoreLists::Kind kind);

private:
    QStringList &list(Kind kind) { return m_names[int(kind)]; }

    QStringList m_names[3];
};
