#pragma once

// What becomes of a text picked: pasted into the window that had the focus,
// or only put on the clipboard.
enum class PasteOrCopy { Paste, Copy };
