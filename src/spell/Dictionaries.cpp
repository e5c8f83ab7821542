/*
 * Looks for dictionaries on disk at each call and keeps nothing between calls, so one installed
 * while the program runs is found the next time. The listing and the lookup by id both walk the
 * folders in order and put each id through the same test for a pair of files, so an earlier folder
 * hides a later one. Display names and package names are worked out from the id alone.
 */
#include "Dictionaries.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMap>

#include <algorithm>

namespace {

// Languages whose Debian dictionaries come one package a country.
const QStringList kPackagedByCountry = {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("pt")};

// Both files must exist, as regular files or links to them. An .aff without its .dic gives
// nothing, and the callers go on to the next folder.
std::optional<DictionaryFiles> filesIn(const QString &folder, const QString &id)
{
    const QDir dir(folder);
    const QFileInfo aff(dir.filePath(id + QStringLiteral(".aff")));
    const QFileInfo dic(dir.filePath(id + QStringLiteral(".dic")));
    if (!aff.isFile() || !dic.isFile())
        return std::nullopt;
    return DictionaryFiles{id, aff.filePath(), dic.filePath()};
}

QString capitalized(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

} // namespace

QString DictionaryFiles::displayName() const
{
    const QLocale locale(id);
    // QLocale falls back to the C locale for a name it does not know; such an id is shown as it
    // stands.
    if (locale.language() == QLocale::C)
        return id;
    const QString language = capitalized(locale.nativeLanguageName());
    const QString territory = locale.nativeTerritoryName();
    // "fr" alone names the language, not a country; Qt names some languages
    // with their country already ("Español de España").
    if (!id.contains(u'_') || language.contains(territory))
        return language;
    return language + QStringLiteral(" (") + territory + u')';
}

Dictionaries::Dictionaries(QStringList folders)
    : m_folders(std::move(folders))
{
}

QStringList Dictionaries::defaultFolders(const QProcessEnvironment &environment)
{
    QString dataHome = environment.value(QStringLiteral("XDG_DATA_HOME"));
    // An unset variable reads as an empty string, which is no absolute path, so it falls back to
    // HOME just as a relative path does.
    if (!QDir::isAbsolutePath(dataHome))
        dataHome = environment.value(QStringLiteral("HOME")) + QStringLiteral("/.local/share");
    return {dataHome + QStringLiteral("/hunspell"), QStringLiteral("/usr/share/hunspell"),
            QStringLiteral("/usr/share/myspell"), QStringLiteral("/usr/share/myspell/dicts")};
}

QList<DictionaryFiles> Dictionaries::installed() const
{
    QMap<QString, DictionaryFiles> byId;
    for (const QString &folder : m_folders) {
        const QStringList affs = QDir(folder).entryList({QStringLiteral("*.aff")}, QDir::Files | QDir::Readable);
        for (const QString &aff : affs) {
            const QString id = aff.chopped(4);
            if (byId.contains(id))
                continue;
            // An .aff alone does not claim its id, so a later folder that holds both files can
            // still supply it.
            if (const auto files = filesIn(folder, id))
                byId.insert(id, *files);
        }
    }
    return byId.values();
}

std::optional<DictionaryFiles> Dictionaries::find(const QString &id) const
{
    // The id becomes part of a file name, and a slash would lead the lookup into another folder.
    if (id.isEmpty() || id.contains(u'/'))
        return std::nullopt;
    for (const QString &folder : m_folders)
        if (const auto files = filesIn(folder, id))
            return files;
    return std::nullopt;
}

QString Dictionaries::packageFor(const QString &id)
{
    // "en-GB" and "en_GB" both split into "en" and "gb" and give "hunspell-en-gb"; "fr_FR" drops
    // its country, and "de" alone has none to add.
    const QStringList parts = QString(id).replace(u'-', u'_').toLower().split(u'_');
    const QString language = parts.value(0);
    if (kPackagedByCountry.contains(language) && parts.size() > 1)
        return QStringLiteral("hunspell-") + language + u'-' + parts.value(1);
    return QStringLiteral("hunspell-") + language;
}
