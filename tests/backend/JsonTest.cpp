// Reading outside JSON text: how deep a text may nest, whatever the brackets inside its strings.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "backend/Json.h"
#include "kit/CaseNames.h"

namespace {

using courtrover::backend::Json;
using courtrover::backend::ParseJson;

// Arrays nested `depth` deep around the number 1.
std::string Nested(int depth) {
    // The casts match the string constructor's unsigned count, so depth must not be negative.
    // Depth 2 gives [[1]] and depth 0 the bare 1.
    return std::string(static_cast<size_t>(depth), '[') + "1" + std::string(static_cast<size_t>(depth), ']');
}

// An empty read means the text must be refused, whether it nests too deep or is not valid JSON.
struct DepthCase {
    const char* name;
    std::string text;
    int maxDepth;
    std::optional<Json> read;
};

// Limits are tested in pairs: [[[1]]] reaches depth 3 and passes with limit 3, while [[[[1]]]]
// reaches 4 and fails. Siblings do not add up, so [[1],[2],{},[3]] needs only 2.
const DepthCase kDepths[] = {
    {"arrays at the limit", "[[[1]]]", 3, Json::parse("[[[1]]]")},
    {"arrays past the limit", "[[[[1]]]]", 3, std::nullopt},
    {"objects and arrays at the limit", R"({"a":{"b":[1]}})", 3, Json::parse(R"({"a":{"b":[1]}})")},
    {"objects and arrays past the limit", R"({"a":{"b":[1]}})", 2, std::nullopt},
    {"side by side rather than nested", "[[1],[2],{},[3]]", 2, Json::parse("[[1],[2],{},[3]]")},
    {"brackets inside strings", R"(["[[[{", "]]]}"])", 1, Json{"[[[{", "]]]}"}},
    {"an escaped quote keeps the string open", R"(["\"[[[", "\\"])", 1, Json{"\"[[[", "\\"}},
    {"a scalar needs no depth", "17", 0, Json(17)},
    {"the default limit", Nested(courtrover::backend::kMaxJsonDepth), courtrover::backend::kMaxJsonDepth,
     Json::parse(Nested(courtrover::backend::kMaxJsonDepth))},
    {"one past the default limit", Nested(courtrover::backend::kMaxJsonDepth + 1),
     courtrover::backend::kMaxJsonDepth, std::nullopt},
    {"an unclosed array", "[1,", 3, std::nullopt},
    {"closing more than it opens", "[1]]", 3, std::nullopt},
    {"no text", "", 3, std::nullopt},
};

class JsonDepth : public testing::TestWithParam<DepthCase> {};

// Comparing optionals covers both outcomes: a refusal equals only nullopt, and a text that is read
// must also match in value.
TEST_P(JsonDepth, ReadsWhatNestsWithinTheLimitAndRefusesTheRest) {
    EXPECT_EQ(ParseJson(GetParam().text, GetParam().maxDepth), GetParam().read) << GetParam().name;
}

// Case names contain spaces, which GoogleTest does not allow in test names, so the failure message
// prints them instead.
INSTANTIATE_TEST_SUITE_P(Table, JsonDepth, testing::ValuesIn(kDepths), testkit::CaseIndex());

}  // namespace
