// Costs of the goals' screens. Target (the benchmark reports its mean against it):
//   - the leaderboard popup filling its list with a league group of 100 rows, their promotion and demotion
//     lines and colours and the own row kept in view, at most 2 ms;
//   - the team screen of a player holding 60 players: the frame it opens in at most 4 ms, and each frame of
//     its bench's build (one new card a frame) at most 1 ms.

#include <benchmark/benchmark.h>

#include "BenchKit.h"
#include "MenuScene.h"

#include <string>
#include <vector>

#include "account/PlayerAccount.h"
#include "collection/CharacterDefinition.h"
#include "collection/PlayerConfiguration.h"
#include "collection/PlayerManager.h"
#include "engine/core/Scene.h"
#include "engine/data/Json.h"
#include "game/GameRegistration.h"
#include "goals/screens/MenuTeam.h"
#include "goals/screens/PanelBenchPlayers.h"
#include "goals/screens/PopupLeaderboard.h"
#include "main_screens/screens/MenuMain.h"
#include "match/FormationManager.h"
#include "match/Player.h"
#include "match/Team.h"
#include "match/TeamManager.h"
#include "match_presentation/TutorialManager.h"
#include "ui/screens/MenuManager.h"

namespace {

constexpr double kListTarget = 2e-3;
constexpr int kRows = 100;

void BM_LeaderboardListOfAHundredRowsWithZones(benchmark::State& state) {
    benchkit::World world;
    courtrover::MenuManager* menus = benchkit::LoadMenuScene(world);
    courtrover::PlayerAccount* account = courtrover::PlayerAccount::Instance();
    if (!menus || !menus->PopupLeaderboard || !account) {
        state.SkipWithError("no leaderboard popup in the menu scene");
        return;
    }
    account->titleData.emplace();
    account->titleData->Leagues = engine::Json::parse(R"({"LeagueCycleInDays":7,"LeagueConfigurations":[
        {"Name":"STREET","Image":"LeagueStreet","Promote":10,"Demote":10,"CardPackBonus":10}]})");
    account->userProfile.userPlayerAccountID = "P50";
    std::vector<courtrover::LeaderboardEntry> entries(kRows);
    for (int i = 0; i < kRows; ++i) {
        entries[i].PlayFabId = "P" + std::to_string(i + 1);
        entries[i].DisplayName = "PLAYER " + std::to_string(i + 1);
        entries[i].Score = (kRows - i) * 25;
        entries[i].Position = i + 1;
        entries[i].XP = 1000;
    }
    const auto self = entries[49];
    courtrover::PopupLeaderboard& popup = *menus->PopupLeaderboard;
    if (popup.AddLeaderboardEntries(entries, self, true) != kRows) {
        state.SkipWithError("the list did not make a row per entry");
        return;
    }
    benchkit::Measure(state, kListTarget, [&] { popup.AddLeaderboardEntries(entries, self, true); });
}
BENCHMARK(BM_LeaderboardListOfAHundredRowsWithZones)->Unit(benchmark::kMillisecond)->MinTime(1.0);

constexpr double kTeamOpeningTarget = 4e-3;
constexpr double kBenchBuildFrameTarget = 1e-3;
constexpr int kTeamPlayers = 60;

// The menu scene with the player holding kTeamPlayers Guards, the first five in the line-up; none when the
// scene has no team screen.
courtrover::MenuTeam* TeamScreenOfSixty(benchkit::World& world) {
    courtrover::MenuManager* menus = benchkit::LoadMenuScene(world);
    if (!menus || !menus->MenuTeam) return nullptr;
    auto* players = courtrover::PlayerManager::Instance();
    players->players.clear();
    players->PlayersConfiguration.emplace();
    auto team = std::make_shared<courtrover::Team>();
    team->SetFormation(courtrover::FormationManager::Instance()->GetFormationDefinition("formation_2_1_2"));
    for (int i = 0; i < kTeamPlayers; ++i) {
        auto character = std::make_shared<courtrover::CharacterDefinition>();
        character->itemID = character->itemName = "P" + std::to_string(i);
        auto& configuration = character->characterConfiguration;
        configuration.Nr = i;
        configuration.Rarity = "Common";
        configuration.RoleDefault = courtrover::PlayerRole::Guard;
        configuration.Upgrades.push_back({0, 0, 0, {50, 50, 50, 50, 50, 50 + i}});
        auto player = std::make_shared<courtrover::Player>(character);
        auto record = std::make_shared<courtrover::PlayerConfiguration>();
        record->ItemID = character->itemID;
        player->SetFromPlayerConfiguration(record);
        player->SetIsOwning(true);
        players->players.insert_or_assign(character->itemID, player);
        if (i < 5) team->players[static_cast<size_t>(i)] = player;
    }
    team->UpdatePlayerRoles();
    courtrover::TeamManager::Instance()->teamOwn = team;
    for (const char* step :
         {"ExplainTeamManagerLineUp", "SelectUpgradablePlayer", "UpgradePlayer", "ExplainPlayerReplace"})
        courtrover::TutorialManager::Instance()->MarkStepComplete(step);
    return menus->MenuTeam.Get();
}

void BM_TeamScreenOfSixtyPlayersOpening(benchmark::State& state) {
    benchkit::World world;
    courtrover::MenuTeam* screen = TeamScreenOfSixty(world);
    if (!screen) {
        state.SkipWithError("no team screen in the menu scene");
        return;
    }
    courtrover::MenuManager* menus = courtrover::MenuManager::Current();
    benchkit::MeasureAfter(
        state, kTeamOpeningTarget,
        [&] {
            // Back on the hub, the screen fully closed, before each opening.
            menus->ShowMenu(menus->MenuMain.Get());
            for (int i = 0; i < 120 && screen->Owner().ActiveSelf(); ++i)
                world.Frame();
        },
        [&] {
            menus->ShowMenu(screen);
            world.Frame();
        });
}
BENCHMARK(BM_TeamScreenOfSixtyPlayersOpening)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_TeamScreenOfSixtyPlayersBenchBuildFrame(benchmark::State& state) {
    benchkit::World world;
    courtrover::MenuTeam* screen = TeamScreenOfSixty(world);
    if (!screen || !screen->panelBenchPlayers) {
        state.SkipWithError("no team screen with a bench in the menu scene");
        return;
    }
    courtrover::MenuManager::Current()->ShowMenu(screen);
    for (int i = 0; i < 120; ++i)
        world.Frame();
    courtrover::PanelBenchPlayers& bench = *screen->panelBenchPlayers;
    benchkit::MeasureAfter(
        state, kBenchBuildFrameTarget,
        [&] {
            // A fresh build once the last one ended: each timed frame makes one card.
            if (!bench.building) bench.BuildPlayers(true);
        },
        [&] { world.Frame(); });
}
BENCHMARK(BM_TeamScreenOfSixtyPlayersBenchBuildFrame)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
