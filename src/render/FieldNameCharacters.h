#pragma once

namespace render {

// Whether a field name may hold this code point: a letter, mark or decimal
// digit of any script, a space, '-' or '_'.
bool isFieldNameCharacter(char32_t c);

} // namespace render
