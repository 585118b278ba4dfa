// Whole matches as `courtrover --autoplay --match` plays them: automated play from its argument, the debug
// teams with nobody signed in, the match scene to the end of the match and back to the menu. The results add
// up, every kind of play happens over a few seeds, and a seed gives the same match report in a fresh engine.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "collection/PlayerResult.h"
#include "debug/Autoplay.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/device/FilesFolder.h"
#include "framework/GameProfile.h"
#include "game/GameRegistration.h"
#include "game/MatchRun.h"
#include "kit/EngineHarness.h"
#include "match/Game.h"
#include "match/Global.h"
#include "match/MatchReport.h"
#include "match/Player.h"
#include "match/Recorder.h"
#include "match/Stick.h"
#include "match/Team.h"
#include "match/TeamManager.h"

namespace courtrover {
namespace {

namespace fs = std::filesystem;
using TeamSide = Game::TeamSide;

// What one match showed: its report, the shots by kind, how it ended and both teams as they finished.
struct PlayedMatch {
    std::vector<std::string> report;
    int jumpShots = 0;
    int layUps = 0;
    int highestPeriod = 0;
    int endMatch = 0;
    TeamSide won = TeamSide::NotSet;
    bool autoplayDemo = false;
    // Whether anything stopped the match (a dialog over it pauses it) while it ran.
    bool everPaused = false;
    std::string finalScene;
    int exitCode = -1;
    std::array<TeamResult, 2> results;
    std::array<int, 2> playerPoints{};
    std::array<int, 2> possession{};
    // The bits of every frame's placements of the objects the instant replay records, as the frame left
    // them: the match's moves while it is recorded, the replays' while they show.
    uint64_t placementsHash = 14695981039346656037ull;
};

fs::path MakeFolder() {
    std::string pattern = (fs::path(testing::TempDir()) / "courtrover-match-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "cannot make a temporary folder";
    return pattern;
}

// Notes each shot as it starts: a lay-up or a jump shot.
void CountShotStarts(const Game& game, std::array<int, 10>& shotBefore, PlayedMatch& played) {
    for (int i = 0; i < 10; ++i) {
        const Stick* player = game.StickAt(i);
        const int shot = player ? player->shot : 0;
        if (shot != 0 && shotBefore[static_cast<size_t>(i)] == 0)
            ++(player->shotLayUp ? played.layUps : played.jumpShots);
        shotBefore[static_cast<size_t>(i)] = shot;
    }
}

void HashBits(uint64_t& hash, const float* values, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        uint32_t bits = 0;
        std::memcpy(&bits, &values[i], sizeof(bits));
        for (int byte = 0; byte < 4; ++byte) {
            hash ^= (bits >> (8 * byte)) & 0xff;
            hash *= 1099511628211ull;
        }
    }
}

// The local values only: reading them works nothing out that a world value read would cache.
void HashPlacements(const Game& game, PlayedMatch& played) {
    if (!game.recorder) return;
    for (const auto& object : game.recorder->objects) {
        const engine::Transform* transform = object->transform.Get();
        if (!transform) continue;
        const engine::Vector3 position = transform->LocalPosition();
        const engine::Quaternion rotation = transform->LocalRotation();
        const engine::Vector3 scale = transform->LocalScale();
        const std::array<float, 10> values{position.x, position.y, position.z, rotation.x, rotation.y,
                                           rotation.z, rotation.w, scale.x,    scale.y,    scale.z};
        HashBits(played.placementsHash, values.data(), values.size());
    }
}

// One match in a fresh engine with the seed, as the program plays it.
PlayedMatch PlayMatch(uint32_t seed) {
    PlayedMatch played;
    const fs::path folder = MakeFolder();
    {
        engine::ScopedFilesFolder files(folder);
        testkit::EngineHarness harness(seed, {"AutoPlay", "AutoPlayHoldClicks"});
        game::RegisterGame();
        game::MatchRunSettings settings;
        settings.report = [&played](const std::string& line) { played.report.push_back(line); };
        game::RegisterMatchRunScene(settings);
        engine::SceneManager::LoadScene(game::kMatchRunSceneName);

        engine::Ref<Game> game;
        std::array<int, 10> shotBefore{};
        for (int frame = 0; frame < settings.framesPerMatch + 1200 && !engine::Application::IsQuitting();
             ++frame) {
            harness.Step();
            if (!game) game = MatchReport::RunningGame();
            if (!game) continue;
            CountShotStarts(*game, shotBefore, played);
            HashPlacements(*game, played);
            played.highestPeriod = std::max(played.highestPeriod, game->period);
            played.endMatch = game->endMatch;
            played.won = game->won;
            played.autoplayDemo = played.autoplayDemo || GameProfile::Instance()->demo;
            const Global* root = Global::global();
            played.everPaused = played.everPaused || (root && root->isPaused);
        }
        played.exitCode = engine::Application::IsQuitting() ? engine::Application::ExitCode() : -1;
        played.finalScene = engine::SceneManager::ActiveScene().Name();
        TeamManager* teams = TeamManager::Instance();
        const std::array<Team*, 2> sides{teams->teamOwn.get(), teams->teamOpponent.get()};
        if (sides[0] && sides[1]) {
            teams->ComputeBallPossession();
            for (size_t i = 0; i < sides.size(); ++i) {
                played.results[i] = sides[i]->teamResult;
                played.possession[i] = sides[i]->teamResult.BallPossession;
                for (const auto& player : sides[i]->players)
                    if (player) played.playerPoints[i] += player->playerResult.points;
            }
        }
    }
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    return played;
}

void ExpectResultsAddUp(const PlayedMatch& match) {
    EXPECT_EQ(match.exitCode, 0);
    EXPECT_EQ(match.endMatch, 7);
    EXPECT_EQ(match.finalScene, "Menu");
    EXPECT_NE(match.won, TeamSide::NotSet) << "a winner";
    EXPECT_TRUE(match.autoplayDemo) << "the team AI plays both sides";
    // Nobody signs in for an unattended match: the connection dialog of a signed-out player's match must
    // not stop it.
    EXPECT_FALSE(match.everPaused) << "the match was paused";
    // Possession is counted a tick at a time for the side holding the ball; the shares follow the ticks.
    const int ownTicks = match.results[0].ballPossessionTicks;
    const int opponentTicks = match.results[1].ballPossessionTicks;
    EXPECT_GT(ownTicks, 0);
    EXPECT_GT(opponentTicks, 0);
    if (ownTicks + opponentTicks > 0) {
        const double allTicks = ownTicks + opponentTicks;
        EXPECT_NEAR(match.possession[0], 100 * ownTicks / allTicks, 1);
        EXPECT_NEAR(match.possession[1], 100 * opponentTicks / allTicks, 1);
    }
    EXPECT_EQ(match.possession[0] + match.possession[1], 100);
    for (size_t i = 0; i < match.results.size(); ++i) {
        SCOPED_TRACE(i == 0 ? "Team1" : "Team2");
        const TeamResult& result = match.results[i];
        EXPECT_EQ(result.Score(), result.FieldGoalPoints + result.FreeThrowPoints);
        EXPECT_EQ(result.Score(), match.playerPoints[i]);
        EXPECT_LE(result.FieldGoalCount, result.FieldGoalAttempts);
        EXPECT_LE(result.ThreePointerCount, result.ThreePointerAttempts);
        EXPECT_LE(result.FreeThrowCount, result.FreeThrowAttempts);
        EXPECT_LE(result.DunkCount, result.DunkAttempts);
        EXPECT_LE(result.PassCount, result.PassAttempts);
        EXPECT_EQ(result.wasOvertime, match.highestPeriod >= 3);
    }
    const int score1 = match.results[0].Score();
    const int score2 = match.results[1].Score();
    EXPECT_EQ(match.won, score1 > score2 ? TeamSide::Team1 : TeamSide::Team2);
    ASSERT_FALSE(match.report.empty());
    EXPECT_EQ(match.report.front().rfind("match: P1 00:00 tip-off ", 0), 0u) << match.report.front();
    EXPECT_NE(std::find(match.report.begin(), match.report.end(),
                        "match: final " + std::to_string(score1) + ":" + std::to_string(score2)),
              match.report.end());
}

// Most kinds of play happen in every match. A free throw does not: it needs a block from behind while the
// shooter still holds the ball (a few percent a frame, unless the draw at the jump's start kept it clean) or
// a steal from behind near the basket once the side has stolen often enough, and about one match in ten has
// one. Seed 16 has one. Whatever changes the random draws of the match or of its presentation (the crowd's
// animation draws every frame) shuffles which seeds have one: then replace 16 by another seed whose match in
// this test counts a free-throw attempt (the command line's `--match` plays a different match for a seed).
constexpr std::array<uint32_t, 5> kCoverageSeeds{1, 2, 3, 4, 16};

TEST(UnattendedMatch, OverFiveSeedsTheResultsAddUpAndEveryKindOfPlayHappens) {
    std::vector<PlayedMatch> matches;
    for (const uint32_t seed : kCoverageSeeds) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        matches.push_back(PlayMatch(seed));
        ExpectResultsAddUp(matches.back());
    }
    TeamResult total;
    int jumpShots = 0;
    int layUps = 0;
    for (const PlayedMatch& match : matches) {
        jumpShots += match.jumpShots;
        layUps += match.layUps;
        for (const TeamResult& result : match.results) {
            total.PassCount += result.PassCount;
            total.DunkAttempts += result.DunkAttempts;
            total.StealCount += result.StealCount;
            total.BlockCount += result.BlockCount;
            total.ReboundOffensiveCount += result.ReboundOffensiveCount + result.ReboundDefensiveCount;
            total.FoulCount += result.FoulCount;
            total.FreeThrowAttempts += result.FreeThrowAttempts;
            total.ThrowinCount += result.ThrowinCount;
        }
    }
    EXPECT_GT(total.PassCount, 0) << "passes";
    EXPECT_GT(jumpShots, 0) << "jump shots";
    EXPECT_GT(layUps, 0) << "lay-ups";
    EXPECT_GT(total.DunkAttempts, 0) << "dunks";
    EXPECT_GT(total.StealCount, 0) << "steals";
    EXPECT_GT(total.BlockCount, 0) << "blocks";
    EXPECT_GT(total.ReboundOffensiveCount, 0) << "rebounds";
    EXPECT_GT(total.FoulCount, 0) << "fouls";
    EXPECT_GT(total.FreeThrowAttempts, 0)
        << "free throws: see kCoverageSeeds for choosing a seed that has one";
    EXPECT_GT(total.ThrowinCount, 0) << "inbounds";
    EXPECT_FALSE(matches[0].report == matches[1].report && matches[1].report == matches[2].report)
        << "the first three seeds play different matches";
}

TEST(UnattendedMatch, TheSameSeedPlaysTheSameMatchInAFreshEngine) {
    const PlayedMatch first = PlayMatch(11);
    const PlayedMatch second = PlayMatch(11);
    ASSERT_GT(first.report.size(), 3u);
    EXPECT_EQ(first.report, second.report);
}

// Whatever makes the match faster must not move a single object by a bit, in play or in a replay: two seeds'
// matches as they were played before the replay's store was laid out by slot, their final score and every
// frame's placements. A change that means to play differently (new draws, new rules) sets the new figures.
struct KnownMatch {
    uint32_t seed;
    const char* final;
    uint64_t placementsHash;
};

constexpr std::array<KnownMatch, 2> kKnownMatches{{
    {11, "match: final 10:17", 8753044323292110355ull},
    {2, "match: final 11:8", 17726192747372255998ull},
}};

TEST(UnattendedMatch, TwoSeedsPlayTheirKnownMatchesToTheBit) {
    for (const KnownMatch& known : kKnownMatches) {
        SCOPED_TRACE("seed " + std::to_string(known.seed));
        const PlayedMatch played = PlayMatch(known.seed);
        EXPECT_NE(std::find(played.report.begin(), played.report.end(), known.final), played.report.end());
        EXPECT_EQ(played.placementsHash, known.placementsHash);
    }
}

}  // namespace
}  // namespace courtrover
