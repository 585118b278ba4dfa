#pragma once

// ASCII letter case and character classes, for the words whose rules are ASCII's alone: protocol words and
// header names, format letters, enum names, ids. Only A-Z and a-z change case; every other byte or code
// point passes unchanged, and nothing depends on the C locale. Case over all of Unicode is CaseMapping.h's.

#include <concepts>
#include <string>
#include <string_view>

namespace engine {

template <class Char>
concept AsciiCharacter = std::same_as<Char, char> || std::same_as<Char, char32_t>;

template <AsciiCharacter Char>
constexpr bool IsAsciiUpper(Char c) {
    return c >= 'A' && c <= 'Z';
}
template <AsciiCharacter Char>
constexpr bool IsAsciiLower(Char c) {
    return c >= 'a' && c <= 'z';
}
template <AsciiCharacter Char>
constexpr bool IsAsciiLetter(Char c) {
    return IsAsciiUpper(c) || IsAsciiLower(c);
}
template <AsciiCharacter Char>
constexpr bool IsAsciiDigit(Char c) {
    return c >= '0' && c <= '9';
}

// 0 to 15 for a hexadecimal digit of either case, -1 for anything else.
template <AsciiCharacter Char>
constexpr int AsciiHexDigitValue(Char c) {
    if (IsAsciiDigit(c)) return static_cast<int>(c - '0');
    if (c >= 'a' && c <= 'f') return static_cast<int>(c - 'a') + 10;
    if (c >= 'A' && c <= 'F') return static_cast<int>(c - 'A') + 10;
    return -1;
}
template <AsciiCharacter Char>
constexpr bool IsAsciiHexDigit(Char c) {
    return AsciiHexDigitValue(c) >= 0;
}

// Space and the controls tab to carriage return.
template <AsciiCharacter Char>
constexpr bool IsAsciiWhiteSpace(Char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

template <AsciiCharacter Char>
constexpr Char ToLowerAscii(Char c) {
    return IsAsciiUpper(c) ? static_cast<Char>(c + ('a' - 'A')) : c;
}
template <AsciiCharacter Char>
constexpr Char ToUpperAscii(Char c) {
    return IsAsciiLower(c) ? static_cast<Char>(c - ('a' - 'A')) : c;
}

inline std::string ToLowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        c = ToLowerAscii(c);
    return lower;
}
inline std::string ToUpperAscii(std::string_view text) {
    std::string upper(text);
    for (char& c : upper)
        c = ToUpperAscii(c);
    return upper;
}

// The text without ASCII white space at either end.
constexpr std::string_view TrimAsciiWhiteSpace(std::string_view text) {
    while (!text.empty() && IsAsciiWhiteSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsAsciiWhiteSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// Equal but for the case of ASCII letters.
constexpr bool EqualsAsciiIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (ToLowerAscii(a[i]) != ToLowerAscii(b[i])) return false;
    }
    return true;
}

}  // namespace engine
