#include "engine/data/Json.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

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
    EXPECT_TRUE(ParseJson(Nested("[", "]", kJsonMaxDepth)).has_value());
    EXPECT_FALSE(ParseJson(Nested("[", "]", kJsonMaxDepth + 1)).has_value());
    EXPECT_TRUE(ParseJson(Nested("{\"a\":", "}", kJsonMaxDepth)).has_value());
    EXPECT_FALSE(ParseJson(Nested("{\"a\":", "}", kJsonMaxDepth + 1)).has_value());
    EXPECT_FALSE(ParseJson(Nested("[{\"a\":", "}]", kJsonMaxDepth / 2 + 1)).has_value());
    // Brackets inside strings, escaped quotes included, are text, not nesting.
    const std::string brackets(static_cast<size_t>(kJsonMaxDepth) * 2, '[');
    EXPECT_TRUE(ParseJson("[\"" + brackets + "\", \"\\\"" + brackets + "\"]").has_value());

    EXPECT_TRUE(ParseJson("[1]", 1).has_value());
    EXPECT_FALSE(ParseJson("[[1]]", 1).has_value());
    EXPECT_TRUE(ParseJson("7", 0).has_value());

    // Far deeper than any stack would survive if anything recursed.
    EXPECT_FALSE(ParseJson(Nested("[", "]", 200'000)).has_value());
    EXPECT_FALSE(ParseJson(Nested("[", "", 200'000, "")).has_value());
}

}  // namespace
}  // namespace engine
