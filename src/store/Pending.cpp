// Placeholders until the store commands land; replaced by their own files.
#include "app/Unit1.h"

void TForm1::AjouterunCannedSpeech1Click() {}
void TForm1::SupprimerleCannedSpeech1Click() {}
void TForm1::RenommerleCannedSpeech1Click() {}
// This and RenameCannedFiles() must return a value: both give false and leave the disk untouched,
// while the handlers around them return nothing and change no state when called.
bool TForm1::DeleteCannedFiles() { return false; }
bool TForm1::RenameCannedFiles(const QString &) { return false; }
void TForm1::ForumChange() {}
void TForm1::Ajouter2Click() {}
void TForm1::Modifier2Click() {}
void TForm1::Supprimer2Click() {}
void TForm1::SubcatListDropDown() {}
void TForm1::SubcatListClick() {}
void TForm1::SubcatListChange() {}
void TForm1::subcatincClick() {}
void TForm1::Button3Click() {}
void TForm1::Button2Click() {}
void TForm1::Button4Click() {}
