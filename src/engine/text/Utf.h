#pragma once

// Texts are UTF-8 std::string throughout the engine. These helpers convert to and from code points and UTF-16
// code units and measure texts the way the game counts characters: in UTF-16 code units where a rule counts
// "characters" of the platform's strings, in code points otherwise.
//
// Decoding never fails: every ill-formed sequence (stray continuation byte, truncated or overlong sequence,
// encoded surrogate, value above U+10FFFF) becomes one U+FFFD per maximal ill-formed subpart, as the Unicode
// standard recommends, so a byte never hides the valid character after it.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

// One decoded step of a UTF-8 text.
struct Utf8Step {
    char32_t codePoint;  // U+FFFD when !valid
    std::size_t length;  // bytes consumed, at least 1
    bool valid;
};

// Decodes the sequence that starts at `offset` (which must be < text.size()).
Utf8Step DecodeUtf8At(std::string_view text, std::size_t offset);

std::u32string Utf8ToCodePoints(std::string_view text);
std::u16string Utf8ToUtf16(std::string_view text);

// Surrogate code points and values above U+10FFFF are written as U+FFFD.
void AppendUtf8(std::string& out, char32_t codePoint);
std::string CodePointsToUtf8(std::u32string_view codePoints);
// A lone surrogate (without its partner) is written as U+FFFD.
std::string Utf16ToUtf8(std::u16string_view units);

// 1 for the Basic Multilingual Plane, 2 for a character that UTF-16 writes as a surrogate pair.
inline constexpr std::size_t Utf16UnitCount(char32_t codePoint) {
    return codePoint >= 0x10000 ? 2 : 1;
}

// Length of the text's UTF-16 form; every ill-formed subpart counts as one unit (its U+FFFD).
std::size_t Utf16Length(std::string_view text);
// Number of code points, every ill-formed subpart counting as one.
std::size_t CodePointCount(std::string_view text);

// The beginning of `text` that holds its first `count` code points (all of it when it has fewer), so a cut
// never falls inside a character; every ill-formed subpart counts as one.
std::string_view FirstCodePoints(std::string_view text, std::size_t count);

// The part of `text` from UTF-16 index `start`, `length` units long (both clamped to the text, so any
// arguments are safe). A boundary that falls between the two halves of a surrogate pair leaves the whole
// character out rather than cutting it, so the result is always well-formed UTF-8 and never longer than
// asked.
std::string SubstringUtf16(std::string_view text, std::size_t start,
                           std::size_t length = std::string_view::npos);

// True when the text is well-formed UTF-8.
bool IsValidUtf8(std::string_view text);

}  // namespace engine
