#pragma once

#include "Dictionaries.h"

#include <QList>
#include <QString>
#include <QStringList>

// One language the user may choose for a forum: the installed ids that are
// the same dictionary (Debian links fr_BE, fr_CA… to one "fr"), shown once.
struct LanguageChoice {
    QString id;         // the one a choice stores
    QString name;       // "Français (France)"
    QStringList ids;    // every id of the same files, `id` among them

    bool holds(const QString &other) const { return ids.contains(other); }
};

// The installed dictionaries, each once, in the order of their names. A
// group is named by `current` when it holds it, else by the interface
// languages' own (fr_FR, es_ES, en_US), else by the id of its real files.
QList<LanguageChoice> languageChoices(const Dictionaries &dictionaries, const QString &current);
