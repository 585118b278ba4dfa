/*
 * Keeps the player's shops current and counts what the shop badge shows. Shops arrive whole from
 * the login data or in part from replies; both go through RebuildShops, which binds the offers
 * before it tells listeners. A polling routine sends queued update requests in batches and spaces
 * them by the throttle from the settings. The badge rests on flags and a visit time kept in
 * storage, so the visit and redeem calls must both run for it to stay right.
 */
#include "shop/ShopManager.h"

#include "account/GameEnginePlayerAccountJson.h"
#include "account/GameSettings.h"
#include "account/PlayerAccount.h"
#include "account/ServerFunctionRequests.h"
#include "account/ServerFunctions.h"
#include "engine/core/Log.h"
#include "engine/data/JsonMapping.h"
#include "framework/GameEngineStorage.h"
#include "shop/ShopHooks.h"

namespace courtrover {

namespace {

constexpr float kPollSeconds = 0.1f;

// Null while no account is awake, so callers check it before use.
PlayerAccount* Account() {
    return PlayerAccount::InstanceIfAwake();
}

GameEngineStorage* Storage() {
    return GameEngineStorage::InstanceIfAwake();
}

int32_t FreePacks() {
    const PlayerAccount* account = Account();
    return account ? account->GetVirtualCurrencyBalance("LV") : 0;
}

// A kind missing from a partial update keeps the held shop: a push with only DailyDeals leaves the
// others as they were.
template <class Kind>
void TakeWhenPresent(std::shared_ptr<Kind>& held, const std::shared_ptr<Kind>& pushed) {
    if (pushed) held = pushed;
}

template <class Kind>
void Bind(const std::shared_ptr<Kind>& shop) {
    if (shop) shop->UpdateItems();
}

// An unset hook counts as no; calling an empty std::function would throw.
bool Asked(const std::function<bool()>& hook) {
    return hook && hook();
}

}  // namespace

void ShopManager::Awake() {
    StartRoutine(UpdateRoutine());
}

void ShopManager::OnUserDataReceived(
    const std::optional<engine::OrderedMap<std::string, std::string>>&,
    const std::optional<engine::OrderedMap<std::string, std::string>>& readOnly) {
    const PlayerAccount* account = Account();
    // Binding looks up catalog items to price the offers, so shops that come before the catalog
    // are not taken.
    if (!readOnly || !account || !account->didReceiveCatalog) return;
    const auto found = readOnly->find("Shops");
    if (found == readOnly->end()) return;
    engine::MappingProblems problems;
    const auto shops = engine::FromJsonText<courtrover::Shops>(found->second, &problems);
    // One unreadable field rejects the whole set, so a half-read shop never replaces a good one.
    if (!shops || !problems.empty()) {
        engine::Log::Warning("ShopManager: the player's shops cannot be read, kept as they were");
        return;
    }
    RebuildShops(*shops, false);
}

void ShopManager::RebuildShops(const courtrover::Shops& shops, bool merge) {
    // Without merge, kinds absent from the new set are dropped as well.
    if (!merge) {
        Shops = shops;
    } else {
        if (!Shops) Shops.emplace();
        courtrover::Shops& held = *Shops;
        TakeWhenPresent(held.CardPacks, shops.CardPacks);
        TakeWhenPresent(held.DailyDeals, shops.DailyDeals);
        TakeWhenPresent(held.LegendaryMonday, shops.LegendaryMonday);
        TakeWhenPresent(held.LegendaryDailyDeal, shops.LegendaryDailyDeal);
        TakeWhenPresent(held.PlayerDeal, shops.PlayerDeal);
        TakeWhenPresent(held.ProgressiveVideoRewards, shops.ProgressiveVideoRewards);
        TakeWhenPresent(held.ThrowbackKits, shops.ThrowbackKits);
    }
    // The card-pack shop sells nothing of its own: it is not bound.
    const courtrover::Shops& held = *Shops;
    // Binding comes before the notification, so listeners find offers already priced.
    Bind(held.DailyDeals);
    Bind(held.LegendaryMonday);
    Bind(held.LegendaryDailyDeal);
    Bind(held.ThrowbackKits);
    Bind(held.PlayerDeal);
    Bind(held.ProgressiveVideoRewards);
    NotifyShopUpdated();
    if (PlayerAccount* account = Account()) account->RescheduleLocalPushNotifications();
}

void ShopManager::NotifyShopUpdated() {
    // However many changes come during a pause, they leave one flag and so one event.
    if (onShopUpdatedPause) {
        onShopUpdatedPauseRequested = true;
        return;
    }
    onShopUpdated.Raise();
}

void ShopManager::NotifyShopUpdatedPause(bool pause) {
    if (pause) {
        // Pauses do not nest: a second one returns here so that it keeps a change already noted,
        // and a single resume ends them all.
        if (onShopUpdatedPause) return;
        onShopUpdatedPauseRequested = false;
        onShopUpdatedPause = true;
        return;
    }
    const bool heldBack = onShopUpdatedPause && onShopUpdatedPauseRequested;
    // Both flags are cleared before the event, so a listener that changes the shops again is
    // notified at once.
    onShopUpdatedPause = false;
    onShopUpdatedPauseRequested = false;
    if (heldBack) onShopUpdated.Raise();
}

// Runs for the whole run: at most one "ShopUpdate" in flight, the requests made meanwhile go together in
// the next one, and after each exchange nothing goes out for the throttle time.
engine::Routine ShopManager::UpdateRoutine() {
    while (true) {
        const GameSettings* settings = GameSettings::Loaded();
        if (!settings) {
            co_await engine::WaitSeconds(kPollSeconds);
            continue;
        }
        // The wait comes before the queue is looked at: with a throttle of 5 seconds, three
        // requests made in that time leave in one exchange.
        if (throttleSeconds_ > 0) {
            co_await engine::WaitSeconds(throttleSeconds_);
            throttleSeconds_ = 0;
        }
        if (!onShopUpdateRequests.empty() && !isUpdating) SendShopUpdate();
        co_await engine::WaitSeconds(kPollSeconds);
    }
}

void ShopManager::SendShopUpdate() {
    PlayerAccount* account = Account();
    // Without an account the queue is left untouched, and a later poll tries again.
    if (!account) return;
    // The batch is moved out and shared with both reply handlers; requests made from here on fall
    // into the emptied queue and wait for the next exchange.
    auto waiting = std::make_shared<std::vector<std::function<void()>>>(std::move(onShopUpdateRequests));
    onShopUpdateRequests.clear();
    isUpdating = true;
    const engine::Ref<ShopManager> self(this);
    const auto finish = [self, waiting](bool succeeded) {
        // The reply can outlive the manager; then nothing is touched and the waiting callers are
        // not called.
        if (!self) return;
        self->forceUpdate = false;
        // Callers run on failure too, and while isUpdating is still set, so a request queued by
        // one of them goes into a later exchange.
        for (const auto& onDone : *waiting)
            if (onDone) onDone();
        self->isUpdating = false;
        const GameSettings* settings = GameSettings::Loaded();
        if (settings)
            self->throttleSeconds_ =
                succeeded ? settings->ThrottleShopUpdateOnSuccess : settings->ThrottleShopUpdateOnFailure;
    };
    account->ExecuteTyped(
        ServerFunctions::ShopUpdate, ShopUpdateRequest{forceUpdate},
        [finish](const engine::Json&) { finish(true); },
        [finish](const GameEnginePlayerAccountErrorExecute&) { finish(false); });
}

// Adds one for each of four independent reasons, so the result runs from 0 to 4.
int32_t ShopManager::GetShopNotificationCount() const {
    const GameEngineStorage* storage = Storage();
    const ShopHooks& hooks = ShopHooks::Current();
    int32_t count = 0;
    const bool hidden = storage && storage->plist.getBool(kHideShopFreePackNotification, false);
    if (FreePacks() > 0 && !hidden) ++count;
    const auto& dailyDeals = Shops ? Shops->DailyDeals : nullptr;
    // Without a stored visit the earliest date stands in, so any refresh time after it counts as
    // new.
    const engine::DateTime lastVisit =
        storage ? storage->plist.getDate(kLastShopVisit, engine::DateTime::MinValue())
                : engine::DateTime::MinValue();
    if (dailyDeals && dailyDeals->LastRefreshTime && *dailyDeals->LastRefreshTime > lastVisit) ++count;
    if (Asked(hooks.piggyBankBadge)) ++count;
    if (Asked(hooks.adsPackBadge)) ++count;
    return count;
}

void ShopManager::MarkShopVisited() {
    GameEngineStorage* storage = Storage();
    const PlayerAccount* account = Account();
    if (!storage || !account) return;
    // Server time is stored because LastRefreshTime is compared with it; a wrong device clock has
    // no effect.
    storage->plist.setDate(kLastShopVisit, account->serverTimeUTC());
    // Hidden only when a pack was there to see; with none held, the next one still lights the
    // badge.
    if (FreePacks() > 0) storage->plist.setBool(kHideShopFreePackNotification, true);
    storage->Save(true);
}

void ShopManager::MarkFreePackRedeemed() {
    GameEngineStorage* storage = Storage();
    if (!storage) return;
    // Lifts the hiding set by a visit, so the next free pack shows on the badge again.
    storage->plist.setBool(kHideShopFreePackNotification, false);
    storage->Save(true);
}

int32_t ShopManager::GetSecondUntilNextFreePack() const {
    const PlayerAccount* account = Account();
    if (!account || FreePacks() > 0) return 0;
    // A negative recharge time becomes 0: -1 gives 0, 90 stays 90.
    return std::max(0, account->GetVirtualCurrencyNextRechargeInSeconds("LV"));
}

}  // namespace courtrover
