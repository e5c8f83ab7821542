// Placeholders until search and stepping land; replaced by their own file.
#include "app/Unit1.h"

int TForm1::FindCanned(const QString &, SearchDirection) const { return -1; }
void TForm1::RechercheChange() {}
void TForm1::RechercheClick() {}
void TForm1::RechercheKeyDown(QKeyEvent *) {}
void TForm1::SuivantClick() {}
void TForm1::PrecedentClick() {}
