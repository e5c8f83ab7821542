#pragma once

#include "bbcode/Dialect.h"

#include <climits>
#include <optional>

// Every key of the settings file, declared once with its section, its type,
// what it reads as when it is missing and, for numbers, the range a value must
// fall in. Key and section names ignore case, as the file does (IniDocument),
// and the file is written in the encoding it was read in, Windows-1252 when new.

// A text; missing, it reads as empty.
struct TextSetting {
    const char *section;
    const char *name;
};

// A number. Missing, it reads as its default; stored, as itself when it is a
// number within the range, and as nothing otherwise (a hand-edited value),
// which the caller repairs.
struct NumberSetting {
    const char *section;
    const char *name;
    // Nothing: a missing value leaves the window as it is.
    std::optional<int> defaultValue = std::nullopt;
    int lowest = INT_MIN;
    int highest = INT_MAX;
    // The spelling the default is first written with; key names ignore case,
    // and the file keeps the spelling of the first write.
    const char *firstWrittenAs = nullptr;

    bool inRange(int value) const { return value >= lowest && value <= highest; }
};

// One key combination, in Qt's portable text ("Ctrl+Alt+Space"). Missing, or
// anything but one combination, it reads as its default.
struct ShortcutSetting {
    const char *section;
    const char *name;
    const char *defaultValue;
};

// Keys of one section, one for each forum, each a text.
struct KeyFamily {
    const char *section;
};

namespace setting {

inline constexpr const char *kSection = "Tessaloquin";

// The store's folder, with a trailing "/".
inline constexpr TextSetting StoreFolder{kSection, "Canneds"};
// The forum chosen last.
inline constexpr TextSetting Forum{kSection, "Langue"};
// The UI language: a section of the language file.
inline constexpr TextSetting Language{kSection, "Langue2"};

// Display scale in percent; fonts and windows beyond these are too large to
// draw.
inline constexpr NumberSetting Scale{.section = kSection, .name = "Scale", .defaultValue = 100, .lowest = 25, .highest = 400};
// Editor font size in points; 0 or less keeps the list's font size.
inline constexpr NumberSetting FontSize{.section = kSection, .name = "FontSize", .defaultValue = 8, .lowest = -200,
                                        .highest = 200, .firstWrittenAs = "Fontsize"};
inline constexpr NumberSetting Maximized{.section = kSection, .name = "Maximized", .defaultValue = 0, .lowest = 0, .highest = 1};
// The window's client size.
inline constexpr NumberSetting Height{.section = kSection, .name = "Height"};
inline constexpr NumberSetting Width{.section = kSection, .name = "Width"};
// Width of the canned list.
inline constexpr NumberSetting Splitter{.section = kSection, .name = "Splitter", .defaultValue = 150};
// The forum dialect's index in its menu.
inline constexpr NumberSetting Profile{.section = kSection, .name = "Profile", .defaultValue = 0, .lowest = 0,
                                       .highest = kDialectCount - 1};

// The desktop-wide shortcut that opens the quick picker.
inline constexpr ShortcutSetting PickShortcut{kSection, "PickShortcut", "Ctrl+Alt+Space"};
// The shortcut the user was told the desktop refused, so that it is told once.
inline constexpr TextSetting PickShortcutRefused{kSection, "PickShortcutRefused"};

// The spelling language of each forum: one key a forum, named after it (see
// ForumLanguages::keyOf).
inline constexpr KeyFamily SpellingLanguages{"Orthographe"};
// The language guessed from each forum's texts, for those never chosen for,
// with the number of texts it was guessed from: "fr_FR/3".
inline constexpr KeyFamily GuessedSpellingLanguages{"OrthographeDevinee"};

} // namespace setting
