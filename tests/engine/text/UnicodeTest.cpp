/*
 * Checks conversion between UTF-8, UTF-16 and code points, the general category of characters, and
 * case mapping one character at a time. Text is held as UTF-8, but lengths, substring indexes and
 * ordering follow UTF-16 units, so a character above U+FFFF counts as two. Ill-formed input is
 * still processed: the conversions put U+FFFD in its place, while case mapping passes the bytes
 * through.
 */
#include <gtest/gtest.h>

#include "engine/text/CaseMapping.h"
#include "engine/text/UnicodeCategory.h"
#include "engine/text/Utf.h"

namespace engine {
namespace {

// The numbers themselves are relied on, so moving or inserting an enumerator that shifts one of
// these stops the build.
static_assert(static_cast<int>(UnicodeCategory::UppercaseLetter) == 0);
static_assert(static_cast<int>(UnicodeCategory::NonSpacingMark) == 5);
static_assert(static_cast<int>(UnicodeCategory::Surrogate) == 16);
static_assert(static_cast<int>(UnicodeCategory::ModifierSymbol) == 27);
static_assert(static_cast<int>(UnicodeCategory::OtherSymbol) == 28);
static_assert(static_cast<int>(UnicodeCategory::OtherNotAssigned) == 29);

TEST(UtfTest, LengthsInUtf16UnitsAndCodePoints) {
    // A cut-off sequence counts once as long as its bytes could have begun a character, so E2 82
    // is 1. Where the second byte is not allowed after the first, every byte counts by itself: A0
    // may not follow ED and 90 may not follow F4, which gives 3 and 4. C0 cannot start a sequence
    // at all, hence 2 for the overlong slash.
    const struct {
        const char* text;
        std::size_t utf16;
        std::size_t codePoints;
    } cases[] = {
        {"", 0, 0},
        {"abc", 3, 3},
        {"\xC3\xA9", 1, 1},               // é
        {"\xF0\x9F\x98\x80", 2, 1},       // 😀
        {"a\xF0\x9F\x98\x80\x62", 4, 3},  // a😀b
        {"\xFF", 1, 1},                   // not UTF-8 at all
        {"\xE2\x82", 1, 1},               // truncated three-byte sequence
        {"\xF0\x9F\x98", 1, 1},           // truncated four-byte sequence
        {"\xED\xA0\x80", 3, 3},           // an encoded surrogate: three bad bytes
        {"\xC0\xAF", 2, 2},               // overlong "/"
        {"\xF4\x90\x80\x80", 4, 4},       // above U+10FFFF
        {"\x80\x61", 2, 2},               // stray continuation byte before a good character
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf16Length(c.text), c.utf16) << c.text;
        EXPECT_EQ(CodePointCount(c.text), c.codePoints) << c.text;
    }
}

TEST(UtfTest, ConversionsReplaceWhatIsIllFormed) {
    EXPECT_EQ(Utf8ToUtf16("a\xF0\x9F\x98\x80"), u"a\xD83D\xDE00");
    // The two bytes of the cut-off character become a single U+FFFD, and the b after them
    // survives. It is spelled as a hex escape because a plain b would be read as one more digit of
    // the escape before it.
    EXPECT_EQ(Utf8ToCodePoints("a\xE2\x82\x62"), U"a\uFFFDb");
    EXPECT_EQ(Utf16ToUtf8(u"a\xD83D\xDE00"), "a\xF0\x9F\x98\x80");
    // A high surrogate without its partner is replaced by U+FFFD (EF BF BD), and the x that
    // follows is not swallowed as the missing half.
    EXPECT_EQ(Utf16ToUtf8(u"\xD83Dx"), "\xEF\xBF\xBDx");
    EXPECT_EQ(Utf16ToUtf8(u"\xDE00"), "\xEF\xBF\xBD");
    EXPECT_EQ(CodePointsToUtf8(U"\u00E9\U0001F600"), "\xC3\xA9\xF0\x9F\x98\x80");
    // Neither a surrogate nor a value above U+10FFFF can be written as a universal character name,
    // so both strings are built from the number.
    EXPECT_EQ(CodePointsToUtf8(std::u32string(1, char32_t{0xD800})), "\xEF\xBF\xBD");
    EXPECT_EQ(CodePointsToUtf8(std::u32string(1, char32_t{0x110000})), "\xEF\xBF\xBD");
    EXPECT_TRUE(IsValidUtf8("a\xC3\xA9\xF0\x9F\x98\x80"));
    EXPECT_FALSE(IsValidUtf8("a\xC3"));
}

TEST(UtfTest, SubstringByUtf16IndexNeverCutsAPair) {
    const std::string text = "a\xF0\x9F\x98\x80\x62";  // units: a, high, low, b
    EXPECT_EQ(SubstringUtf16(text, 0, 1), "a");
    // Unit 1 is the high half of the pair and the range ends right after it, so the whole
    // character is left out.
    EXPECT_EQ(SubstringUtf16(text, 0, 2), "a");
    EXPECT_EQ(SubstringUtf16(text, 0, 3), "a\xF0\x9F\x98\x80");
    EXPECT_EQ(SubstringUtf16(text, 1, 2), "\xF0\x9F\x98\x80");
    // The start falls on the low half, so the pair is skipped and b is all that remains of units 2
    // and 3.
    EXPECT_EQ(SubstringUtf16(text, 2, 2), "b");
    EXPECT_EQ(SubstringUtf16(text, 3), "b");
    EXPECT_EQ(SubstringUtf16(text, 0), text);
    EXPECT_EQ(SubstringUtf16(text, 10, 5), "");
    // 1 + npos wraps round to 0 in size_t, yet the result has to run to the end of the text.
    EXPECT_EQ(SubstringUtf16(text, 1, std::string::npos), "\xF0\x9F\x98\x80\x62");
    // The bad byte takes up one unit and comes out as U+FFFD, not as the byte it was.
    EXPECT_EQ(SubstringUtf16("a\xFF\x62", 0, 2), "a\xEF\xBF\xBD");
}

TEST(UtfTest, FirstCodePointsEndsOnACharacterBoundary) {
    const std::string text = "a\xE2\x82\xAC\xF0\x9F\x98\x80\xFF\x62";  // a, euro, grin, bad byte, b
    EXPECT_EQ(FirstCodePoints(text, 0), "");
    EXPECT_EQ(FirstCodePoints(text, 1), "a");
    EXPECT_EQ(FirstCodePoints(text, 2), "a\xE2\x82\xAC");
    EXPECT_EQ(FirstCodePoints(text, 3), "a\xE2\x82\xAC\xF0\x9F\x98\x80");
    // The bad byte counts as one code point and is copied as it stands, unlike in SubstringUtf16.
    EXPECT_EQ(FirstCodePoints(text, 4), "a\xE2\x82\xAC\xF0\x9F\x98\x80\xFF");
    EXPECT_EQ(FirstCodePoints(text, 5), text);
    EXPECT_EQ(FirstCodePoints(text, 100), text);
}

TEST(UnicodeCategoryTest, SampleCharacters) {
    // Each of the 30 categories has at least one sample. Both ends of the surrogate range are
    // listed, as are points inside the CJK and Hangul blocks that are not their first character.
    // 0x110000 lies past the last code point and has to give OtherNotAssigned as well.
    const struct {
        char32_t codePoint;
        UnicodeCategory category;
    } cases[] = {
        {U'A', UnicodeCategory::UppercaseLetter},
        {U'a', UnicodeCategory::LowercaseLetter},
        {0x01C5, UnicodeCategory::TitlecaseLetter},  // ǅ
        {0x02B0, UnicodeCategory::ModifierLetter},
        {0x4E00, UnicodeCategory::OtherLetter},     // inside the CJK range
        {0xAC01, UnicodeCategory::OtherLetter},     // inside the Hangul range
        {0x0301, UnicodeCategory::NonSpacingMark},  // combining acute
        {0x0903, UnicodeCategory::SpacingCombiningMark},
        {0x20DD, UnicodeCategory::EnclosingMark},
        {U'5', UnicodeCategory::DecimalDigitNumber},
        {0x2160, UnicodeCategory::LetterNumber},  // Ⅰ
        {0x00B2, UnicodeCategory::OtherNumber},   // ²
        {U' ', UnicodeCategory::SpaceSeparator},
        {0x2028, UnicodeCategory::LineSeparator},
        {0x2029, UnicodeCategory::ParagraphSeparator},
        {U'\n', UnicodeCategory::Control},
        {0x00AD, UnicodeCategory::Format},  // soft hyphen
        {0xD800, UnicodeCategory::Surrogate},
        {0xDFFF, UnicodeCategory::Surrogate},
        {0xE000, UnicodeCategory::PrivateUse},
        {0x10FFFD, UnicodeCategory::PrivateUse},
        {U'_', UnicodeCategory::ConnectorPunctuation},
        {U'-', UnicodeCategory::DashPunctuation},
        {U'(', UnicodeCategory::OpenPunctuation},
        {U')', UnicodeCategory::ClosePunctuation},
        {0x00AB, UnicodeCategory::InitialQuotePunctuation},
        {0x00BB, UnicodeCategory::FinalQuotePunctuation},
        {U'!', UnicodeCategory::OtherPunctuation},
        {U'+', UnicodeCategory::MathSymbol},
        {0x20AC, UnicodeCategory::CurrencySymbol},   // €
        {0x005E, UnicodeCategory::ModifierSymbol},   // ^
        {0x1F3FB, UnicodeCategory::ModifierSymbol},  // emoji skin-tone modifier
        {0x1F600, UnicodeCategory::OtherSymbol},     // 😀
        {0x00A9, UnicodeCategory::OtherSymbol},      // ©
        {0x0378, UnicodeCategory::OtherNotAssigned},
        {0x10FFFF, UnicodeCategory::OtherNotAssigned},
        {0x110000, UnicodeCategory::OtherNotAssigned},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetUnicodeCategory(c.codePoint), c.category)
            << std::hex << static_cast<uint32_t>(c.codePoint);
    }
    // Seen one UTF-16 unit at a time, an emoji is two surrogates.
    for (char16_t unit : Utf8ToUtf16("\xF0\x9F\x98\x80"))
        EXPECT_EQ(GetUnicodeCategory(unit), UnicodeCategory::Surrogate);
}

TEST(UnicodeCategoryTest, WhiteSpace) {
    for (char32_t c :
         {U' ', U'\t', U'\n', U'\r', char32_t{0x85}, char32_t{0xA0}, char32_t{0x2028}, char32_t{0x3000}}) {
        EXPECT_TRUE(IsWhiteSpace(c)) << std::hex << static_cast<uint32_t>(c);
    }
    // The zero-width space U+200B and U+FEFF are format characters in Unicode, not white space,
    // whatever the first one's name suggests.
    for (char32_t c : {U'a', U'0', char32_t{0x200B}, char32_t{0xFEFF}}) {
        EXPECT_FALSE(IsWhiteSpace(c)) << std::hex << static_cast<uint32_t>(c);
    }
}

TEST(CaseMappingTest, InvariantSimpleMappings) {
    EXPECT_EQ(ToUpperInvariant("abc xyz 09"), "ABC XYZ 09");
    EXPECT_EQ(ToLowerInvariant("ABC XYZ 09"), "abc xyz 09");
    EXPECT_EQ(ToUpperInvariant("\xC3\xA4\xC3\xB6\xC3\xBC\xC3\xA9"),
              "\xC3\x84\xC3\x96\xC3\x9C\xC3\x89");  // äöüé
    EXPECT_EQ(ToUpperInvariant("stra\xC3\x9F\x65"),
              "STRA\xC3\x9F\x45");                                        // ß has no single capital
    // U+00FF maps to U+0178, outside Latin-1, so the fixed distance of 32 that holds for its
    // neighbours does not work here.
    EXPECT_EQ(ToUpperInvariant("\xC3\xBF"), "\xC5\xB8");                  // ÿ -> Ÿ
    EXPECT_EQ(ToLowerInvariant("\xC5\x81\xC5\x90"), "\xC5\x82\xC5\x91");  // ŁŐ -> łő
    // Long s takes two bytes and S takes one, so the result can differ in byte length from the
    // input.
    EXPECT_EQ(ToUpperInvariant("\xC5\xBF"), "S");                         // long s
    EXPECT_EQ(ToUpperInvariant("\xCF\x89"), "\xCE\xA9");                  // ω -> Ω
    // The titlecase letter is neither upper nor lower case and therefore changes in both
    // directions.
    EXPECT_EQ(ToUpperInvariant("\xC7\x85"), "\xC7\x84");                  // ǅ -> Ǆ
    EXPECT_EQ(ToLowerInvariant("\xC7\x85"), "\xC7\x86");                  // ǅ -> ǆ
    // The dotless and dotted i keep to themselves so that "i" and "I" stay each other's case.
    EXPECT_EQ(ToUpperInvariant("\xC4\xB1"), "\xC4\xB1");
    EXPECT_EQ(ToLowerInvariant("\xC4\xB0"), "\xC4\xB0");
    EXPECT_EQ(ToUpperInvariant("a\xFF\x62"), "A\xFF\x42");
}

TEST(CaseMappingTest, OrdinalIgnoreCase) {
    EXPECT_TRUE(EqualsOrdinalIgnoreCase("All", "all"));
    EXPECT_TRUE(EqualsOrdinalIgnoreCase("\xC3\x84rger", "\xC3\xA4RGER"));
    EXPECT_FALSE(EqualsOrdinalIgnoreCase("abc", "abd"));
    EXPECT_FALSE(EqualsOrdinalIgnoreCase("a", "ab"));
    // Both bytes would decode to U+FFFD, so comparing the decoded text alone would wrongly call
    // them equal.
    EXPECT_FALSE(EqualsOrdinalIgnoreCase("\xFF", "\xFE"));
    // As raw values 'a' (0x61) comes after 'B' (0x42); the negative result depends on folding the
    // case first.
    EXPECT_LT(CompareOrdinalIgnoreCase("a", "B"), 0);
    EXPECT_GT(CompareOrdinalIgnoreCase("b", "A"), 0);
    // When one text is a prefix of the other, the shorter one sorts first.
    EXPECT_LT(CompareOrdinalIgnoreCase("ab", "ABC"), 0);
    // UTF-16 order: a surrogate pair (U+1F600) sorts before U+E000.
    EXPECT_GT(CompareOrdinalIgnoreCase("\xEE\x80\x80", "\xF0\x9F\x98\x80"), 0);
}

}  // namespace
}  // namespace engine
