// "SeasonCreateCardPack" over loopback on one kept connection, the store in memory as the game starts it: a
// premium player who reached the end of the shipped road collects its rewards one call at a time (a new
// player once one has taken them all). Target: the median call answered within 2 ms.

#include <benchmark/benchmark.h>
#include <httplib.h>

#include "BenchKit.h"

#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "backend/BackendServer.h"
#include "backend/Clock.h"
#include "backend/Statistics.h"

namespace {

namespace backend = courtrover::backend;
using backend::Json;

constexpr double kTargetSeconds = 0.002;
// The shipped road: the free step (rank 0), ranks 1 to 8, step 4's premium lane of three packs, and the end
// of the road from rank 9; 1,100 points reach rank 11.
constexpr int kSeasonPoints = 1100;

// Every reward of the road a premium player at rank 11 can take: (rank, lane, pack).
std::vector<std::tuple<int, int, int>> RoadRewards() {
    std::vector<std::tuple<int, int, int>> rewards;
    for (int rank = 0; rank <= 8; ++rank) {
        rewards.emplace_back(rank, 0, 0);
        for (int pack = 0; pack < (rank == 4 ? 3 : 1); ++pack)
            rewards.emplace_back(rank, 1, pack);
    }
    for (int rank = 9; rank <= 11; ++rank)
        rewards.emplace_back(rank, 1, 0);
    return rewards;
}

class SeasonPlayers {
public:
    explicit SeasonPlayers(backend::BackendServer& server)
        : server_(server), http_("127.0.0.1", server.Port()) {
        http_.set_keep_alive(true);
        http_.set_tcp_nodelay(true);
    }

    // The next reward to collect, with a new premium player at the end of the road once the last one has
    // taken every reward; false when the back end does not answer as it should.
    bool Next() {
        if (next_ < rewards_.size() && !token_.empty()) return true;
        next_ = 0;
        const Json login = Post("/Client/LoginWithCustomID",
                                {{"TitleId", "C0FFEE"},
                                 {"CustomId", "season-" + std::to_string(++players_)},
                                 {"CreateAccount", true}},
                                {});
        const std::string playerId = login["data"].value("PlayFabId", "");
        token_ = login["data"]["EntityToken"].value("EntityToken", "");
        {
            // Rank 1, which the shipped seasons open at.
            auto store = server_.GetStore().Begin();
            if (!backend::WriteStatistic(store, server_.GetStatisticSettings(), playerId, "XP", 100) ||
                !store.Commit())
                return false;
        }
        if (!Function("SeasonJoin", {{"SeasonID", "S0"}}).contains("ResponseData")) return false;
        // The pass and the points as a purchase and matches would have left them.
        auto store = server_.GetStore().Begin();
        const std::vector<std::string> key = {"Season"};
        const auto stored = store.UserData(playerId, backend::DataScope::ReadOnly, &key);
        if (stored.empty()) return false;
        Json season = Json::parse(stored.front().value);
        season["IsPremium"] = true;
        return store.SetUserData(playerId, backend::DataScope::ReadOnly, "Season", season.dump()) &&
               backend::WriteStatistic(store, server_.GetStatisticSettings(), playerId, "SP",
                                       kSeasonPoints) &&
               store.Commit();
    }

    bool Collect() {
        const auto [rank, lane, pack] = rewards_[next_++];
        return Function("SeasonCreateCardPack", {{"Rank", rank},
                                                 {"LaneIndex", lane},
                                                 {"CardPackIndex", pack},
                                                 {"SeasonID", "S0"},
                                                 {"IsCombinedReward", false},
                                                 {"ExecuteID", "collect-" + std::to_string(next_)}})
            .contains("ResponseData");
    }

private:
    Json Post(const std::string& path, const Json& body, const httplib::Headers& headers) {
        const auto result = http_.Post(path, headers, body.dump(), "application/json");
        return result ? backend::ParseJson(result->body).value_or(Json()) : Json();
    }
    Json Function(const std::string& name, Json argument) {
        return Post("/Functions/" + name,
                    {{"Agent", "client"}, {"FunctionName", name}, {"FunctionArgument", std::move(argument)}},
                    {{"X-EntityToken", token_}});
    }

    backend::BackendServer& server_;
    httplib::Client http_;
    const std::vector<std::tuple<int, int, int>> rewards_ = RoadRewards();
    size_t next_ = 0;
    int players_ = 0;
    std::string token_;
};

void BM_SeasonCreateCardPackOverLoopback(benchmark::State& state) {
    backend::BackendOptions options;
    options.log = [](std::string_view) {};
    // The first season's first run, wherever the wall clock stands.
    options.clock = std::make_shared<backend::ManualClock>();
    std::string error;
    const auto server = backend::BackendServer::Start(options, &error);
    if (!server) {
        state.SkipWithError(("the back end did not start: " + error).c_str());
        return;
    }
    SeasonPlayers players(*server);
    bool answered = true;
    benchkit::MeasureAfter(
        state, kTargetSeconds, [&] { answered = answered && players.Next(); },
        [&] { answered = answered && players.Collect(); }, benchkit::Target::Median);
    if (!answered) state.SkipWithError("a season call was refused");
}

}  // namespace

BENCHMARK(BM_SeasonCreateCardPackOverLoopback)->Iterations(400)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
