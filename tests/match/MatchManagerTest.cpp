// The current match record's local game state, read once at login, and the finish request's retry rule.

#include <gtest/gtest.h>

#include "TeamsFixture.h"
#include "account/GameEnginePlayerAccountError.h"
#include "competition/StadiumManager.h"
#include "framework/GameEngineCobalt.h"
#include "framework/GameEngineStorage.h"
#include "kit/CaseNames.h"
#include "match/GameModes.h"
#include "match/MatchManager.h"

namespace courtrover::testing {
namespace {

// Covers the match manager's saved game state, the life of the current match record, the retry
// rule for the finish request, and the values read from a match's set-up: fee, stadium,
// match-making rules and group. The record moves through OnStartMatch, OnStartedMatch,
// OnRedeemMatch and OnRedeemedMatch, and the last of these takes the final scores from the two
// teams, so the teams are set before it. Saved state belongs to a shared manager and to storage,
// so this fixture clears it on both sides of a test.
class LocalGameState : public TeamsFixture {
protected:
    void SetUp() override {
        TeamsFixture::SetUp();
        MatchManager::Instance()->ClearLocalGameState();
    }
    void TearDown() override { MatchManager::Instance()->ClearLocalGameState(); }
};

TEST_F(LocalGameState, TheStateSavedAtSetUpIsReportedOnceAndThenGone) {
    MatchManager* matches = MatchManager::Instance();
    EXPECT_FALSE(matches->GetLocalGameState(true)) << "nothing saved";
    GameModes::SetOneVsOne("StadiumTheBlock");
    matches->SaveLocalGameState(7, 5, 12, "StadiumTheBlock", false);
    // The flag says whether the read also removes the state: false leaves it for the next caller,
    // true hands it out a last time.
    const std::optional<GameState> peeked = matches->GetLocalGameState(false);
    ASSERT_TRUE(peeked);
    EXPECT_EQ(peeked->Score, 7);
    EXPECT_EQ(peeked->GameTime, 12);
    const std::optional<GameState> reported = matches->GetLocalGameState(true);
    ASSERT_TRUE(reported) << "still there after a read that keeps it";
    EXPECT_EQ(reported->ScoreOpponent, 5);
    EXPECT_EQ(reported->Scene, "StadiumTheBlock");
    EXPECT_FALSE(matches->GetLocalGameState(true)) << "read once";
    // Looks at the storage entry itself, so the state is gone there too and not merely hidden by
    // the manager.
    EXPECT_EQ(GameEngineStorage::Instance()->plist.getString(MatchManager::keyGameState), "");
}

struct RetryCase {
    const char* message;
    // No value means that the setting is absent, which is a different case from a list that holds
    // no matching text.
    std::optional<std::vector<std::string>> omits;
    bool retry;
};

// An omission refuses the retry when the message contains it with the same upper and lower case,
// so "already finished" stops "Match already finished" but not "Match Already Finished". An empty
// omission is passed over, although an empty text is contained in every message; the last row
// shows that the entries after it still count.
const RetryCase kRetryCases[] = {
    {"", std::vector<std::string>{"finished"}, true},
    {"Match already finished", std::nullopt, true},
    {"Match already finished", std::vector<std::string>{"timeout", "already finished"}, false},
    {"Match Already Finished", std::vector<std::string>{"already finished"}, true},
    {"Match already finished", std::vector<std::string>{""}, true},
    {"Match already finished", std::vector<std::string>{"", "finished"}, false},
};

// Builds on TeamsFixture directly, since the retry rule reads only the title data and the error
// and needs no saved state cleared.
class FinishRetry : public TeamsFixture, public ::testing::WithParamInterface<RetryCase> {};

TEST_P(FinishRetry, RefusesOnlyMessagesThatHoldAnOmissionAsWritten) {
    const RetryCase& c = GetParam();
    // Each level of the title data is optional and has to be created from the outside in before
    // the list can be set.
    account->titleData.emplace();
    account->titleData->GameSettings_.emplace();
    account->titleData->GameSettings_->Match.emplace();
    account->titleData->GameSettings_->Match->RetryOmits = c.omits;
    GameEnginePlayerAccountErrorExecute error;
    error.errorMessage = c.message;
    EXPECT_EQ(MatchManager::CanRetryRequest(&error), c.retry);
}

INSTANTIATE_TEST_SUITE_P(Messages, FinishRetry, ::testing::ValuesIn(kRetryCases), testkit::CaseIndex());

TEST_F(LocalGameState, WithoutAnErrorOrTitleDataTheFinishIsRetried) {
    EXPECT_TRUE(MatchManager::CanRetryRequest(nullptr));
    // Takes away the whole settings tree, so there is no omission list to consult and even a real
    // error message allows a retry.
    account->titleData.reset();
    GameEnginePlayerAccountErrorExecute error;
    error.errorMessage = "anything";
    EXPECT_TRUE(MatchManager::CanRetryRequest(&error));
}

class CurrentMatch : public LocalGameState {
protected:
    MatchManager& matches() { return *MatchManager::Instance(); }
    // The two teams of the match, with their scores.
    void Scores(int own, int opponent) {
        // Replaces both teams with new ones without players, since only their results matter here.
        // OnRedeemedMatch copies the scores into the record, so a test calls this before it.
        TeamManager& teams = *TeamManager::Instance();
        teams.teamOwn = std::make_shared<Team>();
        teams.teamOpponent = std::make_shared<Team>();
        teams.teamOwn->teamResult.SetScore(own);
        teams.teamOpponent->teamResult.SetScore(opponent);
    }
    void TearDown() override {
        // The teams live in a shared manager and are dropped here so that the scores do not reach
        // the next test.
        TeamManager::Instance()->teamOwn.reset();
        TeamManager::Instance()->teamOpponent.reset();
        LocalGameState::TearDown();
    }
};

TEST_F(CurrentMatch, AMatchRunsFromStartToRedeemedWithItsFinalScoresAndLeavesNoLocalState) {
    using State = MatchManager::MatchState;
    matches().OnStartMatch();
    ASSERT_TRUE(matches().GetMatch());
    EXPECT_EQ(matches().GetMatch()->State, State::Start);
    // The ID is optional: with a match but no reply it holds an empty text, while without a match
    // it holds nothing at all.
    EXPECT_FALSE(matches().GetMatchID()->size()) << "an empty set-up until the reply";
    MatchConfiguration configuration;
    configuration.MatchID = "M-42";
    configuration.FirstMatch = true;
    // The reply fills in the set-up and leaves the state at Start; only the redeem calls move it
    // on.
    matches().OnStartedMatch(configuration);
    EXPECT_EQ(matches().GetMatch()->State, State::Start);
    EXPECT_EQ(matches().GetMatchID(), "M-42");
    EXPECT_TRUE(matches().IsFirstMatch());
    // Saved only so that the check after OnRedeemedMatch can show that the finished match removes
    // it.
    matches().SaveLocalGameState(3, 1, 20, "StadiumTheBlock", false);

    matches().OnRedeemMatch();
    EXPECT_EQ(matches().GetMatch()->State, State::Redeem);
    EXPECT_FALSE(matches().IsMatchRedeemed());
    Scores(3, 1);
    // The teams already stand at 3:1, but the redeem has been requested and not confirmed, so the
    // match does not count as won yet.
    EXPECT_FALSE(matches().IsLastMatchWin()) << "not before the redeem";
    matches().OnRedeemedMatch();
    EXPECT_EQ(matches().GetMatch()->State, State::Redeemed);
    EXPECT_EQ(matches().GetMatch()->ScoreOwn(), 3);
    EXPECT_EQ(matches().GetMatch()->ScoreOpponent(), 1);
    EXPECT_TRUE(matches().IsLastMatchWin());
    EXPECT_FALSE(matches().GetLocalGameState(false)) << "the finished match is settled";
    // A late request must not take the state back from Redeemed to Redeem, or the match would look
    // unsettled again.
    matches().OnRedeemMatch();
    EXPECT_EQ(matches().GetMatch()->State, State::Redeemed) << "a redeemed match stays redeemed";
}

TEST_F(CurrentMatch, ATieIsNoWin) {
    matches().OnStartMatch();
    Scores(2, 2);
    // Called straight after the start, without OnRedeemMatch in between: the confirmation alone is
    // enough to settle the match.
    matches().OnRedeemedMatch();
    EXPECT_TRUE(matches().IsMatchRedeemed());
    EXPECT_FALSE(matches().IsLastMatchWin());
}

TEST_F(CurrentMatch, WithoutAMatchOnlyTheLocalStateGoes) {
    EXPECT_FALSE(matches().GetMatch());
    EXPECT_FALSE(matches().GetMatchID());
    EXPECT_FALSE(matches().IsFirstMatch());
    // Neither redeem call makes a record when there is none. The confirmation further down still
    // removes the saved state, so that clean-up does not depend on a match.
    matches().OnRedeemMatch();
    EXPECT_FALSE(matches().GetMatch());
    matches().SaveLocalGameState(3, 1, 20, "StadiumTheBlock", false);
    matches().OnRedeemedMatch();
    EXPECT_FALSE(matches().GetMatch());
    EXPECT_FALSE(matches().GetLocalGameState(false));
    // A set-up stored without a match makes one, not yet started.
    MatchConfiguration configuration;
    configuration.MatchID = "M-1";
    // Unlike the redeem calls, storing a set-up creates the record. Its state is None, because
    // OnStartMatch is what sets Start.
    matches().SetMatchConfiguration(configuration);
    ASSERT_TRUE(matches().GetMatch());
    EXPECT_EQ(matches().GetMatch()->State, MatchManager::MatchState::None);
    EXPECT_EQ(matches().GetMatchID(), "M-1");
    matches().CreateMatchWithMatchConfiguration();
    EXPECT_EQ(matches().GetMatchID(), "") << "replaced by an empty set-up";
}

TEST_F(CurrentMatch, TheSetUpReadsTheBackEndsRecord) {
    // The record mixes the cases a reader has to bear: a null, an enum given as text, a nested
    // object with a single field, and a key that the type does not know.
    const std::optional<MatchConfiguration> read = PlayerAccount::Deserialize<MatchConfiguration>(R"({
        "MatchID": "M-9", "Tier": 3, "TierID": "S3", "TournamentUID": "T-1", "IsWinStreak": null,
        "Opponent": {"Name": "Rex", "Skill1To10": 7, "SkillWin": 0.25, "IsSeasonPremium": true},
        "Analytics": {"TierWinStreak": 4}, "MatchMakingMode": "PR", "FirstMatch": true, "Unknown": 1})");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->MatchID, "M-9");
    EXPECT_EQ(read->Tier, 3);
    EXPECT_EQ(read->TournamentUID, "T-1");
    // Tests that the optional is empty, not that its value is false: a null in the record reads as
    // absent.
    EXPECT_FALSE(read->IsWinStreak);
    EXPECT_EQ(read->Opponent.Skill1To10, 7);
    // An exact comparison works because 0.25 has an exact binary form.
    EXPECT_EQ(read->Opponent.SkillWin, 0.25f);
    EXPECT_TRUE(read->Opponent.IsSeasonPremium);
    ASSERT_TRUE(read->Analytics);
    EXPECT_EQ(read->Analytics->TierWinStreak, 4);
    EXPECT_EQ(read->MatchMakingMode, MatchMakingMode::PR);
    EXPECT_TRUE(read->FirstMatch);
    EXPECT_TRUE(read->IsValid());
    EXPECT_FALSE(MatchConfiguration{}.IsValid());
}

TEST_F(CurrentMatch, OnlyMatchesOutsideTournamentsAndWinStreaksHaveAFee) {
    struct Case {
        std::optional<std::string> tournament;
        std::optional<bool> winStreak;
        bool fee;
    };
    // An absent win streak and one that is false both leave the fee in place. A tournament ID or a
    // streak that is true removes it, each on its own.
    for (const Case& c : {Case{std::nullopt, std::nullopt, true}, Case{std::nullopt, false, true},
                          Case{std::nullopt, true, false}, Case{"T-1", std::nullopt, false}}) {
        MatchConfiguration configuration;
        configuration.TournamentUID = c.tournament;
        configuration.IsWinStreak = c.winStreak;
        EXPECT_EQ(configuration.HasMatchFee(), c.fee) << c.tournament.value_or("-");
    }
}

TEST_F(CurrentMatch, TheStadiumIsTheSceneOfTheArenaWithTheTiersId) {
    StadiumsConfiguration stadiums;
    stadiums.Stadiums.resize(2);
    stadiums.Stadiums[0].ID = "S1";
    stadiums.Stadiums[0].Stadium = "StadiumTheBlock";
    stadiums.Stadiums[1].ID = "S2";
    stadiums.Stadiums[1].Stadium = "StadiumHarbour";
    // GetStadium looks the tier's ID up in this table, so the table is installed first. "S2" is
    // the second entry, which a lookup that always took the first would miss; the unknown "S9"
    // gives an empty text.
    StadiumManager::Instance()->stadiumsConfiguration = stadiums;
    MatchConfiguration configuration;
    configuration.TierID = "S2";
    EXPECT_EQ(configuration.GetStadium(), "StadiumHarbour");
    configuration.TierID = "S9";
    EXPECT_EQ(configuration.GetStadium(), "");
}

TEST_F(CurrentMatch, TheMatchMakingValuesFollowTheRulesTheBackEndApplied) {
    MatchConfiguration configuration;
    EXPECT_TRUE(MatchMaking::GetMatchMakingRules(nullptr).empty());
    EXPECT_TRUE(MatchMaking::GetMatchMakingRules(&configuration).empty()) << "no analytics values";
    // Six different values, so a swapped field shows in the results: 10 comes back as
    // games_played, 55 as win_rate, 60 as ideal_win_rate, 3 as win_streak, 7 as difficulty_meter
    // and -2 as win_loose_record.
    configuration.Analytics = MatchMakingAnalytics{10, 55, 60, 3, 7, -2};
    configuration.MatchMakingMode = MatchMakingMode::PR;
    MatchMaking::Rules rules = MatchMaking::GetMatchMakingRules(&configuration);
    ASSERT_EQ(rules.size(), 1u);
    // Copied into a vector of pairs so that the comparison covers the order of the entries as well
    // as their names and values.
    std::vector<std::pair<std::string, int32_t>> entries(rules[0].begin(), rules[0].end());
    EXPECT_EQ(entries, (std::vector<std::pair<std::string, int32_t>>{
                           {"win_streak", 3}, {"games_played", 10}, {"win_loose_record", -2}}));
    // The same analytics under the other mode: win_loose_record drops out, and the two win rates
    // and the difficulty come in.
    configuration.MatchMakingMode = MatchMakingMode::CR;
    rules = MatchMaking::GetMatchMakingRules(&configuration);
    ASSERT_EQ(rules.size(), 1u);
    entries.assign(rules[0].begin(), rules[0].end());
    EXPECT_EQ(entries, (std::vector<std::pair<std::string, int32_t>>{{"ideal_win_rate", 60},
                                                                     {"win_rate", 55},
                                                                     {"win_streak", 3},
                                                                     {"games_played", 10},
                                                                     {"difficulty_meter", 7}}));
}

TEST_F(CurrentMatch, TheMatchMakingGroupFollowsTheDebugChoiceElseTheExperiment) {
    struct Case {
        GameProfile::MatchMakingMode mode;
        const char* segment;
    };
    // The experiment says "B" throughout the loop, so the answers "A" and "Control" can only come
    // from the debug choice.
    GameEngineCobalt::Instance()->ReceivedValues({{"match_making", "B"}});
    for (const Case c :
         {Case{GameProfile::MatchMakingMode::COBALT, "B"}, Case{GameProfile::MatchMakingMode::PR, "A"},
          Case{GameProfile::MatchMakingMode::CR, "Control"}}) {
        profile->debugMatchMakingSegment = c.mode;
        EXPECT_EQ(MatchMaking::GetSegment(), c.segment);
        std::optional<std::pair<std::string, bool>> answer;
        // The callback form must give the same group as the plain call. The answer is checked
        // right after the call without a frame in between, so the callback has to run before
        // GetSegment returns.
        MatchMaking::GetSegment([&](const std::string& segment, bool ok) { answer.emplace(segment, ok); }, 1);
        ASSERT_TRUE(answer) << c.segment << ": answered at once";
        EXPECT_EQ(*answer, (std::pair<std::string, bool>{c.segment, true}));
    }
    // The loop ends with a debug choice that also answers "Control". Without going back to COBALT
    // first, the last check would pass without asking the experiment.
    profile->debugMatchMakingSegment = GameProfile::MatchMakingMode::COBALT;
    GameEngineCobalt::Instance()->Reset();
    EXPECT_EQ(MatchMaking::GetSegment(), "Control") << "the experiment's default";
}

}  // namespace
}  // namespace courtrover::testing
