#!/usr/bin/env python3
"""Writes src/render/FieldNameCharacters.cpp: the code points beyond ASCII that
field names may hold (letters, marks and decimal digits of any script), as
sorted ranges, from the Unicode data of this Python.

    python3 scripts/field-name-characters.py > src/render/FieldNameCharacters.cpp
"""
import sys
import unicodedata

ranges = []
for code_point in range(0x80, 0x110000):
    category = unicodedata.category(chr(code_point))
    if category[0] in "LM" or category == "Nd":
        if ranges and ranges[-1][1] == code_point - 1:
            ranges[-1][1] = code_point
        else:
            ranges.append([code_point, code_point])

out = sys.stdout
out.write("// Written by scripts/field-name-characters.py from Unicode %s; do not edit.\n"
          % unicodedata.unidata_version)
out.write('#include "FieldNameCharacters.h"\n\n#include <algorithm>\n#include <iterator>\n\n')
out.write("namespace render {\nnamespace {\n\n")
out.write("struct CodePointRange {\n    char32_t first;\n    char32_t last;\n};\n\n")
out.write("// Letters, marks and decimal digits.\nconstexpr CodePointRange kWordCharacters[] = {\n")
for first, last in ranges:
    out.write("    {0x%X, 0x%X},\n" % (first, last))
out.write("};\n\n} // namespace\n\n")
out.write("""bool isWordCharacterBeyondAscii(char32_t c)
{
    const auto after = std::upper_bound(std::begin(kWordCharacters), std::end(kWordCharacters), c,
                                        [](char32_t value, const CodePointRange &range) { return value < range.first; });
    return after != std::begin(kWordCharacters) && c <= std::prev(after)->last;
}

} // namespace render
""")
