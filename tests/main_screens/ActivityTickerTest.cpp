// The main menu's ticker of invented activity: what its lines may say (a win is always a win, goals are
// counted in English, every roll reaches both ends of its range), the names it makes, the spacing between
// lines, and that a seeded generator makes the same lines again.

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "kit/EngineHarness.h"
#include "main_screens/ActivityTicker.h"

namespace {

using courtrover::ActivityTicker;

constexpr const char* kSixteenSpaces = "                ";

// Cuts the ticker's text back into its lines. The piece after the last separator is pushed too, so
// n separators give n + 1 lines, an empty text gives one empty line, and a separator at the very
// end would show up as an empty last line.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    const std::string separator = kSixteenSpaces;
    size_t start = 0;
    // Each round continues behind the separator just found, so its spaces belong to neither line.
    for (size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + separator.size())
        lines.push_back(text.substr(start, at - start));
    lines.push_back(text.substr(start));
    return lines;
}

// "Guest_" and six upper-case hexadecimal digits, nothing more.
bool IsGuestName(const std::string& name) {
    const std::string prefix = "Guest_";
    // The length is checked first, so exactly six characters remain for the digit search below.
    // That search starts behind the prefix, whose own letters are not hexadecimal digits.
    if (name.size() != prefix.size() + 6 || !name.starts_with(prefix)) return false;
    return name.find_first_not_of("0123456789ABCDEF", prefix.size()) == std::string::npos;
}

// Digits only: no sign, no space, and not the empty text. Callers rely on this before std::stoi,
// which throws when it finds no number.
bool IsNumber(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// A line cut at its verb: the name before it and what follows it; nothing when the verb is not there.
std::optional<std::pair<std::string, std::string>> Split(const std::string& line, const std::string& verb) {
    const size_t at = line.find(verb);
    // A verb at position 0 would leave an empty name, so it counts as no match.
    if (at == std::string::npos || at == 0) return std::nullopt;
    return std::pair{line.substr(0, at), line.substr(at + verb.size())};
}

// The test framework builds a new fixture for each test, so each one starts with its own harness.
class Ticker : public testing::Test {
protected:
    testkit::EngineHarness harness{2024};
};

TEST_F(Ticker, TenThousandLinesSayOnlyWhatTheTickerMaySayWithEveryRollReachingBothEnds) {
    const std::vector<std::string> lines = Lines(ActivityTicker::GetActivities(10000));
    ASSERT_EQ(lines.size(), 10000u);
    // Doubles as the list of permitted goal numbers: one without an entry here fails the test.
    const std::map<int, std::string> suffixes = {{1, "st"}, {2, "nd"}, {3, "rd"}, {4, "th"},
                                                 {5, "th"}, {6, "th"}, {7, "th"}};
    // These collect what the lines actually said. Comparing them with exact sets at the end
    // catches a value never rolled as well as one out of range.
    std::set<int> winnerScores, loserScores, goals;
    std::set<std::string> endings;
    int guests = 0;
    for (const std::string& line : lines) {
        std::string name;
        if (const auto won = Split(line, " just won ")) {
            name = won->first;
            const std::string& score = won->second;
            const size_t colon = score.find(':');
            // Must stop the test here: without a colon, colon + 1 wraps to 0 and the second half
            // would be the whole score.
            ASSERT_NE(colon, std::string::npos) << line;
            ASSERT_TRUE(IsNumber(score.substr(0, colon)) && IsNumber(score.substr(colon + 1))) << line;
            const int a = std::stoi(score.substr(0, colon));
            const int b = std::stoi(score.substr(colon + 1));
            // "3:2" passes, "2:2" and "4:1" do not. The loser's score cannot be negative, since
            // IsNumber takes no sign.
            EXPECT_TRUE(b < a && a <= 3) << line;
            winnerScores.insert(a);
            loserScores.insert(b);
        } else if (const auto scored = Split(line, " just scored his ")) {
            name = scored->first;
            const std::string& rest = scored->second;
            // One digit, a two-letter suffix and " goal" make 1 + 2 + 5 = 8 characters, as in "3rd
            // goal"; "10th goal" has 9 and fails.
            ASSERT_TRUE(rest.size() == 8 && rest.ends_with(" goal") && IsNumber(rest.substr(0, 1))) << line;
            const int goal = std::stoi(rest.substr(0, 1));
            // The digits 0, 8 and 9 get this far; at() below would throw for them.
            ASSERT_TRUE(suffixes.contains(goal)) << line;
            EXPECT_EQ(rest.substr(1, 2), suffixes.at(goal)) << line;
            goals.insert(goal);
        } else if (const auto reached = Split(line, " reached ")) {
            name = reached->first;
            EXPECT_TRUE(reached->second == "shootout" || reached->second == "overtime") << line;
            endings.insert(reached->second);
        } else {
            ADD_FAILURE() << "not a ticker line: \"" << line << "\"";
            // No name was cut from this line, so the guest check is skipped.
            continue;
        }
        if (name.starts_with("Guest_")) {
            ++guests;
            EXPECT_TRUE(IsGuestName(name)) << "a guest's name with more after it: " << line;
        }
    }
    EXPECT_EQ(winnerScores, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(loserScores, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(goals, (std::set<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(endings, (std::set<std::string>{"shootout", "overtime"}));
    EXPECT_GT(guests, 0);
}

TEST_F(Ticker, LinesAreJoinedBySixteenSpacesWithNothingAfterTheLast) {
    const std::string ten = ActivityTicker::GetActivities(10);
    size_t separators = 0;
    // Steps over the whole separator, so one run of 16 spaces is counted once and not again from
    // its second space.
    for (size_t at = 0; (at = ten.find(kSixteenSpaces, at)) != std::string::npos; at += 16)
        ++separators;
    EXPECT_EQ(separators, 9u) << ten;
    EXPECT_EQ(ten.find(std::string(kSixteenSpaces) + " "), std::string::npos) << "a run of more than 16";
    EXPECT_NE(ten.back(), ' ');

    const std::string one = ActivityTicker::GetActivities(1);
    EXPECT_EQ(one.find("  "), std::string::npos) << one;
    EXPECT_NE(one.back(), ' ');
    EXPECT_EQ(ActivityTicker::GetActivities(0), "");
}

TEST_F(Ticker, MadeNamesAreGuestsOneTimeInFiveAndOnlyOtherNamesCarryANumber) {
    constexpr int kNames = 10000;
    int guests = 0, numbered = 0, twoWords = 0;
    const auto& predefined = ActivityTicker::SharedLists().predefinedNames;
    ASSERT_EQ(predefined.size(), 200u) << "the build's list of names";
    std::set<std::string> listed(predefined.begin(), predefined.end());
    int fromList = 0;
    for (int i = 0; i < kNames; ++i) {
        const std::string name = ActivityTicker::CreateNewName();
        ASSERT_FALSE(name.empty());
        if (name.starts_with("Guest_")) {
            ++guests;
            EXPECT_TRUE(IsGuestName(name)) << name;
            continue;
        }
        // std::isdigit is undefined for negative values, which a plain char can hold, hence the
        // cast.
        if (std::isdigit(static_cast<unsigned char>(name.back()))) ++numbered;
        if (name.find(' ') != std::string::npos) ++twoWords;
        if (listed.contains(name)) ++fromList;
    }
    // 20 % guests; of the others a fifth numbered; names of the list (alone, unnumbered) most often.
    EXPECT_NEAR(guests, kNames * 0.20, kNames * 0.02);
    // 10000 names give about 2000 guests and 1600 numbered names, each within 200, and 2560
    // unchanged names from the list, within 300. The margins are several standard deviations wide
    // (about 40 names each), so chance alone hardly ever fails them.
    EXPECT_NEAR(numbered, kNames * 0.80 * 0.20, kNames * 0.02);
    EXPECT_NEAR(fromList, kNames * 0.80 * 0.80 * 0.50 * 0.80, kNames * 0.03);
    EXPECT_GT(twoWords, 0);
}

TEST_F(Ticker, AGuestNameIsGuestAndTheFirstSixOfASixteenDigitHexId) {
    for (int i = 0; i < 200; ++i)
        EXPECT_TRUE(IsGuestName(ActivityTicker::RandomGuestString()));
}

TEST_F(Ticker, TheSameSeedMakesTheSameLines) {
    ActivityTicker::GetActivities(1);  // the name pool is made once, before either run
    engine::Random::InitState(99);
    const std::string first = ActivityTicker::GetActivities(20);
    // The first run has moved the generator on, so the seed is set again to repeat it from the
    // same state.
    engine::Random::InitState(99);
    EXPECT_EQ(ActivityTicker::GetActivities(20), first);
    engine::Random::InitState(100);
    EXPECT_NE(ActivityTicker::GetActivities(20), first);
}

}  // namespace
