#pragma once

#include <QStringView>

#include <string>
#include <vector>

// What the user typed in the find window, as the index compares it.
struct FindQuery {
    // Folded words and phrases (see TextFolding.h); a text matches when each
    // one occurs in it, in any order.
    std::vector<std::string> terms;
    // Something was typed that folds to nothing: markup alone ("[b]"),
    // invisible characters.
    bool hadNoWords = false;

    bool isEmpty() const { return terms.empty(); }
    // Typed, but with nothing to search for.
    bool holdsNoWords() const { return terms.empty() && hadNoWords; }
};

// Words are parted by blanks; text between quotation marks is one phrase.
// Any double quote, ASCII or typographic (" “ ” „ ‟) or a guillemet (« »),
// closes a phrase that any of them opened; single guillemets (‹ ›) pair
// with each other, either way round. A quote left open runs to the end: the
// phrase is still being typed.
FindQuery parseQuery(QStringView typed);
