#include "engine/text/Ascii.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Only A-Z and a-z change: the neighbours of both ranges, digits, bytes of UTF-8 sequences and code points
// past ASCII (whose case belongs to the invariant mapping) pass as they are.
TEST(AsciiCase, ChangesOnlyTheAsciiLetters) {
    EXPECT_EQ(ToUpperAscii("az@[`{09_AZ"), "AZ@[`{09_AZ");
    EXPECT_EQ(ToLowerAscii("AZ@[`{09_az"), "az@[`{09_az");
    EXPECT_EQ(ToUpperAscii("\xC3\xA4x\xFF"), "\xC3\xA4X\xFF") << "ä keeps its bytes";
    EXPECT_EQ(ToLowerAscii("\xC3\x84X"), "\xC3\x84x") << "Ä keeps its bytes";
    EXPECT_EQ(ToUpperAscii(U'q'), U'Q');
    EXPECT_EQ(ToLowerAscii(U'Q'), U'q');
    EXPECT_EQ(ToUpperAscii(U'\u00E4'), U'\u00E4');
    EXPECT_EQ(ToLowerAscii(U'\u0130'), U'\u0130');
    // A code point whose low byte is an ASCII letter is no letter: U+0141 ends in 0x41 ('A').
    EXPECT_FALSE(IsAsciiLetter(U'\u0141'));
    EXPECT_EQ(ToLowerAscii(U'\u0141'), U'\u0141');
    EXPECT_FALSE(IsAsciiLetter(static_cast<char>(0xC1)));
    EXPECT_TRUE(IsAsciiDigit('0') && IsAsciiDigit('9') && !IsAsciiDigit('/') && !IsAsciiDigit(':'));
}

TEST(AsciiHexDigits, ReadEitherCaseAndNothingNextToTheirRanges) {
    const struct {
        char c;
        int value;
    } cases[] = {{'0', 0},  {'9', 9},  {'a', 10}, {'f', 15}, {'A', 10}, {'F', 15},   {'/', -1},
                 {':', -1}, {'@', -1}, {'G', -1}, {'`', -1}, {'g', -1}, {'\xC1', -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(AsciiHexDigitValue(c.c), c.value) << c.c;
        EXPECT_EQ(IsAsciiHexDigit(c.c), c.value >= 0) << c.c;
    }
}

TEST(AsciiCase, EqualsIgnoringTheCaseOfAsciiLettersAlone) {
    static_assert(EqualsAsciiIgnoreCase("Content-Type", "content-TYPE"));
    EXPECT_TRUE(EqualsAsciiIgnoreCase("", ""));
    EXPECT_FALSE(EqualsAsciiIgnoreCase("true", "tru"));
    EXPECT_FALSE(EqualsAsciiIgnoreCase("@", "`")) << "the bytes just below the letters differ by 32 too";
    EXPECT_FALSE(EqualsAsciiIgnoreCase("[", "{"));
    EXPECT_FALSE(EqualsAsciiIgnoreCase("\xC3\xA4", "\xC3\x84")) << "ä and Ä are not ASCII letters";
}

// Numbers, dates and GUIDs read through this: only space and tab to carriage return go, not the other
// controls or Unicode spaces.
TEST(AsciiWhiteSpace, TrimsSpaceAndTheControlsTabToCarriageReturn) {
    EXPECT_EQ(TrimAsciiWhiteSpace(" \t\n\v\f\r12 \r\n"), "12");
    EXPECT_EQ(TrimAsciiWhiteSpace("\x08"
                                  "1\x0e"),
              "\x08"
              "1\x0e");
    EXPECT_EQ(TrimAsciiWhiteSpace("\xC2\xA0"
                                  "1"),
              "\xC2\xA0"
              "1")
        << "a no-break space stays";
    EXPECT_EQ(TrimAsciiWhiteSpace(" \t "), "");
    EXPECT_EQ(TrimAsciiWhiteSpace("a b"), "a b");
}

}  // namespace
}  // namespace engine
