// The piggy bank on the back end. Its points come from the packs the back end opens, its price and its
// rewards from the content; what the call says of the bank, its points or a purchase is never read.

#include "PiggyBankFunctions.h"

#include <algorithm>
#include <utility>

#include "CardPackFunctions.h"
#include "CardPackRecords.h"
#include "CardPackStore.h"
#include "Database.h"
#include "EconomyFunctions.h"
#include "FunctionErrors.h"
#include "Ledger.h"
#include "RankUpPacks.h"
#include "ReadOnlyRecords.h"
#include "RequestFields.h"
#include "Service.h"
#include "backend/Clock.h"

namespace courtrover::backend {

namespace {

constexpr const char* kPiggyBankKey = "PiggyBank";
// The position of the bank in the content's list; the back end's own member of the record.
constexpr const char* kIndex = "Index";

Json PriceOf(const PiggyBankRules& rules) {
    return {{"Currency", rules.priceCurrency}, {"Amount", rules.priceAmount}};
}

// A new bank at the position, carrying the unopened packs of the one before.
Json NewBank(const PiggyBankServices& services, size_t index, Json cardPacks) {
    const PiggyBankRules& rules = services.banks.Bank(index);
    return {{"Tier", rules.tier},
            {"Grade", rules.grade},
            {"Points", 0},
            {"PointsRequired", rules.pointsRequired},
            {"IsNew", true},
            {"Rewards", rules.rewards},
            {"RewardsReduced", rules.rewardsReduced},
            {"RewardsIap", rules.rewardsIap},
            {"Price", PriceOf(rules)},
            // Not drawn from the seeded source: a login makes the first bank, and a seeded run's draws stay
            // what they were.
            {"UID", GameDraws::GuidOf(RandomHex(16))},
            {"IsPurchaseOpen", false},
            {"CardPacks", std::move(cardPacks)},
            {kIndex, std::min(index, services.banks.Banks().size() - 1)}};
}

bool Full(const Json& bank) {
    return RecordNumber(bank, "Points") >= RecordNumber(bank, "PointsRequired");
}

bool Expired(const Json& bank, int64_t nowMs) {
    const auto expiry = ParseUtc(RecordText(bank, "ExpireDate"));
    return expiry && nowMs >= *expiry;
}

size_t IndexOf(const Json& bank) {
    return static_cast<size_t>(std::max<int64_t>(0, RecordNumber(bank, kIndex)));
}

Json Stored(FunctionCall& call) {
    return ReadOnlyRecord(call.store, call.player.playerId, kPiggyBankKey);
}
void Store(FunctionCall& call, const Json& bank) {
    WriteReadOnlyRecord(call.store, call.player.playerId, kPiggyBankKey, bank);
}

// The points fill the bank at most; the one that fills it starts its wait to be broken.
Json AddPoints(FunctionCall& call, const PiggyBankServices& services, Json& bank, int64_t points) {
    const int64_t required = RecordNumber(bank, "PointsRequired");
    bank["Points"] = std::min(required, RecordNumber(bank, "Points") + points);
    Json update = {{"Points", bank["Points"]}};
    if (Full(bank) && !bank.contains("ExpireDate")) {
        bank["ExpireDate"] = FormatUtc(call.store.Now() + services.banks.Bank(IndexOf(bank)).expireMs);
        update["ExpireDate"] = bank["ExpireDate"];
    }
    return update;
}

bool CollectsPoints(FunctionCall& call, const PiggyBankServices& services) {
    const auto xp = ReadStatistic(call.store, services.statistics, call.player.playerId, "XP");
    if (call.store.Failed()) StoreFailed(call);
    const int64_t rank = std::max<int64_t>(1, services.teams.RankOf(xp.value_or(0)));
    return services.banks.Eligibility().Admits(call.player.playerId, rank);
}

// The pack the call is about to open, as "CardPackRedeem" will find it: its sub-type, or none.
Json PackAboutToOpen(FunctionCall& call) {
    const Json* uid =
        call.argument.is_object() && call.argument.contains("CardUID") ? &call.argument["CardUID"] : nullptr;
    if (!uid || !uid->is_string()) return Json();
    HeldPacks held(call.store);
    const auto pack = held.Find(call.player.playerId, uid->get<std::string>());
    if (call.store.Failed()) StoreFailed(call);
    if (!pack) return Json();
    const std::string intern = RecordText(pack->pack, "SubTypeIntern");
    return {{"Kind", pack->kind}, {"SubType", intern.empty() ? RecordText(pack->pack, "SubType") : intern}};
}

void OnPackOpened(FunctionCall& call, const PiggyBankServices& services, const Json& opened, Json& reply) {
    // The bank's own packs do not fill the next one.
    if (!opened.is_object() || RecordText(opened, "Kind") == kPiggyBankKey) return;
    const int64_t points = services.banks.PackPoints(RecordText(opened, "SubType"));
    if (points <= 0) return;
    Json bank = Stored(call);
    if (bank.empty() || Full(bank) || !CollectsPoints(call, services)) return;
    reply["UpdatePiggyBank"] = AddPoints(call, services, bank, points);
    Store(call, bank);
}

// The reply of the bank functions: whether it happened, and the bank as it stands.
FunctionReply BankReply(FunctionCall& call, const Json& bank, const EconomyContent& economy) {
    Ledger ledger(call.store, economy);
    Json virtualCurrency = ledger.VirtualCurrency(call.player.playerId);
    if (call.store.Failed()) StoreFailed(call);
    return FunctionReply::Data(
        {{"Success", true}, {"UserData", bank}, {"VirtualCurrency", std::move(virtualCurrency)}});
}

Json BankRequired(FunctionCall& call) {
    Json bank = Stored(call);
    return bank.empty() ? Json() : bank;
}

// The rewards of the named list as packs held for "CardPackRedeem", one pack a reward.
Json HoldRewards(FunctionCall& call, const PiggyBankServices& services, const Json& bank,
                 const Json& rewards) {
    Json packs = bank.value("CardPacks", Json::array());
    HeldPacks held(call.store);
    for (const Json& reward : rewards) {
        const std::string uid = services.draws.Guid();
        const std::string subType = reward.value("Type", "") == "CardPack" ? reward.value("ItemID", "") : "";
        Json pack = NewPackRecord(uid, "PiggyBankCardPack", subType, "PIGGY BANK");
        pack["Tier"] = RecordNumber(bank, "Tier");
        pack["Context"] = PackContext(kPiggyBankKey, "", 0, services.draws.Guid(), "");
        pack["Content"] = DealtPrizes(Json::array({reward}), services.packs, services.draws);
        if (!held.Hold(call.player.playerId, {uid, kPiggyBankKey, "", pack, {}})) StoreFailed(call);
        packs.push_back(std::move(pack));
    }
    return packs;
}

const Json& RewardsNamed(const Json& bank, const std::string& type) {
    const char* key = type == "Reduced" ? "RewardsReduced" : type == "Iap" ? "RewardsIap" : "Rewards";
    const auto found = bank.find(key);
    return found != bank.end() && found->is_array() && !found->empty() ? *found : bank.at("Rewards");
}

FunctionReply PiggyBankRedeem(FunctionCall& call, const PiggyBankServices& services) {
    RequestFields fields(call.argument);
    const std::string type = fields.Text("Rewards").value_or("Normal");
    if (fields.Problem()) return InvalidParams(*fields.Problem());
    if (type != "Normal" && type != "Reduced" && type != "Iap")
        return InvalidArgument("Rewards", "Expected Normal, Reduced or Iap");
    const Json bank = BankRequired(call);
    if (bank.is_null()) return InvalidArgument("Rewards", "The player has no piggy bank");
    // A bank bought in the store is never paid for again, whichever list the call names.
    const bool bought = RecordFlag(bank, "IsPurchaseOpen");
    if (!bought) {
        if (!Full(bank)) return InvalidArgument("Rewards", "The piggy bank is not full");
        const PiggyBankRules& rules = services.banks.Bank(IndexOf(bank));
        Ledger ledger(call.store, services.economy);
        const auto spent = ledger.Spend(call.player.playerId, rules.priceCurrency, rules.priceAmount);
        if (spent == Ledger::Spending::Failed) StoreFailed(call);
        if (spent == Ledger::Spending::Short)
            return Refused("The balance is short of the piggy bank's price", ErrorCode::InsufficientFunds,
                           "InsufficientFunds", "Price");
    }
    // The store's larger list pays only a bank the store sold: a bank paid from the balance pays its normal
    // list whatever the call names ("Reduced" only ever costs its caller).
    const std::string paid = type == "Iap" && !bought ? "Normal" : type;
    const Json packs = HoldRewards(call, services, bank, RewardsNamed(bank, paid));
    const Json next = NewBank(services, IndexOf(bank) + 1, packs);
    Store(call, next);
    return BankReply(call, next, services.economy);
}

FunctionReply PiggyBankForfeit(FunctionCall& call, const PiggyBankServices& services) {
    const Json bank = BankRequired(call);
    if (bank.is_null() || !Full(bank) || !Expired(bank, call.store.Now()))
        return InvalidArgument("PiggyBank", "Only a full piggy bank past its expiry is given up");
    const Json next = NewBank(services, IndexOf(bank) + 1, bank.value("CardPacks", Json::array()));
    Store(call, next);
    return BankReply(call, next, services.economy);
}

FunctionReply PiggyBankPurchase(FunctionCall& call, const PiggyBankServices& services) {
    RequestFields fields(call.argument);
    const auto instanceId = fields.Text("ItemInstanceId");
    fields.Flag("CanConsume");
    if (fields.Problem()) return InvalidParams(*fields.Problem());
    Json bank = BankRequired(call);
    const Json refused = {{"IsSuccess", false}};
    // A purchase opens a full bank once; the store product of its tier is spent by it.
    if (bank.is_null() || !instanceId || !Full(bank) || RecordFlag(bank, "IsPurchaseOpen"))
        return FunctionReply::Data(refused);
    Ledger ledger(call.store, services.economy);
    const auto item = ledger.InstanceItem(call.player.playerId, *instanceId);
    if (call.store.Failed()) StoreFailed(call);
    if (item != PiggyBankContent::ProductOf(RecordNumber(bank, "Tier"))) return FunctionReply::Data(refused);
    if (!ledger.RemoveInstance(*instanceId)) StoreFailed(call);
    bank["IsPurchaseOpen"] = true;
    Store(call, bank);
    return FunctionReply::Data({{"IsSuccess", true}});
}

FunctionReply PiggyBankSimulate(FunctionCall& call, const PiggyBankServices& services) {
    RequestFields fields(call.argument);
    const std::string action = fields.Text("Action").value_or("");
    if (fields.Problem()) return InvalidParams(*fields.Problem());
    Json bank = BankRequired(call);
    if (bank.is_null()) return InvalidArgument("Action", "The player has no piggy bank");
    if (action == "Complete") {
        AddPoints(call, services, bank, RecordNumber(bank, "PointsRequired"));
    } else if (action == "Expire" && Full(bank)) {
        bank["ExpireDate"] = FormatUtc(call.store.Now());
    } else {
        return InvalidArgument("Action", "Expected Complete, or Expire for a full bank");
    }
    Store(call, bank);
    return BankReply(call, bank, services.economy);
}

// The login's handler, then the first bank made in its transaction while the player has none.
FunctionHandler MakingTheBank(FunctionHandler login, PiggyBankServices services) {
    return [login = std::move(login), services](FunctionCall& call) {
        FunctionReply reply = login(call);
        if (!reply.data || call.store.Failed() || !Stored(call).empty()) return reply;
        Store(call, NewBank(services, 0, Json::array()));
        return reply;
    };
}

}  // namespace

void RegisterPiggyBankFunctions(FunctionRegistry& functions, const PiggyBankServices& services) {
    const auto add = [&](const char* name, FunctionReply (*handle)(FunctionCall&, const PiggyBankServices&),
                         FunctionAccess access) {
        RegisterReplayed(functions, name, handle, services, access);
    };
    add("PiggyBankRedeem", &PiggyBankRedeem, FunctionAccess::AnyPlayer);
    add("PiggyBankForfeit", &PiggyBankForfeit, FunctionAccess::AnyPlayer);
    add("PiggyBankPurchase", &PiggyBankPurchase, FunctionAccess::AnyPlayer);
    add("PiggyBankSimulate", &PiggyBankSimulate, FunctionAccess::TestUsersOnly);
    if (auto login = functions.Find("PlayerLogin"))
        functions.Register("PlayerLogin", MakingTheBank(std::move(login->handler), services),
                           FunctionAccess::AnyPlayer, login->store);
    if (auto redeem = functions.Find("CardPackRedeem")) {
        functions.Register(
            "CardPackRedeem",
            ExtendedOnFirstRun(std::move(redeem->handler), &PackAboutToOpen,
                               [services](FunctionCall& call, const Json& opened, Json& reply) {
                                   OnPackOpened(call, services, opened, reply);
                               }),
            FunctionAccess::AnyPlayer, redeem->store);
    }
}

}  // namespace courtrover::backend
