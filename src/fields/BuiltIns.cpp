/*
 * Recognises the built-in fields by name and supplies their names, locale and values. One table
 * holds a row per interface language: recognition searches the rows in turn, while the menu names
 * and the locale come from the row of the language in use. The values are worked out once by
 * builtInValues and then read by kind, so fields filled from the same BuiltInValues agree on the
 * time.
 */
#include "BuiltIns.h"

#include <array>

namespace fields {
namespace {

struct InterfaceLanguage {
    QStringView section;
    QLocale::Language language;
    QLocale::Territory territory;
    QStringView date;
    QStringView time;
    QStringView clipboard;
};

// English last: it stands for languages the program does not know.
constexpr std::array<InterfaceLanguage, 3> kLanguages{{
    {u"Fran\u00e7ais", QLocale::French, QLocale::France, u"date", u"heure", u"presse-papiers"},
    {u"Espagnol", QLocale::Spanish, QLocale::Spain, u"fecha", u"hora", u"portapapeles"},
    {u"English", QLocale::English, QLocale::UnitedKingdom, u"date", u"time", u"clipboard"},
}};

// The section name is compared exactly, case included; anything unmatched gets the last row.
const InterfaceLanguage &languageOf(const QString &section)
{
    for (const InterfaceLanguage &language : kLanguages)
        if (language.section == section)
            return language;
    return kLanguages.back();
}

} // namespace

BuiltIn builtInNamed(const QString &foldedName)
{
    // The interface language plays no part: "heure" is the time in an English interface too. The
    // table's names are in lower case, so the caller must case-fold first.
    for (const InterfaceLanguage &language : kLanguages) {
        if (foldedName == language.date)
            return BuiltIn::Date;
        if (foldedName == language.time)
            return BuiltIn::Time;
        if (foldedName == language.clipboard)
            return BuiltIn::Clipboard;
    }
    return BuiltIn::None;
}

QStringList builtInNames(const QString &languageSection)
{
    const InterfaceLanguage &language = languageOf(languageSection);
    // Date, time, clipboard: the order callers can rely on for any language.
    return {language.date.toString(), language.time.toString(), language.clipboard.toString()};
}

QLocale interfaceLocale(const QString &languageSection)
{
    const InterfaceLanguage &language = languageOf(languageSection);
    return QLocale(language.language, language.territory);
}

QString BuiltInValues::valueOf(BuiltIn builtIn) const
{
    switch (builtIn) {
    case BuiltIn::Date:
        return date;
    case BuiltIn::Time:
        return time;
    case BuiltIn::Clipboard:
        return clipboard;
    case BuiltIn::None:
        break;
    }
    return {};
}

BuiltInValues builtInValues(const QLocale &locale, const QDateTime &now, const QString &clipboardText)
{
    // Filled by position, so the order must match the members of BuiltInValues.
    return {locale.toString(now.date(), QLocale::ShortFormat), locale.toString(now.time(), QLocale::ShortFormat),
            clipboardText};
}

} // namespace fields
