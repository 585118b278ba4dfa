/*
 * Checks how a 16-byte GUID is written, parsed, built from random bytes, compared and hashed. One
 * fixed value with distinct bytes serves most tests, so a misplaced byte shows up in the text.
 * Parsing is checked against that value's bytes, and failed parses must leave their target as it
 * was.
 */
#include "engine/text/Guid.h"

#include <gtest/gtest.h>

#include <unordered_set>

namespace engine {
namespace {

// Byte i holds the value i, so each digit pair in the text names the byte it came from. The first
// group, 03020100, is bytes 3 to 0: the first three groups are written lowest byte last, the
// remaining eight bytes in storage order.
Guid CountingBytes() {
    Guid::Bytes bytes{};
    for (int i = 0; i < 16; ++i)
        bytes[i] = static_cast<uint8_t>(i);
    return Guid(bytes);
}

TEST(GuidTest, TextUsesThePlatformByteOrder) {
    const Guid guid = CountingBytes();
    EXPECT_EQ(guid.ToString(), "03020100-0504-0706-0809-0a0b0c0d0e0f");
    EXPECT_EQ(guid.ToString("N"), "030201000504070608090a0b0c0d0e0f");
    EXPECT_EQ(guid.ToString("B"), "{03020100-0504-0706-0809-0a0b0c0d0e0f}");
    EXPECT_EQ(guid.ToString("P"), "(03020100-0504-0706-0809-0a0b0c0d0e0f)");
    // X is refused by TryToString, while ToString falls back to the default hyphenated form.
    EXPECT_FALSE(guid.TryToString("X").has_value());
    EXPECT_EQ(guid.ToString("X"), guid.ToString());
    EXPECT_EQ(Guid::Empty().ToString(), "00000000-0000-0000-0000-000000000000");
}

TEST(GuidTest, ParsesEveryFormInEitherCase) {
    for (const char* text :
         {"03020100-0504-0706-0809-0a0b0c0d0e0f", "03020100-0504-0706-0809-0A0B0C0D0E0F",
          "030201000504070608090a0b0c0d0e0f", "{03020100-0504-0706-0809-0a0b0c0d0e0f}",
          "(03020100-0504-0706-0809-0A0B0C0D0E0F)", "  03020100-0504-0706-0809-0a0b0c0d0e0f\n"}) {
        const std::optional<Guid> parsed = Guid::Parse(text);
        // ASSERT leaves the test here on failure, because the next line dereferences the optional.
        ASSERT_TRUE(parsed.has_value()) << text;
        EXPECT_EQ(parsed->ToByteArray(), CountingBytes().ToByteArray()) << text;
    }
}

TEST(GuidTest, RejectsMalformedTexts) {
    // Some cases have the right length but a hyphen in the wrong place, so a length check alone
    // would not catch them. Braces must match and need the hyphenated form inside.
    for (const char* text :
         {"", "03020100-0504-0706-0809-0a0b0c0d0e0", "03020100-0504-0706-0809-0a0b0c0d0e0f0",
          "0302010-00504-0706-0809-0a0b0c0d0e0f", "03020100-0504-0706-0809-0a0b0c0d0e0g",
          "{03020100-0504-0706-0809-0a0b0c0d0e0f)", "03020100_0504_0706_0809_0a0b0c0d0e0f",
          "{030201000504070608090a0b0c0d0e0f}", "03020100-0504-0706-0809-0a0b0c0d0e-f"}) {
        // Starts from a non-empty value so that a parser that clears or half fills its target is
        // noticed.
        Guid result = CountingBytes();
        EXPECT_FALSE(Guid::TryParse(text, result)) << text;
        EXPECT_EQ(result, CountingBytes()) << "a failed parse leaves the target alone: " << text;
    }
}

TEST(GuidTest, RandomBytesBecomeAVersionFourGuid) {
    Guid::Bytes ones;
    ones.fill(0xFF);
    // Six bits are fixed whatever the input: the third group starts with 4, and the top two bits
    // of the fourth are 10, turning ff into bf and 00 into 80.
    EXPECT_EQ(Guid::FromRandomBytes(ones).ToString(), "ffffffff-ffff-4fff-bfff-ffffffffffff");
    EXPECT_EQ(Guid::FromRandomBytes(Guid::Bytes{}).ToString(), "00000000-0000-4000-8000-000000000000");
}

TEST(GuidTest, EqualityAndHashing) {
    const Guid a = CountingBytes();
    const Guid b = *Guid::Parse(a.ToString("N"));
    EXPECT_EQ(a, b);
    EXPECT_NE(a, Guid::Empty());
    EXPECT_TRUE(Guid::Empty().IsEmpty());
    EXPECT_FALSE(a.IsEmpty());
    const std::unordered_set<Guid> set{a, b, Guid::Empty()};
    // a and b are equal and must hash alike, so three insertions leave two elements.
    EXPECT_EQ(set.size(), 2u);
}

}  // namespace
}  // namespace engine
