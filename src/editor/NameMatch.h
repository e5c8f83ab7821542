#pragma once

#include <QString>

// True when `text` occurs in `name`, with the letters a to z and A to Z taken
// as equal and every other character compared as it is (so "é" and "É"
// differ). An empty text matches nothing.
bool nameContains(const QString &name, const QString &text);
