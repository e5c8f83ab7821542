#pragma once

#include <QString>
#include <QStringList>

// Names of one kind (the forums of a store, the canned speeches of a forum,
// the subcategories of a canned speech) that differ only in letter case are
// one name, as on the systems the store is shared with: a sync tool or a
// copy to such a system would merge or drop one of them.
namespace store {

// Whether `names` holds `name` in any case, not counting the entry `self`
// itself (matched exactly), so that an entry may be renamed to a case
// variant of its own name.
bool nameTaken(const QStringList &names, const QString &name, const QString &self = {});

// The entry of `names` that is `name` exactly, else the first one that is
// `name` in another case; -1 when none is. A store made by hand may hold case
// variants, and the one named exactly is the one meant.
qsizetype indexOfName(const QStringList &names, const QString &name);

} // namespace store
