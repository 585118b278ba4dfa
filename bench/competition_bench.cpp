// Costs of the season pass's screens. Target (the benchmark reports its mean against it):
//   - the season road opening over a joined season of 40 steps, each with a free and a premium pack (every
//     node and prize made anew, ranked, and the bars and the skip offer placed), at most 5 ms.

#include <benchmark/benchmark.h>

#include "BenchKit.h"
#include "MenuScene.h"

#include <string>

#include "account/GameEnginePlayerAccountReplyValues.h"
#include "account/PlayerAccount.h"
#include "competition/SeasonsManager.h"
#include "competition/screens/MenuSeason.h"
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

}  // namespace

BENCHMARK_MAIN();
