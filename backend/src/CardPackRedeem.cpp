// Opening a card pack on the back end. Only a pack the player holds opens, a victory pack only once its
// timer ran out on the store clock or it was paid for, a hoop pack only once its hoops are shot; its prizes
// are granted once, as the back end drew them. Whether a prize is a duplicate is judged from the player's
// stored collection, and a duplicate is exchanged by the title data's table. What the call says of the
// pack's state, its bonus and its duplicates is never read.

#include "CardPackRedeem.h"

#include <algorithm>
#include <string>
#include <vector>

#include "CardPackRecords.h"
#include "CardPackStore.h"
#include "FunctionErrors.h"
#include "HoopPackFunctions.h"
#include "Ledger.h"
#include "ReadOnlyRecords.h"
#include "RequestFields.h"
#include "Service.h"
#include "VictoryPackFunctions.h"
#include "VideoReports.h"

namespace courtrover::backend {

namespace {

constexpr size_t kLongestUid = 128;
constexpr const char* kPlayers = "Players";
constexpr const char* kClothes = "Clothes";

// The record that shows the pack, with the refusal when the pack may not open yet.
std::optional<FunctionReply> RefuseClosed(FunctionCall& call, const CardPackServices& services,
                                          const HeldPack& held, Json& record) {
    if (held.kind == kPurchasePacks) return std::nullopt;
    record = ReadOnlyRecord(call.store, call.player.playerId, held.kind);
    const Json* entry = PackEntry(record, held.uid);
    if (!entry) return InvalidArgument("CardUID", "The pack is not in the player's " + held.kind);
    // A victory pack opens when it is free, unlocked (its timer ran out, or it was paid for), or unlocking
    // with its time run out at the player's unlocking speed.
    if (held.kind == kVictoryPacks && !RecordFlag(*entry, "IsFree") &&
        !VictoryPackOpenable(call, services.seasons, *entry))
        return InvalidArgument("CardUID", "The victory pack is still locked");
    if (held.kind == kHoopPacks && !HoopPackRedeemable(call, services.seasons, *entry))
        return InvalidArgument("CardUID", "The hoop pack's hoops are not shot yet");
    return std::nullopt;
}

// A hoop pack that the hoop-pack functions put in the player's "HoopPack" themselves, held there: its
// `Redeemed` mark opens it once.
std::optional<HeldPack> HoopPackOfRecord(FunctionCall& call, const std::string& uid) {
    Json record = ReadOnlyRecord(call.store, call.player.playerId, std::string(kHoopPacks));
    const Json* entry = PackEntry(record, uid);
    if (!entry) return std::nullopt;
    return HeldPack{uid, std::string(kHoopPacks), "", *entry, {}};
}

// What the prizes change, gathered so that each record is written once.
class Grant {
public:
    Grant(FunctionCall& call, const CardPackServices& services, const Json& pack)
        : call_(call), services_(services), ledger_(call.store, services.economy) {
        players_ = ReadOnlyRecord(call.store, call.player.playerId, kPlayers);
        clothes_ = ReadOnlyRecord(call.store, call.player.playerId, kClothes);
        const Json context = pack.value("Context", Json::object());
        const std::string paidIn = context.is_object() ? context.value("PriceCurrency", "") : "";
        // Duplicates of a pack bought with gems or real money are paid back in gems.
        inGems_ = paidIn == "GM" || paidIn == "RM";
    }

    void Prize(const Json& prize) {
        const std::string type = prize.value("Type", "");
        const std::string itemId = prize.value("ItemID", "");
        const int64_t amount = std::max<int64_t>(1, RecordNumber(prize, "Amount", 1));
        if (type == "Currency") {
            Credit(prize.value("Currency", ""), amount);
        } else if (type == "Player") {
            PlayerCards(prize, itemId, amount);
        } else if (type == "Cloth") {
            Cloth(prize, itemId, amount);
        } else if (type == "Avatar") {
            Avatar(prize, itemId, amount);
        } else {
            services_.log("card pack prize of type " + type + " is not granted by the back end");
        }
    }

    // The reply's changed records; writes them.
    Json Finish(Json reply, std::vector<std::string> shownKeys) {
        const std::string& playerId = call_.player.playerId;
        if (!changedPlayers_.empty()) {
            WriteReadOnlyRecord(call_.store, playerId, kPlayers, players_);
            reply["UpdatePlayers"] = {{"Players", changedPlayers_}};
            shownKeys.push_back(kPlayers);
        }
        if (!changedClothes_.empty()) {
            WriteReadOnlyRecord(call_.store, playerId, kClothes, clothes_);
            reply["UpdateClothes"] = {{"Clothes", changedClothes_}};
            shownKeys.push_back(kClothes);
        }
        reply["VirtualCurrency"] = ledger_.VirtualCurrency(playerId);
        if (call_.store.Failed()) StoreFailed(call_);
        reply["UserReadOnlyData"] = ReadOnlyUpdate(call_, shownKeys);
        return reply;
    }

private:
    void Credit(const std::string& currency, int64_t amount) {
        if (!services_.economy.Currency(currency)) {
            services_.log("card pack prize in the unknown currency " + currency + " is not granted");
            return;
        }
        if (!ledger_.Credit(call_.player.playerId, currency, amount)) StoreFailed(call_);
    }

    static Json* EntryOf(Json& record, const char* list, const std::string& itemId) {
        Json& entries = record[list];
        if (!entries.is_array()) entries = Json::array();
        for (Json& entry : entries)
            if (entry.is_object() && entry.value("ItemID", "") == itemId) return &entry;
        return nullptr;
    }

    void PlayerCards(const Json& prize, const std::string& itemId, int64_t amount) {
        const CharacterContent* character = services_.teams.Character(itemId);
        if (!character) {
            services_.log("card pack player " + itemId + " is not a character of the catalog");
            return;
        }
        Json* entry = EntryOf(players_, kPlayers, itemId);
        const bool maxedOut =
            entry && RecordNumber(*entry, "Level") + 1 >= static_cast<int64_t>(character->upgrades.size());
        if (maxedOut) {
            Exchange(prize, "PlayerCards", itemId, amount);
            return;
        }
        if (!entry) {
            const auto& rules = services_.teams.Stamina();
            players_[kPlayers].push_back({{"ItemID", itemId},
                                          {"Level", 0},
                                          {"Cards", 0},
                                          {"Stamina", rules ? rules->Maximum(*character, 0) : 0}});
            entry = &players_[kPlayers].back();
        }
        (*entry)["Cards"] = RecordNumber(*entry, "Cards") + amount;
        changedPlayers_.push_back(*entry);
    }

    void Cloth(const Json& prize, const std::string& itemId, int64_t amount) {
        if (!services_.packs.Item(itemId)) {
            services_.log("card pack cloth " + itemId + " is not in the catalog");
            return;
        }
        if (EntryOf(clothes_, kClothes, itemId)) {
            Exchange(prize, "Gear", itemId, amount);
            return;
        }
        clothes_[kClothes].push_back({{"ItemID", itemId}});
        changedClothes_.push_back({{"ItemID", itemId}});
    }

    void Avatar(const Json& prize, const std::string& itemId, int64_t amount) {
        const CatalogEntry* item = services_.economy.Item(itemId);
        if (!item || !services_.packs.Item(itemId)) {
            services_.log("card pack avatar " + itemId + " is not in the catalog");
            return;
        }
        const std::string& playerId = call_.player.playerId;
        if (ledger_.OldestInstanceOf(playerId, itemId)) {
            Exchange(prize, "Avatars", itemId, amount);
            return;
        }
        const std::string version = services_.economy.CatalogVersion(std::nullopt).value_or("");
        if (call_.store.Failed() || !ledger_.Grant(playerId, *item, version, "", 0)) StoreFailed(call_);
    }

    // A duplicate's currency by the title data's table of its kind, the row of its rarity: gems once for a
    // pack paid in gems or real money, else coins for each card.
    void Exchange(const Json& prize, const char* table, const std::string& itemId, int64_t amount) {
        if (RecordFlag(prize, "IsCurrencyExchangeDisabled")) return;
        const Json* cardPacks = call_.titleData.Find("CardPacks");
        const Json none;
        const Json& rows =
            cardPacks && cardPacks->is_object()
                ? cardPacks->value("RepeatedPrizeCurrencyExchange", Json::object()).value(table, none)
                : none;
        if (!rows.is_array() || rows.empty()) {
            services_.log(std::string("no prize exchange rows for ") + table + ": the duplicate " + itemId +
                          " is not exchanged");
            return;
        }
        const int64_t rarity = services_.packs.Item(itemId) ? services_.packs.Item(itemId)->rarity : 0;
        size_t row = static_cast<size_t>(rarity);
        if (row >= rows.size()) {
            services_.log("Prize exchange table missing rarity entry for " +
                          std::string(kRarityNames[static_cast<size_t>(rarity)]));
            row = rows.size() - 1;
        }
        const Json& entry = rows[row].is_object() ? rows[row] : none;
        if (inGems_) {
            Credit("GM", RecordNumber(entry, "GM"));
        } else {
            Credit("CN", RecordNumber(entry, "CN") * amount);
        }
    }

    FunctionCall& call_;
    const CardPackServices& services_;
    Ledger ledger_;
    Json players_;
    Json clothes_;
    Json changedPlayers_ = Json::array();
    Json changedClothes_ = Json::array();
    bool inGems_ = false;
};

// The bonus card is the player's only when the ads network reported an "ExtraCard" video for the pack's
// event; the report is spent with it.
bool BonusEarned(FunctionCall& call, const Json& pack) {
    const Json content = pack.value("Content", Json::array());
    const bool hasBonus = std::any_of(content.begin(), content.end(), [](const Json& prize) {
        return prize.is_object() && RecordFlag(prize, "IsBonus");
    });
    const Json context = pack.value("Context", Json::object());
    const std::string refId = context.is_object() ? context.value("EventUID", "") : "";
    if (!hasBonus || refId.empty()) return false;
    const VideoReportSpending spent = SpendVideoReport(call.store, call.player.playerId, "ExtraCard", refId);
    if (spent == VideoReportSpending::StoreFailed) StoreFailed(call);
    return spent == VideoReportSpending::Spent;
}

}  // namespace

FunctionReply RedeemCardPack(FunctionCall& call, const CardPackServices& services) {
    RequestFields fields(call.argument);
    const auto uid = fields.Text("CardUID");
    if (fields.Problem()) return InvalidParams(*fields.Problem());
    if (!uid || uid->empty() || uid->size() > kLongestUid)
        return InvalidArgument("CardUID", "A pack's UID is required");
    const std::string& playerId = call.player.playerId;
    HeldPacks packs(call.store);
    auto held = packs.Find(playerId, *uid);
    if (call.store.Failed()) return StoreFailed(call);
    if (!held) held = HoopPackOfRecord(call, *uid);
    if (!held) return InvalidArgument("CardUID", "The player holds no unopened pack of this UID");
    Json record;
    if (auto refused = RefuseClosed(call, services, *held, record)) return std::move(*refused);

    const bool bonus = BonusEarned(call, held->pack);
    Grant grant(call, services, held->pack);
    const Json content = held->pack.value("Content", Json::array());
    for (size_t i = 0; i < content.size(); ++i) {
        const Json& prize = content[i];
        const bool credited = std::find(held->credited.begin(), held->credited.end(),
                                        static_cast<int64_t>(i)) != held->credited.end();
        if (!prize.is_object() || credited || (RecordFlag(prize, "IsBonus") && !bonus)) continue;
        grant.Prize(prize);
    }

    if (!packs.Remove(playerId, *uid)) return StoreFailed(call);
    if (held->kind == kPurchasePacks) {
        ShowPurchasePacks(call);
    } else {
        Json& list = PackList(record);
        // A hoop pack stays listed, marked, until its period is over; other opened packs leave their list.
        if (held->kind != kHoopPacks) {
            list.erase(std::remove_if(list.begin(), list.end(),
                                      [&uid](const Json& pack) {
                                          return pack.is_object() && pack.value("UID", "") == *uid;
                                      }),
                       list.end());
        } else {
            (*PackEntry(record, *uid))["Redeemed"] = true;
        }
        WriteReadOnlyRecord(call.store, playerId, held->kind, record);
    }
    const auto opened = packs.Count(playerId, HeldPacks::Counter::Opened);
    if (!opened) return StoreFailed(call);
    return FunctionReply::Data(grant.Finish({{"PacksOpened", std::to_string(*opened)}}, {held->kind}));
}

}  // namespace courtrover::backend
