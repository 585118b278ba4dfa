// The slam-dunk game on the back end. Which prize an attempt wins is the judgment of the client's game, sent
// as the slot it reached ("Result"), and believed only once the attempt has been under way long enough to
// reach it; whether the attempt was golden and which prize variant it plays for come from what the back end
// kept at its start, never from the reward call.

#include "SlamDunkFunctions.h"

#include <algorithm>
#include <variant>
#include <vector>

#include "ContentCheck.h"
#include "Database.h"
#include "EconomyFunctions.h"
#include "FunctionErrors.h"
#include "Ledger.h"
#include "ReadOnlyRecords.h"
#include "RequestFields.h"

namespace courtrover::backend {

namespace {

constexpr const char* kStarted = "SlamDunkStarted";
constexpr const char* kReward = "SlamDunkReward";
constexpr const char* kPurchased = "PurchasedGoldenDunk";
// The store that sells golden attempts; its first item is the one sold.
constexpr const char* kGoldenStore = "SlamDunk";
constexpr const char* kAttemptKey = "#SlamDunkAttempt/";
constexpr const char* kRewardKey = "#SlamDunkReward/";
constexpr const char* kFreeAttempts = "SD";
constexpr const char* kGoldenAttempts = "GD";
constexpr int64_t kSlots = 3;
constexpr int64_t kVariants = 4;
// Dunks a set-up lists at most.
constexpr size_t kMostDunks = 64;
// Dunks one visit of the game lands at most, as "SlamDunkFinished" may report them.
constexpr int64_t kMostDunksInAVisit = 100000;
// The round waits this long after an attempt's last dunk before it shows the result and asks for the prize.
constexpr double kResultDelaySeconds = 2;
// A pause of the round lasts at most a minute.
constexpr double kLongestPause = 60;

// The set-up the call sends: {"tier", "prizeIndex" 0 to 3, "dunkAnimations": at most 64 32-bit numbers}.
std::variant<Json, FunctionReply> ReadSetup(const Json& argument) {
    RequestFields fields(argument);
    const Json* setup = fields.Object("Setup");
    if (fields.Problem()) return InvalidParams(*fields.Problem());
    if (!setup) return InvalidArgument("Setup", "The slam-dunk set-up is required");
    RequestFields members(*setup, "Setup.");
    const int64_t tier = members.Integer("tier", 0, 1000).value_or(0);
    const int64_t prizeIndex = members.Integer("prizeIndex", 0, kVariants - 1).value_or(0);
    if (members.Problem()) return InvalidParams(*members.Problem());
    Json dunks = Json::array();
    if (const auto list = setup->find("dunkAnimations"); list != setup->end() && !list->is_null()) {
        if (!list->is_array() || list->size() > kMostDunks)
            return InvalidArgument("Setup.dunkAnimations", "Expected a list of at most 64 dunks");
        for (const Json& dunk : *list) {
            // The client's animation states: whole numbers, the dunks' below 0.
            if (!dunk.is_number_integer() || dunk.get<int64_t>() < INT32_MIN ||
                dunk.get<int64_t>() > INT32_MAX)
                return InvalidArgument("Setup.dunkAnimations", "A dunk is a 32-bit whole number");
            dunks.push_back(dunk);
        }
    }
    return Json{{"tier", tier}, {"prizeIndex", prizeIndex}, {"dunkAnimations", std::move(dunks)}};
}

void StoreSetup(FunctionCall& call, const Json& setup) {
    Json record = ReadOnlyRecord(call.store, call.player.playerId, "SlamDunk");
    record["Setup"] = setup;
    WriteReadOnlyRecord(call.store, call.player.playerId, "SlamDunk", record);
}

// One attempt: a golden one for a "GD", else a free one for an "SD"; none left is refused.
FunctionReply SlamDunkStarted(FunctionCall& call, const EconomyContent& economy, const PlayClock& play) {
    RequestFields fields(call.argument);
    const bool golden = fields.Flag("Golden");
    if (fields.Problem()) return InvalidParams(*fields.Problem());
    auto setup = ReadSetup(call.argument);
    if (auto* refused = std::get_if<FunctionReply>(&setup)) return std::move(*refused);
    Ledger ledger(call.store, economy);
    const char* currency = golden ? kGoldenAttempts : kFreeAttempts;
    const Ledger::Spending spent = ledger.Spend(call.player.playerId, currency, 1);
    if (spent == Ledger::Spending::Failed) return StoreFailed(call);
    if (spent == Ledger::Spending::Short)
        return InvalidArgument("Golden", std::string("No attempt left: the player holds no ") + currency);
    const Json& kept = std::get<Json>(setup);
    StoreSetup(call, kept);
    const std::string uid = RandomHex(16);
    KeepRecord(
        call, kAttemptKey + uid, kStarted,
        {{"Golden", golden}, {"PrizeIndex", kept["prizeIndex"]}, {"StartedMs", play.NowMilliseconds()}});
    Json balances = ledger.VirtualCurrency(call.player.playerId);
    if (call.store.Failed()) return StoreFailed(call);
    return FunctionReply::Data(
        {{"Attempt", {{"UID", uid}, {"Golden", golden}}}, {"VirtualCurrency", std::move(balances)}});
}

FunctionReply UpdateSlamDunkSetup(FunctionCall& call) {
    auto setup = ReadSetup(call.argument);
    if (auto* refused = std::get_if<FunctionReply>(&setup)) return std::move(*refused);
    StoreSetup(call, std::get<Json>(setup));
    return FunctionReply::Data(Json::object());
}

// The slot is refused while the attempt cannot have reached it yet, and the attempt stays open to a slot it
// could have.
std::optional<FunctionReply> RefuseUnreached(const SlamDunkContent& content, const PlayClock& play,
                                             const Json& attempt, int64_t slot) {
    const auto reach = content.SecondsToReach(attempt.value("Golden", false), slot);
    if (!reach) return InvalidArgument("Result", "The slot needs more dunks than an attempt has");
    // An attempt kept before starts were timed reads as started long ago.
    const double seconds =
        play.SecondsSince(attempt.value("StartedMs", int64_t{0}), content.LongestAttemptSeconds());
    if (seconds < *reach)
        return InvalidArgument("Result", "Slot " + std::to_string(slot) + " claimed " +
                                             WholeSeconds(seconds) + " into the attempt: it takes " +
                                             WholeSeconds(*reach) + " at the soonest");
    return std::nullopt;
}

// The prize of the slot the attempt reached, once per attempt; the golden flag and the variant the call
// sends are not read.
FunctionReply SlamDunkReward(FunctionCall& call, const SlamDunkContent& content, const PlayClock& play) {
    RequestFields fields(call.argument);
    const auto result = fields.Integer("Result", 0, kSlots - 1);
    const Json* attempt = fields.Object("Attempt");
    if (fields.Problem()) return InvalidParams(*fields.Problem());
    if (!result) return InvalidArgument("Result", "The slot the attempt reached is required");
    std::string uid;
    if (attempt) {
        RequestFields attemptFields(*attempt, "Attempt.");
        uid = attemptFields.Text("UID").value_or("");
        if (attemptFields.Problem()) return InvalidParams(*attemptFields.Problem());
    }
    const auto kept = uid.empty() ? std::nullopt : KeptRecord(call, kAttemptKey + uid, kStarted);
    if (!kept) return InvalidArgument("Attempt", "The player started no attempt of this UID");
    if (auto earlier = KeptRecord(call, kRewardKey + uid, kReward)) return FunctionReply::Data(*earlier);
    if (auto refused = RefuseUnreached(content, play, *kept, *result)) return std::move(*refused);

    Json pack = content.Prize(kept->value("Golden", false), *result, kept->value("PrizeIndex", 0));
    pack["UID"] = RandomHex(16);
    pack["Type"] = "SlamDunkCardPack";
    Json packs = ReadOnlyRecord(call.store, call.player.playerId, "CardPacks");
    Json& list = packs["CardPacks"];
    if (!list.is_array()) list = Json::array();
    list.push_back(pack);
    WriteReadOnlyRecord(call.store, call.player.playerId, "CardPacks", packs);
    const Json reply = {{"CardPacks", Json::array({pack})}};
    KeepRecord(call, kRewardKey + uid, kReward, reply);
    return FunctionReply::Data(reply);
}

// Before the game's scene starts: the attempt balances as they stand now, recharge included.
FunctionReply PrepareSlamDunk(FunctionCall& call, const EconomyContent& economy) {
    Ledger ledger(call.store, economy);
    Json balances = ledger.VirtualCurrency(call.player.playerId);
    if (call.store.Failed()) return StoreFailed(call);
    return FunctionReply::Data({{"VirtualCurrency", std::move(balances)}});
}

// The end of a visit, with the dunks it landed: a report that changes nothing the player owns.
FunctionReply SlamDunkFinished(FunctionCall& call) {
    RequestFields fields(call.argument);
    const auto dunks = fields.Integer("Dunks", 0, kMostDunksInAVisit);
    if (fields.Problem()) return InvalidParams(*fields.Problem());
    if (!dunks) return InvalidArgument("Dunks", "The dunks the visit landed are required");
    return FunctionReply::Data(Json::object());
}

// The client's word that it bought golden attempts. The receipt's validation granted the store item with
// its bundle, golden dunks included, so this call credits nothing of its own: it takes one validated
// purchase of the item that no server function has taken yet (a "GrantItem" of the same receipt then finds
// nothing either) and answers the balances. Without such a purchase it is refused.
FunctionReply PurchasedGoldenDunk(FunctionCall& call, const EconomyContent& economy) {
    const StoreContent* store = economy.Store(kGoldenStore);
    const Json* item = store && !store->items.empty() ? &store->items[0] : nullptr;
    const std::string itemId = item && item->contains("ItemId") ? (*item)["ItemId"].get<std::string>() : "";
    if (itemId.empty()) return Refused("Golden dunks are not sold", ErrorCode::ItemNotFound, "ItemNotFound");
    Ledger ledger(call.store, economy);
    if (!ledger.TakeUngrantedReceipt(call.player.playerId, itemId)) {
        if (call.store.Failed()) return StoreFailed(call);
        return Refused("No validated purchase of golden dunks is left to credit", ErrorCode::InvalidReceipt,
                       "InvalidReceipt");
    }
    Json balances = ledger.VirtualCurrency(call.player.playerId);
    if (call.store.Failed()) return StoreFailed(call);
    return FunctionReply::Data({{"VirtualCurrency", std::move(balances)}});
}

}  // namespace

std::optional<SlamDunkContent> SlamDunkContent::Load(const TitleData& titleData, std::string* error) {
    const Json* record = titleData.Find("SlamDunk");
    Checker check;
    const std::string path = "SlamDunkConfigurations[0].Tiers[0].PrizeConfiguration";
    const Json* tables = nullptr;
    if (!record || !record->is_object()) {
        check.Fail("", "expected an object");
    } else if (const Json* configurations = check.Array(*record, "", "SlamDunkConfigurations", true)) {
        const Json* tiers =
            !configurations->empty() && (*configurations)[0].is_object()
                ? check.Array((*configurations)[0], "SlamDunkConfigurations[0]", "Tiers", true)
                : nullptr;
        if (check.Ok() && !tiers) check.Fail("SlamDunkConfigurations[0]", "expected a configuration");
        if (tiers && !tiers->empty() && (*tiers)[0].is_object())
            tables =
                check.Array((*tiers)[0], "SlamDunkConfigurations[0].Tiers[0]", "PrizeConfiguration", true);
        else if (check.Ok())
            check.Fail("SlamDunkConfigurations[0].Tiers", "expected a tier");
    }
    SlamDunkContent content;
    content.tables_ = Json::array();
    for (size_t golden = 0; tables && golden < 2 && check.Ok(); ++golden) {
        const std::string at = path + "[" + std::to_string(golden) + "]";
        const Json* slots = golden < tables->size() && (*tables)[golden].is_object()
                                ? check.Array((*tables)[golden], at, "SlotPrizes", true)
                                : nullptr;
        if (check.Ok() && (!slots || slots->size() < kSlots)) check.Fail(at, "expected three slot prizes");
        Json table = Json::array();
        for (size_t slot = 0; check.Ok() && slot < kSlots; ++slot) {
            const std::string slotAt = at + ".SlotPrizes[" + std::to_string(slot) + "]";
            const Json& entry = (*slots)[slot];
            const Json* prizes = entry.is_object() ? check.Array(entry, slotAt, "Prizes", true) : nullptr;
            if (prizes)
                content.dunksRequired_[golden][slot] =
                    check
                        .ReadInteger(entry, slotAt, "DunksRequired", 0, static_cast<int64_t>(kMostDunks),
                                     false)
                        .value_or(0);
            if (check.Ok() && (!prizes || prizes->empty())) check.Fail(slotAt, "expected at least one prize");
            Json variants = Json::array();
            for (size_t n = 0; check.Ok() && n < prizes->size(); ++n) {
                const Json& prize = (*prizes)[n];
                const Json* pack =
                    prize.is_object()
                        ? check.Object(prize, slotAt + ".Prizes[" + std::to_string(n) + "]", "CardPack", true)
                        : nullptr;
                if (check.Ok() && !pack)
                    check.Fail(slotAt + ".Prizes[" + std::to_string(n) + "]", "expected a card pack");
                if (check.Ok()) variants.push_back(*pack);
            }
            table.push_back(std::move(variants));
        }
        content.tables_.push_back(std::move(table));
    }
    if (check.Ok() && !tables) check.Fail(path, "missing");
    if (check.Ok()) content.ReadRound(check, *record);
    if (!check.Ok()) {
        if (error) *error = "SlamDunk.json: " + check.Problem();
        return std::nullopt;
    }
    return content;
}

void SlamDunkContent::ReadRound(Checker& check, const Json& record) {
    // 0 or absent: the game's own.
    const auto number = [&](const char* key, double fallback) {
        const double value = check.ReadNumber(record, "", key, 0, kLongestPause, false).value_or(0);
        return value > 0 ? value : fallback;
    };
    const int64_t dunks =
        check.ReadInteger(record, "", "Dunks", 0, static_cast<int64_t>(kMostDunks), false).value_or(0);
    if (dunks > 0) dunks_ = dunks;
    delayNextDunks_ = number("DelayNextDunks", delayNextDunks_);
    delayAfterSuccess_ = number("DelayAfterDunkSuccess", delayAfterSuccess_);
    delayAfterFail_ = number("DelayAfterDunkFail", delayAfterFail_);
}

// The attempt is reported once its first dunk is judged; from there to its prize the round waits at least
// the pause after each dunk (landed or missed), the get-ready pause before each later dunk, and the pause
// before the result. Run-ups and the meter take longer still, and are not counted.
std::optional<double> SlamDunkContent::SecondsToReach(bool golden, int64_t slot) const {
    const int64_t required =
        dunksRequired_[golden ? 1 : 0][static_cast<size_t>(std::clamp<int64_t>(slot, 0, kSlots - 1))];
    if (required > dunks_) return std::nullopt;
    // The fewest landed dunks the slot takes make the shortest pauses, unless a landed dunk's pause is the
    // shorter: then all of them.
    const int64_t landed = delayAfterSuccess_ < delayAfterFail_ ? dunks_ : required;
    const double afterDunks = static_cast<double>(landed) * delayAfterSuccess_ +
                              static_cast<double>(dunks_ - landed) * delayAfterFail_;
    return afterDunks + static_cast<double>(dunks_ - 1) * delayNextDunks_ + kResultDelaySeconds;
}

double SlamDunkContent::LongestAttemptSeconds() const {
    double longest = 0;
    for (const bool golden : {false, true})
        for (int64_t slot = 0; slot < kSlots; ++slot)
            longest = std::max(longest, SecondsToReach(golden, slot).value_or(0));
    return longest;
}

const Json& SlamDunkContent::Prize(bool golden, int64_t slot, int64_t variant) const {
    const Json& variants =
        tables_[golden ? 1 : 0][static_cast<size_t>(std::clamp<int64_t>(slot, 0, kSlots - 1))];
    return variants[static_cast<size_t>(
        std::clamp<int64_t>(variant, 0, static_cast<int64_t>(variants.size()) - 1))];
}

void RegisterSlamDunkFunctions(FunctionRegistry& functions, const SlamDunkContent& content,
                               const EconomyContent& economy, const PlayClock& playClock) {
    functions.Register(kStarted, ReplayedByExecuteId(kStarted, [&economy, playClock](FunctionCall& call) {
                           return SlamDunkStarted(call, economy, playClock);
                       }));
    functions.Register("UpdateSlamDunkSetup", &UpdateSlamDunkSetup);
    functions.Register(kReward, ReplayedByExecuteId(kReward, [&content, playClock](FunctionCall& call) {
                           return SlamDunkReward(call, content, playClock);
                       }));
    functions.Register("PrepareSlamDunk",
                       [&economy](FunctionCall& call) { return PrepareSlamDunk(call, economy); });
    functions.Register("SlamDunkFinished", &SlamDunkFinished);
    functions.Register(kPurchased, ReplayedByExecuteId(kPurchased, [&economy](FunctionCall& call) {
                           return PurchasedGoldenDunk(call, economy);
                       }));
}

}  // namespace courtrover::backend
