#pragma once

#include <QString>

// The forum dialects the toolbar writes, in the order of the dialect menu.
// That order is also the number saved under "Profile".
enum class Dialect { BBcode, CCM, SLT, IDN, Aceboard, Muxxu };

inline constexpr int kDialectCount = 6;

// The dialect at a menu position; a position outside the menu (a hand-edited
// settings file) gives BBcode.
Dialect dialectAt(int index);

// The name the dialect button, the toolbar caption and the tag commands use.
QString dialectName(Dialect dialect);
