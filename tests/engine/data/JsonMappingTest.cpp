/*
 * Checks the two-way mapping between JSON values and C++ records, enumerations, lists, maps and
 * shared pointers. The record types at the top are registered through the ENGINE_RECORD macros,
 * which give the mapping the fields, their order, their keys and their flags. The tests parse a
 * literal with J, read it with FromJson and compare both the resulting object and the list of
 * MappingProblems, or write an object with ToJson and compare the dumped text. Reading lays a JSON
 * value over an object that already holds values, so what is missing or does not fit leaves the
 * earlier value in place. A problem list is appended to by successive readings, so tests that
 * reuse one clear it or count on the sum.
 */
#include "engine/data/JsonMapping.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace mapping_test {

// The numbers have a gap on purpose of the tests below: 3 lies between two named values and is
// still refused on reading. New values placed at 3 or 9 would break the tests that use these as
// numbers without a name.
enum class CardPackType : int32_t { Unknown = 0, AdsCardPack = 1, VictoryCardPack = 5 };
ENGINE_ENUM_NAMES(CardPackType, Unknown, AdsCardPack, VictoryCardPack);

// Level defaults to 1 rather than 0, so a default made by the record itself can be told from a
// zeroed one. A rival given as {"Name": "A"} must come out as {"A", 1}.
struct Opponent {
    std::string Name;
    int32_t Level = 1;
    bool operator==(const Opponent&) const = default;
};
ENGINE_RECORD(Opponent, Name, Level);

// A member may share its type's name, as wire records often do (the type then needs its qualified name).
struct MatchConfiguration {
    // The defaults here and below are mostly not zero, so a member that a null or a refused value
    // wrongly reset to 0 or to empty text would no longer equal a fresh MatchConfiguration.
    std::string MatchID = "none";
    int32_t EntryFee = 10;
    int64_t Seed = 0;
    uint8_t Slot = 0;
    float Speed = 1.5f;
    double Ratio = 0.25;
    bool Ranked = false;
    CardPackType Pack = CardPackType::Unknown;
    mapping_test::Opponent Opponent;
    // An empty optional has no key at all in the written text unless a flag asks for null, so
    // absent and 0 stay distinct.
    std::optional<int32_t> Bonus;
    std::vector<int32_t> Scores;
    std::vector<mapping_test::Opponent> Rivals;
    std::map<std::string, int32_t> Currencies;
    // Keeps the order of insertion, while the std::map above sorts its keys. The writing test
    // fills both out of alphabetical order to show the difference.
    engine::OrderedMap<std::string, int32_t> Order;
    // Takes whatever JSON stands under its key unchanged, nulls and nesting included.
    engine::Json Extra;
    bool operator==(const MatchConfiguration&) const = default;
};
ENGINE_RECORD(MatchConfiguration, MatchID, EntryFee, Seed, Slot, Speed, Ratio, Ranked, Pack, Opponent, Bonus,
              Scores, Rivals, Currencies, Order, Extra);

// The flags are given once for the record and hold for its members, elements of List included:
// ["7", 8] reads as 7 and 8.
struct Lenient {
    int32_t Count = 0;
    bool Flag = false;
    float Value = 0;
    CardPackType Pack = CardPackType::Unknown;
    std::vector<int64_t> List;
    std::string Text;
    bool operator==(const Lenient&) const = default;
};
ENGINE_RECORD_WITH_FLAGS(Lenient, engine::JsonFlags::NumbersFromText | engine::JsonFlags::TextFromNumbers,
                         Count, Flag, Value, Pack, List, Text);

// Flags differ from field to field here. Count and Strict have the same type, so a different
// outcome for the two can come only from the flags on Count.
struct PerField {
    int32_t Count = 0;
    int32_t Strict = 0;
    std::string EventName;
    CardPackType Pack = CardPackType::AdsCardPack;
    std::optional<std::string> Note;
    std::optional<std::string> Hidden;
};
// EventName is read and written under event_name, and its C++ name is then an unknown key. Note
// and Hidden are both optional, but an empty Note is written as null and an empty Hidden is left
// out.
ENGINE_RECORD_FIELDS(PerField, engine::JsonFlags::None,
                     ENGINE_FIELD(Count,
                                  engine::JsonFlags::NumbersFromText | engine::JsonFlags::NumbersAsText),
                     ENGINE_FIELD(Strict), ENGINE_FIELD_KEY(EventName, "event_name"),
                     ENGINE_FIELD(Pack, engine::JsonFlags::EnumsAsNumbers),
                     ENGINE_FIELD(Note, engine::JsonFlags::NullForAbsent), ENGINE_FIELD(Hidden));

struct Inner {
    std::optional<std::string> Note;
};
ENGINE_RECORD(Inner, Note);

// Puts the same optional member behind a plain record, a list, a map and an optional record, the
// ways by which a flag given to ToJson has to travel down to reach Note.
struct Outer {
    std::optional<int32_t> Count;
    mapping_test::Inner Nested;
    std::vector<mapping_test::Inner> List;
    std::map<std::string, mapping_test::Inner> ByName;
    std::optional<mapping_test::Inner> Maybe;
};
ENGINE_RECORD(Outer, Count, Nested, List, ByName, Maybe);

// Not registered itself. DerivedRecord names the inherited Id in its own field list, ahead of
// Value, and that also puts Id first in the written text.
struct BaseRecord {
    std::string Id;
};
struct DerivedRecord : BaseRecord {
    int32_t Value = 0;
};
ENGINE_RECORD(DerivedRecord, Id, Value);

// JSON keys are text, so these maps need their keys turned into a number or an enumeration value
// on reading and back into text on writing.
struct Keys {
    std::map<int32_t, std::string> ByNumber;
    std::unordered_map<CardPackType, int32_t> ByPack;
};
ENGINE_RECORD(Keys, ByNumber, ByPack);

struct Shared {
    std::vector<std::shared_ptr<mapping_test::Opponent>> Players;
    std::shared_ptr<mapping_test::Opponent> Captain;
};
ENGINE_RECORD(Shared, Players, Captain);

}  // namespace mapping_test

namespace engine {
namespace {

using namespace mapping_test;

// For literals that must be valid JSON: value() throws on an empty optional, so a mistyped literal
// fails its test at once instead of being read as something else.
Json J(std::string_view text) {
    return ParseJson(text).value();
}

// Keeps the order in which the problems were reported, so comparing the result checks the order as
// well as the set of paths.
std::vector<std::string> Paths(const MappingProblems& problems) {
    std::vector<std::string> paths;
    for (const auto& problem : problems)
        paths.push_back(problem.path);
    return paths;
}

TEST(JsonMapping, ReadsEveryKindOfMember) {
    MappingProblems problems;
    // Seed is 2^53 + 1. Passing through a double would round it to 9007199254740992, so the check
    // on it shows that integers are read without that detour. Slot sits at the top of uint8.
    const auto config = FromJson<MatchConfiguration>(J(R"({
        "MatchID": "m-1", "EntryFee": -20, "Seed": 9007199254740993, "Slot": 255, "Speed": 2.5, "Ratio": 0.1,
        "Ranked": true, "Pack": "VictoryCardPack", "Opponent": {"Name": "Bots", "Level": 7}, "Bonus": 3,
        "Scores": [1, 2, 3], "Rivals": [{"Name": "A"}, {"Name": "B", "Level": 2}],
        "Currencies": {"GO": 100, "GE": 5}, "Order": {"z": 1, "a": 2}, "Extra": {"raw": [1, {"x": null}]}
    })"),
                                                     &problems);
    // front() would be invalid on an empty list, but the message after the macro is evaluated only
    // when the check fails, and then the list has an entry.
    EXPECT_TRUE(problems.empty()) << problems.front().ToString();
    EXPECT_EQ(config.MatchID, "m-1");
    EXPECT_EQ(config.EntryFee, -20);
    EXPECT_EQ(config.Seed, 9007199254740993);  // more digits than a double holds
    EXPECT_EQ(config.Slot, 255);
    EXPECT_EQ(config.Speed, 2.5f);
    EXPECT_EQ(config.Ratio, 0.1);
    EXPECT_TRUE(config.Ranked);
    EXPECT_EQ(config.Pack, CardPackType::VictoryCardPack);
    EXPECT_EQ(config.Opponent, (Opponent{"Bots", 7}));
    EXPECT_EQ(config.Bonus, 3);
    EXPECT_EQ(config.Scores, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(config.Rivals, (std::vector<Opponent>{{"A", 1}, {"B", 2}}));
    EXPECT_EQ(config.Currencies, (std::map<std::string, int32_t>{{"GE", 5}, {"GO", 100}}));
    ASSERT_EQ(config.Order.size(), 2u);
    // "z" comes first in the text and last in the alphabet, so this tells kept order from sorted
    // order.
    EXPECT_EQ(config.Order.begin()->first, "z");
    EXPECT_EQ(config.Extra.dump(), R"({"raw":[1,{"x":null}]})");
}

TEST(JsonMapping, MissingNullAndUnknownKeysKeepTheDefaults) {
    MatchConfiguration config;
    // Set beforehand so that the null in the text has something to clear. An optional that started
    // empty would look the same whether or not null was applied.
    config.Bonus = 5;
    MappingProblems problems;
    // Nulls and unknown keys are no failure: the result is true and nothing is reported. The key
    // "matchid" differs from MatchID in case alone, so matching keys without regard to case would
    // put "wrong case" into MatchID and fail the comparison below.
    EXPECT_TRUE(
        FromJson(J(R"({"MatchID": null, "EntryFee": null, "Opponent": null, "Scores": null, "Bonus": null,
                                "Surprise": {"deep": [1]}, "matchid": "wrong case"})"),
                 config, &problems));
    EXPECT_TRUE(problems.empty());
    MatchConfiguration expected;
    expected.Bonus = std::nullopt;  // null empties an optional
    EXPECT_EQ(config, expected);
    EXPECT_EQ(FromJson<MatchConfiguration>(J("{}")), MatchConfiguration{});
}

TEST(JsonMapping, ValuesOfTheWrongTypeKeepTheDefaultAndAreReported) {
    const struct {
        const char* json;
        const char* path;
        const char* message;
    } cases[] = {
        {R"({"EntryFee": "12"})", "EntryFee", "expected an integer, found a string"},
        {R"({"EntryFee": 12.5})", "EntryFee", "12.5 is not a whole number"},
        {R"({"MatchID": 5})", "MatchID", "expected a string, found an integer"},
        {R"({"Ranked": 1})", "Ranked", "expected a boolean, found an integer"},
        {R"({"Speed": "fast"})", "Speed", "expected a number, found a string"},
        {R"({"Pack": true})", "Pack", "expected a name or number of CardPackType, found a boolean"},
        {R"({"Opponent": [1]})", "Opponent", "expected an object, found an array"},
        {R"({"Opponent": {"Level": "high"}})", "Opponent.Level", "expected an integer, found a string"},
        {R"({"Scores": {"a": 1}})", "Scores", "expected an array, found an object"},
        {R"({"Currencies": [1]})", "Currencies", "expected an object, found an array"},
        {R"({"Bonus": "3"})", "Bonus", "expected an integer, found a string"},
    };
    for (const auto& c : cases) {
        // Fresh objects for each case, so that the comparison with a default record and the count
        // of one problem belong to this case alone.
        MatchConfiguration config;
        MappingProblems problems;
        EXPECT_FALSE(FromJson(J(c.json), config, &problems)) << c.json;
        // Compares the whole record, so a refused value may not disturb its neighbours either. For
        // {"Opponent": {"Level": "high"}} the inner Level must still be 1.
        EXPECT_EQ(config, MatchConfiguration{}) << c.json;
        // Stops the test here if the count is wrong, since the next lines index the first entry.
        ASSERT_EQ(problems.size(), 1u) << c.json;
        EXPECT_EQ(problems[0].path, c.path) << c.json;
        EXPECT_EQ(problems[0].message, c.message) << c.json;
    }

    // Problems come in the order the record declares its fields, whatever order the text has them in, and
    // the members around the bad ones are still read.
    MatchConfiguration config;
    MappingProblems problems;
    EXPECT_FALSE(FromJson(J(R"({"Bonus": "x", "Ranked": true, "Slot": -1, "Seed": 7, "MatchID": 1})"), config,
                          &problems));
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_EQ(problems[0].path, "MatchID");
    EXPECT_EQ(problems[1].path, "Slot");
    EXPECT_EQ(problems[2].path, "Bonus");
    EXPECT_EQ(config.Seed, 7);
    EXPECT_TRUE(config.Ranked);
}

TEST(JsonMapping, ChecksIntegerRanges) {
    // What counts is the value, not the way it is written: 1e3 is whole and fits, 1e10 is whole
    // but above 2147483647, and 9.5 is refused for its fraction. The pairs at both ends are the
    // last value that fits and the first that does not.
    const struct {
        const char* json;
        bool fits;
    } int32Cases[] = {{"2147483647", true},   {"-2147483648", true}, {"2147483648", false},
                      {"-2147483649", false}, {"1e3", true},         {"-0.0", true},
                      {"1e10", false},        {"9.5", false}};
    for (const auto& c : int32Cases) {
        // A start value that none of the texts produces, so a refused number that was still stored
        // would show.
        int32_t value = 42;
        MappingProblems problems;
        EXPECT_EQ(FromJson(J(c.json), value, &problems), c.fits) << c.json;
        if (!c.fits) {
            EXPECT_EQ(value, 42) << c.json;
        }
    }
    // The table checks only whether a number was accepted; this checks that 1e3 also arrives as
    // the right value.
    int32_t exact = 0;
    FromJson(J("1e3"), exact);
    EXPECT_EQ(exact, 1000);

    MappingProblems problems;
    uint8_t small = 9;
    // Both refusals go into the same list, which is why two problems are expected below. Cutting
    // the numbers to eight bits would have given 0 and 255 instead of leaving 9.
    EXPECT_FALSE(FromJson(J("256"), small, &problems));
    EXPECT_FALSE(FromJson(J("-1"), small, &problems));
    EXPECT_EQ(small, 9);
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0].message, "256 is out of range for uint8");

    int64_t big = 0;
    EXPECT_TRUE(FromJson(J("9223372036854775807"), big));
    EXPECT_EQ(big, INT64_MAX);
    EXPECT_TRUE(FromJson(J("-9223372036854775808"), big));
    EXPECT_EQ(big, INT64_MIN);
    // One above INT64_MAX. It still fits an unsigned 64-bit number, so the parser can hold it and
    // the range check has to happen when it is stored as signed. The problem list is left out
    // here, and the result alone tells of the failure.
    EXPECT_FALSE(FromJson(J("9223372036854775808"), big));
    uint64_t huge = 0;
    EXPECT_TRUE(FromJson(J("18446744073709551615"), huge));
    EXPECT_EQ(huge, UINT64_MAX);
    EXPECT_FALSE(FromJson(J("1e20"), huge));

    float single = 0;
    // The largest float is about 3.4e38, so 1e39 is a valid double that does not fit the member.
    // It is refused rather than turned into infinity.
    EXPECT_FALSE(FromJson(J("1e39"), single));
    EXPECT_TRUE(FromJson(J("3.5"), single));
    EXPECT_EQ(single, 3.5f);
}

TEST(JsonMapping, AcceptsNumbersAsTextWhereTheFlagsAllowIt) {
    MappingProblems problems;
    // Text for a number may have spaces around it and a plus sign, text for a boolean may differ
    // in case, and "5" stands for the enumeration value with that number. In the other direction,
    // 12 becomes the text "12".
    const auto lenient = FromJson<Lenient>(
        J(R"({"Count": " +12 ", "Flag": "True", "Value": "-2.5", "Pack": "5", "List": ["7", 8], "Text": 12})"),
        &problems);
    EXPECT_TRUE(problems.empty()) << problems.front().ToString();
    EXPECT_EQ(lenient, (Lenient{12, true, -2.5f, CardPackType::VictoryCardPack, {7, 8}, "12"}));

    // Numbers taken as text are written out anew from their value, not copied from the source:
    // 1e20 arrives as "1E+20".
    const struct {
        const char* json;
        const char* text;
    } textCases[] = {{R"({"Text": 2.5})", "2.5"},
                     {R"({"Text": true})", "true"},
                     {R"({"Text": 1e20})", "1E+20"},
                     {R"({"Text": -7})", "-7"}};
    for (const auto& c : textCases)
        EXPECT_EQ(FromJson<Lenient>(J(c.json)).Text, c.text) << c.json;

    problems.clear();
    // The text has to be a number as a whole. "12x" is refused rather than read as 12, and "yes"
    // is not a boolean.
    const auto bad = FromJson<Lenient>(
        J(R"({"Count": "12x", "Flag": "yes", "Value": "", "List": ["1", "two"]})"), &problems);
    EXPECT_EQ(bad.Count, 0);
    EXPECT_FALSE(bad.Flag);
    // The bad element is left out and the good one before it stays. The path List[1] gives its
    // place in the JSON list, not in the shorter result.
    EXPECT_EQ(bad.List, std::vector<int64_t>{1});
    EXPECT_EQ(Paths(problems), (std::vector<std::string>{"Count", "Flag", "Value", "List[1]"}));

    // Only the flagged field of PerField takes text.
    problems.clear();
    const auto perField = FromJson<PerField>(J(R"({"Count": "3", "Strict": "4"})"), &problems);
    EXPECT_EQ(perField.Count, 3);
    EXPECT_EQ(perField.Strict, 0);
    EXPECT_EQ(Paths(problems), std::vector<std::string>{"Strict"});
}

TEST(JsonMapping, ReadsEnumerationsByNameOrNumber) {
    const struct {
        const char* json;
        // Names match without regard to case, and numbers must belong to a named value. 4294967297
        // is 2^32 + 1: cut to 32 bits it would become 1 and pass for AdsCardPack, so the range has
        // to be checked before the conversion.
        std::optional<CardPackType> read;  // nothing: refused and reported
    } cases[] = {
        {R"("AdsCardPack")", CardPackType::AdsCardPack},
        {R"("victorycardpack")", CardPackType::VictoryCardPack},
        {"5", CardPackType::VictoryCardPack},
        {"0", CardPackType::Unknown},
        {R"("Golden")", std::nullopt},
        {"3", std::nullopt},
        {R"("5")", std::nullopt},  // a number's text only with NumbersFromText
        {"1.5", std::nullopt},
        {"4294967297", std::nullopt},
    };
    for (const auto& c : cases) {
        // A refused value must leave this start value. It equals what the first case reads, so
        // there the result and the problem count, not the value, show that reading took place.
        CardPackType pack = CardPackType::AdsCardPack;
        MappingProblems problems;
        const bool read = FromJson(J(c.json), pack, &problems);
        EXPECT_EQ(read, c.read.has_value()) << c.json;
        EXPECT_EQ(pack, c.read.value_or(CardPackType::AdsCardPack)) << c.json;
        EXPECT_EQ(problems.size(), c.read ? 0u : 1u) << c.json;
    }
    MappingProblems problems;
    CardPackType pack{};
    // The two failed readings share one list, so the second message is found at index 1.
    FromJson(J(R"("Golden")"), pack, &problems);
    EXPECT_EQ(problems.at(0).message, "\"Golden\" is not a name of CardPackType");
    FromJson(J("3"), pack, &problems);
    EXPECT_EQ(problems.at(1).message, "3 is not a value of CardPackType");
}

TEST(JsonMapping, WritesEnumerationsByNameUnlessAskedForNumbers) {
    EXPECT_EQ(ToJson(CardPackType::VictoryCardPack).dump(), R"("VictoryCardPack")");
    EXPECT_EQ(ToJson(CardPackType::VictoryCardPack, JsonFlags::EnumsAsNumbers).dump(), "5");
    EXPECT_EQ(ToJson(static_cast<CardPackType>(9)).dump(), "9");  // no name to write
    EXPECT_EQ(EnumToName(CardPackType::AdsCardPack), "AdsCardPack");
    // The plain lookup wants the exact spelling. Reading from JSON is more generous and takes
    // "victorycardpack", as the test above shows.
    EXPECT_EQ(EnumFromName<CardPackType>("adscardpack"), std::nullopt);
    EXPECT_EQ(EnumFromNameIgnoringCase<CardPackType>("adscardpack"), CardPackType::AdsCardPack);
}

TEST(JsonMapping, ListsAndMapsLeaveOutElementsThatDoNotFit) {
    MappingProblems problems;
    // Three outcomes for elements: a wrong type is dropped, null becomes a default element, and a
    // record with one bad member is kept with that member at its default. So "C" survives with
    // Level 1 while the bare 5 disappears.
    const auto config = FromJson<MatchConfiguration>(
        J(R"({"Scores": [1, "2", null, 4], "Rivals": [{"Name": "A"}, 5, {"Name": "C", "Level": "x"}],
              "Currencies": {"GO": 5, "GE": "x", "XP": null}})"),
        &problems);
    EXPECT_EQ(config.Scores, (std::vector<int32_t>{1, 0, 4}));  // null is a default element
    EXPECT_EQ(config.Rivals, (std::vector<Opponent>{{"A", 1}, {"C", 1}}));
    EXPECT_EQ(config.Currencies, (std::map<std::string, int32_t>{{"GO", 5}, {"XP", 0}}));
    // Indices count the elements of the JSON list. "C" is reported as Rivals[2] although it ends
    // up at index 1, because the dropped 5 still counts.
    EXPECT_EQ(Paths(problems),
              (std::vector<std::string>{"Scores[1]", "Rivals[1]", "Rivals[2].Level", "Currencies.GE"}));

    // std::vector<bool> hands out proxies instead of references to bool, so elements cannot be
    // read in place as in other vectors. The rules stay the same: 1 is dropped, null gives false,
    // and the result is false because something was dropped.
    std::vector<bool> flags;
    EXPECT_FALSE(FromJson(J("[true, 1, null, true]"), flags));
    EXPECT_EQ(flags, (std::vector<bool>{true, false, true}));
}

// Whoever holds a shared record keeps it as it was when a new reading replaces it.
TEST(JsonMapping, SharedRecordsAreReadIntoNewObjectsAndNeverLeftEmpty) {
    Shared shared;
    shared.Captain = std::make_shared<Opponent>(Opponent{"Old", 4});
    // A second owner keeps the old object alive after Captain is replaced, so that it can be
    // inspected below.
    const std::shared_ptr<Opponent> heldBefore = shared.Captain;
    MappingProblems problems;
    FromJson(J(R"({"Players": [{"Name": "A"}, null, 5], "Captain": {"Level": 7}})"), shared, &problems);
    // Guards the element accesses that follow: the 5 is dropped, so two players are left.
    ASSERT_EQ(shared.Players.size(), 2u);
    EXPECT_EQ(*shared.Players[0], (Opponent{"A", 1}));
    ASSERT_NE(shared.Players[1], nullptr) << "a null element is a default one";
    EXPECT_EQ(*shared.Players[1], (Opponent{"", 1}));
    EXPECT_EQ(Paths(problems), (std::vector<std::string>{"Players[2]"}));
    EXPECT_EQ(*shared.Captain, (Opponent{"Old", 7})) << "the new object starts from the old values";
    EXPECT_EQ(*heldBefore, (Opponent{"Old", 4})) << "the old object is not touched";

    // Compared by pointer, not by content: a failed reading must not even swap in an equal copy.
    const std::shared_ptr<Opponent> captain = shared.Captain;
    FromJson(J(R"({"Captain": "not a record"})"), shared);
    EXPECT_EQ(shared.Captain, captain) << "a value that does not fit keeps the pointer";

    shared.Captain.reset();
    EXPECT_EQ(ToJson(shared, JsonFlags::NullForAbsentEverywhere)["Captain"], Json());
    EXPECT_EQ(ToJson(shared)["Players"], J(R"([{"Name": "A", "Level": 1}, {"Name": "", "Level": 1}])"));
}

TEST(JsonMapping, MapsWithNumberAndEnumerationKeys) {
    MappingProblems problems;
    // A key such as "5" is taken as an enumeration number without NumbersFromText, unlike a value,
    // because a JSON key cannot be anything but text.
    const auto keys = FromJson<Keys>(J(R"({"ByNumber": {"1": "one", "-2": "minus two", "x": "?", "1.5": "?"},
              "ByPack": {"AdsCardPack": 1, "5": 2, "Golden": 3}})"),
                                     &problems);
    EXPECT_EQ(keys.ByNumber, (std::map<int32_t, std::string>{{-2, "minus two"}, {1, "one"}}));
    EXPECT_EQ(keys.ByPack, (std::unordered_map<CardPackType, int32_t>{{CardPackType::AdsCardPack, 1},
                                                                      {CardPackType::VictoryCardPack, 2}}));
    // Paths join the key as it stands, so the key "1.5" gives ByNumber.1.5, where the second dot
    // belongs to the key.
    EXPECT_EQ(Paths(problems), (std::vector<std::string>{"ByNumber.x", "ByNumber.1.5", "ByPack.Golden"}));

    Keys written;
    // Written in the order of the numeric keys, -1 before 3, whatever order they are listed in
    // here.
    written.ByNumber = {{3, "c"}, {-1, "a"}};
    EXPECT_EQ(ToJson(written).dump(), R"({"ByNumber":{"-1":"a","3":"c"},"ByPack":{}})");
}

TEST(JsonMapping, WritesMembersInDeclarationOrderAndRoundTrips) {
    MatchConfiguration config;
    config.MatchID = "m";
    // Not exactly representable, so it tests both that the text says 0.1 and that reading it back
    // gives the very same float.
    config.Speed = 0.1f;
    config.Pack = CardPackType::AdsCardPack;
    config.Scores = {3, 1};
    config.Rivals = {{"R", 2}};
    config.Currencies = {{"b", 2}, {"a", 1}};
    config.Order.insert_or_assign("z", 1);
    config.Order.insert_or_assign("a", 2);
    config.Extra = J(R"({"k": [true]})");
    const Json json = ToJson(config);
    // Bonus is empty and has no key. Currencies come out sorted as a, b, while Order keeps z
    // before a.
    EXPECT_EQ(
        json.dump(),
        R"({"MatchID":"m","EntryFee":10,"Seed":0,"Slot":0,"Speed":0.1,"Ratio":0.25,"Ranked":false,)"
        R"("Pack":"AdsCardPack","Opponent":{"Name":"","Level":1},"Scores":[3,1],"Rivals":[{"Name":"R","Level":2}],)"
        R"("Currencies":{"a":1,"b":2},"Order":{"z":1,"a":2},"Extra":{"k":[true]}})");
    MappingProblems problems;
    EXPECT_EQ(FromJson<MatchConfiguration>(json, &problems), config);
    EXPECT_TRUE(problems.empty());

    // Zero is a value, not absence, so the key appears now.
    config.Bonus = 0;
    EXPECT_EQ(ToJson(config)["Bonus"], 0);
}

TEST(JsonMapping, FieldOptionsChangeKeysAndWrittenForms) {
    PerField record;
    record.Count = 7;
    record.EventName = "start";
    // Count turns into text through NumbersAsText while Strict, without it, stays a number. Pack
    // is written as 1 instead of its name, Note as null, and Hidden not at all.
    EXPECT_EQ(ToJson(record).dump(), R"({"Count":"7","Strict":0,"event_name":"start","Pack":1,"Note":null})");

    const auto read =
        FromJson<PerField>(J(R"({"event_name": "end", "EventName": "ignored", "Pack": "VictoryCardPack"})"));
    EXPECT_EQ(read.EventName, "end");
    EXPECT_EQ(read.Pack, CardPackType::VictoryCardPack);  // reading takes names as well as numbers
}

TEST(JsonMapping, AbsentValuesAsNullEverywhereReachesNestedRecords) {
    Outer outer;
    // Adds one default Inner, whose Note is empty, and the next line does the same under the key
    // "k".
    outer.List.resize(1);
    outer.ByName["k"] = {};
    // Leaving out applies to empty optionals, not to the records around them: those stay as {} and
    // keep their places in the list and the map.
    EXPECT_EQ(ToJson(outer).dump(), R"({"Nested":{},"List":[{}],"ByName":{"k":{}}})");
    // Maybe becomes null itself rather than a record with a null Note, since there is no Inner to
    // write.
    EXPECT_EQ(ToJson(outer, JsonFlags::NullForAbsentEverywhere).dump(),
              R"({"Count":null,"Nested":{"Note":null},"List":[{"Note":null}],"ByName":{"k":{"Note":null}},)"
              R"("Maybe":null})");
    // A field's own NullForAbsent stays with that field.
    PerField record;
    EXPECT_FALSE(ToJson(record).contains("Hidden"));
    EXPECT_EQ(ToJson(record, JsonFlags::NullForAbsentEverywhere)["Hidden"], nullptr);
}

TEST(JsonMapping, ReadsAndWritesInheritedMembers) {
    const auto record = FromJson<DerivedRecord>(J(R"({"Id": "x", "Value": 3})"));
    EXPECT_EQ(record.Id, "x");
    EXPECT_EQ(record.Value, 3);
    EXPECT_EQ(ToJson(record).dump(), R"({"Id":"x","Value":3})");
}

TEST(JsonMapping, ReportsTheWholeValueWhenItIsNoRecordOrNoJson) {
    MatchConfiguration config;
    config.MatchID = "kept";
    MappingProblems problems;
    EXPECT_FALSE(FromJson(J("[1, 2]"), config, &problems));
    EXPECT_EQ(config.MatchID, "kept");
    ASSERT_EQ(problems.size(), 1u);
    // The value as a whole is at fault, so there is no member to name and the text is the message
    // alone.
    EXPECT_EQ(problems[0].ToString(), "expected an object, found an array");

    EXPECT_TRUE(FromJsonText<Opponent>(R"({"Name": "n"})").has_value());
    problems.clear();
    // Text that cannot be parsed is reported in the same list as values that do not fit, and the
    // result is empty rather than a default record.
    EXPECT_FALSE(FromJsonText<Opponent>("{\"Name\": ", &problems).has_value());
    EXPECT_EQ(problems.size(), 1u);
}

TEST(JsonMapping, WritesFloatsWithTheirOwnShortestDigits) {
    // Widened to double, 0.1f would print as 0.10000000149011612. The digits have to be chosen for
    // the float, while the double further down gets its own.
    EXPECT_EQ(ToJson(0.1f).dump(), "0.1");
    // The value is whole, and the ".0" keeps it a floating-point number when the text is parsed
    // again.
    EXPECT_EQ(ToJson(16777216.0f).dump(), "16777216.0");
    EXPECT_EQ(ToJson(0.1).dump(), "0.1");
    EXPECT_EQ(ToJson(12, JsonFlags::NumbersAsText).dump(), R"("12")");
    EXPECT_EQ(ToJson(true, JsonFlags::NumbersAsText).dump(), R"("true")");
    float back = 0;
    FromJson(ToJson(0.1f), back);
    EXPECT_EQ(back, 0.1f);
}

}  // namespace
}  // namespace engine
