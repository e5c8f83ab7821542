/*
 * Looks a window class up in a fixed list of terminal names, which is built on the first call and
 * kept for later ones.
 */
#include "TerminalClasses.h"

#include <QStringList>

bool isTerminalWindowClass(const QString &windowClass)
{
    // Compared without case: "XTerm" and "xterm", "Alacritty" and "alacritty"
    // name the same program on different desktops.
    static const QStringList terminals = {
        QStringLiteral("xterm"), QStringLiteral("uxterm"), QStringLiteral("gnome-terminal"),
        QStringLiteral("gnome-terminal-server"), QStringLiteral("org.gnome.Terminal"), QStringLiteral("kgx"),
        QStringLiteral("org.gnome.Console"), QStringLiteral("konsole"), QStringLiteral("org.kde.konsole"),
        QStringLiteral("yakuake"), QStringLiteral("xfce4-terminal"), QStringLiteral("mate-terminal"),
        QStringLiteral("lxterminal"), QStringLiteral("qterminal"), QStringLiteral("terminator"),
        QStringLiteral("tilix"), QStringLiteral("com.gexperts.Tilix"), QStringLiteral("guake"),
        QStringLiteral("tilda"), QStringLiteral("kitty"), QStringLiteral("Alacritty"), QStringLiteral("foot"),
        QStringLiteral("footclient"), QStringLiteral("wezterm"), QStringLiteral("org.wezfurlong.wezterm"),
        QStringLiteral("URxvt"), QStringLiteral("rxvt"), QStringLiteral("Eterm"), QStringLiteral("st"),
        QStringLiteral("st-256color"), QStringLiteral("sakura"), QStringLiteral("terminology"),
        QStringLiteral("cool-retro-term"),
    };
    // The whole name must match, not a part of it: "st" is found, but a class that merely begins
    // with those letters is not. That is why variants such as "st-256color" and
    // "gnome-terminal-server" have entries of their own. An empty or unlisted class gives false.
    return terminals.contains(windowClass, Qt::CaseInsensitive);
}
