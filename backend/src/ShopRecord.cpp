/*
 * Keeps one player's "Shops" record in step with the shop rules. The constructor reads the record,
 * Renew rebuilds the shops that are due, Find and CountKey tie an offer to what the record shows,
 * and Bought notes a purchase. These changes go to record_ and are written by Save only. Renew has
 * to come before Find, or an offer of a past period could still be found. A renewing shop's
 * LastRefreshTime is part of the key its purchases are counted under, which gives each period its
 * own limits.
 */
#include "ShopRecord.h"

#include <algorithm>
#include <stdexcept>

#include "Ledger.h"
#include "ReadOnlyRecords.h"
#include "Service.h"
#include "backend/Clock.h"

namespace courtrover::backend {

namespace {

constexpr const char* kShopsKey = "Shops";
// The kind that shows the card packs' rules; it sells nothing of its own.
constexpr const char* kCardPacksShop = "CardPacks";

// The price the back end asks for the offer, as the client reads a shop item's price.
Json PriceRecord(const ShopOffer& offer) {
    // The order decides: an in-app offer is shown by its product alone, whatever its currency
    // fields hold. SamePrice tests the kinds in the same order.
    if (offer.IsInApp()) return {{"InApp", offer.inAppProduct}};
    if (offer.IsFree()) return {{"Free", true}};
    return {{"Currency", offer.currency}, {"Amount", offer.amount}};
}

Json* ItemOf(Json& kind, std::string_view uid) {
    // A missing "Items" is added here as null, which is not an array, so the answer is nullptr.
    Json& items = kind["Items"];
    if (!items.is_array()) return nullptr;
    for (Json& item : items)
        if (item.is_object() && item.value("UID", "") == uid) return &item;
    return nullptr;
}

}  // namespace

PlayerShops::PlayerShops(StoreTransaction& store, const ShopSources& sources, std::string playerId)
    : store_(store),
      shops_(sources.shops),
      economy_(sources.economy),
      cardPacks_(sources.cardPacks),
      playerId_(std::move(playerId)),
      record_(ReadOnlyRecord(store, playerId_, kShopsKey)) {}

// Returns the names of the shops that changed, each once, for the caller to send to the client.
// `force` rebuilds all shops, due or not.
std::vector<std::string> PlayerShops::Renew(bool force) {
    std::vector<std::string> renewed;
    for (const ShopRules& shop : shops_.Shops()) {
        const auto held = record_.find(shop.name);
        const Json* kind = held != record_.end() && held->is_object() ? &*held : nullptr;
        if (!force && !Due(shop, kind)) continue;
        record_[shop.name] = MakeKind(shop, force);
        renewed.push_back(shop.name);
        changed_ = true;
    }
    // Runs after the loop because a rebuilt CardPacks shop has lost its details. The call stands
    // first in the condition so that it is made even when the name is already listed.
    if (RenewCardPacksDetails() && std::find(renewed.begin(), renewed.end(), kCardPacksShop) == renewed.end())
        renewed.push_back(kCardPacksShop);
    return renewed;
}

bool PlayerShops::RenewCardPacksDetails() {
    Json details = cardPacks_.CardPacksDetails();
    auto kind = record_.find(kCardPacksShop);
    // Without a CardPacks shop in the content, the loop in Renew makes no such entry, so an empty
    // one is made here to carry the details.
    if (kind == record_.end() || !kind->is_object()) {
        record_[kCardPacksShop] = BaseKind(kCardPacksShop, kCardPacksShop, false);
        kind = record_.find(kCardPacksShop);
    }
    const auto held = kind->find("CardPacksDetails");
    if (held != kind->end() && *held == details) return false;
    (*kind)["CardPacksDetails"] = std::move(details);
    changed_ = true;
    return true;
}

Json PlayerShops::BaseKind(const std::string& name, const std::string& store, bool disabled) const {
    return {{"Store", store},
            {"Name", name},
            {"Disabled", disabled},
            {"RedeemedItems", Json::array()},
            {"Items", Json::array()}};
}

bool PlayerShops::Due(const ShopRules& shop, const Json* kind) const {
    if (!kind) return true;
    const auto refresh = kind->find("RefreshTime");
    const bool renews = refresh != kind->end() && refresh->is_string();
    // The content changed its mind about renewing this shop: it starts again.
    if (renews != shop.refresh.has_value()) return true;
    // A shop that does not renew is left as the record holds it, unless the renewal is forced.
    if (!renews) return false;
    const auto due = ParseUtc(refresh->get<std::string>());
    // A RefreshTime that cannot be parsed counts as due, so a damaged record is rebuilt. The
    // refresh moment itself is due too.
    return !due || store_.Now() >= *due;
}

std::vector<const ShopOfferRules*> PlayerShops::OffersShown(const ShopRules& shop) const {
    std::vector<const ShopOfferRules*> shown;
    const size_t count = shop.offers.size();
    if (!shop.refresh || !shop.refresh->offersShown || count == 0) {
        for (const ShopOfferRules& offer : shop.offers)
            shown.push_back(&offer);
        return shown;
    }
    // Each period the next offers of the list, in turn.
    const size_t perPeriod = *shop.refresh->offersShown;
    const int64_t period = shop.refresh->PeriodIndex(store_.Now());
    // With 5 offers and 2 per period, period 0 shows offers 0 and 1, period 2 shows 4 and 0, and
    // period 3 shows 1 and 2. Before the anchor the remainder is negative: period -1 gives -2,
    // which the next line turns into 3.
    const int64_t first = period * static_cast<int64_t>(perPeriod) % static_cast<int64_t>(count);
    const auto start = static_cast<size_t>(first < 0 ? first + static_cast<int64_t>(count) : first);
    for (size_t i = 0; i < perPeriod; ++i)
        shown.push_back(&shop.offers[(start + i) % count]);
    return shown;
}

Json PlayerShops::MakeKind(const ShopRules& shop, bool force) {
    const int64_t now = store_.Now();
    Json kind = BaseKind(shop.name, shop.store, shop.disabled);
    // A forced renewal starts its offers now; the next one is still the rule's.
    const int64_t madeMs = shop.refresh && !force ? shop.refresh->PeriodStart(now) : now;
    kind["LastRefreshTime"] = FormatUtc(madeMs);
    if (shop.refresh) {
        // Counted from the period's start, not from now, so a late or forced renewal does not
        // shift the later boundaries.
        const std::string next = FormatUtc(shop.refresh->PeriodStart(now) + shop.refresh->periodMs);
        kind["RefreshTime"] = next;
        kind["ExpireTime"] = next;
    }
    // Stored before the offers are made, because CountKey reads LastRefreshTime from record_.
    // Otherwise the offers would be counted under the previous period's key and keep its used-up
    // limits.
    record_[shop.name] = kind;
    for (const ShopOfferRules* offer : OffersShown(shop)) {
        Json item = OfferRecord(*offer, CountKey({&shop, offer}));
        // An offer without a limit has no "PurchasesLeft"; the default of 1 keeps it from being
        // marked as redeemed.
        if (item.value("PurchasesLeft", 1) <= 0 && !offer->canBuyUnlimited)
            kind["RedeemedItems"].push_back(offer->offer->uid);
        kind["Items"].push_back(std::move(item));
    }
    return kind;
}

Json PlayerShops::OfferRecord(const ShopOfferRules& rules, const std::string& countKey) {
    const ShopOffer& offer = *rules.offer;
    Json item = Json::object();
    item["ItemId"] = offer.itemId;
    item["UID"] = offer.uid;
    item["Price"] = PriceRecord(offer);
    item["CanBuyUnlimited"] = rules.canBuyUnlimited;
    if (const auto limit = offer.Limit()) {
        Ledger ledger(store_, economy_);
        const int64_t bought = ledger.OfferPurchases(playerId_, countKey);
        // Checked before the count is used, so that a failed read does not end up in the record as
        // a number of purchases.
        if (store_.Failed()) throw std::runtime_error("the store failed: " + store_.Error());
        // Held at 0 when more purchases are counted than the limit allows, such as 5 against a
        // limit of 3.
        item["PurchasesLeft"] = std::max<int64_t>(0, *limit - bought);
    }
    if (!rules.customData.is_null()) item["CustomData"] = rules.customData;
    return item;
}

Json PlayerShops::Kinds(const std::vector<std::string>& names) const {
    Json kinds = Json::object();
    for (const std::string& name : names)
        if (const auto found = record_.find(name); found != record_.end()) kinds[name] = *found;
    return kinds;
}

// An offer must be both shown in the player's record and present in the content; one that is only
// in the content, or in a shop the record marks disabled, is not found. The result points into the
// shop rules, not into the record.
std::optional<PlayerShops::Offer> PlayerShops::Find(std::string_view uid) const {
    for (const ShopRules& shop : shops_.Shops()) {
        const auto kind = record_.find(shop.name);
        if (kind == record_.end() || !kind->is_object() || kind->value("Disabled", false)) continue;
        const auto items = kind->find("Items");
        if (items == kind->end() || !items->is_array()) continue;
        const bool shown = std::any_of(items->begin(), items->end(), [uid](const Json& item) {
            return item.is_object() && item.value("UID", "") == uid;
        });
        if (!shown) continue;
        for (const ShopOfferRules& offer : shop.offers)
            if (offer.offer->uid == uid) return Offer{&shop, &offer};
    }
    return std::nullopt;
}

std::string PlayerShops::CountKey(const Offer& offer) const {
    // Without a refresh the key is the bare UID, so the limit holds for good. With one it is the
    // UID, "@" and LastRefreshTime, so a renewal with a new time starts a new count.
    if (!offer.shop->refresh) return offer.rules->offer->uid;
    const auto kind = record_.find(offer.shop->name);
    const std::string made =
        kind != record_.end() && kind->is_object() ? kind->value("LastRefreshTime", "") : std::string();
    return offer.rules->offer->uid + "@" + made;
}

// Updates the record only; the purchase itself is counted in the Ledger by the caller. An empty
// `purchasesLeft` means no limit, and then the offer is neither changed nor redeemed.
void PlayerShops::Bought(const Offer& offer, std::optional<int64_t> purchasesLeft) {
    Json& kind = record_[offer.shop->name];
    const std::string& uid = offer.rules->offer->uid;
    if (Json* item = ItemOf(kind, uid); item && purchasesLeft) (*item)["PurchasesLeft"] = *purchasesLeft;
    if (purchasesLeft && *purchasesLeft <= 0 && !offer.rules->canBuyUnlimited) {
        Json& taken = kind["RedeemedItems"];
        if (!taken.is_array()) taken = Json::array();
        // RedeemedItems holds a UID once, even if the offer is reported as used up again.
        if (std::find(taken.begin(), taken.end(), Json(uid)) == taken.end()) taken.push_back(uid);
    }
    changed_ = true;
}

// Does nothing when nothing changed, so callers may call it after every Renew without causing a
// write.
void PlayerShops::Save() {
    if (!changed_) return;
    WriteReadOnlyRecord(store_, playerId_, kShopsKey, record_);
    changed_ = false;
}

}  // namespace courtrover::backend
