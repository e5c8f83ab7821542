#pragma once

#include <QStringView>

#include <string>
#include <vector>

// What the user typed in the find window, as the index compares it.
struct FindQuery {
    // Folded words and phrases (see TextFolding.h); a text matches when each
    // one occurs in it, in any order.
    std::vector<std::string> terms;

    bool isEmpty() const { return terms.empty(); }
};

// Words are parted by blanks; text between double quotes is one phrase. A
// quote left open runs to the end: the phrase is still being typed.
FindQuery parseQuery(QStringView typed);
