/*
 * Checks ParseJson, which turns text into a Json tree or an empty optional, and ReleaseJson, which
 * empties a tree. Fixed cases cover refusals, member order and the nesting limit. The larger part
 * feeds the same text to ParseJson and to the JSON library's own parser through
 * ExpectReadAsTheLibraryReads and demands the same verdict, the same dumped text and the same
 * number kinds. Edge cases, generated documents and texts with repeated keys all go through that
 * comparison, so the library defines what is right. Very wide and very deep inputs test growth and
 * stack use.
 */
#include "engine/data/Json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace engine {
namespace {

// Repeats open and close depth times around inner: Nested("[", "]", 2) gives "[[1]]". An empty
// close leaves the containers unfinished.
std::string Nested(const std::string& open, const std::string& close, int depth,
                   const std::string& inner = "1") {
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += open;
    text += inner;
    for (int i = 0; i < depth; ++i)
        text += close;
    return text;
}

TEST(ParseJson, RefusesAnythingThatIsNotOneCompleteJsonText) {
    // Besides broken syntax, the list has texts that looser parsers let through: trailing commas,
    // a comment, single quotes, a leading zero, a second value after the first, a byte that is not
    // UTF-8 and half of a surrogate pair.
    for (const char* bad : {"", " ", "{", "[1,]", "{\"a\":1,}", "{\"a\":1} x", "nul", "{'a':1}", "01", "NaN",
                            "[1] [2]", "\"\xff\"", "\"\\ud800\"", "/* c */ 1", "{\"a\" 1}"}) {
        EXPECT_FALSE(ParseJson(bad).has_value()) << bad;
    }
}

TEST(ParseJson, ReadsScalarsAndKeepsMemberOrder) {
    EXPECT_EQ(ParseJson("null"), Json());
    EXPECT_EQ(ParseJson(" 12 "), Json(12));
    EXPECT_EQ(ParseJson(R"({"z":1,"a":{"y":2,"b":3}})")->dump(), R"({"z":1,"a":{"y":2,"b":3}})");
    // A repeated key keeps its first place and its last value.
    EXPECT_EQ(ParseJson(R"({"a":1,"b":2,"a":3})")->dump(), R"({"a":3,"b":2})");
}

TEST(ParseJson, LimitsNesting) {
    // The limit is inclusive: kJsonMaxDepth levels pass and one more fails. Objects count just
    // like arrays.
    EXPECT_TRUE(ParseJson(Nested("[", "]", kJsonMaxDepth)).has_value());
    EXPECT_FALSE(ParseJson(Nested("[", "]", kJsonMaxDepth + 1)).has_value());
    EXPECT_TRUE(ParseJson(Nested("{\"a\":", "}", kJsonMaxDepth)).has_value());
    EXPECT_FALSE(ParseJson(Nested("{\"a\":", "}", kJsonMaxDepth + 1)).has_value());
    // Each round opens two levels, so half the limit plus one round goes past it, for odd limits
    // too. Counting arrays and objects separately would let this through.
    EXPECT_FALSE(ParseJson(Nested("[{\"a\":", "}]", kJsonMaxDepth / 2 + 1)).has_value());
    // Brackets inside strings, escaped quotes included, are text, not nesting.
    const std::string brackets(static_cast<size_t>(kJsonMaxDepth) * 2, '[');
    // The second string begins with an escaped quote. A scan that took it for the end of the
    // string would count the brackets after it as nesting and refuse the text.
    EXPECT_TRUE(ParseJson("[\"" + brackets + "\", \"\\\"" + brackets + "\"]").has_value());

    // The second argument replaces the default limit. A bare scalar has depth 0 and passes even
    // when no container is allowed.
    EXPECT_TRUE(ParseJson("[1]", 1).has_value());
    EXPECT_FALSE(ParseJson("[[1]]", 1).has_value());
    EXPECT_TRUE(ParseJson("7", 0).has_value());

    // Far deeper than any stack would survive if anything recursed.
    EXPECT_FALSE(ParseJson(Nested("[", "]", 200'000)).has_value());
    // Opens and never closes, so the depth has to be refused on the way down, without waiting for
    // matching brackets.
    EXPECT_FALSE(ParseJson(Nested("[", "", 200'000, "")).has_value());
}

// Every node's kind, in document order: tells a whole number read as unsigned from one read as signed, which
// the text form alone does not. Zero is zero whichever sign its text had ("-0" may read as unsigned).
std::string Kinds(const Json& value) {
    // is_number_integer holds for signed and unsigned numbers alike, and get runs only after it,
    // as it would throw on other kinds. The largest unsigned value turns into -1 here, not 0, so
    // no other number is mistaken for zero.
    const bool zero = value.is_number_integer() && value.get<int64_t>() == 0;
    // One letter per node, taken from the position of its type in the library's enumeration. [1,0]
    // gives a letter for the array, one for the unsigned 1, then '0'.
    std::string kinds(1, zero ? '0' : static_cast<char>('a' + static_cast<int>(value.type())));
    if (value.is_structured())
        for (const Json& child : value)
            kinds += Kinds(child);
    return kinds;
}

// The fast reader must read exactly what the JSON library reads, and refuse what it refuses.
void ExpectReadAsTheLibraryReads(const std::string& text) {
    // Without exceptions the library marks a bad text by returning a discarded value, which is
    // tested before anything else is done with it.
    const Json library = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    const std::optional<Json> ours = ParseJson(text);
    if (library.is_discarded()) {
        EXPECT_FALSE(ours.has_value()) << text;
        return;
    }
    // A fatal failure leaves this helper but not the calling test, so the remaining texts are
    // still compared.
    ASSERT_TRUE(ours.has_value()) << text;
    // The dump covers values, keys and member order; the kinds add what it cannot show.
    EXPECT_EQ(ours->dump(), library.dump()) << text;
    EXPECT_EQ(Kinds(*ours), Kinds(library)) << text;
}

TEST(ParseJson, ReadsEveryEdgeAsTheJsonLibraryDoes) {
    // Forty members over 25 keys: k0 to k14 come twice, so k0 is first 0 and then 25. Each member
    // ends in a comma, and the last one is overwritten by the closing brace.
    std::string manyKeys = "{";
    for (int i = 0; i < 40; ++i)
        manyKeys += "\"k" + std::to_string(i % 25) + "\":" + std::to_string(i) + ",";
    manyKeys.back() = '}';
    // No expected result is listed because the library supplies it. Several texts sit in pairs
    // around a limit: 18446744073709551615 is the largest unsigned 64-bit number, and the next one
    // no longer fits an integer.
    for (const std::string& text : std::vector<std::string>{"0",
                                                            "-0",
                                                            "1",
                                                            "-1",
                                                            "18446744073709551615",
                                                            "18446744073709551616",
                                                            "-9223372036854775808",
                                                            "-9223372036854775809",
                                                            "1.5",
                                                            "-0.0",
                                                            "1e308",
                                                            "1e400",
                                                            "1E-400",
                                                            "2.2250738585072014e-308",
                                                            "123456789012345678901234567890",
                                                            "\"\\u00e9\\ud83d\\ude00\\n\\t\\/\"",
                                                            "\"\\ud800\"",
                                                            "\"\xc3\xa9\"",
                                                            "\"\xc3\"",
                                                            "\"\x01\"",
                                                            "\xef\xbb\xbf{}",
                                                            "[1,2",
                                                            "{} x",
                                                            " \n\t[ ] ",
                                                            "true",
                                                            "false ",
                                                            "null",
                                                            "[null,true,{\"a\":[]}]",
                                                            R"({"a":1,"b":2,"a":{"c":3}})",
                                                            manyKeys,
                                                            "[1e5, 1E+5, 0.1, -12.5e-3]",
                                                            "\"\\uDEAD\"",
                                                            "{\"\":\"\"}",
                                                            ""}) {
        ExpectReadAsTheLibraryReads(text);
    }
}

TEST(ParseJson, ReadsGeneratedDocumentsAsTheJsonLibraryDoes) {
    // A fixed seed, so that a failing document turns up again on the next run.
    std::mt19937 random(7);
    // A std::function rather than a plain lambda, because the body has to call itself by name.
    const std::function<Json(int)> make = [&](int depth) -> Json {
        // Containers are among the choices down to depth 4 and gone at depth 5, which ends the
        // recursion.
        switch (depth > 4 ? random() % 5 : random() % 7) {
            case 0:
                // Shifts the 32 random bits down by 2^31, so that about half of the numbers are
                // negative.
                return Json(static_cast<int64_t>(random()) - (int64_t{1} << 31));
            case 1:
                // Scales by a power of two from -40 to 39, which gives fractions as well as large
                // values.
                return Json(std::ldexp(static_cast<double>(random()), static_cast<int>(random() % 80) - 40));
            case 2:
                return Json(std::string(random() % 20, static_cast<char>('a' + random() % 26)));
            case 3:
                return Json(random() % 2 == 0);
            case 4:
                return Json(nullptr);
            case 5: {
                Json array = Json::array();
                for (unsigned i = random() % 6; i > 0; --i)
                    array.push_back(make(depth + 1));
                return array;
            }
            default: {
                // Up to 29 assignments over 40 keys. A key drawn twice is overwritten in the tree,
                // so these documents hold no repeated keys; the next test supplies them.
                Json object = Json::object();
                for (unsigned i = random() % 30; i > 0; --i)
                    object["k" + std::to_string(random() % 40)] = make(depth + 1);
                return object;
            }
        }
    };
    for (int i = 0; i < 300; ++i)
        ExpectReadAsTheLibraryReads(make(0).dump());
}

// Objects of every size around the point where repeated keys stop being searched in order, keys repeating
// at random (values of every kind, containers too, replaced by later ones); some texts carry a number beyond
// 64 bits, which sends the whole text down the JSON library's own reader.
TEST(ParseJson, ReadsRepeatedKeysAsTheJsonLibraryDoes) {
    std::mt19937 random(11);
    // Builds text instead of a Json tree, since a tree holds each key once and could not express
    // the repetition under test.
    const std::function<std::string(int)> value = [&](int depth) -> std::string {
        switch (depth > 2 ? random() % 3 : random() % 5) {
            case 0:
                return std::to_string(random() % 1000);
            case 1:
                return "\"" + std::string(random() % 20, static_cast<char>('a' + random() % 26)) + "\"";
            case 2:
                return random() % 2 == 0 ? "null" : "[true,false]";
            case 3:
                return "[" + value(depth + 1) + "," + value(depth + 1) + "]";
            default: {
                const unsigned members = random() % 70;
                // Between a quarter and three quarters of the member count, plus one: 60 members
                // share 16, 31 or 46 keys. The added one keeps the remainder below from dividing
                // by zero when there are no members.
                const unsigned distinct = 1 + members * (1 + random() % 3) / 4;
                std::string object = "{";
                for (unsigned i = 0; i < members; ++i) {
                    if (i > 0) object += ",";
                    object += "\"key" + std::to_string(random() % distinct) + "\":" + value(depth + 1);
                }
                return object + "}";
            }
        }
    };
    for (int i = 0; i < 200; ++i) {
        // "top" comes twice, so a whole container may have to give way to a later value. Starting
        // at depth 1 leaves two levels that can still be containers.
        std::string text = "{\"top\":" + value(1) + ",\"more\":" + value(1) + ",\"top\":" + value(1);
        if (i % 5 == 0) text += ",\"wide\":123456789012345678901234567890";
        ExpectReadAsTheLibraryReads(text + "}");
    }
}

// Wider than the table of keys is made for at first, so that it grows while the object fills.
TEST(ParseJson, ReadsAVeryWideObjectWithRepeatedKeys) {
    constexpr int kKeys = 40'000;
    std::string text = "{";
    for (int i = 0; i < kKeys; ++i)
        text += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    // Repeats the first, a middle and the last key, each with a value of another kind. The loop
    // above ended in a comma, so the text goes on directly.
    text += "\"k0\":\"first, again\",\"k20000\":null,\"k39999\":[1]}";
    const std::optional<Json> parsed = ParseJson(text);
    ASSERT_TRUE(parsed.has_value());
    // 40,003 members were written, but the three repeats replace values and add no entry.
    ASSERT_EQ(parsed->size(), static_cast<size_t>(kKeys));
    int position = 0;
    for (const auto& [key, value] : parsed->items()) {
        // Fatal, so that one shifted member stops the test instead of failing for the thousands
        // after it as well.
        ASSERT_EQ(key, "k" + std::to_string(position));
        if (position == 0) {
            EXPECT_EQ(value, "first, again");
        } else if (position == 20'000) {
            EXPECT_TRUE(value.is_null());
        } else if (position == kKeys - 1) {
            EXPECT_EQ(value, Json::array({1}));
        } else {
            ASSERT_EQ(value, position);
        }
        ++position;
    }
}

TEST(ReleaseJson, EmptiesContainersAndLeavesOtherValuesAlone) {
    std::optional<Json> tree = ParseJson(R"({"a":[1,{"b":"text long enough to live on the heap"}],"c":{}})");
    ASSERT_TRUE(tree.has_value());
    ReleaseJson(*tree);
    // The container keeps its kind: an object becomes an empty object and not null.
    EXPECT_EQ(*tree, Json::object());
    Json list = Json::array({Json::array({1, 2}), "x"});
    ReleaseJson(list);
    EXPECT_EQ(list, Json::array());
    Json text = "kept";
    ReleaseJson(text);
    EXPECT_EQ(text, "kept");
}

// Deeper than any stack would survive if the release recursed all the way down.
TEST(ReleaseJson, LeavesWhatLiesPastItsDepthToTheLibrary) {
    // Built by hand because ParseJson refuses such depth.
    Json deep = 1;
    for (int i = 0; i < 200'000; ++i) {
        Json wrapper = Json::array();
        // Moves the tree into its new wrapper. Copying would walk everything built so far at each
        // step, and recurse through it.
        wrapper.get_ref<Json::array_t&>().push_back(std::move(deep));
        deep = std::move(wrapper);
    }
    ReleaseJson(deep);
    // Getting this far is part of the check: a release that recursed through all 200,000 levels
    // would have run out of stack before.
    EXPECT_EQ(deep, Json::array());
}

}  // namespace
}  // namespace engine
