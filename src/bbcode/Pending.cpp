// Placeholders until the dialects and tag commands land; replaced by their own files.
#include "app/Unit1.h"

// The empty bodies below satisfy the linker for TForm1's handlers: calling them changes neither
// the text nor the dialect. A method may have one definition in the program, so its line here has
// to go when its real body is added elsewhere.
void TForm1::ApplyDialect(int) {}
// 0 is BBcode's place in Dialect; the result does not follow the index handed to ApplyDialect.
int TForm1::dialectIndex() const { return 0; }
void TForm1::Button7Click() {}
void TForm1::BBcode1Click() {}
void TForm1::CCM1Click() {}
void TForm1::SLT1Click() {}
void TForm1::IDN1Click() {}
void TForm1::AceBoard1Click() {}
void TForm1::Muxxu1Click() {}
void TForm1::AddBBCode(const QString &, const QString &) {}
void TForm1::bClick() {}
void TForm1::iClick() {}
void TForm1::uClick() {}
void TForm1::CouleurClick() {}
void TForm1::List2Click() {}
void TForm1::CrochetClick() {}
void TForm1::ImgClick() {}
void TForm1::Button8Click() {}
void TForm1::QuoteClick() {}
void TForm1::URLClick() {}
void TForm1::CodeClick() {}
void TForm1::TailleClick() {}
void TForm1::ListClick() {}
void TForm1::left1Click() {}
void TForm1::center1Click() {}
void TForm1::right1Click() {}
void TForm1::codebox1Click() {}
void TForm1::email1Click() {}
void TForm1::Indent1Click() {}
void TForm1::Lista1Click() {}
void TForm1::N1Click() {}
void TForm1::Spoiler1Click() {}
void TForm1::sub1Click() {}
void TForm1::sup1Click() {}
void TForm1::php1Click() {}
