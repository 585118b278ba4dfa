#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "framework/GameEngineSingleton.h"
#include "shop/ShopPurchaseRequest.h"
#include "shop/Shops.h"

namespace courtrover {

struct GameEnginePlayerAccountPurchaseRequest;

// The player's server shops for the whole run: taken from the login and from replies, bound and priced,
// renewed through the throttled "ShopUpdate", and every shop purchase.
class ShopManager : public GameEngineSingleton<ShopManager> {
public:
    static constexpr TemplateAttribute templateAttribute{};
    static constexpr const char* kLastShopVisit = "LastShopVisit";
    static constexpr const char* kHideShopFreePackNotification = "HideShopFreePackNotification";

    // None until a login brings shops.
    std::optional<courtrover::Shops> Shops;
    // A "ShopUpdate" is in flight.
    bool isUpdating = false;
    // Callers waiting for the next "ShopUpdate" exchange.
    std::vector<std::function<void()>> onShopUpdateRequests;
    bool forceUpdate = false;
    // While a purchase waits for the account, change notifications are held back and raised once after.
    bool onShopUpdatedPause = false;
    bool onShopUpdatedPauseRequested = false;

    // Raised when the shops changed.
    static inline engine::Event<ShopManager> onShopUpdated;

    void Awake() override;

    // The login's shops replace the whole set, once the catalog is there to bind them to.
    void OnUserDataReceived(
        const std::optional<engine::OrderedMap<std::string, std::string>>& userData,
        const std::optional<engine::OrderedMap<std::string, std::string>>& userReadOnlyData);
    // A reply's "UpdateShops": each kind it holds replaces the held one.
    void UpdateShops(const courtrover::Shops& update) { RebuildShops(update, true); }
    void RebuildShops(const courtrover::Shops& shops, bool merge);

    void NotifyShopUpdated();
    void NotifyShopUpdatedPause(bool pause);

    // Queues onDone for the next "ShopUpdate" exchange.
    void UpdateShop(std::function<void()> onDone) { onShopUpdateRequests.push_back(std::move(onDone)); }

    void Purchase(std::shared_ptr<ShopPurchaseRequest> request);
    // The offer's evaluated price, else the store item's, else the item's; none without any.
    static std::optional<GameEngineItemPrice> GetPrice(const ShopItem* shopItem,
                                                       const GameEngineStoreItem* storeItem,
                                                       const GameEngineItemDefinition* item);
    // The sound of paying in the price's currency, once, when the build has one; nothing otherwise.
    static void PlayPurchaseAudio(const std::optional<GameEngineItemPrice>& price);
    // Marks the bought offer taken in the shop held now; true when it was added.
    bool RedeemPurchaseLocal(const ShopPurchaseRequest& request);
    // Turns the purchase's items into card packs and opens them; a purchase left over from an earlier run
    // (pendingPurchase) has no screen.
    void CreateCardPacksFromItemInstances(std::shared_ptr<ShopPurchaseRequest> request, bool pendingPurchase);

    // The shop badge: the free pack not yet seen, daily deals renewed since the last visit, the piggy bank,
    // the ads pack.
    int32_t GetShopNotificationCount() const;
    void MarkShopVisited();
    void MarkFreePackRedeemed();
    // 0 while a free pack is held or its recharge time is unknown; else the seconds to it.
    int32_t GetSecondUntilNextFreePack() const;

private:
    engine::Routine UpdateRoutine();
    void SendShopUpdate();
    void WatchVideoThenPurchase(std::shared_ptr<ShopPurchaseRequest> request);
    void PurchaseFromAccount(std::shared_ptr<ShopPurchaseRequest> request);
    void OnAccountPurchaseDone(std::shared_ptr<ShopPurchaseRequest> request,
                               GameEnginePlayerAccountPurchaseRequest& done);
    void OnPurchaseGranted(std::shared_ptr<ShopPurchaseRequest> request,
                           std::vector<std::shared_ptr<GameEngineItemInstance>> granted);
    Shop* FindHeldShop(const Shop& shop) const;

    // Seconds no "ShopUpdate" goes out after the last exchange.
    float throttleSeconds_ = 0;
};

}  // namespace courtrover
