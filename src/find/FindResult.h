#pragma once

#include <QString>

// A result the user chose in the find window: what to open, and where the
// first hit lies in its text.
struct FindResult {
    QString forum;
    QString title;
    QString subcat;  // the subcategory's name; empty for the main file
    bool inSubcat = false;  // tells a subcategory named "" from the main file
    // In the text as textfile::load gives it (CR LF line ends); -1 when the
    // text holds no hit (every word was in the title).
    qsizetype hitStart = -1;
    qsizetype hitLength = 0;
};
