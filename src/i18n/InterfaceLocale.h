#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

namespace i18n {

// The language of an interface language, a section of the language file
// ("Français", "Espagnol", "English", in any case); QLocale::AnyLanguage for
// a section this program knows no language of.
QLocale::Language languageOfSection(const QString &section);

// The first of the desktop's languages, in their order ("fr-FR", "en",
// "es_ES.UTF-8"), that one of `sections` is the interface language of: that
// section as the file spells it. Empty when none is, as for "C" and "POSIX",
// which name no language.
QString sectionForDesktop(const QStringList &uiLanguages, const QStringList &sections);

} // namespace i18n
