/*
 * Builds the files of a temporary program folder, reads them back, and opens the main window on
 * that folder. Paths given to the methods are relative to the folder. Both ways of opening a
 * window share one helper and differ in the dialogs they hand it: scripted ones that a test can
 * steer, or the real Qt ones.
 */
#include "ProgramFolder.h"

#include "platform/IniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

TestProgramFolder::TestProgramFolder(const QByteArray &languageFile)
{
    write(QStringLiteral("langues.ini"), languageFile);
}

void TestProgramFolder::write(const QString &relative, const QByteArray &bytes) const
{
    const QString full = filePath(relative);
    // Creates the parent folders first, as opening a file for writing does not make them.
    QDir().mkpath(QFileInfo(full).path());
    QFile file(full);
    // A short write counts as a failure too, so no test runs on half a fixture.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write the fixture %s", qPrintable(full));
}

QByteArray TestProgramFolder::read(const QString &relative) const
{
    QFile file(filePath(relative));
    // A missing file reads the same as an empty one; exists() tells them apart.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

bool TestProgramFolder::exists(const QString &relative) const
{
    return QFileInfo::exists(filePath(relative));
}

void TestProgramFolder::makeFolder(const QString &relative) const
{
    QDir().mkpath(filePath(relative));
}

void TestProgramFolder::remove(const QString &relative) const
{
    // A folder goes with all it holds. The results are ignored, so a path that does not exist is
    // passed over silently.
    const QFileInfo info(filePath(relative));
    if (info.isDir())
        QDir(info.filePath()).removeRecursively();
    else
        QFile::remove(info.filePath());
}

void TestProgramFolder::writeSettings(const QStringList &lines) const
{
    // Replaces the whole file: the single line "A=1" gives "[Tessaloquin]\r\nA=1\r\n", and
    // settings from an earlier call are gone.
    write(QStringLiteral("configuration.ini"),
          (QStringLiteral("[Tessaloquin]\r\n") + lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
}

QString TestProgramFolder::setting(const QString &key) const
{
    // Opens the file anew at each call, so the answer comes from the disk and not from the
    // window's own state.
    return IniFile(filePath(QStringLiteral("configuration.ini"))).readString(QStringLiteral("Tessaloquin"), key);
}

QByteArray TestProgramFolder::defaultLanguageFile()
{
    // Windows-1252, as the shipped file is; the texts name their key so tests
    // can tell which text was shown.
    const QString text = QStringLiteral(
        "[Fran\u00e7ais]\r\n"
        "Ajouter=fr Ajouter\r\nSupprimer=fr Supprimer\r\nModifier=fr Modifier\r\nCouleur=fr Couleur\r\n"
        "Taille=fr Taille\r\nListe=fr Liste\r\nCode=fr Code\r\nCopierPressePapier=fr Copier\r\n"
        "Citation=fr Citation\r\nForumsEtLangues=fr Forums\r\nRecherche=fr Recherche\r\n"
        "AjouterForum=fr AjouterForum\r\nModifierForum=fr ModifierForum\r\nSupprimerForum=fr SupprimerForum\r\n"
        "Valider=fr Valider\r\nAnnuler=fr Annuler\r\nSubCatInc=fr SubCatInc\r\nAddSubCanned=fr AddSubCanned\r\n"
        "RenSubCanned=fr RenSubCanned\r\nDelSubCanned=fr DelSubCanned\r\nCopyBtn=fr CopyBtn\r\nPrevisu=fr Previsu\r\n"
        "NewC=fr NewC\r\nRenC=fr RenC\r\nCaract\u00e8resInterdits=fr Interdits\r\nNomPris=fr NomPris\r\n"
        "ImpossibleAjouter=fr ImpossibleAjouter\r\nImpossibleModifier=fr ImpossibleModifier\r\n"
        "ImpossibleSupprimer=fr ImpossibleSupprimer\r\nChoisirForum=fr ChoisirForum\r\n"
        "SupprimerCanned=fr SupprimerCanned\r\nSupprimerForumC=fr SupprimerForumC\r\nOui=fr Oui\r\nNon=fr Non\r\n"
        "NeedConv=fr NeedConv\r\nNoNeedConv=fr NoNeedConv\r\n"
        "[Espagnol]\r\n"
        "Recherche=es Recherche\r\nChoisirForum=es ChoisirForum\r\nCopyBtn=es CopyBtn\r\n"
        "ForumsEtLangues=es Foros\r\nValider=es Valider\r\n");
    // Latin-1 and Windows-1252 share the bytes of the accented letters used here. They differ from
    // 0x80 to 0x9F, so a euro sign or a curly quote added above would be lost.
    return text.toLatin1();
}

namespace {

TestWindow openWindow(const TestProgramFolder &folder, std::unique_ptr<Dialogs> dialogs)
{
    TestWindow window;
    // The services come before the form, which is built on a reference to them. They live on the
    // heap, so moving the TestWindow does not move them.
    window.services = std::make_unique<Services>(programpaths::portable(folder.path()));
    window.form = std::make_unique<TForm1>(*window.services, std::move(dialogs));
    return window;
}

} // namespace

TestWindow openWindow(const TestProgramFolder &folder)
{
    auto dialogs = std::make_unique<ScriptedDialogs>();
    // Taken before the move, which empties the unique_ptr. The form receives the ownership, and
    // this plain pointer only lets the test reach the script.
    ScriptedDialogs *script = dialogs.get();
    TestWindow window = openWindow(folder, std::move(dialogs));
    window.dialogs = script;
    return window;
}

TestWindow openWindowWithRealDialogs(const TestProgramFolder &folder)
{
    return openWindow(folder, std::make_unique<QtDialogs>());
}
