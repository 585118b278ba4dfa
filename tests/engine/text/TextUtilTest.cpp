/*
 * Checks the string helpers for splitting, joining, replacing, searching and trimming by example.
 * An empty separator or search string leaves the input whole, and otherwise a split returns one
 * item more than the separators it finds.
 */
#include "engine/text/TextUtil.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using Items = std::vector<std::string>;

TEST(TextUtilTest, SplitKeepsEmptyItems) {
    EXPECT_EQ(Split("a,,b", ','), (Items{"a", "", "b"}));
    EXPECT_EQ(Split("", ','), (Items{""}));
    EXPECT_EQ(Split("a,", ','), (Items{"a", ""}));
    EXPECT_EQ(Split(",", ','), (Items{"", ""}));
    EXPECT_EQ(Split("a::b::", "::"), (Items{"a", "b", ""}));
    EXPECT_EQ(Split("abc", ""), (Items{"abc"}));
}

TEST(TextUtilTest, JoinAndReplace) {
    EXPECT_EQ(Join({"a", "b", "c"}, ","), "a,b,c");
    EXPECT_EQ(Join({}, ","), "");
    EXPECT_EQ(Join({"only"}, ", "), "only");
    // Matches are taken from the left and do not overlap: the first two letters become b and the
    // third stays.
    EXPECT_EQ(Replace("aaa", "aa", "b"), "ba");
    EXPECT_EQ(Replace("abc", "", "x"), "abc");
    EXPECT_EQ(Replace("line\\nnext\\n", "\\n", "\n"), "line\nnext\n");
    EXPECT_EQ(Replace("a b  c", " ", ""), "abc");
    EXPECT_TRUE(Contains("GoldenPack", "Pack"));
    EXPECT_FALSE(Contains("GoldenPack", "pack"));
    EXPECT_TRUE(Contains("a,b", ','));
}

TEST(TextUtilTest, TrimRemovesUnicodeWhiteSpace) {
    EXPECT_EQ(Trim("\t a b \xE3\x80\x80\n"), "a b");  // ends with an ideographic space
    EXPECT_EQ(TrimStart("  a  "), "a  ");
    EXPECT_EQ(TrimEnd("  a  "), "  a");
    EXPECT_EQ(Trim(" \t\r\n "), "");
    EXPECT_EQ(Trim(""), "");
    // 0xFF cannot occur in UTF-8. It does not count as white space, so the trim stops there and
    // keeps the byte.
    EXPECT_EQ(Trim("a\xFF "), "a\xFF");
    EXPECT_EQ(Trim("\xC2\xA0x\xC2\xA0"), "x");  // no-break spaces
    EXPECT_EQ(Trim("xxaxx", 'x'), "a");
    EXPECT_EQ(Trim("xxx", 'x'), "");
    EXPECT_EQ(Trim("  a  ", ' '), "a");
}

}  // namespace
}  // namespace engine
