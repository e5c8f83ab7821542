/*
 * Defines the interface texts' keys as compile-time constants, all generated from one macro list.
 * The list is expanded twice: once into a named constant for each entry, once into an array of the
 * same entries for code that walks through them. Callers pass a constant to LanguageTexts::text(),
 * which converts the name with key(), looks it up in the chosen language's section and turns to
 * the fallback when the lookup finds no such key. Nothing here changes at run time, so the
 * constants can be read from any thread and need no set-up call before use.
 */
#pragma once

#include <QString>

// Every text the window takes from the language file, declared once: its key
// in the file and, for keys newer than the language files users may have
// written, the English text shown when their file lacks the key. Other keys
// missing from a file show empty, as every text comes from that file.
struct UiTextKey {
    // The key as the language file spells it, which is what the lookup compares. Changing this
    // string cuts the entry off from the language files already written, where the text sits under
    // the old name; changing the constant's identifier touches the code alone. The two are the
    // same word in the entries below, except for CaracteresInterdits, whose key carries an accent.
    // The struct does not own the characters: it points at a string literal, which lives as long
    // as the program, so a key made by hand must not point into a temporary buffer.
    const char *name;  // UTF-8
    // Null means that a missing key gives an empty QString: without their lines in the file,
    // Ajouter shows nothing and Conflit shows "conflict". The fallback is English whatever
    // language is chosen, and it also serves when no language is chosen at all.
    // LanguageTexts::text() returns it with its place markers unfilled, exactly as it returns a
    // text from the file, so it needs the same %1 and %2 that the caller fills. The keys that
    // failureText() uses all have one: arg() on an empty text would lose the path and leave the
    // user with no message.
    const char *fallback = nullptr;

    // Builds a new QString at each call, since the constants hold plain pointers that can be set
    // at compile time. The decoding has to be UTF-8 for the accented key: "CaractèresInterdits" is
    // 20 bytes but 19 characters, because its è takes two bytes. Read as Latin-1 it would become
    // 20 characters and match no key spelled properly in the file.
    QString key() const { return QString::fromUtf8(name); }
};

// Each entry gives X an identifier, the key in the file and a fallback; nullptr must be written
// out, as X takes three arguments. Commas inside quotes do not split arguments, and neighbouring
// literals join into one, so a broken line needs its space inside the quotes. Every line but the
// last ends in a backslash, and a // comment in between would swallow the entries after it. A
// marker may occur twice: in ConflitGarde, arg("A").arg("B") puts A in both places of %1 and B in
// %2. Numbers written in a text, such as the 40 characters of NomChampRefuse, do not follow the
// code.
#define TESSALOQUIN_UI_TEXT_KEYS(X)                                                          \
    X(Ajouter, "Ajouter", nullptr)                                                            \
    X(Supprimer, "Supprimer", nullptr)                                                        \
    X(Modifier, "Modifier", nullptr)                                                          \
    X(Couleur, "Couleur", nullptr)                                                            \
    X(Taille, "Taille", nullptr)                                                              \
    X(Liste, "Liste", nullptr)                                                                \
    X(Code, "Code", nullptr)                                                                  \
    X(CopierPressePapier, "CopierPressePapier", nullptr)                                      \
    X(Citation, "Citation", nullptr)                                                          \
    X(ForumsEtLangues, "ForumsEtLangues", nullptr)                                            \
    X(Recherche, "Recherche", nullptr)                                                        \
    X(AjouterForum, "AjouterForum", nullptr)                                                  \
    X(ModifierForum, "ModifierForum", nullptr)                                                \
    X(SupprimerForum, "SupprimerForum", nullptr)                                              \
    X(Valider, "Valider", nullptr)                                                            \
    X(Annuler, "Annuler", nullptr)                                                            \
    X(SubCatInc, "SubCatInc", nullptr)                                                        \
    X(AddSubCanned, "AddSubCanned", nullptr)                                                  \
    X(RenSubCanned, "RenSubCanned", nullptr)                                                  \
    X(DelSubCanned, "DelSubCanned", nullptr)                                                  \
    X(CopyBtn, "CopyBtn", nullptr)                                                            \
    X(Previsu, "Previsu", nullptr)                                                            \
    X(NewC, "NewC", nullptr)                                                                  \
    X(RenC, "RenC", nullptr)                                                                  \
    X(CaracteresInterdits, "Caract\u00e8resInterdits", nullptr)                               \
    X(NomPris, "NomPris", nullptr)                                                            \
    X(ImpossibleAjouter, "ImpossibleAjouter", nullptr)                                        \
    X(ImpossibleModifier, "ImpossibleModifier", nullptr)                                      \
    X(ImpossibleSupprimer, "ImpossibleSupprimer", nullptr)                                    \
    X(ChoisirForum, "ChoisirForum", nullptr)                                                  \
    X(SupprimerCanned, "SupprimerCanned", nullptr)                                            \
    X(SupprimerForumC, "SupprimerForumC", nullptr)                                            \
    X(Oui, "Oui", nullptr)                                                                    \
    X(Non, "Non", nullptr)                                                                    \
    X(NeedConv, "NeedConv", nullptr)                                                          \
    X(NoNeedConv, "NoNeedConv", nullptr)                                                      \
    X(Conflit, "Conflit", "conflict")                                                         \
    X(ConflitGarde, "ConflitGarde",                                                           \
      "\"%1\" was changed elsewhere while you edited it. Your text is in \"%1\"; the version " \
      "found on disk is kept as \"%2\".")                                                      \
    X(ConflitCopie, "ConflitCopie",                                                           \
      "\"%1\" was changed elsewhere while you edited it; the version found on disk is kept as " \
      "\"%2\".")                                                                               \
    X(DossierRefait, "DossierRefait",                                                         \
      "The forum \"%1\" had been deleted elsewhere; it was made again to keep your text \"%2\".") \
    X(EcritureRefusee, "EcritureRefusee",                                                     \
      "Your text could not be written (%1). It is still in the editor; when you close the "   \
      "window, you can keep it in a rescue file.")                                            \
    X(FermerSecours, "FermerSecours",                                                         \
      "Your text could not be written (%1). Keep it in the rescue file \"%2\" and close? No " \
      "closes without keeping it; Cancel goes back to the text.")                             \
    X(TexteSecours, "TexteSecours", "Your text is kept in the rescue file \"%1\".")           \
    X(SecoursImpossible, "SecoursImpossible",                                                 \
      "Your text could not be kept in a rescue file either (%1). It is still in the editor: " \
      "copy it elsewhere, then close the window and answer No.")                              \
    X(LectureSeule, "LectureSeule",                                                           \
      "\"%1\" is not a text this program can write back: it holds zero bytes (UTF-16 without " \
      "a byte-order mark, UTF-32 or a binary file). It is open read-only: you can copy and "  \
      "preview it, but not edit it.")                                                         \
    X(ChercherTextes, "ChercherTextes", "Search the texts")                                   \
    X(ChercherAide, "ChercherAide", "Words or \"exact phrase\"")                              \
    X(ChercherLecture, "ChercherLecture", "Reading the texts...")                             \
    X(ChercherAucun, "ChercherAucun", "No result.")                                           \
    X(ChercherSansMots, "ChercherSansMots", "No words to search.")                            \
    X(ChercherAutres, "ChercherAutres", "%1 more results are not shown.")                     \
    X(ChercherIllisibles, "ChercherIllisibles", "%1 files could not be read.")                 \
    X(VerificationPeriodique, "VerificationPeriodique",                                       \
      "The system watches no more folders for this program: changes made to the store "       \
      "elsewhere are looked for every two seconds.")                                           \
    X(DictionnaireAbsent, "DictionnaireAbsent",                                               \
      "No dictionary of this language is installed: apt install %1")                          \
    X(MotPersoNonEcrit, "MotPersoNonEcrit",                                                   \
      "The word could not be added to your personal word list (%1); it is accepted until the " \
      "program closes.")                                                                      \
    X(ChampsTitre, "ChampsTitre", "Fill in the fields")                                       \
    X(ChampsAutres, "ChampsAutres",                                                           \
      "%1 more fields are not asked: they take their default or stay as written.")            \
    X(InsererChamp, "InsererChamp", "Insert a field")                                         \
    X(NouveauChamp, "NouveauChamp", "New field\u2026")                                        \
    X(NomChamp, "NomChamp", "Field name")                                                     \
    X(NomChampRefuse, "NomChampRefuse",                                                       \
      "A field name holds at most 40 characters: letters, digits, spaces, - and _.")         \
    X(NomListeCanned, "NomListeCanned", "Canned speeches")                                    \
    X(NomTexteCanned, "NomTexteCanned", "Text of the canned speech")                          \
    X(NomSousCategories, "NomSousCategories", "Subcategories")                                \
    X(NomAPropos, "NomAPropos", "About Tessaloquin")                                          \
    X(NomGras, "NomGras", "Bold")                                                             \
    X(NomItalique, "NomItalique", "Italic")                                                   \
    X(NomSouligne, "NomSouligne", "Underline")                                                \
    X(NomBarre, "NomBarre", "Strike")                                                         \
    X(NomPuce, "NomPuce", "List item")                                                        \
    X(NomAutresBalises, "NomAutresBalises", "More tags")                                      \
    X(NomPrecedent, "NomPrecedent", "Previous match")                                         \
    X(NomSuivant, "NomSuivant", "Next match")                                                 \
    X(NomForum, "NomForum", "Forum")                                                          \
    X(NomLangue, "NomLangue", "Interface language")                                           \
    X(NomResultats, "NomResultats", "Results")                                                \
    X(AideListeCanned, "AideListeCanned",                                                     \
      "Choose a canned speech to edit its text. The context menu adds, renames, deletes and " \
      "copies one; a double click copies its text.")                                          \
    X(AideTexteCanned, "AideTexteCanned",                                                     \
      "Your edits are written back when you leave the text. Tab goes to the next control. "   \
      "Ctrl+B, Ctrl+I, Ctrl+U and Ctrl+K write the tags; Ctrl+Shift+C copies the whole text.") \
    X(AideCopier, "AideCopier", "Copies the whole text to the clipboard.")                    \
    X(AideSousCategories, "AideSousCategories",                                               \
      "A subcategory keeps another version of the same canned speech.")                       \
    X(AidePhpbb, "AidePhpbb", "Brings colour, link and quote tags to the forms phpBB accepts.") \
    X(AidePrevisu, "AidePrevisu", "Opens the text as a web page in your browser.")            \
    X(AideAPropos, "AideAPropos", "Shows the version of the program.")                        \
    X(AideBalise, "AideBalise", "Wraps the selected words in this tag, or writes it at the cursor.") \
    X(AideDialecte, "AideDialecte", "Chooses the forum dialect whose tags the toolbar writes.") \
    X(AideAutresBalises, "AideAutresBalises", "Opens the menu of further tags.")               \
    X(AideRecherche, "AideRecherche",                                                         \
      "Typing chooses the first canned speech whose name holds the text; Previous match and " \
      "Next match step through the others. Enter copies the text found.")                     \
    X(AideForums, "AideForums", "Each forum keeps its own canned speeches.")                  \
    X(AideLangue, "AideLangue", "The language of the window's texts.")                        \
    X(VerifierOrthographe, "VerifierOrthographe", "Check the forum's spelling")               \
    X(RaccourciSelecteur, "RaccourciSelecteur", "Quick picker shortcut: %1\u2026")           \
    X(RaccourciTitre, "RaccourciTitre", "Quick picker shortcut")                              \
    X(RaccourciAide, "RaccourciAide",                                                         \
      "Press the keys that open the quick picker from any window.")                           \
    X(RaccourciRefuse, "RaccourciRefuse",                                                     \
      "The desktop did not give Tessaloquin the shortcut %1. Bind the command "               \
      "tessaloquin-pick to a key in your desktop's keyboard settings instead.")               \
    X(CopieCollez, "CopieCollez", "Copied: paste with Ctrl+V")                                \
    X(PickLecture, "PickLecture", "Reading %1 texts\u2026")                                   \
    X(TexteDisparu, "TexteDisparu", "\"%1\" is no longer in the store: nothing was pasted.") \
    X(CibleFermee, "CibleFermee",                                                             \
      "The window you were typing in has closed: the text is on the clipboard.")              \
    X(SansEnvoiTouches, "SansEnvoiTouches",                                                   \
      "The text could not be pasted for you: it is on the clipboard, paste it with Ctrl+V.")  \
    X(TouchesTenues, "TouchesTenues",                                                         \
      "The shortcut's keys were still held down: the text is on the clipboard, paste it with " \
      "Ctrl+V.")                                                                              \
    X(LangueOrthographe, "LangueOrthographe", "Spelling language")                            \
    X(AucuneLangue, "AucuneLangue", "None (no checking)")                                     \
    X(AucuneSuggestion, "AucuneSuggestion", "(no suggestions)")                               \
    X(AjouterAuDictionnaire, "AjouterAuDictionnaire", "Add to dictionary")                    \
    X(IgnorerMot, "IgnorerMot", "Ignore")                                                     \
    X(DictionnaireIllisible, "DictionnaireIllisible",                                         \
      "The dictionary of this language could not be read: apt install --reinstall %1")        \
    X(OrthoTitre, "OrthoTitre", "Spelling of the forum %1")                                   \
    X(OrthoMot, "OrthoMot", "Word")                                                           \
    X(OrthoNombre, "OrthoNombre", "Count")                                                    \
    X(OrthoTextes, "OrthoTextes", "The texts that hold the word: double-click to open")       \
    X(OrthoChargement, "OrthoChargement", "Loading the dictionary...")                        \
    X(OrthoVerification, "OrthoVerification", "Checking the texts...")                        \
    X(OrthoResultat, "OrthoResultat", "Misspelled words: %1")                                 \
    X(OrthoAucune, "OrthoAucune", "No misspelled word.")                                      \
    X(OrthoInterrompue, "OrthoInterrompue", "The check was stopped.")                         \
    X(OrthoDesactivee, "OrthoDesactivee",                                                     \
      "Spelling is not checked in this forum: choose its language in the editor's menu.")     \
    X(PickTitre, "PickTitre", "Paste a canned speech")                                        \
    X(PickAide, "PickAide", "Words of the title or the text")                                 \
    X(PickAucun, "PickAucun", "Nothing found.")                                               \
    X(PickForum, "PickForum", "Forum: %1")                                                    \
    X(PickNomRecherche, "PickNomRecherche", "Search a canned speech")                         \
    X(PickDescRecherche, "PickDescRecherche",                                                 \
      "Words in any order, or \"an exact phrase\". Up and Down choose, Enter pastes, "         \
      "Ctrl+Enter copies only, Escape closes.")                                                \
    X(PickNomListe, "PickNomListe", "Canned speeches found")                                  \
    X(PickDescListe, "PickDescListe",                                                         \
      "The forum in front first, then the texts used last. Enter pastes, Ctrl+Enter copies "  \
      "only.")                                                                                \
    X(NomLien, "NomLien", "Link")                                                              \
    X(LangueDevinee, "LangueDevinee", "%1 (guessed)")                                          \
    X(CopieFaite, "CopieFaite", "Copied")                                                      \
    X(AProposAuteurs, "AProposAuteurs",                                                       \
      "Written by the Tessaloquin developers, for forum moderators and helpers.")             \
    X(AProposGratuit, "AProposGratuit", "Tessaloquin is free of charge: use it and share it freely.") \
    X(AProposConstruit, "AProposConstruit", "Built with Qt for Linux desktops.")               \
    X(AProposContact, "AProposContact", "Contact and news: the Tessaloquin project page.")     \
    X(EchecAccesRefuse, "EchecAccesRefuse", "%1: permission denied")             \
    X(EchecDisquePlein, "EchecDisquePlein", "%1: the disk is full")                           \
    X(EchecLectureSeule, "EchecLectureSeule", "%1: the disk can only be read")                \
    X(EchecDossierDisparu, "EchecDossierDisparu", "%1: the file or its folder is no longer there") \
    X(EchecNomTropLong, "EchecNomTropLong", "%1: the name is too long")                       \
    X(EchecTropGros, "EchecTropGros", "%1: the file is too big")

namespace uitext {

// Turns X(Conflit, "Conflit", "conflict") into a constant uitext::Conflit that holds {"Conflit",
// "conflict"}. The braces fill the struct's members in the order of their declaration, and both
// are const char pointers, so swapping the members would still compile while making the fallback
// the key. Being inline, each constant is one object for the whole program however many sources
// include this header, and keyOf() in FailureText.cpp can return its address without any question
// of lifetime. Being constexpr, it has its value before any code runs, so even the constructor of
// a static object may use it.
#define TESSALOQUIN_DECLARE_UI_TEXT_KEY(identifier, name, fallback) \
    inline constexpr UiTextKey identifier{name, fallback};
// Two entries with the same identifier stop the build here, as the second would redefine the
// first. Two entries with different identifiers but the same key string do build, and then both
// read the same line of the language file. The array made below from the same list keeps the
// list's order and holds copies: the element for Conflit has the same two pointers as
// uitext::Conflit but another address, so compare names, not addresses, to tell which key an
// element is. The array is itself called "all" in this namespace, so no entry can take that
// identifier. Its size follows the list, with no count to keep up to date.
TESSALOQUIN_UI_TEXT_KEYS(TESSALOQUIN_DECLARE_UI_TEXT_KEY)
#undef TESSALOQUIN_DECLARE_UI_TEXT_KEY

#define TESSALOQUIN_LIST_UI_TEXT_KEY(identifier, name, fallback) identifier,
inline constexpr UiTextKey all[] = {TESSALOQUIN_UI_TEXT_KEYS(TESSALOQUIN_LIST_UI_TEXT_KEY)};
#undef TESSALOQUIN_LIST_UI_TEXT_KEY

} // namespace uitext
