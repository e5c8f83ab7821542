/*
 * Finds which forum a window title names. The title and each forum name are folded the same way
 * before they are compared, and the name is returned as it was given, not folded.
 */
#include "ForumInTitle.h"

#include "find/TextFolding.h"

#include <algorithm>

namespace {

// Shorter names are words like "de" or "tv" that any title may hold.
constexpr qsizetype kShortestName = 3;

qsizetype letterCount(const QString &name)
{
    return std::count_if(name.begin(), name.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

bool isWordCharacter(const QString &text, qsizetype at)
{
    return at >= 0 && at < text.size() && text.at(at).isLetterOrNumber();
}

bool holdsAsWords(const QString &title, const QString &name)
{
    // A hit inside a longer word does not end the search: in "xccm ccm" the first "ccm" follows a
    // letter, the second stands alone and counts.
    for (qsizetype at = title.indexOf(name); at >= 0; at = title.indexOf(name, at + 1))
        if (!isWordCharacter(title, at - 1) && !isWordCharacter(title, at + name.size()))
            return true;
    return false;
}

QString folded(const QString &text)
{
    return QString::fromStdString(textfold::foldName(text));
}

} // namespace

namespace pick {

QString forumInTitle(const QString &windowTitle, const QStringList &forums)
{
    const QString title = folded(windowTitle);
    QString best;
    qsizetype bestLength = 0;
    for (const QString &forum : forums) {
        if (letterCount(forum) < kShortestName)
            continue;
        const QString name = folded(forum);
        // Strictly longer, so of two names of equal length the earlier in the list stays.
        if (name.size() > bestLength && holdsAsWords(title, name)) {
            best = forum;
            bestLength = name.size();
        }
    }
    return best;
}

} // namespace pick
