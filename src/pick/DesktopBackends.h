#pragma once

#include "platform/DesktopSession.h"

#include <QString>

#include <memory>

class GlobalShortcut;
class Paster;
class QObject;
class QWidget;

// The picker's ways into the desktop, for the session the user is in.
namespace pick {

std::unique_ptr<GlobalShortcut> makeGlobalShortcut(SessionKind session, const QString &description);
std::unique_ptr<Paster> makePaster(SessionKind session);

// Gives the shown `window` the keyboard focus as far as the desktop lets a
// program take it: on X11 with the time of the key press that asked for it
// (0 when unknown), on Wayland with the activation token the desktop gave
// (empty for none).
void takeFocus(QWidget *window, SessionKind session, quint32 timestamp, const QString &activationToken);

// The X server time in a startup notification id ("..._TIME<time>"), as a
// desktop gives it to a command it starts; 0 when there is none.
quint32 startupTime(const QString &startupId);

} // namespace pick
