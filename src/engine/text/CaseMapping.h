#pragma once

// Invariant (culture-independent) case mapping and ordinal case-insensitive comparison, as used for keys,
// language names and item ids. Mappings are the simple one-to-one ones of the Unicode Character Database
// ("ß" stays "ß", "ÿ" upper-cases to "Ÿ"), except that the dotless "ı" upper-cases to itself and the dotted
// "İ" lower-cases to itself, as the platform's invariant culture does. Nothing here depends on the C locale.

#include <string>
#include <string_view>

namespace engine {

char32_t ToUpperInvariant(char32_t codePoint);
char32_t ToLowerInvariant(char32_t codePoint);

// Bytes that are not well-formed UTF-8 are copied unchanged.
std::string ToUpperInvariant(std::string_view text);
std::string ToLowerInvariant(std::string_view text);

// Ordinal comparison after invariant upper-casing of each character, ordered by UTF-16 code units as the
// platform's OrdinalIgnoreCase is: < 0, 0 or > 0.
int CompareOrdinalIgnoreCase(std::string_view a, std::string_view b);
bool EqualsOrdinalIgnoreCase(std::string_view a, std::string_view b);

}  // namespace engine
