/*
 * Shows the about box: a fixed set of lines, plus one on periodic checking when the store watcher
 * reports anything checked that way.
 */
#include "Unit1.h"

#include "Version.h"
#include "i18n/UiTextKeys.h"
#include "store/StoreWatcher.h"

void TForm1::Button5Click()
{
    // The version macro has to be a string literal, as it is joined to its neighbour at compile
    // time.
    QStringList lines = {
        QStringLiteral("Tessaloquin v" TESSALOQUIN_SHORT_VERSION),
        QStringLiteral("Written by the Tessaloquin developers, for forum moderators and helpers."),
        QStringLiteral("Tessaloquin is free of charge: use it and share it freely."),
        QStringLiteral("Built with Qt for Linux desktops."),
        QStringLiteral("Contact and news: the Tessaloquin project page."),
    };
    // Said here, once asked, rather than in a box at every start.
    if (!storeWatcher().checkedPeriodically().isEmpty())
        lines << QString() << LocalText(uitext::VerificationPeriodique);
    dialogs().showMessage(this, lines.join(QStringLiteral("\r\n")));
}
