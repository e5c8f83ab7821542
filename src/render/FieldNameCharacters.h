#pragma once

namespace render {

// Beyond ASCII: letters, marks and decimal digits of every script.
bool isWordCharacterBeyondAscii(char32_t c);

// Whether a field name may hold this code point: a letter, mark or decimal
// digit of any script, a space, '-' or '_'. Inline, as names are mostly ASCII.
inline bool isFieldNameCharacter(char32_t c)
{
    if (c < 0x80)
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' ||
               c == '-' || c == '_';
    return isWordCharacterBeyondAscii(c);
}

} // namespace render
