/*
 * Pins the exact text that Json::Serialize writes for single values, escaped strings,
 * floating-point numbers, nested maps and lists, and trees parsed by the engine. Most tests are
 * tables of a value and its expected JSON, with the JSON repeated as the failure message.
 * Comparison is by whole string, so spacing and key order count as well.
 */
#include "framework/Json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <type_traits>

#include "engine/data/Json.h"
#include "engine/text/Guid.h"

namespace Tallpine::Core {
namespace {

using List = JsonValue::List;
using Map = JsonValue::Map;

// The C++ type decides the form: a null text pointer is null but an empty string is "", and an
// int8_t is a number while a char is a text. The largest uint64_t lies beyond int64_t, so it must
// not pass through a signed type.
TEST(JsonSerialize, WritesEachKindOfValue) {
    const struct {
        JsonValue value;
        const char* json;
    } cases[] = {
        {JsonValue(), "null"},
        {nullptr, "null"},
        {static_cast<const char*>(nullptr), "null"},
        {"text", R"("text")"},
        {std::string(), R"("")"},
        {true, "true"},
        {false, "false"},
        {'x', R"("x")"},
        {U'\u00e9', R"("\u00e9")"},
        {0, "0"},
        {-42, "-42"},
        {static_cast<int8_t>(-128), "-128"},
        {static_cast<uint16_t>(65535), "65535"},
        {std::numeric_limits<int64_t>::min(), "-9223372036854775808"},
        {std::numeric_limits<uint64_t>::max(), "18446744073709551615"},
        // Any other value is the text of its ToString.
        {engine::Guid::Parse("00112233-4455-6677-8899-aabbccddeeff").value(),
         R"("00112233-4455-6677-8899-aabbccddeeff")"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Json::Serialize(c.value), c.json) << c.json;
}

// A pointer other than a text would quietly turn into a bool.
static_assert(!std::is_constructible_v<JsonValue, const int*>);
// Keeps the check above meaningful, as refusing every pointer would satisfy it too.
static_assert(std::is_constructible_v<JsonValue, const char*>);

TEST(JsonSerialize, EscapesTexts) {
    const struct {
        const char* text;
        const char* json;
    } cases[] = {
        {"a/b ~", R"("a/b ~")"},  // printable ASCII, the slash included, as it stands
        {"say \"hi\" \\ bye", R"("say \"hi\" \\ bye")"},
        {"\b\f\n\r\t", R"("\b\f\n\r\t")"},
        {"\x01\x1f\x7f", R"("\u0001\u001f\u007f")"},
        {"Gr\xc3\xbc\xc3\x9f"
         "e \xe2\x82\xac",
         R"("Gr\u00fc\u00dfe \u20ac")"},
        {"\xf0\x9f\x8f\x80", R"("\ud83c\udfc0")"},  // 🏀 as its two UTF-16 units
    };
    for (const auto& c : cases)
        EXPECT_EQ(Json::Serialize(c.text), c.json) << c.json;
    // Keys go through the same escaping as values.
    EXPECT_EQ(Json::Serialize(Map{{"k\"ey\n", 1}}), R"({"k\"ey\n":1})");
}

TEST(JsonSerialize, WritesFloatsAndDoublesInTheirOwnShortestForms) {
    // A float must stay a float until it is written: 0.1f gives 0.1, but widened to double first
    // it gives 0.10000000149011612.
    const struct {
        JsonValue value;
        const char* json;
    } cases[] = {
        {0.1f, "0.1"},
        {0.1, "0.1"},
        {1.0f / 3.0f, "0.33333334"},
        {1.0 / 3.0, "0.3333333333333333"},
        {0.1 + 0.2, "0.30000000000000004"},
        {static_cast<double>(0.1f), "0.10000000149011612"},
        {2.5f, "2.5"},
        {-1.0, "-1"},
        {100.0f, "100"},
        // The switch to scientific notation depends on the type.
        {1e10f, "1E+10"},
        {1e10, "10000000000"},
        {1e20, "1E+20"},
        {1e-5, "1E-05"},
        {0.0001, "0.0001"},
        // JSON has no NaN or infinity.
        {std::numeric_limits<double>::quiet_NaN(), "null"},
        {std::numeric_limits<float>::infinity(), "null"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Json::Serialize(c.value), c.json) << c.json;
}

TEST(JsonSerialize, WritesMapsInTheirOrderAndNestedLists) {
    // The keys are deliberately not in alphabetical order, so a map that sorted them would fail.
    Map payload{{"zeta", 1}, {"alpha", "a"}, {"mid", List{1, List{2.5f, List{}}, Map{}}}};
    payload["alpha"] = false;  // a key written again keeps its place
    payload["last"] = nullptr;
    EXPECT_EQ(Json::Serialize(payload), R"({"zeta":1,"alpha":false,"mid":[1,[2.5,[]],{}],"last":null})");

    const JsonValue events =
        List{Map{{"event_name", "match_end"}, {"payload", Map{{"score", 21}}}}, Map{{"event_name", "boot"}}};
    EXPECT_EQ(Json::Serialize(events),
              R"([{"event_name":"match_end","payload":{"score":21}},{"event_name":"boot"}])");
}

TEST(JsonSerialize, WritesAnEngineTreeAsItStands) {
    // The key b stands before a, so the parsed tree has to keep its source order too; only the
    // spaces go.
    const engine::Json tree = engine::ParseJson(R"({"b": [1, 0.5, "x"], "a": {"n": null}})").value();
    EXPECT_EQ(Json::Serialize(Map{{"tree", JsonValue::Tree(tree)}}),
              R"({"tree":{"b":[1,0.5,"x"],"a":{"n":null}}})");
}

}  // namespace
}  // namespace Tallpine::Core
