// The whole game unattended, as `courtrover --autoplay --minutes N` plays it: a fresh files folder, the local
// back end in-process, the boot scene, and from then on nothing but automated play's own clicks for an hour
// of game time. A new guest signs in, plays the tutorial, reaches the main menu, plays matches through
// "StartMatch" and "FinishMatch" and buys in the shop, and neither the game nor the back end logs an error.
// With the fault switches on the game keeps going: no crash, a new screen at least every two minutes outside
// matches, and the main menu again after each lost session.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "GameAgainstBackend.h"
#include "ReceivedCalls.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/net/LockstepHttpTransport.h"
#include "engine/net/Net.h"
#include "framework/GameEngineAutoplayBase.h"
#include "game/AutoplayReport.h"
#include "game/Boot.h"
#include "match/MatchReport.h"

namespace {

constexpr int kFramesPerMinute = 60 * 60;
// The wall time a run may take: the engine runs many times faster than real time headless.
constexpr auto kWallBound = std::chrono::minutes(4);

// A line of the report with the game time it was said at.
struct Said {
    double at = 0;
    std::string text;
};

class WholeGameUnattended : public e2e::GameAgainstBackend {
protected:
    // One seed fixes every draw of the run, the back end's as well, and the back end's clock starts with the
    // game's, as the program's --seed does.
    explicit WholeGameUnattended(uint32_t seed = 7) : GameAgainstBackend(seed, {"AutoPlay"}) {
        backendDrawSeed = seed;
        backendOnTheGamesRealTime = true;
        backendStartsWithTheGame = true;
        backendLog = [errors = backendErrors](std::string_view text) {
            const std::lock_guard lock(errors->mutex);
            errors->lines.emplace_back(text);
        };
    }
    void SetUp() override {
        GameAgainstBackend::SetUp();
        calls.Record(server->Functions(), {"StartMatch", "FinishMatch"});
        // As the program's run on a clock of its own: each answer is in before the next frame.
        previous = engine::Net::SharedTransport();
        engine::Net::SetTransport(std::make_shared<engine::LockstepHttpTransport>(previous));
    }
    void TearDown() override {
        engine::Net::SetTransport(previous);
        GameAgainstBackend::TearDown();
    }

    // Boots and lets automated play click for the minutes of game time; `eachFrame` runs after every frame.
    // False when the wall time ran out first.
    bool Play(int minutes, const std::function<void()>& eachFrame = {}) {
        report = &courtrover::game::AutoplayReport::Create([this](const std::string& text) {
            said.push_back({Now(), text});
        });
        engine::SceneManager::LoadScene(courtrover::game::kBootSceneName);
        const auto end = std::chrono::steady_clock::now() + kWallBound;
        for (int frame = 0; frame < minutes * kFramesPerMinute; ++frame) {
            if (std::chrono::steady_clock::now() > end) return false;
            harness.Step();
            if (eachFrame) eachFrame();
        }
        report->ReportSummary();
        return true;
    }

    static double Now() { return engine::Time::RealtimeSinceStartupAsDouble(); }
    // The lines said, each on a line of its own, for a failure's message.
    std::string Transcript() const {
        std::string all;
        for (const Said& line : said)
            all += "  @" + std::to_string(static_cast<int>(line.at)) + " s " + line.text + "\n";
        return all;
    }
    bool SaidLine(const std::string& text) const {
        for (const Said& line : said)
            if (line.text == text) return true;
        return false;
    }
    std::optional<std::string> FirstBackendError() const {
        const std::lock_guard lock(backendErrors->mutex);
        if (backendErrors->lines.empty()) return std::nullopt;
        return backendErrors->lines.front();
    }

    struct Lines {
        std::mutex mutex;
        std::vector<std::string> lines;
    };
    std::shared_ptr<Lines> backendErrors = std::make_shared<Lines>();
    e2e::ReceivedCalls calls;
    std::shared_ptr<engine::HttpTransport> previous;
    courtrover::game::AutoplayReport* report = nullptr;
    std::vector<Said> said;
};

// Each seed clicks a road of its own through the game. It is strict on purpose: each error line it names is
// a fault to mend, not to allow.
class WholeGameUnattendedHour : public WholeGameUnattended, public testing::WithParamInterface<uint32_t> {
protected:
    WholeGameUnattendedHour() : WholeGameUnattended(GetParam()) {}
};

TEST_P(WholeGameUnattendedHour, AnHourOfClicksSignsInPlaysTheTutorialMatchesAndTheShop) {
    ASSERT_TRUE(Play(60)) << "the hour did not run within the wall time\n" << Transcript();

    EXPECT_FALSE(report->FirstError()) << "the game logged: " << report->FirstError().value_or("");
    EXPECT_FALSE(FirstBackendError()) << "the back end logged: " << FirstBackendError().value_or("");
    ASSERT_FALSE(PlayerID().empty()) << "no player signed in\n" << Transcript();
    EXPECT_EQ(routes.empty() ? "" : routes.front(), "Tutorial")
        << "a new guest is sent to the tutorial first";
    const engine::Json tutorial = ReadOnly("Tutorial");
    const engine::Json steps = tutorial.is_object() ? tutorial.value("StepsCompleted", engine::Json::array())
                                                    : engine::Json::array();
    EXPECT_NE(std::find(steps.begin(), steps.end(), "GameTutorial"), steps.end())
        << "the back end stores the tutorial as done: " << tutorial.dump();
    EXPECT_TRUE(SaidLine("autoplay: screen MenuMain")) << Transcript();
    EXPECT_GE(calls.Count("StartMatch"), 2u) << Transcript();
    EXPECT_GE(calls.Count("FinishMatch"), 2u) << Transcript();
    EXPECT_GE(report->matchesFinished, 2) << Transcript();
    EXPECT_TRUE(SaidLine("autoplay: screen PopupShop")) << Transcript();
    EXPECT_GE(report->purchases, 1) << Transcript();
}

INSTANTIATE_TEST_SUITE_P(Seeds, WholeGameUnattendedHour, testing::Values(7u, 11u, 23u));

// Every fault switch on: session losses, failing and retried back-end calls, cache misses, slow downloads and
// delayed loads.
void SwitchFaultsOn(courtrover::GameEngineAutoplayBase& autoplay) {
    autoplay.simulateConnectionLoss = true;
    autoplay.playfabCallSimulateFailChance = 5;
    autoplay.requestRetrySimulateFailChance = 0.05f;
    autoplay.simulateCacheMiss = true;
    autoplay.simulateSlowNetworkConnections = true;
    autoplay.delayAssetLoading = true;
}

TEST_F(WholeGameUnattended, WithTheFaultsOnItKeepsFindingNewScreensAndSignsInAgainAfterEachLoss) {
    constexpr double kLongestStill = 120;
    bool faultsOn = false;
    double outsideMatchSince = 0;
    double longestStill = 0;
    std::string stillAfter;
    const bool ran = Play(25, [&] {
        // From the first main menu on: a new player's loading screen sends him back to his first match, not
        // to the main menu, and a loss every minute or two would never let that match end.
        if (courtrover::GameEngineAutoplayBase* autoplay = courtrover::GameEngineAutoplayBase::Present();
            autoplay && !faultsOn && SaidLine("autoplay: screen MenuMain")) {
            SwitchFaultsOn(*autoplay);
            faultsOn = true;
        }
        const double now = Now();
        if (courtrover::MatchReport::RunningGame()) outsideMatchSince = now;
        const double still = now - std::max(outsideMatchSince, report->lastNewScreenAt);
        if (still > longestStill) {
            longestStill = still;
            stillAfter = said.empty() ? "" : said.back().text;
        }
    });
    ASSERT_TRUE(ran) << "the run did not end within the wall time\n" << Transcript();

    EXPECT_LE(longestStill, kLongestStill)
        << "no new screen for " << longestStill << " s after \"" << stillAfter << "\"\n"
        << Transcript();
    ASSERT_GE(report->sessionsLost, 1) << Transcript();
    // Each loss leads back to the main menu, unless the run ended first.
    const double end = Now();
    std::optional<double> lostForGood;
    for (size_t i = 0; i < said.size() && !lostForGood; ++i) {
        if (said[i].text != "autoplay: the session is lost; signing in again" ||
            end - said[i].at < kLongestStill)
            continue;
        bool again = false;
        for (size_t j = i + 1; j < said.size() && !again; ++j)
            again = said[j].text == "autoplay: screen MenuMain";
        if (!again) lostForGood = said[i].at;
    }
    EXPECT_FALSE(lostForGood) << "no main menu after the loss at " << lostForGood.value_or(0) << " s\n"
                              << Transcript();
}

}  // namespace
