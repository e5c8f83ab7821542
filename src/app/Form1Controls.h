#pragma once

class CannedListBox;
class ColumnMenu;
class DropDownList;
class PassingNotice;
class QAction;
class QActionGroup;
class QGroupBox;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class SplitterBar;
class TForm2;

// The main window's controls, as the window design names them. The window
// holds them privately; its tests reach them through their driver.
struct Form1Controls {
    // The language group's menu, with the quick picker's shortcut.
    QMenu *LanguageGroupMenu = nullptr;
    QAction *PickShortcutEntry = nullptr;
    CannedListBox *Canned = nullptr;
    QPlainTextEdit *Canned2 = nullptr;
    QPushButton *Button1 = nullptr;
    DropDownList *SubcatList = nullptr;
    QPushButton *subcatinc = nullptr;
    QPushButton *Button3 = nullptr;
    QPushButton *Button4 = nullptr;
    QPushButton *Button2 = nullptr;
    QPushButton *Button6 = nullptr;
    QPushButton *P = nullptr;
    QPushButton *Button5 = nullptr;
    QGroupBox *BBCode = nullptr;
    QPushButton *b = nullptr;
    QPushButton *i = nullptr;
    QPushButton *u = nullptr;
    QPushButton *Couleur = nullptr;
    QPushButton *List2 = nullptr;
    QPushButton *Crochet = nullptr;
    QPushButton *Img = nullptr;
    QPushButton *Button7 = nullptr;
    QPushButton *Quote = nullptr;
    QPushButton *Button8 = nullptr;
    QPushButton *URL = nullptr;
    QPushButton *Code = nullptr;
    QPushButton *Taille = nullptr;
    QPushButton *List = nullptr;
    QGroupBox *ForumsEtLangues = nullptr;
    DropDownList *Forum = nullptr;
    QPushButton *Ajouter2 = nullptr;
    QPushButton *Modifier2 = nullptr;
    QPushButton *Supprimer2 = nullptr;
    DropDownList *Langue2 = nullptr;
    QPushButton *Precedent = nullptr;
    QLineEdit *Recherche = nullptr;
    QPushButton *Suivant = nullptr;
    SplitterBar *ListSplitter = nullptr;
    // Shows for a moment that a copy was made.
    PassingNotice *CopyNotice = nullptr;

    QMenu *PopupMenu2 = nullptr;
    QAction *AjouterunCannedSpeech1 = nullptr;
    QAction *SupprimerleCannedSpeech1 = nullptr;
    QAction *RenommerleCannedSpeech1 = nullptr;
    QAction *CopierleCanned1 = nullptr;
    // After the four entries: finds canned speeches by their words.
    QAction *ChercherTextes1 = nullptr;
    // Lists the misspelled words of every canned speech of the forum.
    QAction *VerifierOrthographe1 = nullptr;

    ColumnMenu *PopupMenu1 = nullptr;
    QAction *left1 = nullptr;
    QAction *center1 = nullptr;
    QAction *right1 = nullptr;
    QAction *codebox1 = nullptr;
    QAction *email1 = nullptr;
    QAction *Indent1 = nullptr;
    QAction *Lista1 = nullptr;
    QAction *N1 = nullptr;
    QAction *Spoiler1 = nullptr;
    QAction *sub1 = nullptr;
    QAction *sup1 = nullptr;
    QAction *php1 = nullptr;

    QMenu *PopupMenu3 = nullptr;
    QActionGroup *DialectGroup = nullptr;
    QAction *BBcode1 = nullptr;
    QAction *CCM1 = nullptr;
    QAction *SLT1 = nullptr;
    QAction *IDN1 = nullptr;
    QAction *AceBoard1 = nullptr;
    QAction *Muxxu1 = nullptr;

    TForm2 *Form2 = nullptr;
};
