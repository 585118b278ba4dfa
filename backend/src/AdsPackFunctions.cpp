// Ads packs on the back end. Only a video the ads network reported and a call spent counts toward a cycle,
// once; the call's "AdsPacksUid" only says which cycle it may count toward.

#include "AdsPackFunctions.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "CardPackDraw.h"
#include "CardPackFunctions.h"
#include "CardPackStore.h"
#include "ContentCheck.h"
#include "Database.h"
#include "EconomyFunctions.h"
#include "FunctionErrors.h"
#include "ReadOnlyRecords.h"
#include "Service.h"
#include "VideoReports.h"
#include "backend/Clock.h"

namespace courtrover::backend {

namespace {

namespace fs = std::filesystem;

constexpr const char* kAdsPacksKey = "AdsPacks";
// The cycle's position in the content's list; the back end's own member of the record.
constexpr const char* kCycle = "Cycle";
constexpr int64_t kMostAds = 100;
constexpr int64_t kLongestHours = 24 * 365;

// A login makes cycles: their ids are not drawn from the seeded source, so that a seeded run's draws stay
// what they were; the pack's cards are drawn when the cycle is complete.
std::string NewId() {
    return GameDraws::GuidOf(RandomHex(16));
}

Json NewCycle(const AdsPackServices& services, int64_t index) {
    const AdsPackCycle& cycle = services.cycles.Cycle(static_cast<size_t>(index));
    const PackRule& rule = *services.packs.Pack(cycle.subType);
    Json pack = NewPackRecord(NewId(), "AdsCardPack", cycle.subType, rule.displayName);
    pack["Tier"] = cycle.tier;
    pack["Context"] = PackContext(kAdsPacksKey, "", 0, NewId(), "");
    pack["Content"] = Json::array();
    return {{"Uid", NewId()},
            {"AdsRequired", cycle.adsRequired},
            {"WatchedIds", Json::array()},
            {"CardPacks", Json::array({std::move(pack)})},
            {"Redeemed", false},
            {kCycle, index}};
}

// The player's cycle, the next one once the opened one's wait is over; whether it changed.
bool Renew(FunctionCall& call, const AdsPackServices& services, Json& record) {
    const int64_t now = call.store.Now();
    if (record.empty()) {
        record = NewCycle(services, 0);
        return true;
    }
    const auto end = ParseUtc(RecordText(record, "EndTime"));
    if (!RecordFlag(record, "Redeemed") || (end && now < *end)) return false;
    record = NewCycle(services, RecordNumber(record, kCycle) + 1);
    return true;
}

Json Stored(FunctionCall& call) {
    return ReadOnlyRecord(call.store, call.player.playerId, kAdsPacksKey);
}
void Store(FunctionCall& call, const Json& record) {
    WriteReadOnlyRecord(call.store, call.player.playerId, kAdsPacksKey, record);
}

// The reports the player spent since the time: {report id, reference id}.
std::vector<std::pair<std::string, std::string>> SpentSince(FunctionCall& call, int64_t sinceMs) {
    auto spent = VideoReports(call.store).SpentSince(call.player.playerId, sinceMs);
    if (!spent) StoreFailed(call);
    return std::move(*spent);
}

// Before the call: when it started, the reports spent by then, and the pack it is about to open.
Json BeforeTheCall(FunctionCall& call) {
    const int64_t now = call.store.Now();
    Json spent = Json::array();
    for (const auto& [reportId, refId] : SpentSince(call, now))
        spent.push_back(reportId);
    Json before = {{"Now", now}, {"Spent", std::move(spent)}};
    const Json* uid =
        call.argument.is_object() && call.argument.contains("CardUID") ? &call.argument["CardUID"] : nullptr;
    if (uid && uid->is_string()) {
        HeldPacks held(call.store);
        if (const auto pack = held.Find(call.player.playerId, uid->get<std::string>()))
            before["Pack"] = {{"Kind", pack->kind}, {"Record", pack->pack}};
        if (call.store.Failed()) StoreFailed(call);
    }
    return before;
}

// The video the call spent: a report it spent, or the video that paid for the pack it opened.
std::string SpentVideo(FunctionCall& call, const AdsPackServices& services, const Json& before) {
    const Json& earlier = before["Spent"];
    for (const auto& [reportId, refId] : SpentSince(call, before["Now"].get<int64_t>()))
        if (std::find(earlier.begin(), earlier.end(), Json(reportId)) == earlier.end() && !refId.empty())
            return refId;
    const Json context =
        before.contains("Pack") ? before["Pack"]["Record"].value("Context", Json::object()) : Json();
    if (context.is_object() && context.value("PriceCurrency", "") == services.shops.Videos().currency)
        return context.value("EventUID", "");
    return "";
}

// The cycle's own pack was opened: it stays listed, opened, until the next cycle comes after the wait.
void CycleOpened(FunctionCall& call, const AdsPackServices& services, const Json& pack, Json& record,
                 Json& reply) {
    record["Redeemed"] = true;
    record["EndTime"] = FormatUtc(call.store.Now() + services.cycles.CooldownMs());
    record["CardPacks"] = Json::array({pack});
    Store(call, record);
    reply["UpdateAdsPacks"] = record;
    // The opening's own update of the record showed it without its pack.
    if (reply.contains("UserReadOnlyData")) {
        std::vector<std::string> keys;
        const Json shown = reply["UserReadOnlyData"].value("Data", Json::object());
        for (const auto& [key, value] : shown.items())
            keys.push_back(key);
        reply["UserReadOnlyData"] = ReadOnlyUpdate(call, keys);
    }
}

void CountVideo(FunctionCall& call, const AdsPackServices& services, const Json& before, Json& record,
                Json& reply) {
    const Json* uid = call.argument.contains("AdsPacksUid") ? &call.argument["AdsPacksUid"] : nullptr;
    const bool renewed = Renew(call, services, record);
    if (renewed) reply["UpdateAdsPacks"] = record;
    Json& watched = record["WatchedIds"];
    if (!watched.is_array()) watched = Json::array();
    const bool room = !RecordFlag(record, "Redeemed") &&
                      static_cast<int64_t>(watched.size()) < RecordNumber(record, "AdsRequired");
    if (!uid || !uid->is_string() || *uid != record.value("Uid", "") || !room) {
        if (renewed) Store(call, record);
        return;
    }
    const std::string video = SpentVideo(call, services, before);
    if (video.empty() || std::find(watched.begin(), watched.end(), Json(video)) != watched.end()) {
        if (renewed) Store(call, record);
        return;
    }
    watched.push_back(video);
    reply["UpdateAdsPacksWatch"] = {{"Uid", record["Uid"]}, {"WatchId", video}};
    // The video that completes the cycle makes its pack the player's to open.
    if (static_cast<int64_t>(watched.size()) == RecordNumber(record, "AdsRequired")) {
        Json& pack = record["CardPacks"][0];
        // Drawn as the content's cycle says now, whatever the record shows.
        const AdsPackCycle& cycle = services.cycles.Cycle(static_cast<size_t>(RecordNumber(record, kCycle)));
        pack["Content"] =
            DrawPackContent(*services.packs.Pack(cycle.subType), services.packs, services.draws);
        HeldPacks held(call.store);
        if (!held.Hold(call.player.playerId, {pack.value("UID", ""), kAdsPacksKey, "", pack, {}}))
            StoreFailed(call);
        reply["UpdateAdsPacks"] = record;
    }
    Store(call, record);
}

void AfterTheCall(FunctionCall& call, const AdsPackServices& services, const Json& before, Json& reply) {
    Json record = Stored(call);
    // The cycles begin at the login.
    if (record.empty()) return;
    if (before.contains("Pack") && before["Pack"].value("Kind", "") == kAdsPacksKey) {
        CycleOpened(call, services, before["Pack"]["Record"], record, reply);
        return;
    }
    CountVideo(call, services, before, record, reply);
}

// The login's handler, then the player's cycle made or renewed in its transaction.
FunctionHandler RenewingTheCycle(FunctionHandler login, AdsPackServices services) {
    return [login = std::move(login), services](FunctionCall& call) {
        FunctionReply reply = login(call);
        if (!reply.data || call.store.Failed()) return reply;
        Json record = Stored(call);
        if (Renew(call, services, record)) Store(call, record);
        return reply;
    };
}

}  // namespace

std::optional<AdsPackContent> AdsPackContent::Load(const std::string& dataDirectory,
                                                   const CardPackContent& packs, std::string* error) {
    const fs::path file = fs::path(dataDirectory) / "adspacks.json";
    const auto value = ReadJsonFile(file, error);
    if (!value) return std::nullopt;
    AdsPackContent content;
    Checker check;
    if (!value->is_object()) check.Fail("", "expected an object");
    const Json* cycles = check.Ok() ? check.Array(*value, "", "Cycles", true) : nullptr;
    if (check.Ok())
        content.cooldownMs_ =
            check.ReadInteger(*value, "", "CooldownHours", 0, kLongestHours, true).value_or(0) * 3600 * 1000;
    if (cycles && cycles->empty()) check.Fail("Cycles", "expected at least one cycle");
    for (size_t i = 0; cycles && i < cycles->size() && check.Ok(); ++i) {
        const Json& entry = (*cycles)[i];
        const std::string path = "Cycles[" + std::to_string(i) + "]";
        if (!entry.is_object()) {
            check.Fail(path, "expected an object");
            break;
        }
        AdsPackCycle cycle;
        cycle.adsRequired = check.ReadInteger(entry, path, "AdsRequired", 1, kMostAds, true).value_or(1);
        cycle.tier = check.ReadInteger(entry, path, "Tier", 1, kMostAds, true).value_or(1);
        cycle.subType = check.ReadText(entry, path, "SubType", true).value_or("");
        if (check.Ok() && !packs.Pack(cycle.subType))
            check.Fail(path + ".SubType", "not a sub-type of cardpacks.json");
        content.cycles_.push_back(std::move(cycle));
    }
    if (!check.Ok()) {
        if (error) *error = file.string() + ": " + check.Problem();
        return std::nullopt;
    }
    return content;
}

void RegisterAdsPackFunctions(FunctionRegistry& functions, const AdsPackServices& services) {
    if (auto login = functions.Find("PlayerLogin"))
        functions.Register("PlayerLogin", RenewingTheCycle(std::move(login->handler), services),
                           FunctionAccess::AnyPlayer, login->store);
    for (const char* name : {"CardPackRedeem", "CardPackSpeedUp"}) {
        auto video = functions.Find(name);
        if (!video) continue;
        functions.Register(
            name,
            ExtendedOnFirstRun(std::move(video->handler), &BeforeTheCall,
                               [services](FunctionCall& call, const Json& before, Json& reply) {
                                   AfterTheCall(call, services, before, reply);
                               }),
            FunctionAccess::AnyPlayer, video->store);
    }
}

}  // namespace courtrover::backend
