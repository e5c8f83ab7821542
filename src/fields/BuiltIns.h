#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>

// The fields the program fills by itself, recognised by their name in any of
// the interface languages: the date, the time and the clipboard's text.
namespace fields {

enum class BuiltIn { None, Date, Time, Clipboard };

// The built-in a case-folded field name stands for.
BuiltIn builtInNamed(const QString &foldedName);

// The names of the built-ins in an interface language (a section of the
// language file), for the menu that inserts fields; English ones for a
// language the program does not know.
QStringList builtInNames(const QString &languageSection);

// The locale whose formats the interface language writes dates and times in.
QLocale interfaceLocale(const QString &languageSection);

struct BuiltInValues {
    QString date;
    QString time;
    QString clipboard;

    QString valueOf(BuiltIn builtIn) const;
};

// The values at `now`, in the locale's short formats. A clipboard that holds
// no text is given as an empty string and fills its field with nothing.
BuiltInValues builtInValues(const QLocale &locale, const QDateTime &now, const QString &clipboardText);

} // namespace fields
