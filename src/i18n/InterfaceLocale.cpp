/*
 * Matches the desktop's language list to the language file's sections through a small table of
 * section names and QLocale languages. Desktop order decides first, section order second.
 */
#include "InterfaceLocale.h"

namespace i18n {

namespace {

struct SectionLanguage {
    QStringView section;
    QLocale::Language language;
};

constexpr SectionLanguage kSectionLanguages[] = {
    {u"Fran\u00e7ais", QLocale::French},
    {u"Espagnol", QLocale::Spanish},
    {u"English", QLocale::English},
};

// "fr-Latn-FR", "es_ES.UTF-8", "de@euro": the letters before the first mark.
QString languageCode(const QString &uiLanguage)
{
    qsizetype end = 0;
    while (end < uiLanguage.size() && uiLanguage.at(end).isLetter())
        ++end;
    // "es_ES.UTF-8" stops at the underscore and gives "es"; a string that starts with no letter
    // gives an empty code.
    return uiLanguage.left(end).toLower();
}

} // namespace

QLocale::Language languageOfSection(const QString &section)
{
    for (const SectionLanguage &known : kSectionLanguages)
        if (section.compare(known.section, Qt::CaseInsensitive) == 0)
            return known.language;
    return QLocale::AnyLanguage;
}

QString sectionForDesktop(const QStringList &uiLanguages, const QStringList &sections)
{
    for (const QString &uiLanguage : uiLanguages) {
        const QString code = languageCode(uiLanguage);
        // Two or three letters name a language; "C" and "POSIX" do not.
        if (code.size() < 2 || code.size() > 3)
            continue;
        const QLocale::Language language = QLocale::codeToLanguage(code);
        // languageOfSection() answers AnyLanguage for a section outside the table, so without this
        // test an unknown desktop code would match such a section.
        if (language == QLocale::AnyLanguage || language == QLocale::C)
            continue;
        for (const QString &section : sections)
            if (languageOfSection(section) == language)
                return section;
    }
    return {};
}

} // namespace i18n
