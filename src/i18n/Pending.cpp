// Placeholder until the confirmation dialog lands; replaced by its own file.
#include "app/Unit1.h"

int TForm1::MessageDlgF(const QString &, const QString &, DialogType, const QList<ModalResult> &, int) { return mrNo; }
