/*
 * Pins the exact text of compact JSON, byte for byte, from two entry points: SerializeCompact for
 * a finished Json tree and CompactJsonWriter for text built by chained calls. Number forms need
 * the most cases, because a float and a double of the same value can be written differently. A
 * tree holds its reals as doubles, so float digits come from the writer's Float or from the
 * realsAreFloats option.
 */
#include "engine/data/CompactJsonWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/data/Json.h"

namespace engine {
namespace {

TEST(SerializeCompact, EscapesStringsExactly) {
    // The raw literals hold real backslashes: anything outside printable ASCII must come out as an
    // escape with lower-case hex digits, while the slash stays as it is.
    const struct {
        const char* text;
        const char* json;
    } cases[] = {
        {"plain / text ~", R"("plain / text ~")"},
        {"a\"b\\c", R"("a\"b\\c")"},
        {"\b\f\n\r\t", R"("\b\f\n\r\t")"},
        {"\x01\x1f\x7f", R"("\u0001\u001f\u007f")"},
        {"caf\xc3\xa9", R"("caf\u00e9")"},            // é
        {"\xe2\x82\xac", R"("\u20ac")"},              // €
        {"\xef\xbf\xbf", R"("\uffff")"},              // the last BMP character
        {"\xf0\x9f\x98\x80!", R"("\ud83d\ude00!")"},  // 😀, beyond U+FFFF: two surrogates
        {"\xff"
         "a",
         R"("\ufffda")"},  // ill-formed UTF-8
    };
    for (const auto& c : cases)
        EXPECT_EQ(SerializeCompact(Json(c.text)), c.json) << c.json;
    // The explicit length keeps the zero byte; a plain C string would end at "a".
    EXPECT_EQ(SerializeCompact(Json(std::string("a\0b", 3))), R"("a\u0000b")");
}

TEST(SerializeCompact, WritesStructureWithoutWhiteSpaceInInsertionOrder) {
    // The key "z" stands before "a", so a writer that sorted its keys would fail. The second key
    // shows that keys are escaped like values.
    const Json value =
        ParseJson(R"({"z": 1, "\u00e9": [true, false, null, [], [[]], {}], "a": {"y": -2, "b": "s"}})")
            .value();
    EXPECT_EQ(SerializeCompact(value),
              R"({"z":1,"\u00e9":[true,false,null,[],[[]],{}],"a":{"y":-2,"b":"s"}})");
    EXPECT_EQ(SerializeCompact(Json::object()), "{}");
    EXPECT_EQ(SerializeCompact(Json::array()), "[]");
}

TEST(SerializeCompact, WritesIntegersAsDigits) {
    EXPECT_EQ(SerializeCompact(Json(0)), "0");
    EXPECT_EQ(SerializeCompact(Json(-5)), "-5");
    // Both limits need more digits than a double can hold, so integers must not pass through one
    // on the way.
    EXPECT_EQ(SerializeCompact(Json(std::numeric_limits<int64_t>::min())), "-9223372036854775808");
    EXPECT_EQ(SerializeCompact(Json(std::numeric_limits<uint64_t>::max())), "18446744073709551615");
}

TEST(SerializeCompact, WritesDoublesInTheShortestRoundTripForm) {
    // The form changes with size: 0.0001 and 1e16 are written out, while 0.00001 and 1e17 take an
    // exponent, with a sign and at least two digits. Negative zero keeps its sign.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.0, "0"},
        {-0.0, "-0"},
        {1.0, "1"},
        {-1.5, "-1.5"},
        {0.1, "0.1"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1.0 / 3.0, "0.3333333333333333"},
        {123456789.125, "123456789.125"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {0.000123, "0.000123"},
        {1.5e-7, "1.5E-07"},
        {1e15, "1000000000000000"},
        {1e16, "10000000000000000"},
        {1e17, "1E+17"},
        {1.5e17, "1.5E+17"},
        {1e20, "1E+20"},
        {std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
        {std::numeric_limits<double>::denorm_min(), "5E-324"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SerializeCompact(Json(c.value)), c.text) << c.text;
}

TEST(SerializeCompact, WritesFloatsInTheirOwnShortestForm) {
    // Floats take an exponent much earlier than doubles: 1e8 is still written out but 1e9 is not.
    // A third needs only 8 digits to read back as the same float.
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {0.1f, "0.1"},
        {1.0f / 3.0f, "0.33333334"},
        {16777216.0f, "16777216"},
        {100000000.0f, "100000000"},
        {1e9f, "1E+09"},
        {3.4028235e38f, "3.4028235E+38"},
        {1e-5f, "1E-05"},
        {-2.5f, "-2.5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CompactJsonWriter().Float(c.value).Text(), c.text) << c.text;
        // A tree built from floats alone can be written with the float forms too.
        EXPECT_EQ(SerializeCompact(Json(c.value), {.realsAreFloats = true}), c.text) << c.text;
    }
    // Without that option the widened float shows its double digits.
    EXPECT_EQ(SerializeCompact(Json(0.1f)), "0.10000000149011612");
}

TEST(SerializeCompact, CanWriteThePlatformsOlderRoundTripDigits) {
    // In this form 0.1 keeps its short text because 15 digits read back exactly, while a third
    // goes straight to 17 although 16 would do. Exponents start at 1e15 instead of 1e17, and
    // negative zero loses its sign.
    const CompactJsonOptions older{.realFormat = JsonRealFormat::Digits15Or17};
    const struct {
        double value;
        const char* text;
    } doubles[] = {
        {0.1, "0.1"},
        {1.0 / 3.0, "0.33333333333333331"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1e14, "100000000000000"},
        {1e15, "1E+15"},
        {0.00001, "1E-05"},
        {-0.0, "0"},
    };
    for (const auto& c : doubles)
        EXPECT_EQ(SerializeCompact(Json(c.value), older), c.text) << c.text;
    // The float counterpart writes a third with 9 digits instead of 8 and starts exponents at 1e7.
    const struct {
        float value;
        const char* text;
    } floats[] = {
        {0.1f, "0.1"}, {1.0f / 3.0f, "0.333333343"}, {1e6f, "1000000"}, {1e7f, "1E+07"}, {-0.0f, "0"}};
    for (const auto& c : floats)
        EXPECT_EQ(CompactJsonWriter(older).Float(c.value).Text(), c.text) << c.text;
}

// JSON has no spelling for NaN or infinity, so null keeps the text parseable.
TEST(SerializeCompact, WritesNonFiniteRealsAsNull) {
    EXPECT_EQ(SerializeCompact(Json(std::nan(""))), "null");
    EXPECT_EQ(SerializeCompact(Json(std::numeric_limits<double>::infinity())), "null");
    EXPECT_EQ(CompactJsonWriter().Float(-std::numeric_limits<float>::infinity()).Text(), "null");
}

TEST(CompactJsonWriter, MixesFloatsDoublesAndJsonValues) {
    // The calls name only keys, values and brackets; commas and colons come from the writer. The
    // same number goes in as float and as double to show that each keeps its own form within one
    // text, and Value inserts a whole parsed tree between single values.
    CompactJsonWriter writer;
    writer.BeginObject()
        .Key("f")
        .Float(1e10f)
        .Key("d")
        .Double(1e10)
        .Key("list")
        .BeginArray()
        .Int(1)
        .UInt(2)
        .String("x")
        .Null()
        .Bool(true)
        .Value(ParseJson(R"({"k":[0.5]})").value())
        .EndArray()
        .Key("empty")
        .BeginObject()
        .EndObject()
        .EndObject();
    // The chain adds to the writer itself, so the text is read from it once the outer object is
    // closed.
    EXPECT_EQ(writer.Text(),
              R"({"f":1E+10,"d":10000000000,"list":[1,2,"x",null,true,{"k":[0.5]}],"empty":{}})");
}

}  // namespace
}  // namespace engine
