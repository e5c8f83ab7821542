/*
 * Refuses names holding a dot and derives the first one: "N.x" gives "N·x".
 */
#include "SubcatNaming.h"

namespace store {

bool isSubcatName(const QString &name)
{
    return !name.contains(u'.');
}

QString firstSubcatName(const QString &title)
{
    QString name = title;
    return name.replace(u'.', QChar(0x00B7));
}

} // namespace store
