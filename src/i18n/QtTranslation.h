#pragma once

#include <QString>

#include <memory>

class QTranslator;

// Qt's own texts (the editors' standard menus, the colour dialog, the
// standard buttons) in the interface language, from the translations Debian
// installs with Qt. English needs none; a language without an installed
// translation keeps Qt's English.
class QtTranslation
{
public:
    QtTranslation();
    ~QtTranslation();
    QtTranslation(const QtTranslation &) = delete;
    QtTranslation &operator=(const QtTranslation &) = delete;

    // Replaces the translation in force by that of `section`, a section of
    // the language file.
    void follow(const QString &section);
    // Whether a translation is in force.
    bool isLoaded() const;

private:
    std::unique_ptr<QTranslator> m_translator;
};
