/*
 * Holds the user's active promotions and chooses which of them appear as popup pages, shop tiles,
 * the automatic popup and the main menu's rotating badge. OnUserDataReceived replaces the list,
 * after which the offers are updated, the pictures requested, and the shop and the reminders
 * refreshed. The choices are computed from the list at each call; only the badge keeps state, a
 * store id with a countdown that a repeating tick runs down and GetPromotionBadge acts on. Events
 * and redeems go to the back end through the player account.
 */
#include "collection/PromotionManager.h"

#include <algorithm>
#include <utility>

#include "account/GameEngineItemDefinition.h"
#include "account/GameEnginePlayerAccountJson.h"
#include "account/GameEngineStore.h"
#include "account/PlayerAccount.h"
#include "account/ServerFunctionRequests.h"
#include "collection/PromotionRequests.h"
#include "engine/data/Json.h"
#include "engine/data/JsonMapping.h"
#include "shop/ShopManager.h"

namespace courtrover {

namespace {

// Active returns a reference, so the empty case needs a list that outlives the call.
const std::vector<std::shared_ptr<Promotion>> kNone;

// Events stay off until the title data with its game settings has arrived. A true result also
// means the account is awake, which both senders rely on.
bool PromotionEventsOn() {
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    return account && account->titleData && account->titleData->GameSettings_ &&
           account->titleData->GameSettings_->SendPromotionEvents;
}

// Keeps the order of the active list and drops empty entries and promotions that are not current
// before asking keep, so callers can use the results without a null check.
template <class Keep>
std::vector<std::shared_ptr<Promotion>> Chosen(const std::vector<std::shared_ptr<Promotion>>& active,
                                               Keep keep) {
    std::vector<std::shared_ptr<Promotion>> chosen;
    for (const auto& promotion : active)
        if (promotion && promotion->IsCurrent() && keep(*promotion)) chosen.push_back(promotion);
    return chosen;
}

// The fields both kinds of event share; each sender adds its own to these.
PromotionEventRequest EventOf(const std::string& action, const Promotion& promo) {
    PromotionEventRequest event;
    event.Action = action;
    event.Name = promo.Name;
    event.Store = promo.Store;
    return event;
}

}  // namespace

void PromotionManager::Awake() {
    // The repeat period is the same constant that UpdatePromotionBadge subtracts, so the countdown
    // follows real time only while the two agree.
    BindInvoke(kBadgeTickName, [this] { UpdatePromotionBadge(); });
    InvokeRepeating(kBadgeTickName, kBadgeTick, kBadgeTick);
}

bool PromotionManager::CatalogReceived() {
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    return account && account->didReceiveCatalog;
}

void PromotionManager::OnUserDataReceived(const Promotions& record) {
    // Data that comes before the catalogue is dropped here, not kept for later.
    if (CatalogReceived()) RebuildPromotions(record);
}

// The new list replaces the old one whole, and nothing without a value empties it. Raw pointers
// and references obtained from the old list must not be used after this.
void PromotionManager::RebuildPromotions(const std::optional<Promotions>& update) {
    promotions = update;
    if (Active().empty()) return;
    // The offers are updated before the pictures are requested, because Fetch goes by the items:
    // whether they are redeemed and which backgrounds they name.
    for (const auto& promotion : Active())
        if (promotion) promotion->UpdateItems();
    LoadResources();
    if (ShopManager* shops = ShopManager::InstanceIfAwake()) shops->NotifyShopUpdated();
    if (PlayerAccount* account = PlayerAccount::InstanceIfAwake())
        account->RescheduleLocalPushNotifications();
}

const std::vector<std::shared_ptr<Promotion>>& PromotionManager::Active() const {
    return promotions ? promotions->PromotionsActive : kNone;
}

// Pictures a promotion already holds are not requested again, so this can also follow
// FreeResources to bring them back.
void PromotionManager::LoadResources() {
    for (const auto& promotion : Active())
        if (promotion) promotion->Fetch();
}

void PromotionManager::FreeResources() {
    for (const auto& promotion : Active())
        if (promotion) promotion->FreeResources();
}

// The highest OrderPopup wins, and on a tie the later one in the list: of the orders 3, 1, 3 the
// last is taken.
std::shared_ptr<Promotion> PromotionManager::GetAutoPopupPromotion() const {
    std::shared_ptr<Promotion> best;
    for (const auto& candidate :
         Chosen(Active(), [](const Promotion& p) { return p.IsReadyForPurchase() && p.ShouldPopupNow(); }))
        if (!best || candidate->CustomData.OrderPopup >= best->CustomData.OrderPopup) best = candidate;
    return best;
}

std::vector<std::shared_ptr<Promotion>> PromotionManager::GetPopupPromotions() const {
    auto pages = Chosen(Active(), [](const Promotion& p) { return p.IsReadyForPurchase(); });
    // Ascending, with equal orders left in list order. The automatic popup's choice is therefore
    // the last of these pages that is due to pop up.
    std::stable_sort(pages.begin(), pages.end(), [](const auto& a, const auto& b) {
        return a->CustomData.OrderPopup < b->CustomData.OrderPopup;
    });
    return pages;
}

std::vector<std::shared_ptr<Promotion>> PromotionManager::GetPromotionsSorted() const {
    // A tile needs only its pictures; unlike a popup page, it may appear while a store product is
    // still unavailable.
    auto tiles = Chosen(Active(), [](const Promotion& p) { return p.IsReady(); });
    std::stable_sort(tiles.begin(), tiles.end(), [](const auto& a, const auto& b) {
        // Descending, the reverse of the popup's pages; equal orders keep their place in the list.
        return a->CustomData.OrderShop > b->CustomData.OrderShop;
    });
    return tiles;
}

// Searches the whole list, including promotions that have run out. The pointer is owned by the
// list and lasts no longer than the entry does.
Promotion* PromotionManager::GetPromotionWithStore(const std::string& store) const {
    for (const auto& promotion : Active())
        if (promotion && promotion->Store == store) return promotion.get();
    return nullptr;
}

// When several promotions offer the same item, the first in the list is returned, whether or not
// it is still current.
std::shared_ptr<Promotion> PromotionManager::GetPromotionForItemId(const std::string& itemId) const {
    for (const auto& promotion : Active()) {
        if (!promotion) continue;
        for (const auto& item : promotion->Items)
            if (item && item->ItemId == itemId) return promotion;
    }
    return nullptr;
}

// ---- the main menu's badge ----

std::shared_ptr<Promotion> PromotionManager::GetPromotionBadge() {
    if (Active().empty()) return nullptr;
    // The current badge stays while its time lasts and it still qualifies. It is looked up by
    // store id, so it survives a rebuild of the list that contains the same store.
    if (_currentPromotionBadgeStore && !_isPromotionBadgeExpired) {
        for (const auto& promotion : Active())
            if (promotion && promotion->Store == *_currentPromotionBadgeStore &&
                promotion->IsEligibleForBadge() && promotion->IsReady())
                return promotion;
    }
    // With stores A, B and C all fitting and B's time over, the next is C, and after C the search
    // wraps round to A.
    std::shared_ptr<Promotion> next = GetPromotionWithStoreNext(_currentPromotionBadgeStore.value_or(""));
    if (!next) {
        // Forgetting the store makes the next call search from the start of the list.
        _currentPromotionBadgeStore.reset();
        ResetPromotionBadgeTime(nullptr);
        return nullptr;
    }
    // The countdown starts again here even if the search came back to the same promotion, which
    // happens when it is the only one that fits.
    ResetPromotionBadgeTime(next.get());
    _currentPromotionBadgeStore = next->Store;
    return next;
}

std::shared_ptr<Promotion> PromotionManager::GetPromotionWithStoreNext(const std::string& store) const {
    const auto fits = [](const Promotion& p) { return p.IsEligibleForBadge() && p.IsReadyForPurchase(); };
    const auto& active = Active();
    // Past the named one first (from the start without a name), the named one left out; then from the start.
    auto from = active.begin();
    if (!store.empty()) {
        const auto named =
            std::find_if(active.begin(), active.end(), [&](const auto& p) { return p && p->Store == store; });
        // A store that is no longer in the list starts the search from the beginning.
        from = named == active.end() ? active.begin() : std::next(named);
    }
    for (auto it = from; it != active.end(); ++it)
        if (*it && (*it)->Store != store && fits(**it)) return *it;
    // The wrap-round does not leave out the named promotion, so a single fitting one keeps the
    // badge instead of losing it.
    for (const auto& promotion : active)
        if (promotion && fits(*promotion)) return promotion;
    return nullptr;
}

// Only marks the time as over; the badge changes at the next call of GetPromotionBadge. Once
// expired, ticks change nothing until the time is reset.
void PromotionManager::UpdatePromotionBadge() {
    if (_isPromotionBadgeExpired || _currentPromotionBadgeTimeLeft <= 0) {
        _isPromotionBadgeExpired = true;
        return;
    }
    _currentPromotionBadgeTimeLeft -= kBadgeTick;
    if (_currentPromotionBadgeTimeLeft <= 0) _isPromotionBadgeExpired = true;
}

// Without a promotion the time is 0, so the next tick marks it as expired.
void PromotionManager::ResetPromotionBadgeTime(const Promotion* promo) {
    _currentPromotionBadgeTimeLeft = promo ? promo->CustomData.BadgeTime : 0;
    _isPromotionBadgeExpired = false;
}

// ---- reminders, events and redeems ----

void PromotionManager::ScheduleLocalPushNotifications(const NotificationSink& schedule) const {
    for (const auto& promotion : Active()) {
        // Besides having an end, a promotion must have its pictures loaded by now, or no reminder
        // is scheduled for it.
        if (!promotion || !promotion->IsEligible() || !promotion->IsReady() || !promotion->WillExpire())
            continue;
        const PromotionCustomDataNotification& notification = promotion->CustomData.Notification;
        const int32_t left = promotion->ExpireTimeRemaining();
        // The delay counts from now: with 7200 seconds left and a TimeToExpire of 3600, the
        // reminder comes in 3600 seconds. With 3600 or fewer left its moment has passed, and it is
        // skipped.
        if (notification.TimeToExpire <= 0 || left <= notification.TimeToExpire) continue;
        schedule(left - notification.TimeToExpire, notification.Text);
    }
}

void PromotionManager::SendPromotionEvent(const std::string& action, const Promotion& promo,
                                          PromotionContext context, PromotionImpression impression) {
    if (!PromotionEventsOn()) return;
    PromotionEventRequest arguments = EventOf(action, promo);
    // A value without a name is sent as an empty string.
    arguments.Context = std::string(engine::EnumToName(context).value_or(""));
    arguments.Impression = std::string(engine::EnumToName(impression).value_or(""));
    PlayerAccount::Instance()->ExecuteTyped(ServerFunctions::PromotionEvent, arguments, {}, {});
}

// Either item may be null; its fields then keep the request's defaults. The price is sent only
// when the shop item is linked to a store item.
void PromotionManager::SendPromotionEvent(const std::string& action, const Promotion& promo,
                                          const ShopItem* shopItem, const GameEngineStoreItem* storeItem) {
    if (!PromotionEventsOn()) return;
    PromotionEventRequest arguments = EventOf(action, promo);
    if (shopItem) {
        arguments.ShopItemID = shopItem->ItemId;
        if (shopItem->storeItem)
            arguments.ShopItemStoreItem = engine::Json{{"ItemId", shopItem->ItemId},
                                                       {"Price", engine::ToJson(shopItem->storeItem->price)}};
        arguments.ShopItemStoreName = shopItem->storeID;
        arguments.ShopItemUID = shopItem->UID;
    }
    if (storeItem) {
        arguments.StoreItemStore =
            engine::Json{{"StoreID", storeItem->store ? storeItem->store->storeID : std::string()}};
        if (storeItem->itemDefinition) arguments.StoreItemID = storeItem->itemDefinition->itemID;
    }
    PlayerAccount::Instance()->ExecuteTyped(ServerFunctions::PromotionEvent, arguments, {}, {});
}

// onDone runs without an account, after a reply and after an error alike, so it tells the caller
// that the attempt is over, not that it succeeded.
void PromotionManager::Redeem(const Promotion& promo, std::function<void()> onDone) {
    PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    if (!account) {
        if (onDone) onDone();
        return;
    }
    // Shared between the two handlers, since either one may be the one that runs.
    auto done = std::make_shared<std::function<void()>>(std::move(onDone));
    account->ExecuteTyped(
        ServerFunctions::PromotionRedeem, PromotionRedeemRequest{promo.Name, promo.Store},
        [done](const engine::Json&) {
            if (*done) (*done)();
        },
        [done](const GameEnginePlayerAccountErrorExecute&) {
            if (*done) (*done)();
        });
}

// The smallest of the limits wins: content 8, maxItems 6, 5 templates and a manager limit of 3
// show 3. A manager limit of 0 means none, giving 5 here, while a maxItems of 0 shows nothing.
int32_t PromotionManager::LimitPromotionContent(int32_t contentCount, int32_t templateCount,
                                                std::optional<int32_t> maxItems) const {
    int32_t shown = contentCount;
    if (maxItems && *maxItems < shown) shown = *maxItems;
    shown = std::min(shown, templateCount);
    return _limitPromotionContent > 0 && _limitPromotionContent < shown ? _limitPromotionContent : shown;
}

}  // namespace courtrover
