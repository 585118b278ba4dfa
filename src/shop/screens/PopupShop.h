#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "account/InsufficientFunds.h"
#include "engine/core/Ref.h"
#include "ui/GameEngineMenu.h"

namespace engine {
class SceneObject;
class ScrollRect;
}  // namespace engine

namespace courtrover {

class CountingValue;
class GameEngineTabLayoutButton;
class GameEngineTabLayoutGroup;
class PanelShop;
class PanelShopAdsPack;
class PanelShopCardPack;
class PanelShopCardPacks;
class PanelShopCurrencyPacks;
class PanelShopDailyDeals;
class PanelShopLegendaryDailyDeal;
class PanelShopLegendaryMonday;
class PanelShopNodeLegendary;
class PanelShopNodeLegendaryDailyDeal;
class PanelShopNodeSmall;
class PanelShopNodeThrowbackKit;
class PanelShopNodeTickets;
class PanelPromoSmall;
class PanelShopPiggyBank;
class PiggyBankManager;
struct GameEnginePlayerAccountPurchaseResult;
class PanelShopPlayerDeal;
class PanelShopProgressiveRewards;
class PanelShopPromotions;
class PanelShopThrowbackKits;
class PanelShopTickets;
class ProgressiveRewardsShopNode;
class ShopNode;
class ShopTabLayoutButton;
struct Shops;
struct PanelCardPackDetailsConfigData;
struct ShopPurchaseRequest;

// The shop: every kind of offer as one panel in a sideways-scrolling row, a tab for each that brings its
// panel into view, and the player's coins, gems and tickets. It owns no shop data: each opening and each
// change the shop manager reports rebuilds every panel. A tile's press becomes a purchase through the shop
// manager; a purchase the player cannot pay brings the coin, gem or ticket panel into view with what is
// missing.
class PopupShop : public Menu {
public:
    // The kinds, in the order their tabs are registered.
    enum class Tab : int32_t {
        Promotions = 0,
        ThrowbackKits,
        LegendaryMonday,
        LegendaryDailyDeal,
        PlayerDeal,
        CardPacks,
        PiggyBank,
        DailyDeals,
        ProgressiveRewards,
        AdsPack,
        Coins,
        Gems,
        Tickets,
    };
    static constexpr size_t kTabCount = 13;

    engine::Ref<PanelShopPromotions> _panelPromotions;
    engine::Ref<PanelShopLegendaryMonday> _panelLegendaryMonday;
    engine::Ref<PanelShopLegendaryDailyDeal> _panelShopLegendaryDailyDeal;
    engine::Ref<PanelShopThrowbackKits> _panelShopThrowbackKits;
    engine::Ref<PanelShopPlayerDeal> _panelPlayerDeal;
    engine::Ref<PanelShopCardPacks> _panelCardPacks;
    engine::Ref<PanelShopPiggyBank> _panelPiggyBank;
    engine::Ref<PanelShopDailyDeals> _panelDailyDeals;
    engine::Ref<PanelShopProgressiveRewards> _panelProgressiveRewards;
    engine::Ref<PanelShopAdsPack> _panelAdsPack;
    engine::Ref<PanelShopCurrencyPacks> _panelCoinPacks;
    engine::Ref<PanelShopCurrencyPacks> _panelGemPacks;
    engine::Ref<PanelShopTickets> _panelTickets;
    // One tab per kind, in registration order.
    std::array<engine::Ref<ShopTabLayoutButton>, kTabCount> tabs;
    engine::Ref<GameEngineTabLayoutGroup> _tabLayoutGroup;
    // The view the panels scroll in.
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<CountingValue> panelCurrencyCN;
    engine::Ref<CountingValue> panelCurrencyGM;
    engine::Ref<CountingValue> panelCurrencyRT;
    // The tab last brought to the front; none after the opening step.
    engine::Ref<GameEngineTabLayoutButton> lastSelectedTabLayoutEntry;
    // What the player lacked when the shop was asked to show it.
    std::optional<InsufficientFunds> insufficientFunds;

    // The tab an opener asked for last, and whether it scrolled there.
    std::optional<Tab> selectedTab;
    bool selectedAnimated = false;
    // Piggy-bank redemptions asked for.
    int piggyBankRedeems = 0;

    void OnMenuOpening() override;
    void OnReloginRequested() override;
    void OnMenuClosing() override;
    void OnMenuOpen() override;
    void OnMenuOpened() override;
    void OnMenuClosed() override;

    // Brings a tab's panel into view.
    void Select(Tab tab, bool animated);
    void Select(GameEngineTabLayoutButton& tab, bool animated);
    // Shows the missing currency on its panel and reports it; nothing without insufficientFunds.
    virtual void ShowInsufficientFunds();
    void OnInsufficientFunds(ShopPurchaseRequest& request, const InsufficientFunds& funds);
    // Redeems the bought piggy bank.
    void PiggyBankRedeem();
    void ShowPanelShopCardPackDetails(const PanelCardPackDetailsConfigData& data);
    void UpdateStoreVisibility();
    void OnBackClicked();

    PanelShop* PanelOf(Tab tab) const;
    GameEngineTabLayoutButton* TabOf(Tab tab) const;

    static const layout::Node& Layout();

private:
    void RegisterTabs();
    void BuildShops();
    void UpdateStores();
    void InstallPurchaseHandlers();
    void UpdateTabButtonTexts();
    void SetLastSelectedTab();
    void OnShopUpdated();
    void OnCardsRedeemed();
    void RefreshBalances();
    // The common purchase: this screen's spinners, the balances afterwards, refusals shown here.
    std::shared_ptr<ShopPurchaseRequest> NewRequest(std::function<void()> afterFinished = {});
    void Purchase(std::shared_ptr<ShopPurchaseRequest> request);
    void ReportInsufficientFunds(const InsufficientFunds& funds);

    // An offer of a shop kind, bought from its tile.
    template <class Kind>
    void PurchaseOffer(const ShopNode& tile, std::shared_ptr<Kind> Shops::*kind, bool showOpenAnimation);
    void OnPurchaseCurrency(PanelShopNodeSmall& tile);
    void OnPurchaseCardPack(PanelShopCardPack& tile);
    void OnPurchaseDailyDeal(PanelShopNodeSmall& tile);
    void OnPurchaseLegendaryMonday(PanelShopNodeLegendary& tile);
    void OnPurchasePlayerDeal(PanelShopNodeLegendary& tile);
    void OnPurchaseLegendaryDailyDeal(PanelShopNodeLegendaryDailyDeal& tile);
    void OnPurchaseRoverTicket(PanelShopNodeTickets& tile);
    void OnPurchaseThrowbackKit(PanelShopNodeThrowbackKit& tile);
    void OnPurchaseProgressiveRewards(ProgressiveRewardsShopNode& node);
    // An instant-purchase promotion buys its first offer; any other opens its popup.
    void OnPurchasePromo(PanelPromoSmall& tile);
    void OnPromotionClosed();
    // Breaks the full piggy bank for its price in coins or gems.
    void OnPurchasePiggyBank();
    // Players of the experiment's money group buy the bank as the store's product of its tier; the back
    // end records the bought bank, then it is broken.
    void PurchasePiggyBankInStore(const PiggyBankManager& bank);
    void OnPiggyBankBoughtInStore(const GameEnginePlayerAccountPurchaseResult& result);
    // The piggy-bank panel's debug button: moves a test account's bank, then shows it again.
    void OnSimulatePiggyBank(const std::string& action);
    // Opens the ads pack once its videos are watched.
    void OnPurchaseAdsPack();

    bool subscribed_ = false;
};

}  // namespace courtrover
