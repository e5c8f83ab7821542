#pragma once

#include "FindQuery.h"

#include <QString>

// A result the user chose in the find window: what to open, and what was
// searched for, to select its first hit in the text as it is when opened.
struct FindResult {
    QString forum;
    QString title;
    QString subcat;  // the subcategory's name; empty for the main file
    bool inSubcat = false;  // tells a subcategory named "" from the main file
    FindQuery query;
};
