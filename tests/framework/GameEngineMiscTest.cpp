/*
 * Pins the results of the GameEngineMisc helpers: countdown and price texts, version comparison,
 * list and whitespace handling, digests and ids, and the destruction of child objects. The pure
 * text helpers run through tables of inputs and expected results, and most tables stream the
 * failing input into the message. Tests that need a clock, scene objects or the build's
 * configuration create an EngineHarness first, and frames pass there when a test calls Step. The
 * child tests share a fixture whose references turn false once their object is destroyed.
 */
#include "framework/GameEngineMisc.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/Time.h"
#include "engine/text/Guid.h"
#include "framework/GameEngine.h"
#include "kit/EngineHarness.h"
#include "kit/LogCapture.h"

namespace courtrover {
namespace {

using engine::DateTime;
using engine::SceneObject;
using engine::TimeSpan;

// The second unit is cut off, not rounded: 3 h 20 min 5 s gives "3H, 20M". Only a second unit of
// zero is lifted to 1 while something smaller is left, so 2 days and 5 seconds give "2D, 1H", but
// exactly 7200 seconds give plain "2H".
TEST(RemainingTime, ShortFormShowsTheTwoLargestUnits) {
    const struct {
        int seconds;
        const char* text;
    } cases[] = {
        {-5, "NOW"},
        {0, "NOW"},
        {1, "1S"},
        {45, "45S"},
        {59, "59S"},
        {60, "1M"},
        {61, "1M, 1S"},
        {90, "1M, 30S"},
        {312, "5M, 12S"},
        {600, "10M"},
        {3600 + 10, "1H, 1M"},  // a minute shows as 1 while seconds are left below it
        {3601, "1H, 1M"},
        {3660, "1H, 1M"},
        {7200, "2H"},
        {3 * 3600 + 20 * 60 + 5, "3H, 20M"},
        {4 * 3600, "4H"},
        {86400, "1D"},
        {90061, "1D, 1H"},
        {2 * 86400 + 30 * 60, "2D, 1H"},
        {2 * 86400 + 5, "2D, 1H"},
        {180000, "2D, 2H"},
        {2 * 86400 + 5 * 3600, "2D, 5H"},
        {40 * 86400 + 3 * 3600, "40D, 3H"},  // days are not capped
    };
    for (const auto& c : cases)
        EXPECT_EQ(GameEngineMisc::SecondsToRemainingTimeStringShort(c.seconds, "NOW"), c.text) << c.seconds;
    // Time is left here, so the "-" does not appear; the second argument is used only when the
    // time is up, as in the next check.
    EXPECT_EQ(GameEngineMisc::SecondsToRemainingTimeStringShortNoSeparators(2 * 86400 + 5 * 3600, "-"),
              "2D 5H");
    EXPECT_EQ(GameEngineMisc::SecondsToRemainingTimeStringShortNoSeparators(0, "EXPIRED"), "EXPIRED");
}

TEST(RemainingTime, ReadableStringsAndPrices) {
    const struct {
        int seconds;
        const char* text;
    } readable[] = {
        {0, "00:00:00"},
        {-30, "00:00:00"},
        {3661, "01:01:01"},
        {86399, "23:59:59"},
        {86400, "1 Day, 00:00:00"},
        {90061, "1 Day, 01:01:01"},
        {2 * 86400 + 5, "2 Days, 00:00:05"},
    };
    for (const auto& c : readable)
        EXPECT_EQ(GameEngineMisc::SecondsToReadableString(c.seconds), c.text) << c.seconds;

    // Each started unit of rate costs one: 601 seconds at 600 cost 2, and 600 cost 1. A rate of 0
    // gives the price 0 instead of a division by zero. 2'000'000'001 must come back exactly, which
    // arithmetic in float could not do, because floats of that size lie 128 apart.
    const struct {
        int seconds, rate, price;
    } prices[] = {{601, 600, 2}, {600, 600, 1}, {1, 600, 1}, {0, 600, 0}, {2'000'000'001, 1, 2'000'000'001},
                  {100, 0, 0}};
    for (const auto& c : prices)
        EXPECT_EQ(GameEngineMisc::SecondsToPrice(c.seconds, c.rate), c.price) << c.seconds << "/" << c.rate;
}

TEST(RemainingTime, TimeUntilCountsFromTheServerTime) {
    testkit::EngineHarness run;
    const DateTime server(2026, 3, 1, 12, 0, 0, engine::DateTimeKind::Utc);
    // The source holds a reference to the local variable, so it has to be replaced before this
    // function returns; the empty source set further down does that.
    GameEngineMisc::SetServerTimeSource([&] { return server; });
    std::string text;

    EXPECT_DOUBLE_EQ(GameEngineMisc::GetTimeUntilStringShort(server + TimeSpan(1, 0, 1), text), 3601.0);
    EXPECT_EQ(text, "1H, 1M");
    // The return value keeps the fraction of a second that the text drops, so callers can use it
    // for timing.
    EXPECT_DOUBLE_EQ(GameEngineMisc::GetTimeUntilStringShort(server + TimeSpan::FromSeconds(59.9), text),
                     59.9);
    EXPECT_EQ(text, "59S");  // whole seconds only
    // A moment in the past and an absent one look the same to the caller: -1 and "NOW".
    EXPECT_EQ(GameEngineMisc::GetTimeUntilStringShort(server - TimeSpan::FromSeconds(1), text), -1);
    EXPECT_EQ(text, "NOW");
    EXPECT_EQ(GameEngineMisc::GetTimeUntilStringShort(std::nullopt, text), -1);
    EXPECT_EQ(text, "NOW");

    // Without a server time the engine clock stands in.
    GameEngineMisc::SetServerTimeSource({});
    // The exact 120.0 relies on the engine clock standing still between this read and the one
    // inside the call; no Step comes between them.
    EXPECT_DOUBLE_EQ(GameEngineMisc::GetTimeUntilStringShort(engine::Time::UtcNow().AddSeconds(120), text),
                     120.0);
    EXPECT_EQ(text, "2M");
}

// A version has two to four parts made of digits. Parts compare as numbers, so "1.10.0" is above
// "1.9.9" and "1.02" equals "1.2". Anything else gives nullopt, which callers must keep apart from
// 0, the result for equal versions.
TEST(Versions, CompareAsNumbersPartByPart) {
    const struct {
        const char* a;
        const char* b;
        std::optional<int> order;
    } cases[] = {
        {"1.10.0", "1.9.9", 1},
        {"1.2", "1.2.0", -1},  // a missing part is lower than any present one
        {"1.2.0", "1.2", 1},
        {"1.2.0.0", "1.2.0", 1},
        {"2.0", "2.0", 0},
        {"0.9.12", "0.10", -1},
        {"1.02", "1.2", 0},
        // No version: nothing to compare, and nothing thrown.
        {"1", "1.0", std::nullopt},
        {"1.2.3.4.5", "1.0", std::nullopt},
        {"1.2-beta", "1.2", std::nullopt},
        {"1.x", "1.0", std::nullopt},
        {"1..2", "1.2", std::nullopt},
        {"-1.2", "1.2", std::nullopt},
        {" 1.2", "1.2", std::nullopt},
        {"1.99999999999", "1.2", std::nullopt},
        {"", "1.0", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GameEngineMisc::CompareVersions(c.a, c.b), c.order) << c.a << " vs " << c.b;
}

TEST(Versions, TheBuildsGameVersionAgainstOthers) {
    testkit::EngineHarness run;
    testkit::LogCapture log;
    const std::string& version = GameEngine::buildConfiguration().gameVersion;
    // The checks below mean nothing if the build's own version does not parse, so the test stops
    // here in that case.
    ASSERT_TRUE(GameEngineMisc::CompareVersions(version, "0.0").has_value()) << version;
    EXPECT_TRUE(GameEngineMisc::IsVersionGreaterOrEqual(version));
    EXPECT_FALSE(GameEngineMisc::IsVersionGreater(version));
    EXPECT_TRUE(GameEngineMisc::IsVersionLowerOrEqual(version));
    // The build's version is the left side of each question: this asks whether the build is above
    // 0.0, not whether 0.0 is above the build.
    EXPECT_TRUE(GameEngineMisc::IsVersionGreater("0.0"));
    EXPECT_FALSE(GameEngineMisc::IsVersionGreaterOrEqual("99999.0"));
    // The added part makes the other version the higher one, as "1.2.0" is above "1.2". This works
    // while the build's version has at most three parts, since a fifth part would make the text no
    // version.
    EXPECT_TRUE(GameEngineMisc::IsVersionLowerOrEqual(version + ".0"));
    // This has to come before the bad version below, which logs the warning that is ruled out
    // here.
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "GameEngineMisc:"));

    // A version text from title data that is no version meets no condition.
    EXPECT_FALSE(GameEngineMisc::IsVersionGreaterOrEqual("2.0-beta"));
    // Both directions are false for a text that does not parse, so one check must not be replaced
    // by the negation of the other.
    EXPECT_FALSE(GameEngineMisc::IsVersionLowerOrEqual("2.0-beta"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "GameEngineMisc: cannot compare the versions '" + version + "' and '2.0-beta'"));
}

TEST(TextHelpers, ListsSpacesAndOrdinals) {
    EXPECT_TRUE(GameEngineMisc::CommaSeparatedStringMatches("Android, iOS, All", "all"));
    // Matching ignores letter case and spaces, inside an item too: "Galaxy S23" equals
    // "galaxys23".
    EXPECT_TRUE(GameEngineMisc::CommaSeparatedStringMatches("Pixel 7,Galaxy S23", "galaxys23"));
    EXPECT_FALSE(GameEngineMisc::CommaSeparatedStringMatches("Android, iOS", "Web"));
    // An empty list has no items, so even an empty text finds no match in it.
    EXPECT_FALSE(GameEngineMisc::CommaSeparatedStringMatches("", ""));
    EXPECT_TRUE(GameEngineMisc::CommaSeparatedStringMatches("a,,b", ""));  // empty items are kept
    EXPECT_EQ(GameEngineMisc::AddStringList("", "a"), "a");
    EXPECT_EQ(GameEngineMisc::AddStringList("a,b", "c"), "a,b,c");

    // Only runs of spaces shrink to one. The tab is kept and ends a run, so a single space is left
    // on each side of it.
    EXPECT_EQ(GameEngineMisc::RemoveMultipleWhitespaces("  a   b \t  c "), " a b \t c ");
    EXPECT_EQ(GameEngineMisc::RemoveMultipleWhitespaces(""), "");
    EXPECT_EQ(GameEngineMisc::RemoveLeadingAndTailingWhitespaces("  a b  "), "a b");
    // Trimming also takes spaces alone: the leading tab stays.
    EXPECT_EQ(GameEngineMisc::RemoveLeadingAndTailingWhitespaces("\ta "), "\ta");

    // The last two digits decide before the last one: 11, 12, 13 and 111 take "th", while 21 and
    // 101 take "st". Negative numbers go by their absolute value.
    const struct {
        int number;
        const char* suffix;
    } ordinals[] = {{1, "st"},   {2, "nd"},  {3, "rd"},  {4, "th"},   {11, "th"},  {12, "th"},
                    {13, "th"},  {21, "st"}, {23, "rd"}, {101, "st"}, {111, "th"}, {112, "th"},
                    {121, "st"}, {0, "th"},  {-1, "st"}, {-12, "th"}};
    for (const auto& c : ordinals)
        EXPECT_EQ(GameEngineMisc::GetOrdinalSuffix(c.number), c.suffix) << c.number;
}

// Each byte must give two hex digits. Without padding, the four zero bytes at the start of the
// last digest would shorten the text, and it would no longer match digests made elsewhere.
TEST(TextHelpers, Md5KeepsLeadingZeros) {
    EXPECT_EQ(GameEngineMisc::MD5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(GameEngineMisc::MD5("https://cdn.example.com/a.png").size(), 32u);
    // The digest of "jk8ssl" begins with a zero byte.
    EXPECT_EQ(GameEngineMisc::MD5("jk8ssl"), "0000000018e6137ac2caab16074784a6");
}

TEST(TextHelpers, MiniGuidsAreShortIdsOrGuids) {
    std::set<std::string> seen;
    std::set<char> characters;
    for (int i = 0; i < 200; ++i) {
        const std::string id = GameEngineMisc::MiniGuid(false);
        ASSERT_EQ(id.size(), 8u);
        for (char c : id) {
            ASSERT_NE(GameEngineMisc::GUID_CHARS.find(c), std::string_view::npos) << id;
            characters.insert(c);
        }
        seen.insert(id);
    }
    // Eight characters out of 62 give about 2.2e14 ids, so a repeat among 200 points to a broken
    // generator and not to chance.
    EXPECT_EQ(seen.size(), 200u);
    EXPECT_GT(characters.size(), 55u);  // 1600 draws reach nearly all 62 characters

    const std::string guid = GameEngineMisc::MiniGuid(true);
    ASSERT_EQ(guid.size(), 36u);
    EXPECT_TRUE(engine::Guid::Parse(guid).has_value());
    EXPECT_EQ(guid, engine::Guid::Parse(guid)->ToString());  // lower case
    EXPECT_NE(GameEngineMisc::MiniGuid(true), guid);
}

// Gives each test a parent with three children, of which B alone carries a Marker. The harness is
// declared first because members are built in that order: the engine has to exist before the
// parent is created, and it outlives the references in children.
class ChildDestruction : public testing::Test {
protected:
    struct Marker : engine::Component {};

    ChildDestruction() : parent(SceneObject::Create("Area")) {
        for (const char* name : {"A", "B", "C"}) {
            SceneObject& child = SceneObject::Create(name);
            child.GetTransform().SetParent(&parent.GetTransform());
            children.emplace_back(&child);
        }
        children[1]->AddComponent<Marker>();
    }

    int Alive() const {
        int count = 0;
        for (const auto& child : children)
            count += child ? 1 : 0;
        return count;
    }

    testkit::EngineHarness run;
    SceneObject& parent;
    std::vector<engine::Ref<SceneObject>> children;
};

// The filter returns true for children to destroy, here A and B. They turn inactive at once but
// stay linked to the parent until the frame ends, so the child count is still 3 before the Step.
TEST_F(ChildDestruction, DestroysAcceptedChildrenAtTheEndOfTheFrame) {
    const int count = GameEngineMisc::DestroyChildObjects(
        parent.GetTransform(), false, false,
        [](engine::Transform& child) { return child.Owner().Name() != "C"; });
    EXPECT_EQ(count, 2);
    EXPECT_FALSE(children[0]->ActiveSelf());
    EXPECT_TRUE(children[2]->ActiveSelf());
    EXPECT_EQ(parent.GetTransform().ChildCount(), 3);
    run.Step();
    EXPECT_EQ(Alive(), 1);
    EXPECT_TRUE(children[2]);
}

// Unlinking ignores the filter: B and C are detached as well, although only A is destroyed. The
// parent ends up empty while two objects live on without it.
TEST_F(ChildDestruction, UnlinkDetachesEveryChildAtOnce) {
    GameEngineMisc::DestroyChildObjects(parent.GetTransform(), true, false,
                                        [](engine::Transform& child) { return child.Owner().Name() == "A"; });
    EXPECT_EQ(parent.GetTransform().ChildCount(), 0);
    run.Step();
    EXPECT_EQ(Alive(), 2);
}

// With the last flag set, a single frame is not enough: the children are alive after 0.05 seconds
// and gone after 0.11.
TEST_F(ChildDestruction, TheWorkaroundWaitsATenthOfASecond) {
    EXPECT_EQ(GameEngineMisc::DestroyChildObjects(parent.GetTransform(), false, true), 3);
    run.Step(0.05f);
    EXPECT_EQ(Alive(), 3);
    run.Step(0.06f);
    EXPECT_EQ(Alive(), 0);
}

// Unlike the call with a filter, this one unlinks just the children it destroys, so A and C keep
// their parent.
TEST_F(ChildDestruction, OfTypeDestroysAndUnlinksOnlyThoseChildren) {
    EXPECT_EQ(GameEngineMisc::DestroyChildObjectsOfType<Marker>(parent.GetTransform(), true, false), 1);
    EXPECT_EQ(parent.GetTransform().ChildCount(), 2);
    run.Step();
    EXPECT_EQ(Alive(), 2);
    EXPECT_FALSE(children[1]);
}

TEST_F(ChildDestruction, SafeToPerformOnLiveObjectsAndTheirComponents) {
    engine::Ref<Marker> marker = children[1]->GetComponent<Marker>();
    EXPECT_TRUE(GameEngineMisc::IsSafeToPerformOnThis(marker));
    EXPECT_TRUE(GameEngineMisc::IsSafeToPerformOnThis(children[1]));
    EXPECT_FALSE(GameEngineMisc::IsSafeToPerformOnThis(engine::Ref<SceneObject>()));
    engine::Destroy(*children[1]);
    run.Step();
    // The component's reference dies with its owner. The Step before is needed because Destroy
    // takes effect at the end of the frame.
    EXPECT_FALSE(GameEngineMisc::IsSafeToPerformOnThis(marker));
    EXPECT_FALSE(GameEngineMisc::IsSafeToPerformOnThis(children[1]));
}

}  // namespace
}  // namespace courtrover
