#pragma once

#include <QString>

// Puts `text` on the clipboard and in the primary selection, as the picker
// does before a paste: Ctrl+V reads the one, Shift+Insert in a terminal the
// other. The process serves them from its event loop while it runs.
void putOnClipboardAndSelection(const QString &text);
