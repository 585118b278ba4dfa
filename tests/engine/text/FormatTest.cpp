/*
 * Checks composite formatting, where items in braces pick an argument by index and may add an
 * alignment and a format string. Most tests compare a finished text with a literal, and the
 * malformed, cut and random ones use TryFormat as the yardstick for Format: when TryFormat yields
 * nothing, Format must hand back the format text unchanged. Number, date, time span and GUID
 * formatters are reached through the part after the colon, so a format they refuse makes the whole
 * call fail. The tests share no state and can run in any order.
 */
#include "engine/text/Format.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/text/DateTime.h"
#include "engine/text/Guid.h"
#include "engine/text/TimeSpan.h"

namespace engine {
namespace {

// The same five arguments go to each case, so the index alone decides what is shown. Alignment is
// a minimum width: {1,5} pads "1.5" with two spaces on the left, {1,-5:0.00} pads "1.50" on the
// right, and {1,2} leaves the longer text whole. In "{{{0}}}" the outer pairs are escapes and the
// inner braces form the item.
TEST(FormatTest, ItemsAlignmentAndEscapes) {
    const struct {
        const char* format;
        const char* expected;
    } cases[] = {
        {"{0}", "1234567"},
        {"{0:N0}", "1,234,567"},
        {"{0:}", "1234567"},
        {"[{1,-5:0.00}]", "[1.50 ]"},
        {"[{1,5}]", "[  1.5]"},
        {"[{1,2}]", "[1.5]"},
        {"[{0 , 12 :N0}]", "[   1,234,567]"},
        {"{{}}", "{}"},
        {"{{{0}}}", "{1234567}"},
        {"{{0}}", "{0}"},
        {"{2} and {2}", "text and text"},
        {"{2:N0}", "text"},
        {"{3}", "True"},
        {"{4}", "c"},
        {"{1}{0}", "1.51234567"},
        {"no items", "no items"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Format(c.format, 1234567, 1.5, "text", true, 'c'), c.expected) << c.format;
    }
}

// A single bad item spoils the whole text: "{0}{1}{2}" starts with a valid item, but with 42 as
// the only argument index 1 is out of range, and Format returns the format rather than "42" with a
// remainder.
TEST(FormatTest, MalformedFormatsFailAndFallBackToTheText) {
    for (const char* format :
         {"{",     "}",        "a}b",     "{0",       "{0,",       "{0,-}",
          "{0,x}", "{a}",      "{}",      "{ 0}",     "{-1}",      "{1}",
          "{0:N0", "{0:{}",    "{0:N0}}", "{0,1001}", "{0,-1001}", "{99999999999999999999}",
          "{0:Z}", "{0:D100}", "{0}{",    "{0}{1}{2}"}) {
        EXPECT_FALSE(TryFormat(format, 42).has_value()) << format;
        EXPECT_EQ(Format(format, 42), format) << format;
    }
    // D is for integers only, and without arguments even index 0 is out of range.
    EXPECT_FALSE(TryFormat("{0:D2}", 1.5).has_value());
    EXPECT_FALSE(TryFormat("{0}").has_value());
}

TEST(FormatTest, EveryCutOfAFormatIsHandled) {
    // Outside texts arrive cut short; every prefix must either format or fail, never read past the end.
    const std::string format =
        "{{x}} {0,-6:#,##0.00;(#,##0.00)} {1:yyyy-MM-dd\\THH:mm:ss.FFF'Z'} {2,3} {1:%d} {0:0E+00}";
    const DateTime when(2024, 5, 1, 12, 30, 5);
    // The bound is inclusive, so both the empty prefix and the complete format are tried.
    for (std::size_t length = 0; length <= format.size(); ++length) {
        const std::string cut = format.substr(0, length);
        const std::optional<std::string> text = TryFormat(cut, -1234.5, when, "x");
        if (length == format.size()) {
            // The negative section gives "(1,234.50)", ten characters, so the width of 6 adds
            // nothing. With zero milliseconds FFF writes no digits and the point before it goes
            // too.
            EXPECT_EQ(text, "{x} (1,234.50) 2024-05-01T12:30:05Z   x 1 -1E+03");
        }
        EXPECT_EQ(Format(cut, -1234.5, when, "x"), text.value_or(cut));
    }
}

TEST(FormatTest, RandomFormatTextsNeverBreakAnything) {
    // Formats made of the characters that mean something to some formatter, fed to all of them: each call
    // must come back (the sanitizers watch the reads), and Format must agree with TryFormat.
    const std::string alphabet = "{}{}0#.,;%E+-:\\'\" dMyHhmsfFtKzgNPDXG0123456789";
    // The fixed seed repeats the same formats on each run, so a failure can be reproduced.
    std::mt19937 random(12345);
    // Both ends of the distribution are inclusive, hence the - 1 to stay inside the alphabet.
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> length(0, 24);
    const DateTime when(2024, 5, 1, 12, 30, 5, 123, DateTimeKind::Utc);
    for (int i = 0; i < 3000; ++i) {
        std::string format;
        for (int n = length(random); n > 0; --n)
            format.push_back(alphabet[pick(random)]);
        const std::optional<std::string> text =
            TryFormat(format, -1234.5, when, 7, TimeSpan::FromSeconds(90.5));
        // For the direct calls below only their return matters, so the results are dropped.
        EXPECT_EQ(Format(format, -1234.5, when, 7, TimeSpan::FromSeconds(90.5)), text.value_or(format));
        (void)TryToString(-1234.5, format);
        (void)TryToString(0.0f, format);
        (void)TryToString(INT64_MIN, format);
        (void)when.TryToString(format);
        (void)TimeSpan::MinValue().TryToString(format);
        (void)DateTime::ParseExact("2024-05-01 12:30", format);
    }
}

TEST(FormatTest, AlignmentCountsUtf16UnitsUpToTheLimit) {
    // Width 3 less two units leaves one space, although the text has four bytes.
    EXPECT_EQ(Format("[{0,3}]", "\xF0\x9F\x98\x80"), "[ \xF0\x9F\x98\x80]");  // an emoji is two units
    EXPECT_EQ(Format("[{0,-3}]", "\xC3\xA9"), "[\xC3\xA9  ]");
    // 1000 is the largest accepted width; 1001 is among the malformed formats above.
    EXPECT_EQ(Format("{0,1000}", 1).size(), 1000u);
}

TEST(FormatTest, EveryArgumentType) {
    EXPECT_EQ(Format("{0} {1} {2} {3}", int8_t{-8}, uint8_t{200}, int16_t{-16}, uint16_t{65535}),
              "-8 200 -16 65535");
    EXPECT_EQ(Format("{0} {1}", INT64_MIN, UINT64_MAX), "-9223372036854775808 18446744073709551615");
    // The float must keep its own type: widened to double it would show as 0.10000000149011612.
    EXPECT_EQ(Format("{0} {1}", 0.1f, 1 / 3.0), "0.1 0.3333333333333333");
    EXPECT_EQ(Format("{0:X}", int16_t{-1}), "FFFF");
    // A null C string counts as empty text, not as a failure.
    EXPECT_EQ(
        Format("{0}|{1}|{2}", std::string("s"), std::string_view("v"), static_cast<const char*>(nullptr)),
        "s|v|");
    EXPECT_EQ(Format("{0}{1}", U'\u00E9', nullptr), "\xC3\xA9");
    EXPECT_EQ(Format("{0:yyyy-MM-dd}", DateTime(2024, 5, 1)), "2024-05-01");
    EXPECT_EQ(Format("{0:mm\\:ss}", TimeSpan::FromSeconds(125)), "02:05");
    EXPECT_EQ(Format("{0:N}", Guid::Empty()), "00000000000000000000000000000000");
    EXPECT_FALSE(TryFormat("{0:ffffffff}", DateTime(2024, 5, 1)).has_value());
}

// Has a ToString without parameters, so a format given in the item is ignored instead of making
// the call fail.
struct Plain {
    int id;
    std::string ToString() const { return "Plain#" + std::to_string(id); }
};

// Echoes the format it receives between angle brackets, which shows exactly what was passed on; an
// item without a colon passes an empty one.
struct WithFormat {
    std::string ToString(std::string_view format) const {
        std::string text = "<";
        text.append(format).append(">");
        return text;
    }
};

TEST(FormatTest, TypesWithTheirOwnToString) {
    EXPECT_EQ(Format("{0}", Plain{7}), "Plain#7");
    EXPECT_EQ(Format("{0:N2}", Plain{7}), "Plain#7");  // no format string to give it
    EXPECT_EQ(Format("{0:abc}", WithFormat{}), "<abc>");
    EXPECT_EQ(Format("{0}", WithFormat{}), "<>");
}

TEST(FormatTest, ArgumentListsBuiltAtRunTime) {
    std::vector<FormatArg> args;
    {
        // The inner scope destroys this string before Format runs, so an argument that merely
        // pointed to it would dangle.
        std::string temporary = "12";
        args.emplace_back(temporary);  // the argument keeps its own copy
        args.emplace_back(3);
    }
    EXPECT_EQ(Format("{0}-{1}", args), "12-3");
    EXPECT_EQ(TryFormat("{2}", args), std::nullopt);
    EXPECT_EQ(Format("{0}", std::vector<FormatArg>{}), "{0}");
}

}  // namespace
}  // namespace engine
