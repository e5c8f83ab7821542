#include "NameCheck.h"

#include "CannedFile.h"
#include "NameRules.h"
#include "Store.h"
#include "StoreLayout.h"
#include "SubcatNaming.h"

#include <algorithm>

namespace store {
namespace {

// `names` holds `name` exactly: Taken; in another case: TakenInAnotherCase.
NameAnswer among(const QStringList &names, const QString &name, const QString &self = {})
{
    if (names.contains(name) && name != self)
        return NameAnswer::Taken;
    return nameTaken(names, name, self) ? NameAnswer::TakenInAnotherCase : NameAnswer::Free;
}

// The first answer of `answers` that is not Free.
NameAnswer first(std::initializer_list<NameAnswer> answers)
{
    for (const NameAnswer answer : answers)
        if (answer != NameAnswer::Free)
            return answer;
    return NameAnswer::Free;
}

NameAnswer when(bool condition, NameAnswer answer)
{
    return condition ? answer : NameAnswer::Free;
}

} // namespace

bool isForbiddenChar(QChar c)
{
    return QStringView(u"/\\:*?\"<>|").contains(c);
}

bool hasForbiddenChars(const QString &name)
{
    return std::any_of(name.begin(), name.end(), isForbiddenChar);
}

NameCheck::NameCheck(const Store &store, ListedNames listed) : m_store(store), m_listed(std::move(listed)) {}

// A folder of that very name made since the scan is left to the command,
// which reports the error of making it.
NameAnswer NameCheck::newForum(const QString &name) const
{
    return first({among(m_listed.forums, name), among(m_store.forums(), name, name),
                  when(hasForbiddenChars(name) || isHiddenName(name), NameAnswer::ForbiddenCharacter),
                  when(!m_store.forumNameFits(name), NameAnswer::TooLong)});
}

// Its own name in another case is a rename like any other.
NameAnswer NameCheck::renamedForum(const QString &name, const QString &self) const
{
    return first({when(hasForbiddenChars(name) || isHiddenName(name), NameAnswer::ForbiddenCharacter),
                  among(m_store.forums(), name, self), when(!m_store.forumNameFits(name), NameAnswer::TooLong)});
}

// A file of that very name made since the scan is taken as it is.
NameAnswer NameCheck::newCanned(const QString &title) const
{
    return first({among(m_listed.titles, title), among(m_store.titles(), title, title),
                  when(hasForbiddenChars(title), NameAnswer::ForbiddenCharacter),
                  when(!m_store.fileNameFits(CannedFile({}, title).fileName()), NameAnswer::TooLong)});
}

// Its own name in another case is a rename like any other. The lengths are
// left to the rename, which checks the names of all the files it moves.
NameAnswer NameCheck::renamedCanned(const QString &title, const QString &self) const
{
    return first({when(hasForbiddenChars(title), NameAnswer::ForbiddenCharacter),
                  when(title == self, NameAnswer::Taken), among(m_store.titles(), title, self),
                  among(m_listed.titles, title, self)});
}

// A canned speech's name in the same case counts as taken; in another case
// the command just does nothing.
NameAnswer NameCheck::newSubcat(const QString &title, const QString &name) const
{
    const NameAnswer canned = among(m_listed.titles, name);
    return first({canned == NameAnswer::TakenInAnotherCase ? NameAnswer::NamesACannedSpeech : canned,
                  when(nameTaken(m_listed.subcats, name) || m_store.subcatTaken(title, name), NameAnswer::Taken),
                  when(hasForbiddenChars(name) || !isSubcatName(name), NameAnswer::ForbiddenCharacter),
                  when(!m_store.fileNameFits(CannedFile({}, title, name).fileName()), NameAnswer::TooLong)});
}

// The name listed exactly, its own included, is Taken. Another
// subcategory's name in another case, or one made since the list was drawn,
// is TakenInAnotherCase; its own name in another case is a rename like any
// other. A canned speech's name in any case stops the rename, after the
// name listed exactly is told as taken.
NameAnswer NameCheck::renamedSubcat(const QString &title, const QString &name, const QString &self) const
{
    const bool listed = m_listed.subcats.contains(name);
    const bool namesACannedSpeech = nameTaken(m_listed.titles, name);
    return first({when(listed && namesACannedSpeech, NameAnswer::TakenAndNamesACannedSpeech),
                  when(namesACannedSpeech, NameAnswer::NamesACannedSpeech), when(listed, NameAnswer::Taken),
                  when(m_store.subcatTaken(title, name, self), NameAnswer::TakenInAnotherCase),
                  when(hasForbiddenChars(name) || !isSubcatName(name), NameAnswer::ForbiddenCharacter),
                  when(!m_store.fileNameFits(CannedFile({}, title, name).fileName()), NameAnswer::TooLong)});
}

} // namespace store
