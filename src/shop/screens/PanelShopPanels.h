#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "shop/screens/PanelShop.h"

namespace courtrover {

class PanelShopCardPack;
class PanelShopNodeLegendary;
class PanelShopNodeLegendaryDailyDeal;
class PanelShopNodeSmall;
class PanelShopNodeTickets;
struct PanelCardPackDetailsConfigData;
struct Shop;

// The store's packs, one large tile each, wobbling one after another.
class PanelShopCardPacks : public PanelShop {
public:
    std::string storeID;
    const engine::Template* prefabCardPack = nullptr;
    std::function<void(PanelShopCardPacks&, PanelShopCardPack&)> onPurchase;
    // What the tiles' info buttons open.
    std::function<void(const PanelCardPackDetailsConfigData&)> onShowDetails;

    static constexpr float kWobbleStep = 0.05f;

    void UpdateStore() override;
};

// Coin or gem packs, one small tile each; a press buys at once.
class PanelShopCurrencyPacks : public PanelShop {
public:
    std::string storeID;
    std::function<void(PanelShopCurrencyPacks&, PanelShopNodeSmall&)> onPurchase;

    void UpdateStore() override;
};

// The day's deals: bought ones grey, a free one lights the tab, and once all are bought the panel tells
// when new ones come.
class PanelShopDailyDeals : public PanelShop {
public:
    std::string storeID;
    std::function<void(PanelShopDailyDeals&, PanelShopNodeSmall&)> onPurchase;

    void Update() override;
    void UpdateStore() override;
    bool AllItemsRedeemed() const override;
    bool WillExpire() const override;
    int32_t GetExpireTime() const override;
    int32_t GetRefreshTime() const override;
};

// One player's cards for a day, from its own shop; bought ones stay purchasable when the experiment says so.
class PanelShopLegendaryMonday : public PanelShop {
public:
    std::string storeID;
    const engine::Template* prefabPanelShopNodeLegendary = nullptr;
    std::function<void(PanelShopLegendaryMonday&, PanelShopNodeLegendary&)> onPurchase;

    void Update() override;
    void UpdateStore() override;
    void UpdateStoreVisibility() override;
    bool AllItemsRedeemed() const override;
    bool WillExpire() const override;
    int32_t GetExpireTime() const override;
    int32_t GetRefreshTime() const override;

    bool EndlessPurchase() const;

protected:
    virtual std::shared_ptr<Shop> DealShop() const;
    virtual const char* EndlessExperiment() const { return "legendary_monday_endless_purchase"; }
    // Gives the tile the panel's store and its header.
    virtual void SetUpTile(PanelShopNodeLegendary& tile, const ShopItem& item);
    bool IsConfigurationValid() const;
};

// The player deal: as the legendary weekday deal from its own shop, its tiles keeping their template's
// store, and never an expired view.
class PanelShopPlayerDeal : public PanelShopLegendaryMonday {
public:
    bool CanSetExpired() const override { return false; }

protected:
    std::shared_ptr<Shop> DealShop() const override;
    const char* EndlessExperiment() const override { return "player_deal_endless_purchase"; }
    void SetUpTile(PanelShopNodeLegendary& tile, const ShopItem& item) override;
};

// The legendary daily deals: each offer's store item must name the shop's card amount and the player's tier.
class PanelShopLegendaryDailyDeal : public PanelShop {
public:
    static constexpr const char* STORE_ID = "LegendaryDailyDeal";
    const engine::Template* _prefabPanelShopNodeLegendaryDailyDeal = nullptr;
    std::function<void(PanelShopLegendaryDailyDeal&, PanelShopNodeLegendaryDailyDeal&)> OnPurchase;
    std::vector<engine::Ref<PanelShopNodeLegendaryDailyDeal>> _deals;

    void Update() override;
    void UpdateStore() override;
    void UpdateStoreVisibility() override;
    bool AllItemsRedeemed() const override;
    bool WillExpire() const override;
    int32_t GetExpireTime() const override;
    int32_t GetRefreshTime() const override;
    void Release() override;

    // The name holds the text as whole words: "Tier 1" is in "Gold Tier 1 Pack", not in "Tier 12".
    static bool NameHolds(const std::string& name, const std::string& text);

private:
    void SetDeals();
    bool IsLegendaryDailyDealEligible() const;
};

// The win-streak event's tickets, and while the event allows it a free one; offers can exclude each other
// through the store's data, which the half-second timer looks at again.
class PanelShopTickets : public PanelShop {
public:
    std::string storeID;
    const engine::Template* prefabShopNodeTickets = nullptr;
    std::function<void(PanelShopTickets&, PanelShopNodeTickets&)> onPurchase;
    // The tiles of the last rebuild in store order, and the free one among them.
    std::vector<engine::Ref<PanelShopNodeTickets>> nodes;
    engine::Ref<PanelShopNodeTickets> nodeLT;

    void UpdateStore() override;
    void UpdateTime() override { UpdateItems(false); }
    // Shows each tile as its event, its balance and the tiles it excludes allow.
    void UpdateItems(bool firstUpdate);
    PanelShopNodeTickets* GetNode(const std::string& itemId, bool activeOnly) const;
    int32_t GetCountActiveItems() const;
    bool HasNodes() const;

    // Tickets sell while the win streak is eligible, unlocked by rank and has an event.
    static bool CanPurchaseTickets();
    // The free ticket shows only while the event runs and none of its matches started.
    static bool FreeTicketOffered();
};

}  // namespace courtrover
