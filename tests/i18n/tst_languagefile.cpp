/*
 * Keeps three things in step: the key list below, the language file data/langues.ini and the
 * program's sources. One test looks up every listed key in each section of the file; the other
 * collects the keys the sources ask for by searching their text, and compares them with the list.
 * A new key therefore has to be added to the list and to all sections. Both tests find their files
 * through an environment variable that must point to the source folder.
 */
#include "platform/IniFile.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

namespace {

// Every key the window asks the language file for: the captions it sets and
// the messages and titles of the commands.
const QStringList kKeys = {
    u"Ajouter"_qs, u"Supprimer"_qs, u"Modifier"_qs, u"Couleur"_qs, u"Taille"_qs, u"Liste"_qs, u"Code"_qs,
    u"CopierPressePapier"_qs, u"Citation"_qs, u"ForumsEtLangues"_qs, u"Recherche"_qs, u"AjouterForum"_qs,
    u"ModifierForum"_qs, u"SupprimerForum"_qs, u"Valider"_qs, u"Annuler"_qs, u"SubCatInc"_qs,
    u"AddSubCanned"_qs, u"RenSubCanned"_qs, u"DelSubCanned"_qs, u"CopyBtn"_qs, u"Previsu"_qs,
    u"NewC"_qs, u"RenC"_qs, u"Caract\u00e8resInterdits"_qs, u"NomPris"_qs, u"ImpossibleAjouter"_qs,
    u"ImpossibleModifier"_qs, u"ImpossibleSupprimer"_qs, u"ChoisirForum"_qs, u"SupprimerCanned"_qs,
    u"SupprimerForumC"_qs, u"Oui"_qs, u"Non"_qs, u"NeedConv"_qs, u"NoNeedConv"_qs,
    u"ChercherTextes"_qs, u"ChercherAide"_qs, u"ChercherLecture"_qs, u"ChercherAucun"_qs, u"ChercherAutres"_qs,
    u"ChercherIllisibles"_qs,
};

QString sourceDir()
{
    // Gives an empty string when the variable is not set; the paths then start at the root and the
    // tests fail.
    return qEnvironmentVariable("TESSALOQUIN_SOURCE_DIR");
}

QString unescaped(QString key)
{
    static const QRegularExpression escape(QStringLiteral(R"(\\u([0-9a-fA-F]{4}))"));
    QRegularExpressionMatch match;
    // Each pass replaces six characters with one, so the text gets shorter and the loop ends.
    while ((match = escape.match(key)).hasMatch())
        key.replace(match.capturedStart(), match.capturedLength(), QChar(match.captured(1).toUShort(nullptr, 16)));
    return key;
}

} // namespace

class LanguageFileTest : public QObject
{
    Q_OBJECT
private slots:
    void everySectionHasEveryKey_data();
    void everySectionHasEveryKey();
    void theProgramAsksForNoOtherKey();
};

void LanguageFileTest::everySectionHasEveryKey_data()
{
    QTest::addColumn<QString>("section");
    const IniFile file(sourceDir() + QStringLiteral("/data/langues.ini"));
    // Compares the order of the sections too. On a mismatch the function returns here, before any
    // row is added.
    QCOMPARE(file.sections(), (QStringList{u"Fran\u00e7ais"_qs, u"Espagnol"_qs, u"English"_qs}));
    for (const QString &section : file.sections())
        QTest::newRow(qPrintable(section)) << section;
}

void LanguageFileTest::everySectionHasEveryKey()
{
    QFETCH(QString, section);
    const IniFile file(sourceDir() + QStringLiteral("/data/langues.ini"));
    for (const QString &key : kKeys)
        QVERIFY2(!file.readString(section, key).isEmpty(), qPrintable(key));
}

void LanguageFileTest::theProgramAsksForNoOtherKey()
{
    // Keys are asked for as LocalText(QStringLiteral("Key")) or, when the
    // captions are set, as text("Key").
    static const QRegularExpression call(QStringLiteral(R"re(LocalText\(((?:[^()]|\([^()]*\))*)\)|\btext\("([^"]+)"\))re"));
    // The first pattern takes the whole argument of LocalText, with one level of inner
    // parentheses, and this one picks the literals out of it. An argument that chooses between
    // QStringLiteral("Oui") and QStringLiteral("Non") thus gives both keys.
    static const QRegularExpression literal(QStringLiteral(R"re(QStringLiteral\("([^"]+)"\))re"));
    QSet<QString> asked;
    QDirIterator sources(sourceDir() + QStringLiteral("/src"), {QStringLiteral("*.cpp")}, QDir::Files,
                         QDirIterator::Subdirectories);
    while (sources.hasNext()) {
        QFile file(sources.next());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString code = QString::fromUtf8(file.readAll());
        for (const QRegularExpressionMatch &match : call.globalMatch(code)) {
            // Group 2 is filled only by the text("Key") form. Group 1 is then empty, and the loop
            // below finds nothing in it.
            if (!match.captured(2).isEmpty())
                asked.insert(match.captured(2));
            for (const QRegularExpressionMatch &key : literal.globalMatch(match.captured(1)))
                asked.insert(unescaped(key.captured(1)));
        }
    }
    // Keeps the test from passing when the patterns match little or nothing. Together with the
    // loop below it also means that no listed key goes unasked for.
    QVERIFY(asked.size() >= kKeys.size());
    for (const QString &key : std::as_const(asked))
        QVERIFY2(kKeys.contains(key), qPrintable(key));
}

// Needs no application object, as the tests only read files.
QTEST_APPLESS_MAIN(LanguageFileTest)
#include "tst_languagefile.moc"
