// Costs of the goals' screens. Target (the benchmark reports its mean against it):
//   - the leaderboard popup filling its list with a league group of 100 rows, their promotion and demotion
//     lines and colours and the own row kept in view, at most 2 ms.

#include <benchmark/benchmark.h>

#include "BenchKit.h"
#include "MenuScene.h"

#include <string>
#include <vector>

#include "account/PlayerAccount.h"
#include "engine/core/Scene.h"
#include "engine/data/Json.h"
#include "game/GameRegistration.h"
#include "goals/screens/PopupLeaderboard.h"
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

}  // namespace

BENCHMARK_MAIN();
