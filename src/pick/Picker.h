#pragma once

#include "platform/DesktopSession.h"
#include "platform/Paster.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class Dialogs;
class GlobalShortcut;
class Notice;
class PickerPopup;
class RecentUse;
class Services;
struct UiTextKey;
namespace store {
class CannedFile;
}

// The quick picker: the desktop-wide shortcut, or the picker command, shows
// a popup over the window the user is typing in; the text chosen goes to the
// clipboard, as a copy in the main window puts it there, and unless it is
// only copied, into that window. Built on the services alone.
class Picker : public QObject
{
    Q_OBJECT
public:
    Picker(Services &services, Dialogs &dialogs, QObject *parent = nullptr);
    ~Picker() override;

    // The running program's way in: binds the shortcut the services hold,
    // and again whenever it changes.
    void followShortcut();
    // Shows the popup over the window that has the focus now. `timestamp`
    // is the X server time of the key press (0 when unknown); `token` the
    // desktop's activation token on Wayland.
    void show(quint32 timestamp, const QString &token);
    bool isShown() const;

signals:
    // The popup has gone; `copied` when a text is on the clipboard.
    void finished(bool copied);

private:
    void picked(const store::CannedFile &file, bool paste);
    bool copy(const store::CannedFile &file);
    void pasteOnceThePopupHasGone();
    void tellPasteOutcome(Paster::Outcome outcome);
    void shortcutRefused(const QString &reason);
    QString text(const UiTextKey &key) const;

    Services &m_services;
    Dialogs &m_dialogs;
    const SessionKind m_session;
    std::unique_ptr<Paster> m_paster;
    std::unique_ptr<GlobalShortcut> m_shortcut;
    std::unique_ptr<RecentUse> m_recent;
    std::unique_ptr<PickerPopup> m_popup;
    std::unique_ptr<Notice> m_notice;
    // The window the user was typing in, noted before the popup showed.
    std::optional<TargetWindow> m_target;
    quint32 m_timestamp = 0;
};
