#include "Unit1.h"

#include "Version.h"
#include "i18n/UiTextKeys.h"
#include "store/StoreWatcher.h"

void TForm1::Button5Click()
{
    QStringList lines = {
        QStringLiteral("Tessaloquin v" TESSALOQUIN_SHORT_VERSION),
        LocalText(uitext::AProposAuteurs),
        LocalText(uitext::AProposGratuit),
        LocalText(uitext::AProposConstruit),
        LocalText(uitext::AProposContact),
    };
    // Said here, once asked, rather than in a box at every start.
    if (!storeWatcher().checkedPeriodically().isEmpty())
        lines << QString() << LocalText(uitext::VerificationPeriodique);
    dialogs().showMessage(this, lines.join(QStringLiteral("\r\n")));
}
