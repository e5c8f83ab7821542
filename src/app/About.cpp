#include "Unit1.h"

void TForm1::Button5Click()
{
    const QStringList lines = {
        QStringLiteral("Tessaloquin v1.39"),
        QStringLiteral("Written by the Tessaloquin developers, for forum moderators and helpers."),
        QStringLiteral("Tessaloquin is free of charge: use it and share it freely."),
        QStringLiteral("Built with Qt for Linux desktops."),
        QStringLiteral("Contact and news: the Tessaloquin project page."),
    };
    dialogs().showMessage(this, lines.join(QStringLiteral("\r\n")));
}
