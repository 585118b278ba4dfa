// Costs of the season pass's and the tournaments' screens. Targets (the benchmark reports its mean against
// them):
//   - the season road opening over a joined season of 40 steps, each with a free and a premium pack (every
//     node and prize made anew, ranked, and the bars and the skip offer placed), at most 5 ms;
//   - the eight-slot bracket drawn over a tournament in its second round (slots, scores, prizes, the lit
//     path) and one frame of its show (the won round's connector filling, the connectors laid out), at most
//     0.5 ms;
//   - "QueryLeague" of the player's group of 100 on loopback (the local back end in the process, the league
//     manager's queue, the answer sorted and kept), at most 3 ms as a median.

#include <benchmark/benchmark.h>

#include "BenchKit.h"
#include "MenuScene.h"
#include "SignedInBench.h"

#include <string>

#include "account/GameEnginePlayerAccountReplyValues.h"
#include "account/PlayerAccount.h"
#include "competition/LeagueManager.h"
#include "competition/SeasonsManager.h"
#include "competition/TournamentsManager.h"
#include "competition/screens/MenuSeason.h"
#include "competition/screens/MenuTournamentGrid.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/data/Json.h"
#include "game/GameRegistration.h"
#include "ui/screens/MenuManager.h"

namespace {

constexpr double kOpeningTarget = 5e-3;
constexpr int kSteps = 40;

// A road of 40 steps: a free one, then 100 points each, the last the end of the road.
engine::Json Road() {
    const engine::Json pack = {
        {"Content", engine::Json::array({{{"Type", "Currency"}, {"Currency", "CN"}, {"Amount", 50}}})}};
    engine::Json road = engine::Json::array();
    for (int i = 0; i < kSteps; ++i)
        road.push_back({{"Points", i == 0 ? 0 : 100},
                        {"Skip", 20},
                        {"EndOfRoad", i == kSteps - 1},
                        {"Lanes", engine::Json::array({{{"CardPacks", engine::Json::array({pack})}},
                                                       {{"CardPacks", engine::Json::array({pack})}}})}});
    return road;
}

void BM_SeasonRoadOpensWithFortySteps(benchmark::State& state) {
    benchkit::World world;
    courtrover::MenuManager* menus = benchkit::LoadMenuScene(world);
    courtrover::PlayerAccount* account = courtrover::PlayerAccount::Instance();
    if (!menus || !menus->MenuSeason || !account) {
        state.SkipWithError("no season road in the menu scene");
        return;
    }
    const auto at = [](double hours) {
        return courtrover::WireDate(engine::Time::UtcNow().AddSeconds(hours * 3600));
    };
    account->titleData.emplace();
    account->titleData->Seasons = engine::Json{{"Seasons", engine::Json::array({{{"ID", "S7"},
                                                                                 {"Name", "SUMMER"},
                                                                                 {"StartDate", at(-1)},
                                                                                 {"EndDate", at(24)},
                                                                                 {"ExpireDate", at(48)},
                                                                                 {"Rewards", Road()}}})}};
    account->userProfile.userStatistics["SP"] = 1250;
    courtrover::SeasonsManager& seasons = *courtrover::SeasonsManager::Instance();
    seasons.OnTitleDataReceived();
    courtrover::Season joined;
    joined.SeasonID = "S7";
    seasons.UpdateSeason(joined);
    courtrover::MenuSeason& road = *menus->MenuSeason;
    road.OnMenuOpening();
    if (road.seasonPassNodes.size() != static_cast<size_t>(kSteps)) {
        state.SkipWithError("the road did not make a node per step");
        return;
    }
    benchkit::Measure(state, kOpeningTarget, [&] { road.OnMenuOpening(); });
}
BENCHMARK(BM_SeasonRoadOpensWithFortySteps)->Unit(benchmark::kMillisecond)->MinTime(1.0);

constexpr double kBracketTarget = 0.5e-3;

// Eight slots in the second round, the player in slot 5 having won his first match.
engine::Json SecondRound() {
    engine::Json tournament = {{"UID", "t-cup"},
                               {"TitleID", "cup"},
                               {"Name", "ROOKIE CUP"},
                               {"Round", 2},
                               {"Started", true},
                               {"Mode", "First"},
                               {"Players", engine::Json::array()},
                               {"Prizes", engine::Json::array()}};
    const int goals[] = {1, 2, 3, 3, 0, 5, 5, 4};
    for (int slot = 0; slot < 8; ++slot)
        tournament["Players"].push_back({{"Name", "P" + std::to_string(slot)},
                                         {"IsPlayer", slot == 5},
                                         {"Goals", engine::Json::array({goals[slot]})}});
    for (int prize = 1; prize <= 3; ++prize)
        tournament["Prizes"].push_back({{"UID", "r" + std::to_string(prize)}, {"DisplayName", "PRIZE"}});
    return tournament;
}

void BM_BracketOfEightDrawnAndAFrameOfItsShow(benchmark::State& state) {
    benchkit::World world;
    courtrover::MenuManager* menus = benchkit::LoadMenuScene(world);
    courtrover::PlayerAccount* account = courtrover::PlayerAccount::Instance();
    if (!menus || !menus->MenuTournamentGrid || !account) {
        state.SkipWithError("no bracket in the menu scene");
        return;
    }
    account->titleData.emplace();
    account->titleData->Tournaments = engine::Json::parse(R"({"MinRank":0,"AnimateWinner":true,"Tournaments":[
      {"ID":"cup","Enabled":true,"Rounds":3,"StadiumID":"stadium_block","LeaderPoints":20}]})");
    courtrover::TournamentsManager& tournaments = *courtrover::TournamentsManager::Instance();
    tournaments.UpdateTournaments(engine::FromJson<courtrover::TournamentsConfiguration>(
                                      engine::Json{{"Tournaments", engine::Json::array({SecondRound()})}}),
                                  true);
    tournaments.runningTournamentUID = tournaments.selectedTournamentUID = "t-cup";
    courtrover::MenuTournamentGrid& grid = *menus->MenuTournamentGrid;
    grid.Owner().SetActive(true);
    grid.SetIsOpen(true);
    grid.OnMenuOpen();
    if (grid.Nodes(1).size() != 4 || !grid.PathConnector(1)) {
        state.SkipWithError("the bracket has no first round or no connector on the player's path");
        return;
    }
    benchkit::Measure(state, kBracketTarget, [&] {
        grid.OnMenuOpen();
        grid.OnMenuOpened();
        world.Frame();
    });
}
BENCHMARK(BM_BracketOfEightDrawnAndAFrameOfItsShow)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

constexpr double kQueryLeagueTarget = 3e-3;
// The back end's groups without a size in its settings.
constexpr size_t kLeagueSize = 100;

void BM_QueryLeagueOfAHundredOnLoopback(benchmark::State& state) {
    engine::Log::SetStandardErrorEnabled(false);
    benchkit::World world;
    courtrover::PlayerAccount* account = nullptr;
    const auto server = benchkit::SignedInOnLoopback(state, world, account);
    if (!server) return;
    courtrover::LeagueManager& leagues = *courtrover::LeagueManager::Instance();
    const auto query = [&] {
        bool done = false;
        leagues.UpdateLeague(
            "Bench", [&done] { done = true; }, true);
        return benchkit::FramesUntil(world, [&done] { return done; }) && leagues.league &&
               leagues.league->leagueEntries && leagues.league->leagueEntries->size() == kLeagueSize;
    };
    // The first query makes the group; the connection stays open, as it is in play.
    if (!query()) {
        state.SkipWithError("the first query brought no group of 100");
        return;
    }
    bool whole = true;
    benchkit::Measure(
        state, kQueryLeagueTarget, [&] { whole = query() && whole; }, benchkit::Target::Median);
    if (!whole) state.SkipWithError("a query brought no group of 100");
}
BENCHMARK(BM_QueryLeagueOfAHundredOnLoopback)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
