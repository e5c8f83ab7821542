/*
 * Gathers the installed ids that lead to the same real files, picks one id to stand for each
 * group, and sorts the groups by the name shown. The current choice goes into the picking, so the
 * result can differ from one forum to another even with the same dictionaries.
 */
#include "LanguageChoices.h"

#include "platform/NameOrder.h"

#include <QFileInfo>
#include <QMap>

#include <algorithm>

namespace {

const QStringList kPreferredIds = {QStringLiteral("fr_FR"), QStringLiteral("es_ES"), QStringLiteral("en_US")};

// The id a group is shown by; see languageChoices.
QString shownId(const QStringList &ids, const QString &realId, const QString &current)
{
    if (ids.contains(current))
        return current;
    for (const QString &preferred : kPreferredIds)
        if (ids.contains(preferred))
            return preferred;
    // The list is never empty, since a group comes into being with its first id.
    return ids.contains(realId) ? realId : ids.constFirst();
}

} // namespace

QList<LanguageChoice> languageChoices(const Dictionaries &dictionaries, const QString &current)
{
    // The same files, whatever links lead to them.
    QMap<QString, QStringList> idsByFiles;
    for (const DictionaryFiles &files : dictionaries.installed()) {
        // Both paths go into the key, so two ids that share only their .aff stay apart.
        const QString real = QFileInfo(files.affPath).canonicalFilePath() + u'|'
                             + QFileInfo(files.dicPath).canonicalFilePath();
        idsByFiles[real].append(files.id);
    }
    QList<LanguageChoice> choices;
    for (auto group = idsByFiles.cbegin(); group != idsByFiles.cend(); ++group) {
        // When fr_BE and fr_CA are links to fr.aff, the resolved path gives "fr" here.
        const QString realId = QFileInfo(group.key().section(u'|', 0, 0)).completeBaseName();
        const QString id = shownId(group.value(), realId, current);
        choices.append({id, DictionaryFiles{id, {}, {}}.displayName(), group.value()});
    }
    const NameOrder nameOrder;
    std::sort(choices.begin(), choices.end(), [&](const LanguageChoice &a, const LanguageChoice &b) {
        // Two groups can have the same name; the id then settles their order, which std::sort
        // alone would leave open.
        if (a.name != b.name)
            return nameOrder(a.name, b.name);
        return a.id < b.id;
    });
    return choices;
}
