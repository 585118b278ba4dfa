#include "engine/data/JsonElement.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/data/JsonMapping.h"

namespace element_test {

enum class Kind : int32_t { None = 0, Ads = 1, Victory = 5 };
ENGINE_ENUM_NAMES(Kind, None, Ads, Victory);

struct Item {
    std::string Id;
    int32_t Level = 1;
    std::optional<bool> New;
};
ENGINE_RECORD(Item, Id, Level, New);

struct Reply {
    std::string Name = "none";
    int64_t Seed = 0;
    uint8_t Slot = 0;
    float Speed = 1.5f;
    double Ratio = 0.25;
    bool Ranked = false;
    Kind Pack = Kind::None;
    std::optional<int32_t> Bonus;
    std::vector<element_test::Item> Items;
    std::vector<bool> Flags;
    std::map<std::string, int32_t> Currencies;
    engine::OrderedMap<std::string, std::string> Order;
    std::shared_ptr<element_test::Item> Captain;
    engine::Json Extra;
};
ENGINE_RECORD(Reply, Name, Seed, Slot, Speed, Ratio, Ranked, Pack, Bonus, Items, Flags, Currencies, Order,
              Captain, Extra);

struct Lenient {
    int32_t Count = 0;
    bool Flag = false;
    double Value = 0;
    Kind Pack = Kind::None;
    std::string Text;
};
ENGINE_RECORD_WITH_FLAGS(Lenient, engine::JsonFlags::NumbersFromText | engine::JsonFlags::TextFromNumbers,
                         Count, Flag, Value, Pack, Text);

}  // namespace element_test

namespace engine {
namespace {

using namespace element_test;

// What a read gave: the record written back, and every problem.
template <class Record, class Source>
std::string Seen(const Source& json) {
    MappingProblems problems;
    const Record record = FromJson<Record>(json, &problems);
    std::string seen = ToJson(record).dump();
    for (const MappingProblem& problem : problems)
        seen += "\n" + problem.ToString();
    return seen;
}

template <class Record>
std::string ReadThroughTree(std::string_view text) {
    return Seen<Record>(ParseJson(text).value());
}

template <class Record>
std::string ReadInPlace(std::string_view text) {
    const auto document = JsonDocument::Parse(text);
    return document ? Seen<Record>(document->Root()) : "refused";
}

// Reading a parsed text in place must give the record and the problems that reading its Json tree gives.
TEST(JsonElement, RecordsReadInPlaceAsFromATree) {
    const char* replies[] = {
        R"({"Name":"x","Seed":-7,"Slot":3,"Speed":0.1,"Ratio":2,"Ranked":true,"Pack":"victory","Bonus":4,
            "Items":[{"Id":"a","Level":2,"New":false},{"Id":"b"},null,{"Level":"high"},7],
            "Flags":[true,false,1,true],"Currencies":{"CO":5,"GE":"x","LV":2},"Order":{"b":"1","a":"2"},
            "Captain":{"Id":"c"},"Extra":{"k":[1,-2,3.5,"t",null,{"n":{}}]}})",
        R"({"Seed":9223372036854775807,"Slot":256,"Speed":1e39,"Ratio":-0.0,"Pack":5,"Bonus":null,
            "Items":{},"Currencies":[],"Captain":null,"Extra":18446744073709551615})",
        R"({"Seed":12.0,"Slot":-1,"Ranked":"true","Pack":3,"Bonus":2147483648,"Name":null,"Extra":"text"})",
        R"({"Seed":1.5,"Pack":"Unknown","Items":[{"Id":5}],"Order":{"a":"1","b":"2","a":"3"},"Name":"first",
            "Name":"last"})",
        R"([1,2])",
        R"("text")",
        R"({})",
    };
    for (const char* text : replies) {
        EXPECT_EQ(ReadInPlace<Reply>(text), ReadThroughTree<Reply>(text)) << text;
    }
    const char* lenient[] = {
        R"({"Count":" 12 ","Flag":"TRUE","Value":"1.5","Pack":"1","Text":42})",
        R"({"Count":"x","Flag":"yes","Value":"-","Pack":"2","Text":1.25})",
        R"({"Count":7,"Flag":false,"Value":3,"Pack":"ads","Text":true})",
    };
    for (const char* text : lenient) {
        EXPECT_EQ(ReadInPlace<Lenient>(text), ReadThroughTree<Lenient>(text)) << text;
    }
}

// A map read into a record that already holds entries: a value that is not an object leaves them all, an
// object replaces them with its own entries, an entry that does not fit leaves no trace, and of duplicate
// keys the last one that fits wins in the place its key first took.
TEST(JsonElement, MapsReadOverHeldEntries) {
    const struct {
        const char* text;
        const char* currencies;
        const char* order;
    } cases[] = {
        {R"({"Currencies":[1],"Order":"x"})", R"({"GO":1})", R"({"z":"9","y":"8"})"},
        {R"({"Currencies":{},"Order":{}})", "{}", "{}"},
        {R"({"Currencies":{"CO":"x","CO":2,"LV":"y"},"Order":{"a":{},"b":"1","a":"2","b":[],"z":"3"}})",
         R"({"CO":2})", R"({"b":"1","a":"2","z":"3"})"},
        {R"({"Currencies":{"GO":"x"},"Order":{"y":"7","z":null}})", "{}", R"({"y":"7","z":""})"},
    };
    for (const auto& c : cases) {
        const auto document = JsonDocument::Parse(c.text);
        ASSERT_TRUE(document) << c.text;
        element_test::Reply reply;
        reply.Currencies = {{"GO", 1}};
        reply.Order = {{"z", "9"}, {"y", "8"}};
        FromJson(document->Root(), reply);
        const Json written = ToJson(reply);
        EXPECT_EQ(written["Currencies"].dump(), c.currencies) << c.text;
        EXPECT_EQ(written["Order"].dump(), c.order) << c.text;
    }
}

TEST(JsonElement, ValuesBecomeTheJsonATreeHas) {
    const char* text = R"({"a":[1,-1,1.5,"s",true,null],"b":{"c":{},"d":[]},"a":18446744073709551615})";
    const auto document = JsonDocument::Parse(text);
    ASSERT_TRUE(document);
    EXPECT_EQ(document->Root().ToJson(), ParseJson(text).value());
    EXPECT_EQ(document->Root().ToJson().dump(), ParseJson(text)->dump());
}

// A text of `items` records, each named after the tag, so that documents of different sizes tell apart.
std::string ItemsText(const std::string& tag, int items) {
    std::string text = R"({"Tag":")" + tag + R"(","Items":[)";
    for (int i = 0; i < items; ++i)
        text += (i ? "," : "") + std::string(R"({"Id":")") + tag + "-" + std::to_string(i) + R"(","Level":)" +
                std::to_string(i) + "}";
    return text + "]}";
}

// Documents let go lend their buffers to later parses: a document still alive keeps its values whatever is
// parsed after it, and each later one, larger or smaller than the ones let go, reads its own text.
TEST(JsonElement, LaterParsesNeverDisturbALiveDocument) {
    std::vector<std::pair<std::string, std::shared_ptr<const JsonDocument>>> alive;
    const auto parse = [&](const std::string& tag, int items) {
        const std::string text = ItemsText(tag, items);
        alive.emplace_back(text, JsonDocument::Parse(text));
        ASSERT_TRUE(alive.back().second);
    };
    const auto release = [&](size_t index) {
        alive.erase(alive.begin() + static_cast<std::ptrdiff_t>(index));
    };

    parse("big", 400);
    parse("small", 3);
    release(1);
    // No spare holds it: a buffer of its own.
    parse("middle", 40);
    const std::string_view middleTag = (*alive[1].second->Root().members().begin()).second.text();
    release(0);
    // Each takes a buffer let go, the smallest that holds it.
    parse("tiny", 1);
    parse("again", 300);
    EXPECT_FALSE(JsonDocument::Parse(R"({"Tag":)"));
    for (int round = 0; round < 6; ++round)
        parse("round" + std::to_string(round), 50 * round);
    for (const auto& [text, document] : alive)
        EXPECT_EQ(document->Root().ToJson(), ParseJson(text).value()) << text.substr(0, 20);
    EXPECT_EQ(middleTag, "middle");
}

// The fast parser refuses what ParseJson refuses, and numbers beyond 64 bits, which ParseJson reads as reals:
// a text read into a record still reads them.
TEST(JsonElement, TextsTheFastParserRefusesAreStillRead) {
    const std::string deepest = std::string(kJsonMaxDepth, '[') + std::string(kJsonMaxDepth, ']');
    const std::string tooDeep = "[" + deepest + "]";
    EXPECT_TRUE(JsonDocument::Parse(deepest));
    EXPECT_FALSE(JsonDocument::Parse(tooDeep));
    EXPECT_FALSE(JsonDocument::Parse(R"({"a":1)"));
    EXPECT_FALSE(JsonDocument::Parse("{\"a\":\"\xff\"}"));

    MappingProblems problems;
    const auto big = FromJsonText<Reply>(R"({"Name":"n","Extra":18446744073709551616})", &problems);
    ASSERT_TRUE(big);
    EXPECT_EQ(big->Name, "n");
    EXPECT_TRUE(big->Extra.is_number_float());
    EXPECT_TRUE(problems.empty());

    problems.clear();
    Reply untouched;
    untouched.Name = "kept";
    EXPECT_FALSE(FromJsonText(R"({"Extra":)" + tooDeep + "}", untouched, &problems));
    EXPECT_EQ(untouched.Name, "kept");
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].message, "not a JSON text");
}

}  // namespace
}  // namespace engine
