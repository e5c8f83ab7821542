#pragma once

#include <QKeySequence>
#include <QString>

class QWidget;

// The main window's own keys, which work wherever the focus is in it. The
// window's text controls give way to them, so that none of them ever edits a
// text by itself.
namespace windowkeys {

enum class Key { CopyWholeText, AddCanned, FindTexts, Bold, Italic, Underline, Link };

QKeySequence sequence(Key key);

// A tooltip's text followed by its key, as the desktop writes keys.
QString withKey(const QString &text, Key key);

// Keeps `control`, an editor or a line edit, from acting on the window's
// keys: its own bindings of them (on X11, Ctrl+K deletes to the end of the
// line and Ctrl+U the whole line) give way to the window's, even where the
// window does nothing with the key. Alt with a character that no shortcut
// took types nothing; AltGr characters type as usual.
void giveWayToWindowKeys(QWidget *control);

} // namespace windowkeys
