// The timers of the player's victory packs. Every time is the store clock's: the client's word on when a
// pack started or how long it has left is never read. A pack unlocks at most one at a time; a watched video
// takes its "ReduceTime" off the wait, and gems open it at once for the time it still has.

#include "VictoryPackFunctions.h"

#include <optional>
#include <utility>
#include <variant>

#include "CardPackStore.h"
#include "EconomyFunctions.h"
#include "FunctionErrors.h"
#include "Ledger.h"
#include "ReadOnlyRecords.h"
#include "RequestFields.h"
#include "SeasonPerks.h"
#include "Service.h"
#include "VideoReports.h"
#include "backend/Clock.h"

namespace courtrover::backend {

namespace {

constexpr const char* kStartUnlocking = "CardPackStartUnlocking";
constexpr const char* kSpeedUp = "CardPackSpeedUp";
constexpr const char* kPurchase = "CardPackPurchaseVictoryCardPack";
constexpr std::string_view kSpeedUpPlacement = "PackSpeedUp";
constexpr int64_t kDefaultSecondsPerGem = 600;
constexpr size_t kLongestRefId = 128;

std::optional<int64_t> Time(const Json& pack, const char* key) {
    const std::string text = RecordText(pack, key);
    if (text.empty()) return std::nullopt;
    return ParseUtc(text);
}

// Milliseconds until the pack is unlocked; at `speedUpPercent` the unlock time lasts 100 / percent as long.
int64_t UnlockMillisecondsLeft(const Json& pack, int64_t nowMs, int64_t speedUpPercent) {
    const int64_t lasts =
        RecordNumber(pack, "UnlockTime") * 1000 * kDefaultPerkPercent / PerkPercent(speedUpPercent);
    const std::optional<int64_t> started = Time(pack, "StartUnlock");
    return started ? *started + lasts - nowMs : lasts;
}

int64_t SpeedUpPercent(FunctionCall& call, const SeasonContent& seasons) {
    return SeasonPerkPercent(call, seasons, kVictoryPackUnlockSpeedUp);
}

// ---- the pack a call names ----

// The player's victory packs and the one the call's "CardUID" names.
struct NamedPack {
    Json record;
    size_t index = 0;

    Json& Pack() { return record["CardPacks"][index]; }
    Json& List() { return record["CardPacks"]; }
};

std::variant<NamedPack, FunctionReply> FindNamedPack(FunctionCall& call) {
    RequestFields fields(call.argument);
    const auto uid = fields.Text("CardUID");
    if (fields.Problem()) return InvalidParams(*fields.Problem());
    if (!uid || uid->empty()) return InvalidArgument("CardUID", "A victory pack's UID is required");
    NamedPack named{ReadOnlyRecord(call.store, call.player.playerId, kVictoryPacksKey)};
    const auto list = named.record.find("CardPacks");
    if (list != named.record.end() && list->is_array()) {
        for (size_t i = 0; i < list->size(); ++i) {
            const Json& pack = (*list)[i];
            if (pack.is_object() && RecordText(pack, "UID") == *uid) {
                named.index = i;
                return named;
            }
        }
    }
    return InvalidArgument("CardUID", "The player holds no victory pack of this UID");
}

// The changed pack kept, and pushed as the client patches its own copy.
FunctionReply Changed(FunctionCall& call, NamedPack& named, Json reply = Json::object()) {
    WriteReadOnlyRecord(call.store, call.player.playerId, kVictoryPacksKey, named.record);
    reply["UpdateVictoryPack"] = named.Pack();
    reply["Success"] = true;
    return FunctionReply::Data(std::move(reply));
}

std::string StateOf(const Json& pack) {
    const std::string state = RecordText(pack, "State");
    return state.empty() ? std::string("Locked") : state;
}

// ---- the functions ----

FunctionReply StartUnlocking(FunctionCall& call, const SeasonContent& seasons) {
    auto found = FindNamedPack(call);
    if (auto* refused = std::get_if<FunctionReply>(&found)) return std::move(*refused);
    NamedPack& named = std::get<NamedPack>(found);
    const int64_t now = call.store.Now();
    const int64_t percent = SpeedUpPercent(call, seasons);
    const std::string state = StateOf(named.Pack());
    if (state != "Locked") return InvalidArgument("CardUID", "The victory pack is " + state + ", not locked");
    for (const Json& other : named.List())
        if (other.is_object() && VictoryPackUnlocking(other, now, percent))
            return InvalidArgument("CardUID", "Another victory pack is unlocking: one unlocks at a time");
    Json& pack = named.Pack();
    pack["State"] = "Unlocking";
    pack["StartUnlock"] = FormatUtc(now);
    pack.erase("NextReduceTime");
    return Changed(call, named);
}

FunctionReply SpeedUp(FunctionCall& call, const SeasonContent& seasons) {
    RequestFields fields(call.argument);
    const std::string refId = fields.Text("RefId").value_or("");
    if (fields.Problem()) return InvalidParams(*fields.Problem());
    if (refId.empty() || refId.size() > kLongestRefId)
        return InvalidArgument("RefId",
                               "The watched video's reference id is required (at most 128 characters)");
    auto found = FindNamedPack(call);
    if (auto* refused = std::get_if<FunctionReply>(&found)) return std::move(*refused);
    NamedPack& named = std::get<NamedPack>(found);
    Json& pack = named.Pack();
    const int64_t now = call.store.Now();
    if (!VictoryPackUnlocking(pack, now, SpeedUpPercent(call, seasons)))
        return InvalidArgument("CardUID", "Only an unlocking victory pack with time left is sped up");
    const int64_t reduce = RecordNumber(pack, "ReduceTime");
    if (RecordFlag(pack, "IsFree") || reduce <= 0)
        return InvalidArgument("CardUID", "This victory pack is not sped up by videos");
    if (const auto next = Time(pack, "NextReduceTime"); next && now < *next)
        return InvalidArgument("CardUID", "The next speed-up video counts from " + FormatUtc(*next));
    if (auto refused = SpendCallersVideoReport(call, kSpeedUpPlacement, refId)) return std::move(*refused);
    // The start moves back, so that the wait and the price it leaves are both that much shorter, whatever
    // the season's speed. One video counts per span it takes off.
    pack["StartUnlock"] = FormatUtc(Time(pack, "StartUnlock").value_or(now) - reduce * 1000);
    pack["NextReduceTime"] = FormatUtc(now + reduce * 1000);
    return Changed(call, named);
}

void MarkPaidWithGems(Json& pack, int64_t price) {
    Json& context = pack["Context"];
    if (!context.is_object()) context = Json::object();
    context["PriceCurrency"] = "GM";
    context["PriceAmount"] = price;
}

// A pack opened with gems is a paid pack: its context says so, in the record the player sees and in the
// held pack its opening reads, so that its duplicates are exchanged as a bought pack's are.
void RecordPaidWithGems(FunctionCall& call, Json& pack, int64_t price) {
    MarkPaidWithGems(pack, price);
    HeldPacks held(call.store);
    auto kept = held.Find(call.player.playerId, RecordText(pack, "UID"));
    if (call.store.Failed()) StoreFailed(call);
    if (!kept) return;
    MarkPaidWithGems(kept->pack, price);
    if (!held.Rewrite(call.player.playerId, kept->uid, kept->pack)) StoreFailed(call);
}

FunctionReply Purchase(FunctionCall& call, const EconomyContent& economy, const SeasonContent& seasons) {
    auto found = FindNamedPack(call);
    if (auto* refused = std::get_if<FunctionReply>(&found)) return std::move(*refused);
    NamedPack& named = std::get<NamedPack>(found);
    Json& pack = named.Pack();
    const int64_t now = call.store.Now();
    const std::string& playerId = call.player.playerId;
    Ledger ledger(call.store, economy);
    if (!VictoryPackUnlocked(pack, now, SpeedUpPercent(call, seasons))) {
        const int64_t price = VictoryPackPrice(pack, now);
        if (price > 0) {
            const Ledger::Spending spent = ledger.Spend(playerId, "GM", price);
            if (spent == Ledger::Spending::Failed) return StoreFailed(call);
            if (spent == Ledger::Spending::Short)
                return FunctionReply::Data({{"InsufficientFunds", true},
                                            {"InsufficientFundsCurrency", "GM"},
                                            {"InsufficientFundsPrice", std::to_string(price)},
                                            {"Success", false}});
            RecordPaidWithGems(call, pack, price);
        }
    }
    pack["State"] = "Unlocked";
    return Changed(call, named, {{"VirtualCurrency", ledger.VirtualCurrency(playerId)}});
}

}  // namespace

int64_t UnlockSecondsLeft(const Json& pack, int64_t nowMs, int64_t speedUpPercent) {
    // Integer division truncates toward zero, as the client counts.
    return UnlockMillisecondsLeft(pack, nowMs, speedUpPercent) / 1000;
}

bool VictoryPackUnlocked(const Json& pack, int64_t nowMs, int64_t speedUpPercent) {
    const std::string state = StateOf(pack);
    return state == "Unlocked" ||
           (state == "Unlocking" && UnlockSecondsLeft(pack, nowMs, speedUpPercent) <= 0);
}

bool VictoryPackUnlocking(const Json& pack, int64_t nowMs, int64_t speedUpPercent) {
    return StateOf(pack) == "Unlocking" && UnlockSecondsLeft(pack, nowMs, speedUpPercent) > 0;
}

int64_t VictoryPackPrice(const Json& pack, int64_t nowMs) {
    const int64_t left = UnlockSecondsLeft(pack, nowMs, kDefaultPerkPercent);
    if (RecordFlag(pack, "IsFree") || left <= 0) return 0;
    const int64_t perGem =
        RecordNumber(pack, "TimePerCost") > 0 ? RecordNumber(pack, "TimePerCost") : kDefaultSecondsPerGem;
    return (left + perGem - 1) / perGem;
}

bool VictoryPackOpenable(FunctionCall& call, const SeasonContent& seasons, const Json& pack) {
    return VictoryPackUnlocked(pack, call.store.Now(), SpeedUpPercent(call, seasons));
}

void RegisterVictoryPackFunctions(FunctionRegistry& functions, const EconomyContent& economy,
                                  const SeasonContent& seasons) {
    functions.Register(kStartUnlocking, ReplayedByExecuteId(kStartUnlocking, [&seasons](FunctionCall& call) {
                           return StartUnlocking(call, seasons);
                       }));
    functions.Register(kSpeedUp, ReplayedByExecuteId(kSpeedUp, [&seasons](FunctionCall& call) {
                           return SpeedUp(call, seasons);
                       }));
    functions.Register(kPurchase, ReplayedByExecuteId(kPurchase, [&economy, &seasons](FunctionCall& call) {
                           return Purchase(call, economy, seasons);
                       }));
}

}  // namespace courtrover::backend
