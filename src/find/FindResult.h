#pragma once

#include "FindQuery.h"
#include "store/CannedFile.h"

#include <QString>

// A result the user chose in the find window: what to open, and what was
// searched for, to select its first hit in the text as it is when opened.
struct FindResult {
    store::CannedFile file;
    FindQuery query;
};
