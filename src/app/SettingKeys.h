#pragma once

// Every key of the settings file (section "Tessaloquin"), declared once with
// its default and, for numbers typed by hand, the range a value must fall in;
// a value outside it counts as no number at all.
struct SettingKey {
    const char *name;
    int defaultValue = 0;
    int lowest = 0;
    int highest = 0;

    bool inRange(int value) const { return value >= lowest && value <= highest; }
};

namespace setting {

// The store's folder, with a trailing "/".
inline constexpr SettingKey StoreFolder{"Canneds"};
// The forum chosen last.
inline constexpr SettingKey Forum{"Langue"};
// The UI language: a section of the language file.
inline constexpr SettingKey Language{"Langue2"};
// Display scale in percent; fonts and windows beyond these are too large to
// draw.
inline constexpr SettingKey Scale{"Scale", 100, 25, 400};
// Editor font size in points; 0 or less keeps the list's font size.
inline constexpr SettingKey FontSize{"FontSize", 8, -200, 200};
// The same key as first written when it is missing; key names ignore case,
// and the file keeps the spelling of the first write.
inline constexpr SettingKey FontSizeFirstWritten{"Fontsize", 8};
inline constexpr SettingKey Maximized{"Maximized", 0, 0, 1};
inline constexpr SettingKey Height{"Height"};
inline constexpr SettingKey Width{"Width"};
// Width of the canned list.
inline constexpr SettingKey Splitter{"Splitter", 150};
// The forum dialect's index in its menu.
inline constexpr SettingKey Profile{"Profile", 0, 0, 5};

} // namespace setting
