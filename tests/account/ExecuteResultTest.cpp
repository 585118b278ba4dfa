#include "account/ExecuteResult.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/data/Json.h"
#include "engine/data/JsonElement.h"
#include "engine/data/JsonMapping.h"

namespace execute_result_test {

struct Totals {
    int32_t Points = 0;
    std::string Name;
    std::optional<std::vector<int32_t>> Scores;
};
ENGINE_RECORD(Totals, Points, Name, Scores);

}  // namespace execute_result_test

namespace courtrover {
namespace {

using engine::Json;
using execute_result_test::Totals;

ExecuteResult Parsed(std::string_view text) {
    auto document = engine::JsonDocument::Parse(text);
    EXPECT_TRUE(document) << text;
    const engine::JsonElement root = document->Root();
    return ExecuteResult(std::move(document), root);
}

std::vector<std::string> Keys(const ExecuteResult& result) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : result.Json().items())
        keys.push_back(key);
    return keys;
}

// The map a parsed reply gives is the one its Json tree would give: order, repeated keys, values.
TEST(ExecuteResult, AParsedReplyGivesTheMapItsTreeGives) {
    const char* text = R"({"B":{"x":[1,2]},"A":"one","B":7,"C":null})";
    const ExecuteResult parsed = Parsed(text);
    const ExecuteResult fromTree(engine::ParseJson(text).value());
    EXPECT_EQ(parsed.Json(), engine::ParseJson(text).value());
    EXPECT_EQ(parsed.Json().dump(), fromTree.Json().dump());
    EXPECT_EQ(Keys(parsed), (std::vector<std::string>{"B", "A", "C"}));
    EXPECT_EQ(parsed["B"], 7);
    EXPECT_TRUE(parsed.contains("C"));
    EXPECT_TRUE(parsed["Missing"].is_null());
    EXPECT_FALSE(parsed.contains("Missing"));
    EXPECT_THROW(parsed.at("Missing"), std::out_of_range);
    EXPECT_TRUE(ExecuteResult(Json::array({1})).empty());
}

// Each reply of an iterated call adds its keys; a key sent again takes the later value in its first place,
// and the values of the first reply stay readable after its own map is gone.
TEST(ExecuteResult, MergedRepliesKeepTheFirstPlaceAndTheLastValue) {
    ExecuteResult merged;
    {
        ExecuteResult first = Parsed(R"({"A":1,"Keep":{"deep":["kept"]},"B":"first"})");
        merged.Merge(std::move(first));
    }
    EXPECT_EQ(merged.Json().dump(), R"({"A":1,"Keep":{"deep":["kept"]},"B":"first"})");
    merged.Merge(Parsed(R"({"B":"second","C":3})"));
    merged.Merge(ExecuteResult(Json{{"A", "tree"}}));
    merged.AddIfMissing("C", 99);
    merged.AddIfMissing("D", "added");
    EXPECT_EQ(merged.Json().dump(),
              R"({"A":"tree","Keep":{"deep":["kept"]},"B":"second","C":3,"D":"added"})");
    // The whole map as one Json converts implicitly, for callers that take it so.
    const Json& whole = merged;
    EXPECT_EQ(whole.size(), 5u);
}

// Records come straight from the parsed values: a text value as the JSON it holds, a bad field reported.
TEST(ExecuteResult, ReadsRecordsFromTheValuesAndFromTextsTheyHold) {
    const ExecuteResult result =
        Parsed(R"({"Points":12,"Name":"n","Scores":[1,"x",3],"Text":"{\"Points\":4,\"Name\":\"t\"}",
                  "NotJson":"{oops","Bad":{"Points":"many"}})");
    Totals totals;
    result.Read(totals);
    EXPECT_EQ(totals.Points, 12);
    EXPECT_EQ(totals.Name, "n");
    EXPECT_EQ(totals.Scores, (std::vector<int32_t>{1, 3}));

    const struct {
        const char* key;
        bool isJson;
        int32_t points;
        size_t problems;
    } cases[] = {
        {"Text", true, 4, 0},
        {"NotJson", false, 0, 1},
        {"Bad", true, 0, 1},
        {"Missing", false, 0, 0},
    };
    for (const auto& c : cases) {
        Totals read;
        engine::MappingProblems problems;
        EXPECT_EQ(result.ReadKey(c.key, read, &problems), c.isJson) << c.key;
        EXPECT_EQ(read.Points, c.points) << c.key;
        EXPECT_EQ(problems.size(), c.problems) << c.key;
    }
}

}  // namespace
}  // namespace courtrover
