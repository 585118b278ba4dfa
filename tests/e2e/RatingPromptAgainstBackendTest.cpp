// The rating prompt against the local back end over loopback, where the title data lets it pass only after a
// won match: the device plays two matches whose outcome the testers' result cheat settles, and the store's
// review flow is asked for after the won one and not before.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameAgainstBackend.h"
#include "account/PlayerAccount.h"
#include "engine/core/Scene.h"
#include "framework/GameEngineStorage.h"
#include "kit/BackendContentFolder.h"
#include "match/Game.h"
#include "match/MatchManager.h"
#include "match_screens/screens/MenuMatch.h"
#include "match_screens/screens/MenuMatchResult.h"
#include "sdk/review/LocalInAppReview.h"
#include "services/GameEngineServices.h"
#include "ui/screens/MenuManager.h"

namespace e2e {
namespace {

using courtrover::MenuManager;

// Every other condition of the prompt holds from the first session on; only the last match won is needed.
constexpr const char* kRateNeedsAWin =
    R"({"Android":{"IsEnabled":true,"IsLastMatchWinNeeded":true,"QuestionLimitPerVersion":1}})";

class RatingPromptAgainstBackend : public GameAgainstBackend {
protected:
    // The device plays both teams.
    RatingPromptAgainstBackend() : GameAgainstBackend(1, {"AutoPlay", "AutoPlayHoldClicks"}) {}

    void SetUp() override {
        content.Write("title/Rate.json", kRateNeedsAWin);
        // A new player's promotion would pop up over the hub between the matches.
        content.DisablePromotions();
        backendDataDirectory = content.DataDirectory();
        GameAgainstBackend::SetUp();
    }

    // A few seconds of frames, long past the review stand-in's answer to any request.
    void AFewSeconds() {
        FramesUntil([] { return false; }, 2);
    }

    testkit::BackendContentFolder content;
};

TEST_F(RatingPromptAgainstBackend, ALostMatchKeepsThePromptBackAndAWonOneLetsItPass) {
    ASSERT_NO_FATAL_FAILURE(NewGuestPastPolicy());
    CompleteTutorial();
    ASSERT_NO_FATAL_FAILURE(LoginToMainMenu());
    ASSERT_TRUE(courtrover::PlayerAccount::Instance()->titleData->Rate) << "the back end's title data";
    auto& save = courtrover::GameEngineStorage::Instance()->plist;
    save.setBool("RateDoneVersion", false);
    save.setInt("RateCountVersion", 0);
    courtrover::GameEngineServices* services = courtrover::GameEngineServices::Instance();
    const auto review = std::make_shared<review::LocalInAppReview>();
    services->SetReviewClient(review);

    services->CheckRateConditions();
    AFewSeconds();
    EXPECT_EQ(review->Calls(), std::vector<std::string>{}) << "no match played yet";

    courtrover::MenuMatchResult* lost = PlayMatchSettledAs(false);
    ASSERT_TRUE(lost);
    ASSERT_FALSE(lost->IsWin());
    AFewSeconds();
    EXPECT_EQ(review->Calls(), std::vector<std::string>{}) << "the lost match lets the prompt pass";
    EXPECT_FALSE(services->RateReady());

    ASSERT_NO_FATAL_FAILURE(LoginToMainMenu());
    courtrover::MenuMatchResult* won = PlayMatchSettledAs(true);
    ASSERT_TRUE(won);
    ASSERT_TRUE(won->IsWin());
    ASSERT_TRUE(courtrover::MatchManager::Instance()->IsLastMatchWin());
    EXPECT_TRUE(FramesUntil([&] { return services->RateReady(); }, 5))
        << "the won match does not let the prompt pass";
    EXPECT_EQ(review->Calls(), std::vector<std::string>{"RequestReviewFlow"});
}

}  // namespace
}  // namespace e2e
