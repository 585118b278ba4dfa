#pragma once

#include <cstdint>

namespace engine {

// The Unicode general category, numbered as the platform's enumeration numbers it (so stored or logged values
// keep their meaning). Generated from the Unicode Character Database; see scripts/generate-unicode-tables.
enum class UnicodeCategory : int32_t {
    UppercaseLetter = 0,
    LowercaseLetter = 1,
    TitlecaseLetter = 2,
    ModifierLetter = 3,
    OtherLetter = 4,
    NonSpacingMark = 5,
    SpacingCombiningMark = 6,
    EnclosingMark = 7,
    DecimalDigitNumber = 8,
    LetterNumber = 9,
    OtherNumber = 10,
    SpaceSeparator = 11,
    LineSeparator = 12,
    ParagraphSeparator = 13,
    Control = 14,
    Format = 15,
    Surrogate = 16,
    PrivateUse = 17,
    ConnectorPunctuation = 18,
    DashPunctuation = 19,
    OpenPunctuation = 20,
    ClosePunctuation = 21,
    InitialQuotePunctuation = 22,
    FinalQuotePunctuation = 23,
    OtherPunctuation = 24,
    MathSymbol = 25,
    CurrencySymbol = 26,
    ModifierSymbol = 27,
    OtherSymbol = 28,
    OtherNotAssigned = 29,
};

// Category of a code point; values above U+10FFFF are OtherNotAssigned.
UnicodeCategory GetUnicodeCategory(char32_t codePoint);
// Category of one UTF-16 code unit: either half of a surrogate pair is a Surrogate on its own, which is how
// input filters that see one unit at a time reject emoji.
inline UnicodeCategory GetUnicodeCategory(char16_t unit) {
    return GetUnicodeCategory(char32_t{unit});
}

// White space as the platform's invariant rules define it: the separator categories (Zs, Zl, Zp) and the
// controls U+0009 to U+000D and U+0085.
bool IsWhiteSpace(char32_t codePoint);

}  // namespace engine
