// Placeholders until the preview and phpBB commands land in src/render.
#include "Unit1.h"

void TForm1::PClick() {}
void TForm1::Button6Click() {}
