#pragma once

#include "NameCheck.h"

#include "i18n/UiTextKeys.h"

#include <QString>

#include <functional>
#include <optional>

// What the user is told when a command refuses the name typed for a new or
// renamed entry, as the commands have always told it.
namespace store {

// The command that asked for the name.
enum class NameRequest { NewForum, NewCanned, NewSubcat, RenamedForum, RenamedCanned, RenamedSubcat };

using TextLookup = std::function<QString(const UiTextKey &key)>;

// The message for `answer`, in the words `text` gives; none for a free name,
// for one the command passes over without a word, and for the name of a
// renamed subcategory too long for the file system, which its command tells
// once the text is written back.
std::optional<QString> refusedNameMessage(NameRequest request, NameAnswer answer, const TextLookup &text);

} // namespace store
