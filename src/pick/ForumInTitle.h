#pragma once

#include <QString>
#include <QStringList>

namespace pick {

// The forum that the title of the window in front names: a forum's name as
// whole words of `windowTitle`, accents and case ignored ("Aide - Forum CCM
// — Firefox" names "CCM"). Names of fewer than three letters never match,
// and the longest name wins. Empty when none is named.
QString forumInTitle(const QString &windowTitle, const QStringList &forums);

} // namespace pick
