// The records of "StartMatch" and "FinishMatch" as they go on the wire.

#include <gtest/gtest.h>

#include <string>

#include "account/FinishMatchRequest.h"
#include "account/StartMatchRequest.h"
#include "engine/data/JsonMapping.h"
#include "kit/CaseNames.h"

namespace {

using courtrover::FinishMatchRequest;
using courtrover::FinishMatchResult;
using courtrover::StartMatchRequest;
using engine::Json;

// Checks what StartMatchRequest and FinishMatchRequest make of a state, how they look as JSON, and
// what the results hold when a reply leaves members out. The tier table runs its states through
// one parameterised test, and the other tests build their states by hand. A request works out its
// members when it is constructed, so the state has to be complete by then.
struct TierCase {
    StartMatchRequest::State state;
    std::optional<std::string> tierID;
};

// The arguments stand in the order in which the rules are tried: win streak, tournament, selected
// stadium.
StartMatchRequest::State State(bool winStreak, std::optional<std::string> streakStadium, bool tournament,
                               std::optional<std::string> tournamentStadium,
                               std::optional<std::string> selected) {
    StartMatchRequest::State state;
    state.isWinStreakActive = winStreak;
    state.winStreakNextStadiumID = std::move(streakStadium);
    state.isTournamentRunning = tournament;
    state.tournamentTierStadiumID = std::move(tournamentStadium);
    state.selectedStadiumID = std::move(selected);
    return state;
}

class TierID : public testing::TestWithParam<TierCase> {};

// An active win streak decides first, then a running tournament, then the selected stadium. A rule
// that applies but has no stadium does not pass on to the next: a streak without one, beside the
// tournament's "Arena" and the selected "Court", gives no tier and an invalid request.
TEST_P(TierID, TheFirstRuleThatAppliesDecidesEvenWhenItYieldsNone) {
    const StartMatchRequest request("menu-1", GetParam().state);
    EXPECT_EQ(request.TierID, GetParam().tierID);
    EXPECT_EQ(request.IsValid(), GetParam().tierID.has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Table, TierID,
    testing::Values(TierCase{State(false, {}, false, {}, {}), std::nullopt},
                    TierCase{State(false, {}, false, {}, "Court"), "Court"},
                    TierCase{State(false, {}, true, "Arena", "Court"), "Arena"},
                    // A running tournament without a tier makes no valid request.
                    TierCase{State(false, {}, true, std::nullopt, "Court"), std::nullopt},
                    TierCase{State(true, "Street", true, "Arena", "Court"), "Street"},
                    TierCase{State(true, std::nullopt, true, "Arena", "Court"), std::nullopt}),
    testkit::CaseIndex());

TEST(StartMatchRequest, CarriesTheStateAndLeavesAbsentMembersOut) {
    StartMatchRequest::State state = State(true, "Street", false, {}, {});
    state.segment = "Control";
    state.doRematch = true;
    state.meta.PlayerPlayersStrengths = {70, 72, 80, 75, 77};
    const Json wire = engine::ToJson(StartMatchRequest("menu-7", state));
    EXPECT_EQ(wire["TierID"], "Street");
    EXPECT_EQ(wire["IsWinStreak"], true);
    EXPECT_EQ(wire["DoRematch"], true);
    EXPECT_EQ(wire["Segment"], "Control");
    // The first constructor argument travels only as debug information; here it is "menu-7".
    EXPECT_EQ(wire["Debug"]["CreateRequestUID"], "menu-7");
    EXPECT_EQ(wire["Meta"]["PlayerPlayersStrengths"].size(), 5u);
    // An absent optional member is left out of the JSON altogether, not written as null.
    EXPECT_FALSE(wire.contains("TournamentInfo"));
}

TEST(StartMatchResult, ReadsTheFeesCurrencyUnderItsOwnSpelling) {
    const auto result = engine::FromJsonText<courtrover::StartMatchResult>(
        R"({"InsufficientFunds":true,"InsufficientFundsCurrency":"CN","InsufficientFundsAmount":250})");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->InsufficientFunds, true);
    EXPECT_EQ(result->InsufficientFundsAmount, 250);
    // Keys are matched letter for letter with the member's name, so the "CN" sent under the other
    // spelling is dropped and the member stays empty. Renaming the member would change which key
    // is read.
    EXPECT_EQ(result->InsufficentFundsCurrency, "");
    EXPECT_EQ(engine::FromJsonText<courtrover::StartMatchResult>(R"({"InsufficentFundsCurrency":"GM"})")
                  ->InsufficentFundsCurrency,
              "GM");
}

TEST(FinishMatchRequest, EveryRequestHasItsOwnCallIdAndNoRematchWhileAPlayerIsSpent) {
    FinishMatchRequest::State state;
    state.matchID = "match-9";
    state.teamResult = {{"Score", 88}};
    state.scoreOpponent = 80;
    const FinishMatchRequest first("", 1, "result", true, false, state);
    const FinishMatchRequest second("", 2, "result", true, false, state);
    EXPECT_EQ(first.MatchID, second.MatchID);
    EXPECT_EQ(first.Debug.CallUID.size(), 36u);
    // Both requests come from the same state, so the call id is made anew for each object and not
    // derived from the match.
    EXPECT_NE(first.Debug.CallUID, second.Debug.CallUID);
    EXPECT_EQ(second.Debug.Executes, 2);
    EXPECT_TRUE(first.AllowRematch);

    state.hasStaminaDepletedPlayer = true;
    const Json wire = engine::ToJson(FinishMatchRequest("Shoot", 1, "result", true, true, state));
    // The first request above got true with the same fourth argument; the depleted player turns it
    // to false.
    EXPECT_EQ(wire["AllowRematch"], false);
    EXPECT_EQ(wire["TeamResult"]["Score"], 88);
    EXPECT_EQ(wire["Meta"]["TutorialStepCompleted"], "Shoot");
    EXPECT_EQ(wire["Debug"]["SimulateErrors"], true);
}

// Members missing from a reply keep their defaults, which are true for the shop and the analytics
// and false for the resync. An explicit false, as in the last check, overrides the default.
TEST(FinishMatchResult, AReplyThatSaysNothingAsksForTheShopAndTheAnalyticsAndNoResync) {
    const auto result = engine::FromJsonText<FinishMatchResult>(R"({"MatchID":"match-9","XP":40})");
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->RequestShopUpdate);
    EXPECT_TRUE(result->SendAnalytics);
    EXPECT_FALSE(result->SyncPlayerAccount);
    EXPECT_EQ(result->XP, 40);
    EXPECT_FALSE(engine::FromJsonText<FinishMatchResult>(R"({"SendAnalytics":false})")->SendAnalytics);
}

}  // namespace
