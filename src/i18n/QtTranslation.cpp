/*
 * Keeps at most one Qt translator installed, and swaps it when the interface language changes. The
 * old one goes first, so a failed load leaves Qt's English.
 */
#include "QtTranslation.h"

#include "InterfaceLocale.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

QtTranslation::QtTranslation() = default;

QtTranslation::~QtTranslation()
{
    // An empty section has no language, so this only uninstalls the current translator.
    follow(QString());
}

void QtTranslation::follow(const QString &section)
{
    if (m_translator && QCoreApplication::instance())
        QCoreApplication::removeTranslator(m_translator.get());
    m_translator.reset();

    const QLocale::Language language = i18n::languageOfSection(section);
    if (language == QLocale::AnyLanguage || language == QLocale::English)
        return;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return;
    if (QCoreApplication::installTranslator(translator.get()))
        m_translator = std::move(translator);
}

bool QtTranslation::isLoaded() const
{
    return m_translator != nullptr;
}
