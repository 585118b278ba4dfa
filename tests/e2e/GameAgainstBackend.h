#pragma once

// The whole game against a local back end on loopback, started from a scene as the program starts it: the
// back end with the shipped content, the game composed and pointed at it, the loading screen's routes noted.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "LocalBackendClient.h"
#include "account/PlayerAccount.h"
#include "app/GameTimeClock.h"
#include "backend/BackendServer.h"
#include "backend/Statistics.h"
#include "engine/core/Scene.h"
#include "engine/data/Json.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "framework/SceneTransitionManager.h"
#include "game/Boot.h"
#include "game/GameRegistration.h"
#include "kit/EngineHarness.h"
#include "main_screens/screens/MenuLoading.h"
#include "main_screens/screens/MenuMain.h"
#include "match/Game.h"
#include "match/Global.h"
#include "match_presentation/Tutorial.h"
#include "match_screens/screens/MenuMatch.h"
#include "match_screens/screens/MenuMatchResult.h"
#include "services/screens/PopupPolicy.h"
#include "ui/GameEngineMenu.h"
#include "ui/screens/MenuManager.h"

namespace e2e {

class GameAgainstBackend : public testing::Test {
protected:
    explicit GameAgainstBackend(uint32_t seed = 12345, std::vector<std::string> commandLine = {})
        : harness(seed, std::move(commandLine)) {}

    void SetUp() override {
        courtrover::backend::BackendOptions options;
        options.log = backendLog ? backendLog : [](std::string_view) {};
        options.receiptPublicKeys = receiptPublicKeys;
        options.dataDirectory = backendDataDirectory;
        options.drawSeed = backendDrawSeed;
        if (!backendDatabasePath.empty()) options.databasePath = backendDatabasePath;
        // As the program does: matches are judged by the game's time, which the harness steps faster than
        // real time.
        const int64_t start = backendStartsWithTheGame
                                  ? (harness.Clock().UtcTicks() - engine::DateTime::UnixEpochTicks) /
                                        engine::TimeSpan::TicksPerMillisecond
                                  : courtrover::backend::SystemClock().NowMilliseconds();
        auto gameTime = std::make_shared<courtrover::app::GameTimeClock>(start);
        gameTime->Follow(harness.Engine());
        options.matchClock = gameTime;
        if (backendOnTheGamesRealTime) {
            auto realTime = std::make_shared<courtrover::app::GameTimeClock>(
                start, courtrover::app::GameTimeClock::Follows::RealTime);
            realTime->Follow(harness.Engine());
            options.clock = realTime;
        }
        std::string error;
        server = courtrover::backend::BackendServer::Start(options, &error);
        ASSERT_TRUE(server) << error;
        courtrover::game::RegisterGame();
        courtrover::PlayerAccount::SetServiceUrl(server->BaseUrl());
        routed = courtrover::MenuLoading::onRouted.Subscribe(
            [this](const std::string& where) { routes.push_back(where); });
    }
    void TearDown() override { courtrover::MenuLoading::onRouted.Unsubscribe(routed); }

    // Frames, with a moment for the server between them, until the condition holds or the real seconds
    // pass.
    bool FramesUntil(const std::function<bool()>& condition, int seconds = 30) {
        // The condition is read before every frame: the moment a window hands its events over.
        const auto readyForFrame = [&] {
            if (beforeFrame) beforeFrame();
            return condition();
        };
        return e2e::FramesUntil(harness, readyForFrame, std::chrono::seconds(seconds),
                                std::chrono::microseconds(100));
    }
    static bool Opened(const courtrover::GameEngineMenu* menu) {
        return menu && menu->menuState == courtrover::GameEngineMenu::MenuState::Opened;
    }
    // A press through the interface's event system, as a tap on the button does.
    static void Press(const engine::Ref<engine::Button>& button) {
        ASSERT_TRUE(button && button->Owner().ActiveInHierarchy());
        ASSERT_TRUE(engine::EventSystem::Click(button->Owner()));
    }
    static std::string PlayerID() {
        return courtrover::PlayerAccount::Instance()->userProfile.userPlayerAccountID;
    }
    // The signed-in player's read-only key as the back end stores it; null when it has none.
    engine::Json ReadOnly(const std::string& key) {
        auto store = server->GetStore().BeginRead();
        const std::vector<std::string> keys = {key};
        const auto entries = store.UserData(PlayerID(), courtrover::backend::DataScope::ReadOnly, &keys);
        return entries.empty() ? engine::Json() : engine::Json::parse(entries.front().value);
    }

    // A new device from the boot scene: the guest button, the policy accepted, the loading screen's first
    // route taken.
    void NewGuestPastPolicy() {
        engine::SceneManager::LoadScene(courtrover::game::kBootSceneName);
        courtrover::MenuLoading* loading = nullptr;
        ASSERT_TRUE(FramesUntil([&] {
            const courtrover::MenuManager* manager = courtrover::MenuManager::Current();
            loading = manager ? manager->MenuLoading.Get() : nullptr;
            return loading && loading->panelNewUser && loading->panelNewUser->ActiveSelf();
        }));
        Press(loading->buttonGuest);
        auto* policy = dynamic_cast<courtrover::PopupPolicy*>(loading->popupPolicy.Get());
        ASSERT_TRUE(FramesUntil([&] { return Opened(policy); }));
        Press(policy->buttonAccept);
        ASSERT_TRUE(FramesUntil([&] { return !routes.empty(); }));
    }
    // The tutorial of the match scene once its intro is over; null before.
    static courtrover::Tutorial* RunningTutorial() {
        courtrover::Global* root = courtrover::Global::global();
        if (!root || !root->game || !root->game->isTutor || root->game->intro != 0) return nullptr;
        return dynamic_cast<courtrover::Tutorial*>(root->game->tutorial.Get());
    }
    // The back end counts the tutorial and the first match as done: the main menu opens for the player
    // rather than sending him on to his first match.
    void CompleteTutorial() {
        auto store = server->GetStore().Begin();
        store.SetUserData(PlayerID(), courtrover::backend::DataScope::ReadOnly, "Tutorial",
                          R"({"StepsCompleted":["GameTutorial","FirstMatch"]})");
        ASSERT_TRUE(store.Commit());
    }
    // The back end holds the player at rank 5 (a piggy bank's and an ads pack's rank), the tutorials up to
    // it done; `alsoStore` adds to the same transaction.
    void StoreRankFive(const std::function<void(courtrover::backend::StoreTransaction&)>& alsoStore = {}) {
        auto store = server->GetStore().Begin();
        ASSERT_TRUE(courtrover::backend::WriteStatistic(store, server->GetStatisticSettings(), PlayerID(),
                                                        "XP", 5000));
        store.SetUserData(PlayerID(), courtrover::backend::DataScope::ReadOnly, "Tutorial",
                          R"({"StepsCompleted":["GameTutorial","FirstMatch","SecondMatch",)"
                          R"("OpenFirstVictoryPack","TeamManagerEnter","OpenLeaderboard"]})");
        if (alsoStore) alsoStore(store);
        ASSERT_TRUE(store.Commit());
    }
    // The menu scene again, without a match to return to: its loading screen signs in once more and routes
    // the player to the main menu, which opens (or, before his first match, sends him on to match-making).
    void LoginToMainMenu() {
        courtrover::SceneTransitionManager::Instance()->returnToMenu.clear();
        routes.clear();
        engine::SceneManager::LoadScene("Menu");
        ASSERT_TRUE(FramesUntil([&] { return !routes.empty(); }));
        ASSERT_EQ(routes, std::vector<std::string>{"MenuMain"});
        ASSERT_TRUE(FramesUntil([&] {
            const courtrover::MenuManager* menus = courtrover::MenuManager::Current();
            return Opened(menus->MenuMain.Get()) || (menus->MenuMatch && menus->MenuMatch->IsOpen());
        }));
    }

    // Match-making from the hub; the device plays (a fixture with automated play), and in the match's last
    // seconds the testers' cheat decides it, which the result screen then redeems.
    courtrover::MenuMatchResult* PlayMatchSettledAs(bool userWins) {
        courtrover::MenuManager::Current()->ShowMatchScreen(nullptr, true);
        courtrover::MenuMatch* making = courtrover::MenuManager::Current()->MenuMatch.Get();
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
                const courtrover::MenuManager* manager = courtrover::MenuManager::Current();
                result = manager ? manager->MenuMatchResult.Get() : nullptr;
                return result && result->finishMatchResult.has_value();
            },
            120))
            << "the match never ends in its redeemed result";
        return result;
    }

    // Runs before each frame FramesUntil steps (a window's event pump).
    std::function<void()> beforeFrame;
    // The keys of the stores whose receipts the back end trusts; a fixture sets them before SetUp.
    std::vector<std::string> receiptPublicKeys;
    // The back end's content folder (a changed copy of the shipped one); the shipped content when empty.
    std::string backendDataDirectory;
    // The seed of the back end's draws (the packs' prizes, the records' ids); drawn from the system when
    // none.
    std::optional<uint32_t> backendDrawSeed;
    // Where the back end's log lines go, on its threads; nowhere when empty. A fixture sets it before SetUp.
    std::function<void(std::string_view)> backendLog;
    // The back end's store keeps the game's real time, as the whole game unattended has it, instead of the
    // system's clock. A fixture sets it before SetUp.
    bool backendOnTheGamesRealTime = false;
    // The back end's clocks start where the game's does, as in a seeded run of the program, instead of at
    // the system's time. A fixture sets it before SetUp.
    bool backendStartsWithTheGame = false;
    // The back end's database file, for a test that reads its rows; in memory when empty.
    std::string backendDatabasePath;
    std::unique_ptr<courtrover::backend::BackendServer> server;
    testkit::EngineHarness harness;
    std::vector<std::string> routes;
    engine::Connection routed;
};

}  // namespace e2e
