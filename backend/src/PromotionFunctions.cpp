// Promotions on the back end. A player holds a promotion from the login that found him eligible until its
// duration is over; what it sells, at which price, how often it pops up by itself and what a purchase grants
// come from the back end's content and the player's stored promotion, never from the call.

#include "PromotionFunctions.h"

#include <algorithm>
#include <utility>

#include "Database.h"
#include "EconomyFunctions.h"
#include "FunctionErrors.h"
#include "GameCounts.h"
#include "Ledger.h"
#include "ReadOnlyRecords.h"
#include "RequestFields.h"
#include "Service.h"
#include "ShopFunctions.h"
#include "backend/Clock.h"

namespace courtrover::backend {

namespace {

constexpr const char* kPromotionsKey = "Promotions";
constexpr const char* kActive = "PromotionsActive";
constexpr const char* kEnded = "Ended";
constexpr const char* kPromotionEvent = "promotion_event";
// Counted in bytes, as size() gives them. It bounds an event's "Action", and eight times it, 1024
// bytes, bounds the whole serialized event.
constexpr size_t kLongestText = 128;
constexpr int64_t kHourMs = 3600 * 1000;
constexpr int64_t kMinuteMs = 60 * 1000;

// The price of an offer as the client reads a shop item's price.
Json PriceRecord(const ShopOffer& offer) {
    // The in-app product is asked for first and free second, so a currency and an amount are
    // written only for an offer that is neither.
    if (offer.IsInApp()) return {{"InApp", offer.inAppProduct}};
    if (offer.IsFree()) return {{"Free", true}};
    return {{"Currency", offer.currency}, {"Amount", offer.amount}};
}

// The player's counts the pop-up triggers follow, as the back end keeps them.
struct PlayerCounts {
    int64_t sessions = 0;
    int64_t gamesWon = 0;
    int64_t gamesLost = 0;
};

// A statistic without a stored value counts as 0, so a new player's triggers start from nothing. A
// failed store must not pass for 0, hence the check before the value is used.
PlayerCounts CountsOf(FunctionCall& call, const PromotionServices& services) {
    const auto read = [&](const char* name) -> int64_t {
        const auto value = ReadStatistic(call.store, services.statistics, call.player.playerId, name);
        if (call.store.Failed()) StoreFailed(call);
        return value.value_or(0);
    };
    const GameCounts games = ReadGameCounts(call.store, call.player.playerId);
    return {read("SessionCount"), games.won, games.lost};
}

// The next pop-up schedule: a promotion that just joined pops up at once; after a pop-up it waits out its
// frequency and its unlock time, or for the sessions and games its triggers count from now on.
Json Schedule(const PromotionRules& rules, const PlayerCounts& counts, int64_t nowMs, bool joined) {
    const PromotionPopupRules& popup = rules.popup;
    // The client's bounds are the base and the computed keys are written over them, so a bound
    // that shares a name with a computed key loses to it.
    Json schedule = popup.sessionBounds;
    schedule["Frequency"] = popup.frequencyHours;
    // A joining promotion is due now whatever its frequency. After a pop-up, a frequency of 24
    // sets the time one day ahead, while a frequency of 0 leaves "FrequencyNextPopup" out
    // altogether.
    if (joined) {
        schedule["FrequencyNextPopup"] = FormatUtc(nowMs);
    } else if (popup.frequencyHours > 0) {
        schedule["FrequencyNextPopup"] = FormatUtc(nowMs + popup.frequencyHours * kHourMs);
    }
    // The target is an absolute count, not a distance: with `every` 3 and a count of 12,
    // "Sessions" is 3 and "SessionsNextPopup" is 15. With `every` 0 the target is 0 as well, which
    // stands for a trigger that is off.
    const auto trigger = [&schedule](const char* name, int64_t every, int64_t count) {
        schedule[name] = every;
        schedule[std::string(name) + "NextPopup"] = every > 0 ? count + every : 0;
    };
    trigger("Sessions", popup.sessions, counts.sessions);
    trigger("GamesTotal", popup.gamesTotal, counts.gamesWon + counts.gamesLost);
    trigger("GamesWon", popup.gamesWon, counts.gamesWon);
    trigger("GamesLost", popup.gamesLost, counts.gamesLost);
    // The lock follows a pop-up only, since on a joining promotion it would contradict the pop-up
    // due at once. With 30 minutes the unlock time is `nowMs` plus 1,800,000.
    if (!joined && popup.unlockMinutes > 0)
        schedule["NextUnlockTime"] = FormatUtc(nowMs + popup.unlockMinutes * kMinuteMs);
    return schedule;
}

// Builds the copy the player keeps from joining on. "ExpireTime" is fixed here, so a later change
// of the content's duration does not move it; the other functions here change only
// "RedeemedItems", "DidPopup" and the "Popup" inside "CustomData".
Json PromotionRecord(const PromotionRules& rules, const PlayerCounts& counts, int64_t nowMs) {
    Json items = Json::array();
    for (const PromotionItemRules& item : rules.items) {
        Json record = {{"ItemId", item.offer.itemId},
                       {"UID", item.offer.uid},
                       {"Price", PriceRecord(item.offer)},
                       {"CanBuyUnlimited", item.canBuyUnlimited}};
        if (!item.customData.is_null()) record["CustomData"] = item.customData;
        items.push_back(std::move(record));
    }
    // Works on a copy, because the rules are shared by all players and the "Popup" added next
    // belongs to this one.
    Json customData = rules.customData;
    customData["Popup"] = Schedule(rules, counts, nowMs, true);
    return {{"Store", rules.store},
            {"Name", rules.name},
            {"Disabled", false},
            {"ExpireTime", FormatUtc(nowMs + rules.durationMs)},
            {"RedeemedItems", Json::array()},
            {"Items", std::move(items)},
            {"CustomData", std::move(customData)},
            {"DidPopup", false}};
}

// The start is inclusive and the end exclusive: with 1000 and 2000, the promotion is offered at
// 1000 and no longer at 2000. This decides only who may join; a promotion already held runs on to
// its own "ExpireTime", even past `endMs` or once disabled.
bool Offered(const PromotionRules& rules, int64_t nowMs) {
    return !rules.disabled && (!rules.startMs || nowMs >= *rules.startMs) &&
           (!rules.endMs || nowMs < *rules.endMs);
}

// An "ExpireTime" that cannot be parsed counts as expired, so a damaged entry is dropped at the
// next renewal instead of being held without end. The moment of expiry itself is already too late.
bool Expired(const Json& promotion, int64_t nowMs) {
    const auto expiry = ParseUtc(RecordText(promotion, "ExpireTime"));
    return !expiry || nowMs >= *expiry;
}

// Anything but an array lists nothing, so callers may pass a field of a stored record without
// checking its type first.
bool Listed(const Json& list, const std::string& text) {
    return list.is_array() && std::find(list.begin(), list.end(), Json(text)) != list.end();
}

// The player's promotions, brought up to the store clock as they are read.
class PlayerPromotions {
public:
    PlayerPromotions(FunctionCall& call, const PromotionServices& services)
        : call_(call),
          services_(services),
          record_(ReadOnlyRecord(call.store, call.player.playerId, kPromotionsKey)) {
        // The rest of the class appends to, erases from and iterates these two lists without
        // checking them, so both must be arrays from here on. Putting them in place does not set
        // `changed_`: a call that only reads writes nothing back.
        if (!record_[kActive].is_array()) record_[kActive] = Json::array();
        if (!record_[kEnded].is_array()) record_[kEnded] = Json::array();
    }

    // The expired promotions leave for good; the ones the content offers now and the player never held join.
    void Renew() {
        // One reading of the clock serves the whole renewal, so leaving and joining are judged at
        // the same instant. The leaving must come first: a promotion that expires in this pass is
        // then in "Ended" before the joining loop looks, and does not join again although the
        // content may still offer it.
        const int64_t now = call_.store.Now();
        Json& active = record_[kActive];
        for (auto it = active.begin(); it != active.end();) {
            if (!it->is_object() || Expired(*it, now)) {
                // The store's name is all that remains of an expired promotion, and it is what
                // bars a second joining. An entry that is not an object has no name to keep and is
                // just dropped.
                if (it->is_object()) record_[kEnded].push_back(RecordText(*it, "Store"));
                it = active.erase(it);
                changed_ = true;
            } else {
                ++it;
            }
        }
        // Read at the first promotion that joins and reused for the others, so a login at which
        // none joins costs no reading of the counts.
        std::optional<PlayerCounts> counts;
        for (const PromotionRules& rules : services_.promotions.Promotions()) {
            if (!Offered(rules, now) || Held(rules.store) || Listed(record_[kEnded], rules.store)) continue;
            if (!counts) counts = CountsOf(call_, services_);
            // Appending may move the list's elements, so a pointer got from Held or Live before a
            // renewal must not be used after it.
            active.push_back(PromotionRecord(rules, *counts, now));
            changed_ = true;
        }
    }

    // The held promotion of the store, live: not expired and still in the content.
    Json* Live(const std::string& store) {
        // Expiry is checked against the clock again because Renew runs only at login, and a
        // promotion may run out during the session. It is refused here but stays in the record
        // until the next login removes it.
        Json* held = Held(store);
        if (!held || Expired(*held, call_.store.Now()) || !services_.promotions.Promotion(store))
            return nullptr;
        return held;
    }

    // `promotion` must be the entry inside this object's own record, as Live returns it; a mark on
    // a copy would not be saved. An unlimited item gets no mark, which is what lets Redeemed
    // answer false for it time after time.
    void Redeem(Json& promotion, const PromotionItemRules& item) {
        if (item.canBuyUnlimited) return;
        Json& redeemed = promotion["RedeemedItems"];
        if (!redeemed.is_array()) redeemed = Json::array();
        if (!Listed(redeemed, item.offer.uid)) redeemed.push_back(item.offer.uid);
        changed_ = true;
    }
    // For callers that edit the held promotion through Live's pointer: without this, Save would
    // take the record as unchanged and drop the edit.
    void Changed() { changed_ = true; }

    // The record the reply key "UpdatePromotions" carries.
    Json Update() const { return {{kActive, record_.at(kActive)}}; }

    // Writes the whole record, both lists together, and only when something changed. A second call
    // with no change in between does nothing.
    void Save() {
        if (changed_) WriteReadOnlyRecord(call_.store, call_.player.playerId, kPromotionsKey, record_);
        changed_ = false;
    }

private:
    // The pointer leads into `record_` and holds only until the active list grows or shrinks.
    Json* Held(const std::string& store) {
        for (Json& promotion : record_[kActive])
            if (promotion.is_object() && RecordText(promotion, "Store") == store) return &promotion;
        return nullptr;
    }

    FunctionCall& call_;
    const PromotionServices& services_;
    // The working copy of the stored record; changes stay in memory until Save, so a handler that
    // returns earlier leaves the stored promotions as they were.
    Json record_;
    bool changed_ = false;
};

// The held, live promotion the call's "Store" names, or the refusal.
struct NamedPromotion {
    // Either `refused` is set and both pointers are null, or it is empty and both are set.
    // `promotion` points into the PlayerPromotions it came from and must not outlive it.
    Json* promotion = nullptr;
    const PromotionRules* rules = nullptr;
    std::optional<FunctionReply> refused;
};

NamedPromotion Named(PlayerPromotions& promotions, const std::optional<std::string>& store,
                     const PromotionServices& services) {
    Json* held = store ? promotions.Live(*store) : nullptr;
    if (!held)
        return {nullptr, nullptr,
                InvalidArgument("Store", "The player holds no live promotion of this store")};
    // The rules cannot be null here, since Live has already refused a store the content does not
    // name.
    return {held, services.promotions.Promotion(*store), std::nullopt};
}

bool Redeemed(const Json& promotion, const std::string& uid) {
    const auto found = promotion.find("RedeemedItems");
    return found != promotion.end() && Listed(*found, uid);
}

FunctionReply PromotionPopup(FunctionCall& call, const PromotionServices& services) {
    RequestFields fields(call.argument);
    const auto store = fields.Text("Store");
    if (fields.Problem()) return InvalidParams(*fields.Problem());
    PlayerPromotions promotions(call, services);
    const NamedPromotion named = Named(promotions, store, services);
    if (named.refused) return *named.refused;
    // The counts and the clock are taken at the pop-up, so the next targets are measured from this
    // moment. The same schedule goes into the stored promotion and into the reply, so the client
    // and the back end agree on it.
    Json schedule = Schedule(*named.rules, CountsOf(call, services), call.store.Now(), false);
    (*named.promotion)["CustomData"]["Popup"] = schedule;
    (*named.promotion)["DidPopup"] = true;
    promotions.Changed();
    promotions.Save();
    return FunctionReply::Data({{"PromotionPopup", std::move(schedule)}});
}

FunctionReply PromotionEvent(FunctionCall& call, const PromotionServices&) {
    RequestFields fields(call.argument);
    const auto action = fields.Text("Action");
    const auto store = fields.Text("Store");
    const auto name = fields.Text("Name");
    const auto uid = fields.Text("ShopItemUID");
    const auto context = fields.Text("Context");
    const auto impression = fields.Text("Impression");
    if (fields.Problem()) return InvalidParams(*fields.Problem());
    if (!action || action->empty() || action->size() > kLongestText)
        return InvalidArgument("Action", "An action of 1 to 128 characters is required");
    // "Store" and "Name" are written even when the call leaves them out, as empty text; the three
    // fields below appear only when sent.
    Json body = {{"Action", *action}, {"Store", store.value_or("")}, {"Name", name.value_or("")}};
    for (const auto& [key, value] : {std::pair{"ShopItemUID", &uid}, std::pair{"Context", &context},
                                     std::pair{"Impression", &impression}})
        if (*value) body[key] = **value;
    // Measured on the serialized body, key names and escapes included, so this bounds the optional
    // texts too, which have no limit of their own.
    if (body.dump().size() > 8 * kLongestText) return InvalidArgument("Action", "The event is too long");
    if (!call.store.AddPlayerEvent(call.player.playerId, kPromotionEvent, body.dump(), call.store.Now()))
        StoreFailed(call);
    return FunctionReply::Data(Json::object());
}

FunctionReply PromotionRedeem(FunctionCall& call, const PromotionServices& services) {
    RequestFields fields(call.argument);
    const auto store = fields.Text("Store");
    if (fields.Problem()) return InvalidParams(*fields.Problem());
    PlayerPromotions promotions(call, services);
    const NamedPromotion named = Named(promotions, store, services);
    if (named.refused) return *named.refused;
    Ledger ledger(call.store, services.shops.economy);
    Json granted = Json::array();
    for (const PromotionItemRules& item : named.rules->items) {
        // The check reads the record that Redeem marks further down, so a UID met twice in one
        // call is granted once unless it is unlimited.
        if (!item.redeems || Redeemed(*named.promotion, item.offer.uid)) continue;
        auto instances = ledger.Grant(call.player.playerId, *services.shops.economy.Item(item.offer.itemId),
                                      CallsCatalogVersion(call, services.shops.economy), "", 0);
        // The loop below dereferences `instances`, so this relies on StoreFailed not returning.
        if (!instances) StoreFailed(call);
        for (Json& instance : *instances)
            granted.push_back(std::move(instance));
        promotions.Redeem(*named.promotion, item);
    }
    // Reached when no item redeems or each one that does is marked already. It returns before
    // Save, so the record is not written.
    if (granted.empty()) return InvalidArgument("Store", "The promotion has nothing left to redeem");
    promotions.Save();
    // Read after the grants, so the balances in the reply are those that stand once the items are
    // given.
    Json virtualCurrency = ledger.VirtualCurrency(call.player.playerId);
    if (call.store.Failed()) StoreFailed(call);
    return FunctionReply::Data({{"Items", std::move(granted)},
                                {"Success", true},
                                {"VirtualCurrency", std::move(virtualCurrency)},
                                {"UpdatePromotions", promotions.Update()}});
}

// "ShopPurchase" of a promotion's item: the offer as the held promotion shows it, paid as any shop offer is.
FunctionReply PromotionPurchase(FunctionCall& call, const PromotionServices& services) {
    RequestFields fields(call.argument);
    const auto store = fields.Text("Store");
    const auto uid = fields.Text("UID");
    const Json* price = fields.Object("Price");
    if (fields.Problem()) return InvalidParams(*fields.Problem());
    PlayerPromotions promotions(call, services);
    const NamedPromotion named = Named(promotions, store, services);
    if (named.refused) return *named.refused;
    // The item comes from the promotion's own rules, so a UID from another store finds nothing
    // here.
    const PromotionItemRules* item = uid ? named.rules->Item(*uid) : nullptr;
    if (!item) return Refused("No offer with this UID", ErrorCode::ItemNotFound, "ItemNotFound", "UID");
    if (Redeemed(*named.promotion, item->offer.uid))
        return InvalidArgument("UID", "The offer of this promotion is bought already");
    // The price sent serves only as a comparison, so that the player does not pay something other
    // than what he was shown; the payment below takes the offer from the rules.
    if (!price || !SamePrice(item->offer, *price))
        return Refused("The price is not the offer's", ErrorCode::WrongPrice, "WrongPrice", "Price");
    if (item->redeems) return InvalidArgument("UID", "The offer is redeemed, not bought");

    Ledger ledger(call.store, services.shops.economy);
    OfferPayment payment = PayForOffer(call, services.shops, ledger, item->offer);
    // A reply in `instead` ends the purchase here, before anything is granted or marked.
    if (payment.instead) return std::move(*payment.instead);
    auto granted = ledger.Grant(call.player.playerId, *services.shops.economy.Item(item->offer.itemId),
                                CallsCatalogVersion(call, services.shops.economy), payment.unitCurrency,
                                payment.unitPrice);
    if (!granted) StoreFailed(call);
    promotions.Redeem(*named.promotion, *item);
    promotions.Changed();
    promotions.Save();
    return FunctionReply::Data({{"Items", std::move(*granted)},
                                {"EventUID", RandomHex(16)},
                                {"Success", true},
                                {"UpdatePromotions", promotions.Update()}});
}

// The login's handler, then the promotions renewed in its transaction, so that the data the client reads
// right after it shows them.
FunctionHandler RenewingPromotions(FunctionHandler login, PromotionServices services) {
    return [login = std::move(login), services](FunctionCall& call) {
        FunctionReply reply = login(call);
        // A login that was refused or whose store failed leaves the promotions as they were.
        if (!reply.data || call.store.Failed()) return reply;
        PlayerPromotions promotions(call, services);
        promotions.Renew();
        promotions.Save();
        return reply;
    };
}

// A purchase from a promotion's store is the promotion's; any other is the shops'.
FunctionHandler SellingPromotions(FunctionHandler shops, FunctionHandler promotions) {
    return [shops = std::move(shops), promotions = std::move(promotions)](FunctionCall& call) {
        // The iterator means something only for an object, which is why the test below asks for
        // that again first. A call with no "Store", or one that is not text, goes to the shops'
        // handler.
        const auto store = call.argument.is_object() ? call.argument.find("Store") : call.argument.end();
        const bool promotion = call.argument.is_object() && store != call.argument.end() &&
                               store->is_string() && IsPromotionStore(store->get<std::string>());
        return promotion ? promotions(call) : shops(call);
    };
}

}  // namespace

// The login and the shop purchase are wrapped only if they are found, so their own registration
// must come before this call; otherwise promotions would not join and their stores would not sell,
// with no error to tell.
void RegisterPromotionFunctions(FunctionRegistry& functions, const PromotionServices& services) {
    const auto add = [&](const char* name, FunctionReply (*handle)(FunctionCall&, const PromotionServices&)) {
        RegisterReplayed(functions, name, handle, services);
    };
    add("PromotionPopup", &PromotionPopup);
    add("PromotionEvent", &PromotionEvent);
    add("PromotionRedeem", &PromotionRedeem);
    if (auto login = functions.Find("PlayerLogin"))
        functions.Register("PlayerLogin", RenewingPromotions(std::move(login->handler), services),
                           FunctionAccess::AnyPlayer, login->store);
    if (auto shops = functions.Find("ShopPurchase")) {
        // Only the promotions' branch gets its replay here; the shops' handler is passed on as it
        // was registered. Without it, a repeated call for an unlimited offer would be paid and
        // granted a second time.
        FunctionHandler promotions = ReplayedByExecuteId(
            "ShopPurchase", [services](FunctionCall& call) { return PromotionPurchase(call, services); });
        functions.Register("ShopPurchase",
                           SellingPromotions(std::move(shops->handler), std::move(promotions)),
                           FunctionAccess::AnyPlayer, shops->store);
    }
}

}  // namespace courtrover::backend
