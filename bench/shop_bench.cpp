// Costs of the shop. Targets (each benchmark reports its median against its own):
//   - a bought Gold pack made from its item instance over loopback ("CreateCardPacksFromItemInstances": the
//     instance taken, the pack drawn, held and shown in "Purchases", the reply stored) in at most 2 ms;
//   - a held Gold pack opened over loopback ("CardPackRedeem": its coins, gems and player cards granted, the
//     pack dropped from "Purchases", the reply stored) in at most 2 ms.

#include <benchmark/benchmark.h>
#include <httplib.h>

#include "BenchKit.h"
#include "RichContent.h"

#include <memory>
#include <string>

#include "backend/BackendServer.h"
#include "backend/Json.h"

namespace {

namespace backend = courtrover::backend;

constexpr double kPackTargetSeconds = 0.002;

// A signed-in player of a running, seeded back end, buying and opening packs as the game's purchase flow and
// pack-opening sequence do, on one kept connection.
class PackCalls {
public:
    bool Start(std::string* error) {
        backend::BackendOptions options;
        options.log = [](std::string_view) {};
        options.dataDirectory = content_.root.string();
        options.drawSeed = 1;
        server_ = backend::BackendServer::Start(options, error);
        if (!server_) return false;
        client_ = std::make_unique<httplib::Client>("127.0.0.1", server_->Port());
        client_->set_keep_alive(true);
        client_->set_tcp_nodelay(true);
        const backend::Json login =
            Post("/Client/LoginWithCustomID",
                 {{"TitleId", "C0FFEE"}, {"CustomId", "bench-player"}, {"CreateAccount", true}}, {});
        if (!login.is_object() || !login.contains("data")) {
            *error = "the sign-in failed";
            return false;
        }
        sessionTicket_ = login["data"]["SessionTicket"];
        entityToken_ = login["data"]["EntityToken"]["EntityToken"];
        return true;
    }

    // The instance of a Gold pack bought from the store; empty when the purchase failed.
    std::string BuyGoldPack() {
        const backend::Json bought = Post(
            "/Client/PurchaseItem",
            {{"ItemId", "CardPack_Gold"}, {"VirtualCurrency", "GM"}, {"Price", 90}, {"StoreId", "CardPacks"}},
            {{"X-Authorization", sessionTicket_}});
        return bought.is_object() ? bought["data"]["Items"][0].value("ItemInstanceId", "") : "";
    }

    // The pack made of the instance; null when the call failed.
    backend::Json CreatePack(const std::string& instanceId) {
        const backend::Json reply =
            Call("CreateCardPacksFromItemInstances",
                 {{"ItemInstanceIDs", {instanceId}}, {"ContextSource", "shop"}, {"PendingPurchase", false}});
        return reply.is_object() ? reply["Purchases"]["CardPacks"][0] : backend::Json();
    }

    bool Redeem(const backend::Json& pack) {
        if (!pack.is_object()) return false;
        const backend::Json reply = Call("CardPackRedeem", {{"CardUID", pack["UID"]},
                                                            {"Type", pack["Type"]},
                                                            {"SubType", pack["SubType"]},
                                                            {"ItemInstanceID", pack["ItemInstanceID"]},
                                                            {"Bonus", false},
                                                            {"RepeatedItemIDs", backend::Json::array()},
                                                            {"LastRedeemTimesAverage", -1.0}});
        return reply.is_object() && reply.contains("PacksOpened");
    }

private:
    backend::Json Post(const std::string& path, const backend::Json& body, const httplib::Headers& headers) {
        const auto answer = client_->Post(path.c_str(), headers, body.dump(), "application/json");
        if (!answer || answer->status != 200) return nullptr;
        return backend::ParseJson(answer->body).value_or(backend::Json());
    }

    // The reply's data; null when the call failed.
    backend::Json Call(const std::string& name, backend::Json argument) {
        argument["ExecuteID"] = "execute-" + std::to_string(next_++);
        const backend::Json reply =
            Post("/Functions/" + name,
                 {{"Agent", "client"}, {"FunctionName", name}, {"FunctionArgument", argument}},
                 {{"X-EntityToken", entityToken_}});
        return reply.is_object() && reply.contains("ResponseData") ? reply["ResponseData"] : backend::Json();
    }

    // Gems enough for every pack of a run.
    benchkit::RichContent content_{"GM"};
    std::unique_ptr<backend::BackendServer> server_;
    std::unique_ptr<httplib::Client> client_;
    std::string sessionTicket_;
    std::string entityToken_;
    int next_ = 0;
};

// Each made pack is opened before the next is bought, so that the player holds one pack at a time.
void BM_CreateCardPacksFromItemInstances(benchmark::State& state) {
    PackCalls calls;
    std::string error;
    if (!calls.Start(&error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    std::string instanceId;
    backend::Json pack;
    bool ok = true;
    benchkit::MeasureAfter(
        state, kPackTargetSeconds,
        [&] {
            if (pack.is_object()) ok = calls.Redeem(pack) && ok;
            instanceId = calls.BuyGoldPack();
        },
        [&] {
            pack = calls.CreatePack(instanceId);
            ok = pack.is_object() && ok;
        },
        benchkit::Target::Median);
    if (!ok) state.SkipWithError("a pack was not made or not opened");
}

void BM_CardPackRedeem(benchmark::State& state) {
    PackCalls calls;
    std::string error;
    if (!calls.Start(&error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    backend::Json pack;
    bool ok = true;
    benchkit::MeasureAfter(
        state, kPackTargetSeconds, [&] { pack = calls.CreatePack(calls.BuyGoldPack()); },
        [&] { ok = calls.Redeem(pack) && ok; }, benchkit::Target::Median);
    if (!ok) state.SkipWithError("a pack was not opened");
}

}  // namespace

BENCHMARK(BM_CreateCardPacksFromItemInstances)->Iterations(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CardPackRedeem)->Iterations(1000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
