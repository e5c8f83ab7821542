#include "Picker.h"

#include "DesktopBackends.h"
#include "ForumInTitle.h"
#include "Notice.h"
#include "PasteOrCopy.h"
#include "PickerPopup.h"
#include "RecentUse.h"

#include "i18n/UiTextKeys.h"
#include "platform/Dialogs.h"
#include "platform/GlobalShortcut.h"
#include "platform/FileError.h"
#include "services/Services.h"
#include "store/CannedFile.h"

#include <QApplication>
#include <QClipboard>
#include <QTimer>
#include <QWindow>

#include <memory>
#include <utility>
#include <QDebug>
#include <QKeySequence>
#include <QProcessEnvironment>

namespace {

constexpr int kLongestFocusWaitMs = 1000;

} // namespace

Picker::Picker(Services &services, Dialogs &dialogs, QObject *parent)
    : QObject(parent), m_services(services), m_dialogs(dialogs),
      m_session(sessionKind(QProcessEnvironment::systemEnvironment())), m_paster(pick::makePaster(m_session)),
      m_recent(std::make_unique<RecentUse>(services.paths().stateFolder)),
      m_popup(std::make_unique<PickerPopup>(services.findIndex(), services.work().searching(), *m_recent,
                                            [this](const UiTextKey &key) { return text(key); })),
      m_notice(std::make_unique<Notice>())
{
    connect(m_popup.get(), &PickerPopup::picked, this, [this](const store::CannedFile &file, PasteOrCopy use) {
        picked(file, use == PasteOrCopy::Paste);
    });
    connect(m_popup.get(), &PickerPopup::cancelled, this, [this] {
        m_paster->giveFocusBack(m_target, m_timestamp);
        emit finished(false);
    });
}

Picker::~Picker() = default;

void Picker::followShortcut()
{
    m_shortcut = pick::makeGlobalShortcut(m_session, text(uitext::PickTitre));
    connect(m_shortcut.get(), &GlobalShortcut::activated, this, [this](quint32 timestamp, const QString &token) {
        // The shortcut again closes the popup, as Escape does.
        if (isShown())
            m_popup->cancel();
        else
            show(timestamp, token);
    });
    connect(m_shortcut.get(), &GlobalShortcut::refused, this, &Picker::shortcutRefused);
    connect(&m_services, &Services::pickShortcutChanged, m_shortcut.get(), &GlobalShortcut::bind);
    m_shortcut->bind(m_services.pickShortcut());
}

bool Picker::isShown() const
{
    return m_popup->isVisible();
}

void Picker::show(quint32 timestamp, const QString &token)
{
    if (isShown())
        return;
    m_timestamp = timestamp;
    // Noted before the popup takes the focus from it.
    m_target = m_paster->activeWindow();
    const QString frontForum = m_target ? pick::forumInTitle(m_target->title, m_services.store().forums()) : QString();
    m_popup->ApplyUITexts();
    m_popup->popUp(frontForum);
    pick::takeFocus(m_popup.get(), m_session, timestamp, token);
}

void Picker::picked(const store::CannedFile &file, bool paste)
{
    if (!copy(file)) {
        m_paster->giveFocusBack(m_target, m_timestamp);
        emit finished(false);
        return;
    }
    try {
        m_recent->markUsed(file);
    } catch (const FileError &error) {
        // Only the order of the next picks suffers.
        qWarning().noquote() << "the texts used last could not be written:" << error.message();
    }
    if (paste) {
        pasteOnceThePopupHasGone();
    } else {
        // Nothing else shows that the text is on the clipboard.
        m_notice->tell(text(uitext::CopieFaite), PassingNotice::kConfirmation);
        emit finished(true);
    }
}

void Picker::pasteOnceThePopupHasGone()
{
    // The desktop moves the keyboard focus off the hidden popup in its own
    // time; keys sent before would go to it, not to the window they are for.
    const auto popupHasTheFocus = [this] {
        const QWindow *focused = QGuiApplication::focusWindow();
        return focused && focused == m_popup->windowHandle();
    };
    const auto paste = [this] {
        tellPasteOutcome(m_paster->paste(m_target, m_timestamp));
        emit finished(true);
    };
    if (!popupHasTheFocus()) {
        paste();
        return;
    }
    // Ends the wait, whichever of the two comes first.
    auto *waiting = new QObject(this);
    const auto once = [waiting, paste, done = std::make_shared<bool>(false)] {
        if (std::exchange(*done, true))
            return;
        waiting->deleteLater();
        paste();
    };
    connect(qApp, &QGuiApplication::focusWindowChanged, waiting, [popupHasTheFocus, once] {
        if (!popupHasTheFocus())
            once();
    });
    // A desktop that never says: the paste goes ahead all the same.
    QTimer::singleShot(kLongestFocusWaitMs, waiting, once);
}

bool Picker::copy(const store::CannedFile &file)
{
    const std::optional<QString> stored = m_services.textOf(file);
    if (!stored) {
        m_dialogs.showMessage(nullptr, text(uitext::TexteDisparu).arg(file.shownName()));
        return false;
    }
    // The fields dialog comes over the window the user was typing in; the
    // popup is gone by then.
    const std::optional<QString> copied = m_services.textToCopy(
        file, *stored, fields::askInDialog(m_services.fieldsDialogTexts(), 100, nullptr,
                                     [this](QDialog &dialog) { return m_dialogs.execDialog(&dialog); }));
    if (!copied)
        return false;
    QClipboard *clipboard = QApplication::clipboard();
    clipboard->setText(*copied, QClipboard::Clipboard);
    if (clipboard->supportsSelection())
        clipboard->setText(*copied, QClipboard::Selection);
    return true;
}

void Picker::tellPasteOutcome(Paster::Outcome outcome)
{
    switch (outcome) {
    case Paster::Outcome::Pasted:
        return;
    case Paster::Outcome::CopiedModifiersHeld:
        m_notice->tell(text(uitext::TouchesTenues), Notice::kToRead);
        return;
    case Paster::Outcome::CopiedNoKeySender:
        // Wayland without a way to send keys: the user pastes.
        m_notice->tell(text(m_session == SessionKind::Wayland ? uitext::CopieCollez : uitext::SansEnvoiTouches),
                       Notice::kToRead);
        return;
    case Paster::Outcome::CopiedTargetGone:
        m_notice->tell(text(uitext::CibleFermee), Notice::kToRead);
        return;
    }
}

void Picker::shortcutRefused(const QString &reason)
{
    // Told once for each combination the desktop refuses, not at each start.
    const QString keys = QKeySequence(m_services.pickShortcut()).toString(QKeySequence::PortableText);
    Settings &settings = m_services.settings();
    if (settings.read(setting::PickShortcutRefused) == keys)
        return;
    settings.write(setting::PickShortcutRefused, keys);
    // The desktop's reason is for whoever reads the log: it is not in the
    // interface language.
    qWarning().noquote() << "the desktop refused the shortcut" << keys << ":" << reason;
    m_dialogs.showMessage(nullptr, text(uitext::RaccourciRefuse)
                                       .arg(QKeySequence(m_services.pickShortcut()).toString(QKeySequence::NativeText)));
}

QString Picker::text(const UiTextKey &key) const
{
    return m_services.text(key);
}
