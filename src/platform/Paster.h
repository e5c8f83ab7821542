#pragma once

#include <QString>

#include <optional>

// The window that had the keyboard focus before the picker showed.
struct TargetWindow {
    quint64 id = 0;
    QString title;
    // WM_CLASS's class part, e.g. "XTerm", "firefox".
    QString windowClass;
};

// How a text already put on the clipboard reaches the window the user was
// typing in.
class Paster
{
public:
    enum class Outcome {
        Pasted,
        // The text stays on the clipboard; the user pastes it.
        CopiedModifiersHeld,  // the shortcut's keys were still held after 2 s
        CopiedNoKeySender,    // no XTest, or no wtype / a compositor that refuses it
        CopiedTargetGone,     // the window closed meanwhile
    };

    virtual ~Paster() = default;
    // The window with the focus now; none where the desktop does not tell.
    virtual std::optional<TargetWindow> activeWindow() = 0;
    // Gives `target` the focus back, after a pick that pastes nothing (none:
    // the focus goes where the desktop puts it).
    virtual void giveFocusBack(const std::optional<TargetWindow> &target, quint32 timestamp) = 0;
    // Gives `target` the focus back (none: the focus stays where the desktop
    // puts it) and sends it the paste key. `timestamp` is the X server time
    // of the shortcut's press, 0 when unknown.
    virtual Outcome paste(const std::optional<TargetWindow> &target, quint32 timestamp) = 0;
};
