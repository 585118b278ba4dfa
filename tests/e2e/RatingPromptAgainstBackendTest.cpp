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

    // Match-making from the hub; the device plays, and in the match's last seconds the testers' cheat
    // decides it, which the result screen then redeems.
    courtrover::MenuMatchResult* PlayMatchSettledAs(bool userWins) {
        MenuManager::Current()->ShowMatchScreen(nullptr, true);
        courtrover::MenuMatch* making = MenuManager::Current()->MenuMatch.Get();
        EXPECT_TRUE(
            FramesUntil([&] { return making->state == courtrover::MenuMatch::State::StartingMatch; }, 60))
            << "match-making never starts the match";
        courtrover::Game* game = nullptr;
        EXPECT_TRUE(FramesUntil(
            [&] {
                // Asked without the match scene's root, which between matches answers with an error line.
                game = courtrover::Game::FirstActive();
                // The last game minute of the second period, a few real seconds before its end: the back
                // end takes no final score before a match could have ended, and the match's intro and
                // half-time have given it more than that. With the ball held no shot in the air can still
                // change the settled score.
                return game && !game->isTutor && game->intro == 0 && game->period == 2 &&
                       game->TimeLeftThisPeriod() < 60 && game->CheatCanActOnPlay() && game->hasBall >= 0;
            },
            300))
            << "no match gets under way in " << engine::SceneManager::ActiveScene().Name()
            << (game ? " (a match, intro " + std::to_string(game->intro) + ")" : "");
        if (!game) return nullptr;
        game->CheatSimulateResult(userWins);
        courtrover::MenuMatchResult* result = nullptr;
        EXPECT_TRUE(FramesUntil(
            [&] {
                const MenuManager* manager = MenuManager::Current();
                result = manager ? manager->MenuMatchResult.Get() : nullptr;
                return result && result->finishMatchResult.has_value();
            },
            120))
            << "the match never ends in its redeemed result";
        return result;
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
