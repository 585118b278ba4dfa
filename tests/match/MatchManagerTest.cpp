// The current match record's local game state, read once at login, and the finish request's retry rule.

#include <gtest/gtest.h>

#include "TeamsFixture.h"
#include "account/GameEnginePlayerAccountError.h"
#include "framework/GameEngineStorage.h"
#include "kit/CaseNames.h"
#include "match/GameModes.h"
#include "match/MatchManager.h"

namespace courtrover::testing {
namespace {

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
    const std::optional<GameState> peeked = matches->GetLocalGameState(false);
    ASSERT_TRUE(peeked);
    EXPECT_EQ(peeked->Score, 7);
    EXPECT_EQ(peeked->GameTime, 12);
    const std::optional<GameState> reported = matches->GetLocalGameState(true);
    ASSERT_TRUE(reported) << "still there after a read that keeps it";
    EXPECT_EQ(reported->ScoreOpponent, 5);
    EXPECT_EQ(reported->Scene, "StadiumTheBlock");
    EXPECT_FALSE(matches->GetLocalGameState(true)) << "read once";
    EXPECT_EQ(GameEngineStorage::Instance()->plist.getString(MatchManager::keyGameState), "");
}

struct RetryCase {
    const char* message;
    std::optional<std::vector<std::string>> omits;
    bool retry;
};

const RetryCase kRetryCases[] = {
    {"", std::vector<std::string>{"finished"}, true},
    {"Match already finished", std::nullopt, true},
    {"Match already finished", std::vector<std::string>{"timeout", "already finished"}, false},
    {"Match Already Finished", std::vector<std::string>{"already finished"}, true},
    {"Match already finished", std::vector<std::string>{""}, true},
    {"Match already finished", std::vector<std::string>{"", "finished"}, false},
};

class FinishRetry : public TeamsFixture, public ::testing::WithParamInterface<RetryCase> {};

TEST_P(FinishRetry, RefusesOnlyMessagesThatHoldAnOmissionAsWritten) {
    const RetryCase& c = GetParam();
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
    account->titleData.reset();
    GameEnginePlayerAccountErrorExecute error;
    error.errorMessage = "anything";
    EXPECT_TRUE(MatchManager::CanRetryRequest(&error));
}

}  // namespace
}  // namespace courtrover::testing
