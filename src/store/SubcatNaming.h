#pragma once

#include <QString>

// A subcategory's name is the text after the last dot of its file's name, so
// a name holding a dot could not be found again under that name.
namespace store {

bool isSubcatName(const QString &name);

// The name of the first subcategory of `title`: the title itself, with its
// dots turned into middle dots.
QString firstSubcatName(const QString &title);

} // namespace store
