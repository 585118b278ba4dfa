/*
 * Runs the shop popup, from filling its panels to handling what is bought in them. Opening first
 * ties each tab to its panel, then fills the panels, hides the tabs with nothing to show and picks
 * a tab; this order matters, as each step reads what the one before it set. Presses on tiles come
 * back through handlers installed here and mostly become purchase requests for the shop manager,
 * whose callbacks refresh the balances and panels. The piggy bank and the ads pack go through
 * their own managers. A refusal for lack of funds leads to the tab that sells the missing
 * currency.
 */
#include "shop/screens/PopupShop.h"

#include <utility>

#include "account/GameEnginePlayerAccountPurchaseRequest.h"
#include "account/GameEngineStore.h"
#include "account/PlayerAccount.h"
#include "account/ServerFunctionRequests.h"
#include "account/ServerFunctions.h"
#include "analytics/GameEngineAnalytics.h"
#include "collection/AdsPacksManager.h"
#include "collection/PiggyBankManager.h"
#include "collection/Promotion.h"
#include "collection/PromotionContext.h"
#include "collection/PromotionImpression.h"
#include "collection/PromotionManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineAudio.h"
#include "framework/GameEngineLocalization.h"
#include "shop/ShopHooks.h"
#include "shop/ShopManager.h"
#include "shop/ShopPurchaseRequest.h"
#include "shop/Shops.h"
#include "shop/screens/PanelPromoSmall.h"
#include "shop/screens/PanelShopAdsPack.h"
#include "shop/screens/PanelShopCardPack.h"
#include "shop/screens/PanelShopNodeLegendary.h"
#include "shop/screens/PanelShopNodeSmall.h"
#include "shop/screens/PanelShopNodeThrowbackKit.h"
#include "shop/screens/PanelShopPanels.h"
#include "shop/screens/PanelShopPiggyBank.h"
#include "shop/screens/PanelShopProgressiveRewards.h"
#include "shop/screens/PanelShopPromotions.h"
#include "shop/screens/PanelShopThrowbackKits.h"
#include "shop/screens/PopupCardPackDetails.h"
#include "shop/screens/PopupProgressiveRewards.h"
#include "shop/screens/ProgressiveRewardsNodes.h"
#include "shop/screens/ShopTabLayoutButton.h"
#include "ui/CountingValue.h"
#include "ui/GameEngineTabLayoutGroup.h"
#include "ui/PanelAnimation.h"
#include "ui/screens/MenuManager.h"

namespace courtrover {

namespace {

// Holds the same thirteen tabs as the switch in PanelOf. A new tab has to be added to both, or its
// panel is never switched on and filled by UpdateStores.
constexpr PopupShop::Tab kRebuildOrder[] = {
    PopupShop::Tab::Promotions,         PopupShop::Tab::Coins,         PopupShop::Tab::Gems,
    PopupShop::Tab::CardPacks,          PopupShop::Tab::Tickets,       PopupShop::Tab::DailyDeals,
    PopupShop::Tab::ProgressiveRewards, PopupShop::Tab::AdsPack,       PopupShop::Tab::LegendaryMonday,
    PopupShop::Tab::LegendaryDailyDeal, PopupShop::Tab::ThrowbackKits, PopupShop::Tab::PlayerDeal,
    PopupShop::Tab::PiggyBank,
};

// The default tab: the first of these whose panel shows, else the card packs.
constexpr PopupShop::Tab kFeaturedTabs[] = {PopupShop::Tab::Promotions, PopupShop::Tab::LegendaryMonday,
                                            PopupShop::Tab::LegendaryDailyDeal, PopupShop::Tab::PlayerDeal};

// Reads the panel's own active flag, so the answer doesn't depend on whether the objects above it
// are active.
bool Shows(const PanelShop* panel) {
    return panel && panel->Owner().ActiveSelf();
}

}  // namespace

// Maps a tab to its panel, and may return null when that panel isn't bound, so callers check the
// result. The switch has no default case, which lets a compiler warn about a tab that was left
// out.
PanelShop* PopupShop::PanelOf(Tab tab) const {
    switch (tab) {
        case Tab::Promotions:
            return _panelPromotions.Get();
        case Tab::ThrowbackKits:
            return _panelShopThrowbackKits.Get();
        case Tab::LegendaryMonday:
            return _panelLegendaryMonday.Get();
        case Tab::LegendaryDailyDeal:
            return _panelShopLegendaryDailyDeal.Get();
        case Tab::PlayerDeal:
            return _panelPlayerDeal.Get();
        case Tab::CardPacks:
            return _panelCardPacks.Get();
        case Tab::PiggyBank:
            return _panelPiggyBank.Get();
        case Tab::DailyDeals:
            return _panelDailyDeals.Get();
        case Tab::ProgressiveRewards:
            return _panelProgressiveRewards.Get();
        case Tab::AdsPack:
            return _panelAdsPack.Get();
        case Tab::Coins:
            return _panelCoinPacks.Get();
        case Tab::Gems:
            return _panelGemPacks.Get();
        case Tab::Tickets:
            return _panelTickets.Get();
    }
    return nullptr;
}

// The tab's enum value is the index into tabs, so the buttons must be stored in the order of the
// enum. The loops that cast an index back to a Tab rely on the same rule.
GameEngineTabLayoutButton* PopupShop::TabOf(Tab tab) const {
    return tabs[static_cast<size_t>(tab)].Get();
}

// ---- opening and closing ----

void PopupShop::OnMenuOpening() {
    // Drops a shortfall left from an earlier visit. One that is set between here and OnMenuOpened
    // is shown once the popup is open.
    insufficientFunds.reset();
    RegisterTabs();
    lastSelectedTabLayoutEntry = nullptr;
    if (_panelPiggyBank) _panelPiggyBank->OnShopOpening();
    // An empty value takes away the "you need more" line that an earlier refusal may have left on
    // a currency panel.
    for (Tab currency : {Tab::Coins, Tab::Gems, Tab::Tickets})
        if (PanelShop* panel = PanelOf(currency)) panel->ShowOutOfCurrency(std::nullopt);
    if (panelCurrencyRT) panelCurrencyRT->Owner().SetActive(PanelShopTickets::CanPurchaseTickets());
    Menu::OnMenuOpening();
}

// Runs at each opening, so the tab row is emptied before the buttons are added; otherwise each
// visit would add them once more. A missing button is skipped, and a button without a panel is
// still added to the row.
void PopupShop::RegisterTabs() {
    if (!_tabLayoutGroup) return;
    _tabLayoutGroup->Reset();
    _tabLayoutGroup->tabLayoutButtons.clear();
    _tabLayoutGroup->scrollRect = scrollRect;
    for (size_t i = 0; i < kTabCount; ++i) {
        ShopTabLayoutButton* tab = tabs[i].Get();
        if (!tab) continue;
        _tabLayoutGroup->Add(*tab);
        PanelShop* panel = PanelOf(static_cast<Tab>(i));
        if (!panel) continue;
        // The button and the panel learn of each other here. SetLastSelectedTab later reads
        // contentTab to see whether the remembered tab still has something to show.
        tab->contentTab = panel->Owner().GetRectTransform();
        panel->tabLayoutButton = tab;
        // Lets an animation that is meant to play once play again on this visit.
        if (panel->panelAnimation) panel->panelAnimation->ResetPlayOnceOnly();
    }
}

void PopupShop::OnMenuOpen() {
    Menu::OnMenuOpen();
    // Builds before subscribing, so the first fill is done directly and later ones come through
    // OnShopUpdated.
    BuildShops();
    if (ShopManager* shops = ShopManager::InstanceIfAwake()) shops->MarkShopVisited();
    // The flag keeps a second OnMenuOpen without a close between from subscribing twice.
    // OnMenuClosing clears it together with the subscriptions.
    if (!subscribed_) {
        ShopManager::onShopUpdated.Subscribe(*this, [this] { OnShopUpdated(); });
        PlayerAccount::onCardsRedeemed.Subscribe(*this, [this](const std::string&) { OnCardsRedeemed(); });
        AdsPacksManager::OnAdsPackVideosIncreased.Subscribe(*this, [this] {
            if (_panelAdsPack) _panelAdsPack->OnVideosIncreased();
        });
        subscribed_ = true;
    }
    RefreshBalances();
}

void PopupShop::OnMenuOpened() {
    Menu::OnMenuOpened();
    ShowInsufficientFunds();
}

void PopupShop::OnMenuClosing() {
    Menu::OnMenuClosing();
    ShopManager::onShopUpdated.UnsubscribeAll(this);
    PlayerAccount::onCardsRedeemed.UnsubscribeAll(this);
    AdsPacksManager::OnAdsPackVideosIncreased.UnsubscribeAll(this);
    subscribed_ = false;
}

void PopupShop::OnMenuClosed() {
    // The panels let go of what they hold only when the popup has closed, not while it is still
    // closing and may be on screen.
    for (size_t i = 0; i < kTabCount; ++i)
        if (PanelShop* panel = PanelOf(static_cast<Tab>(i))) panel->Release();
    Menu::OnMenuClosed();
}

void PopupShop::OnReloginRequested() {
    Menu::OnReloginRequested();
    PopMenu();
}

void PopupShop::OnBackClicked() {
    GameEngineAudio::ClickIfAwake();
    PopMenu();
}

// ---- building ----

void PopupShop::BuildShops() {
    // The steps build on one another: visibility can be judged only after the stores are filled,
    // and the tab to show is chosen by which panels are still active after that.
    UpdateStores();
    InstallPurchaseHandlers();
    UpdateTabButtonTexts();
    UpdateStoreVisibility();
    SetLastSelectedTab();
    if (lastSelectedTabLayoutEntry && _tabLayoutGroup)
        _tabLayoutGroup->Select(*lastSelectedTabLayoutEntry, false);
}

void PopupShop::UpdateStores() {
    // Every rebuild starts with every panel in place; the visibility rule hides the empty ones again.
    for (Tab tab : kRebuildOrder)
        if (PanelShop* panel = PanelOf(tab)) panel->Owner().SetActive(true);
    // A second loop, so that each panel is filled while all the bound ones are active, and none
    // depends on its place in the order for that.
    for (Tab tab : kRebuildOrder)
        if (PanelShop* panel = PanelOf(tab)) panel->UpdateStore();
}

void PopupShop::UpdateStoreVisibility() {
    for (size_t i = 0; i < kTabCount; ++i)
        if (PanelShop* panel = PanelOf(static_cast<Tab>(i))) panel->UpdateStoreVisibility();
    // A panel shows exactly when its tab does, from now on rather than from the tab row's next frame.
    for (size_t i = 0; i < kTabCount; ++i) {
        PanelShop* panel = PanelOf(static_cast<Tab>(i));
        GameEngineTabLayoutButton* tab = TabOf(static_cast<Tab>(i));
        if (!panel || !tab) continue;
        // The two flags are brought together in both directions. A hidden panel hides its tab,
        // then the panel takes the tab's state, so the pair ends up active only if both were
        // active: a panel that is on with its tab off goes off too.
        if (!panel->Owner().ActiveSelf()) tab->Owner().SetActive(false);
        panel->Owner().SetActive(tab->Owner().ActiveSelf());
    }
    // Asks the tab row to arrange itself again, since tabs may have appeared or gone.
    if (_tabLayoutGroup) _tabLayoutGroup->dirty = true;
}

void PopupShop::UpdateTabButtonTexts() {
    const ShopManager* shops = ShopManager::InstanceIfAwake();
    if (!shops || !shops->Shops) return;
    const auto label = [this](Tab tab, const std::string& text) {
        GameEngineTabLayoutButton* button = TabOf(tab);
        if (button && button->labelText) button->labelText->SetText(text);
    };
    // The weekday is part of the text that gets translated. A DayOfWeek of "MONDAY" looks up
    // "LEGENDARY MONDAY" as a whole, so each weekday used needs an entry of its own.
    if (shops->Shops->LegendaryMonday)
        label(Tab::LegendaryMonday,
              GameEngineLocalization::Translate("LEGENDARY " + shops->Shops->LegendaryMonday->DayOfWeek));
    if (shops->Shops->LegendaryDailyDeal)
        label(Tab::LegendaryDailyDeal,
              GameEngineLocalization::Translate(shops->Shops->LegendaryDailyDeal->LocalizedName));
}

// Keeps the remembered tab while its panel is active. Otherwise the first featured tab with an
// active panel wins: with promotions hidden and both legendary panels showing, LegendaryMonday is
// taken. OnMenuOpening clears the memory, so a choice lasts for one visit.
void PopupShop::SetLastSelectedTab() {
    if (lastSelectedTabLayoutEntry && lastSelectedTabLayoutEntry->contentTab &&
        lastSelectedTabLayoutEntry->contentTab->Owner().ActiveSelf())
        return;
    for (Tab tab : kFeaturedTabs) {
        if (TabOf(tab) && Shows(PanelOf(tab))) {
            lastSelectedTabLayoutEntry = TabOf(tab);
            return;
        }
    }
    // The last resort is taken without checking that its panel shows, and is null if the button
    // isn't bound; BuildShops checks for that before it selects.
    lastSelectedTabLayoutEntry = TabOf(Tab::CardPacks);
}

void PopupShop::Select(Tab tab, bool animated) {
    // The request is recorded even if the tab has no button, in which case nothing else happens.
    selectedTab = tab;
    selectedAnimated = animated;
    if (GameEngineTabLayoutButton* button = TabOf(tab)) Select(*button, animated);
}

void PopupShop::Select(GameEngineTabLayoutButton& tab, bool animated) {
    // A hidden tab is selected and remembered too: once its panel is gone, the next rebuild picks the tab to
    // show in its place.
    if (_tabLayoutGroup) _tabLayoutGroup->Select(tab, animated);
    lastSelectedTabLayoutEntry = &tab;
}

// Only the contents and the visibility are refreshed. The handlers set by BuildShops stay in
// place, and the selection is left alone so that an update doesn't move the player to another tab.
void PopupShop::OnShopUpdated() {
    UpdateStores();
    UpdateStoreVisibility();
}

void PopupShop::OnCardsRedeemed() {
    // Opened packs fill the piggy bank and may have been the ads pack.
    if (_panelPiggyBank && PiggyBankManager::IsEligible()) _panelPiggyBank->UpdateStore();
    if (_panelAdsPack && AdsPacksManager::IsEligible()) _panelAdsPack->UpdateStore();
}

// Called at opening and after each request made by NewRequest has finished. Without an account the
// panels keep the values they show.
void PopupShop::RefreshBalances() {
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    if (!account) return;
    if (panelCurrencyCN) panelCurrencyCN->SetBaseValue(account->GetVirtualCurrencyBalance("CN"));
    if (panelCurrencyGM) panelCurrencyGM->SetBaseValue(account->GetVirtualCurrencyBalance("GM"));
    if (panelCurrencyRT) panelCurrencyRT->SetBaseValue(account->GetVirtualCurrencyBalance("RT"));
}

// ---- purchases ----

void PopupShop::InstallPurchaseHandlers() {
    // The handlers live in the panels, so they hold a reference that can be tested and not a bare
    // pointer; each checks it before it calls back. Installing again at the next opening replaces
    // the handlers, as they are assigned and not added.
    const engine::Ref<PopupShop> self(this);
    if (_panelCardPacks) {
        _panelCardPacks->onPurchase = [self](PanelShopCardPacks&, PanelShopCardPack& tile) {
            if (self) self->OnPurchaseCardPack(tile);
        };
        _panelCardPacks->onShowDetails = [self](const PanelCardPackDetailsConfigData& data) {
            if (self) self->ShowPanelShopCardPackDetails(data);
        };
    }
    // Coins and gems can share one handler, because the tile's store item already says what is
    // bought.
    for (PanelShopCurrencyPacks* panel : {_panelCoinPacks.Get(), _panelGemPacks.Get()}) {
        if (!panel) continue;
        panel->onPurchase = [self](PanelShopCurrencyPacks&, PanelShopNodeSmall& tile) {
            if (self) self->OnPurchaseCurrency(tile);
        };
    }
    if (_panelDailyDeals)
        _panelDailyDeals->onPurchase = [self](PanelShopDailyDeals&, PanelShopNodeSmall& tile) {
            if (self) self->OnPurchaseDailyDeal(tile);
        };
    if (_panelLegendaryMonday)
        _panelLegendaryMonday->onPurchase = [self](PanelShopLegendaryMonday&, PanelShopNodeLegendary& tile) {
            if (self) self->OnPurchaseLegendaryMonday(tile);
        };
    // This panel is of the same type as the legendary one, but needs a handler of its own: the
    // offer has to be bought from the PlayerDeal shop, not from LegendaryMonday.
    if (_panelPlayerDeal)
        _panelPlayerDeal->onPurchase = [self](PanelShopLegendaryMonday&, PanelShopNodeLegendary& tile) {
            if (self) self->OnPurchasePlayerDeal(tile);
        };
    if (_panelTickets)
        _panelTickets->onPurchase = [self](PanelShopTickets&, PanelShopNodeTickets& tile) {
            if (self) self->OnPurchaseRoverTicket(tile);
        };
    if (_panelPromotions)
        _panelPromotions->onPurchase = [self](PanelShopPromotions&, PanelPromoSmall& tile) {
            if (self) self->OnPurchasePromo(tile);
        };
    if (_panelPiggyBank) {
        _panelPiggyBank->onPurchase = [self](PanelShopPiggyBank&) {
            if (self) self->OnPurchasePiggyBank();
        };
        _panelPiggyBank->onSimulate = [self](const std::string& action) {
            if (self) self->OnSimulatePiggyBank(action);
        };
    }
    if (_panelAdsPack)
        _panelAdsPack->OnPurchase = [self](PanelShopAdsPack&) {
            if (self) self->OnPurchaseAdsPack();
        };
    if (_panelShopLegendaryDailyDeal)
        _panelShopLegendaryDailyDeal->OnPurchase = [self](PanelShopLegendaryDailyDeal&,
                                                          PanelShopNodeLegendaryDailyDeal& tile) {
            if (self) self->OnPurchaseLegendaryDailyDeal(tile);
        };
    if (_panelShopThrowbackKits)
        _panelShopThrowbackKits->OnPurchase = [self](PanelShopThrowbackKits&,
                                                     PanelShopNodeThrowbackKit& tile) {
            if (self) self->OnPurchaseThrowbackKit(tile);
        };
    if (_panelProgressiveRewards) {
        _panelProgressiveRewards->onPurchase = [self](ProgressiveRewardsShopNode& node) {
            if (self) self->OnPurchaseProgressiveRewards(node);
        };
        _panelProgressiveRewards->onShowLadder = [self] {
            MenuManager* menus = MenuManager::Current();
            // Support is tested at the press, since the ladder or its store may have changed after
            // the panel was filled.
            if (self && menus && menus->PopupProgressiveRewards && PopupProgressiveRewards::IsSupported())
                menus->PushMenu(menus->PopupProgressiveRewards.Get());
        };
    }
}

// Makes a request with the callbacks most purchases share. Callers fill in what is bought and may
// pass one more step to run at the end.
std::shared_ptr<ShopPurchaseRequest> PopupShop::NewRequest(std::function<void()> afterFinished) {
    auto request = std::make_shared<ShopPurchaseRequest>();
    request->menu = this;
    const engine::Ref<PopupShop> self(this);
    // The balances come first, then the caller's step. A finished request may also be a cancelled
    // or failed one, as the ladder's handler shows by testing the result, so afterFinished must
    // not take success for granted.
    request->onFinished = [self, afterFinished = std::move(afterFinished)](ShopPurchaseRequest&) {
        if (!self) return;
        self->RefreshBalances();
        if (afterFinished) afterFinished();
    };
    request->onInsufficientFunds = [self](ShopPurchaseRequest& refused, const InsufficientFunds& funds) {
        if (self) self->OnInsufficientFunds(refused, funds);
    };
    return request;
}

void PopupShop::Purchase(std::shared_ptr<ShopPurchaseRequest> request) {
    if (ShopManager* shops = ShopManager::InstanceIfAwake()) shops->Purchase(std::move(request));
}

void PopupShop::OnPurchaseCurrency(PanelShopNodeSmall& tile) {
    auto request = NewRequest();
    request->storeItem = tile.storeItem;
    request->adPlacementId = "Currency";
    Purchase(std::move(request));
}

void PopupShop::OnPurchaseCardPack(PanelShopCardPack& tile) {
    // Sets the tile's current store item on it again, so the tile is refreshed after the purchase.
    // The reference is tested because the tile may be gone by then.
    auto request = NewRequest([node = engine::Ref<PanelShopCardPack>(&tile)] {
        if (node) node->SetStoreItem(node->storeItem);
    });
    request->storeItem = tile.storeItem;
    request->showOpenAnimation = true;
    request->adPlacementId = "CardPack";
    Purchase(std::move(request));
}

// Shared by the offers that belong to a shop. The pointer to a member picks that shop out of
// Shops, whatever its type, and the request takes it as a general shop pointer.
// &Shops::DailyDeals, for example, puts the current DailyDeals in request->shop.
template <class Kind>
void PopupShop::PurchaseOffer(const ShopNode& tile, std::shared_ptr<Kind> Shops::*kind,
                              bool showOpenAnimation) {
    const ShopManager* shops = ShopManager::InstanceIfAwake();
    auto request = NewRequest();
    request->shopItem = tile.shopItem;
    request->storeItem = tile.storeItem;
    // Read at the moment of the press, so the request carries the shop as it is after the latest
    // update. It stays unset while the shops aren't loaded.
    if (shops && shops->Shops) request->shop = (*shops->Shops).*kind;
    request->showOpenAnimation = showOpenAnimation;
    Purchase(std::move(request));
}

void PopupShop::OnPurchaseDailyDeal(PanelShopNodeSmall& tile) {
    PurchaseOffer(tile, &Shops::DailyDeals, tile.showOpenAnimation);
}

void PopupShop::OnPurchaseLegendaryMonday(PanelShopNodeLegendary& tile) {
    PurchaseOffer(tile, &Shops::LegendaryMonday, false);
}

void PopupShop::OnPurchasePlayerDeal(PanelShopNodeLegendary& tile) {
    PurchaseOffer(tile, &Shops::PlayerDeal, false);
}

void PopupShop::OnPurchaseLegendaryDailyDeal(PanelShopNodeLegendaryDailyDeal& tile) {
    PurchaseOffer(tile, &Shops::LegendaryDailyDeal, false);
}

void PopupShop::OnPurchaseRoverTicket(PanelShopNodeTickets& tile) {
    auto request = NewRequest([panel = engine::Ref<PanelShopTickets>(_panelTickets.Get())] {
        if (panel) panel->UpdateStore();
    });
    request->storeItem = tile.storeItem;
    request->showOpenAnimation = true;
    request->adPlacementId = "Currency";
    Purchase(std::move(request));
}

void PopupShop::OnPurchaseThrowbackKit(PanelShopNodeThrowbackKit& tile) {
    PurchaseOffer(tile, &Shops::ThrowbackKits, true);
}

void PopupShop::OnPurchaseProgressiveRewards(ProgressiveRewardsShopNode& node) {
    const PanelShopNodeSmall* reward = node.GetPanelShopNode();
    if (!reward) return;
    // Switched off before the purchase starts, so a second tap can't begin another video for the
    // same reward.
    node.SetVideoButtonEnabled(false);
    const ShopManager* shops = ShopManager::InstanceIfAwake();
    auto request = std::make_shared<ShopPurchaseRequest>();
    request->menu = this;
    request->shopItem = reward->shopItem;
    request->storeItem = reward->storeItem;
    if (shops && shops->Shops) request->shop = shops->Shops->ProgressiveVideoRewards;
    request->showOpenAnimation = reward->showOpenAnimation;
    // A video not watched to its end gives the button back; after a reward the rebuild shows the ladder.
    request->onFinished = [tile = engine::Ref<ProgressiveRewardsShopNode>(&node)](ShopPurchaseRequest& done) {
        if (tile && (done.result.Cancelled || !done.result.Success)) tile->SetVideoButtonEnabled(true);
    };
    Purchase(std::move(request));
}

// Either buys the promotion on the spot or opens its own popup. A tile with no promotion does
// nothing.
void PopupShop::OnPurchasePromo(PanelPromoSmall& tile) {
    if (!tile.promotion) return;
    const std::shared_ptr<Promotion> promotion = tile.promotion;
    const std::shared_ptr<ShopItem> first = promotion->Items.empty() ? nullptr : promotion->Items.front();
    // An instant purchase needs a first item, and one that carries no action to perform: such an
    // action is left to the promotion's popup. An empty promotion therefore takes the popup path
    // too.
    const bool instant = PanelPromoSmall::IsInstantPurchase(*promotion) && first &&
                         !(first->CustomData && first->CustomData->RequestAction);
    if (!instant) {
        MenuManager* menus = MenuManager::Current();
        const engine::Ref<PopupShop> self(this);
        if (menus)
            menus->ShowPromotion(*promotion, PromotionContext::Shop, PromotionImpression::Click, [self] {
                if (self) self->OnPromotionClosed();
            });
        return;
    }
    // A second press on an offer already taken ends here, before a click is reported or a request
    // made.
    if (promotion->IsRedeemed(first->UID)) return;
    if (GameEngineAnalytics* analytics = GameEngineAnalytics::Instance())
        analytics->ClickPromotion(*promotion, PromotionContext::Shop, PromotionImpression::Click,
                                  first.get());
    auto request = NewRequest([panel = engine::Ref<PanelShopPromotions>(_panelPromotions.Get())] {
        if (panel) panel->UpdateStore();
    });
    request->shopItem = first;
    request->storeItem = first->storeItem;
    request->shop = promotion;
    request->showOpenAnimation = true;
    request->adPlacementId = "Promotion";
    // The back end hears of a bought promotion before the panel is rebuilt.
    request->onFinished = [promotion, first,
                           rebuild = std::move(request->onFinished)](ShopPurchaseRequest& done) {
        // The handler made by NewRequest was moved into rebuild before this one took its place. It
        // has to be called at the end, for a failed purchase too, or the balances and the
        // promotions panel would not be refreshed.
        PromotionManager* promotions = PromotionManager::InstanceIfAwake();
        if (done.result.Success && promotions)
            promotions->SendPromotionEvent("Purchased", *promotion, first.get(), first->storeItem.get());
        if (rebuild) rebuild(done);
    };
    Purchase(std::move(request));
}

// Acts only if the closed promotion left an action for this menu. A "MenuNavigation" whose "Menu"
// is "RewardedVideos" is met here, by changing the tab; anything else closes the shop.
void PopupShop::OnPromotionClosed() {
    MenuManager* menus = MenuManager::Current();
    if (!menus || !menus->HasPendingRequestAction(this)) return;
    const RequestAction& pending = *menus->RequestAction();
    const auto menu = pending.Parameters.find("Menu");
    if (pending.Action == "MenuNavigation" && menu != pending.Parameters.end() &&
        menu->second == "RewardedVideos") {
        // Clears the action so that it isn't carried out a second time. The variable pending is a
        // reference to it, so nothing may read pending or menu after this.
        menus->SetRequestAction(std::nullopt);
        Select(Tab::ProgressiveRewards, false);
        return;
    }
    // The main menu carries the request out.
    PopMenu();
}

// A bank that is sold for real in the store takes its own path. Otherwise the price is compared
// with the balance first, so a shortfall is shown without any request to redeem.
void PopupShop::OnPurchasePiggyBank() {
    const PiggyBankManager* bank = PiggyBankManager::InstanceIfAwake();
    if (!bank) return;
    if (bank->IsBoughtInStore()) return PurchasePiggyBankInStore(*bank);
    PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    const auto price = bank->GetPrice();
    if (!price || !account) return;
    std::optional<InsufficientFunds> missing;
    if (account->InsufficientFunds(price->Currency, price->Amount, missing) && missing) {
        // The press came from this open shop: the shortfall shows here at once.
        insufficientFunds = *missing;
        ShowInsufficientFunds();
        return;
    }
    // The spinner stays up until PiggyBankRedeem gets an answer; both of its callbacks take it
    // down.
    ShowPurchasingSpinner(std::nullopt);
    PiggyBankRedeem();
}

void PopupShop::PurchasePiggyBankInStore(const PiggyBankManager& bank) {
    // (piggy bank) The spinner shows before the purchase starts: the store may answer at once.
    ShowPurchasingSpinner(std::nullopt);
    const bool started = bank.PurchaseInStore(
        this, [self = engine::Ref<PopupShop>(this)](const GameEnginePlayerAccountPurchaseResult& result) {
            if (self) self->OnPiggyBankBoughtInStore(result);
        });
    // A purchase that didn't start has nothing to wait for, so the spinner is taken down here.
    if (!started) HideSpinner();
}

void PopupShop::OnPiggyBankBoughtInStore(const GameEnginePlayerAccountPurchaseResult& result) {
    // Both kinds of refusal end in the failure spinner. The message is empty when only funds were
    // short, since the text comes from the error.
    if (result.insufficientFunds || result.error) {
        ShowPurchaseFailedSpinner(
            {result.userCancelled, result.error ? result.error->errorMessage : std::string()});
        return;
    }
    PiggyBankManager* bank = PiggyBankManager::InstanceIfAwake();
    if (!bank) return HideSpinner();
    // Stays empty if the store returned no item or a null one; the purchase is reported all the
    // same.
    std::optional<std::string> instance;
    if (!result.itemInstances.empty() && result.itemInstances.front())
        instance = result.itemInstances.front()->instanceId;
    // The back end takes the bought bank first; only then is it broken.
    bank->PiggyBankPurchase(instance, true, [self = engine::Ref<PopupShop>(this)](bool recorded) {
        if (!self) return;
        // The spinner is left up on purpose here, as redeeming carries on under it. Only a
        // purchase that wasn't recorded takes it down at this point.
        if (recorded) return self->PiggyBankRedeem();
        self->HideSpinner();
    });
}

void PopupShop::OnSimulatePiggyBank(const std::string& action) {
    PiggyBankManager* bank = PiggyBankManager::InstanceIfAwake();
    if (!bank) return;
    ShowPurchasingSpinner(std::nullopt);
    const engine::Ref<PopupShop> self(this);
    // The panel is filled again before the spinner goes, so the old state isn't seen in between.
    // The second callback only removes the spinner.
    bank->Simulate(
        action,
        [self](bool) {
            if (!self) return;
            if (self->_panelPiggyBank) self->_panelPiggyBank->UpdateStore();
            self->HideSpinner();
        },
        [self] {
            if (self) self->HideSpinner();
        });
}

void PopupShop::OnPurchaseAdsPack() {
    const AdsPacksManager* adsPacks = AdsPacksManager::InstanceIfAwake();
    // The pack is null unless it can be redeemed now, so a press that comes too early does
    // nothing. The popup's callback refreshes the panel.
    const CardPack* pack = adsPacks && adsPacks->CanRedeem() ? adsPacks->GetAdsPack() : nullptr;
    const auto& showPopupPackOpen = ShopHooks::Current().showPopupPackOpen;
    if (!pack || !showPopupPackOpen) return;
    showPopupPackOpen({*pack}, true, [panel = engine::Ref<PanelShopAdsPack>(_panelAdsPack.Get())](bool) {
        if (panel) panel->UpdateStore();
    });
}

// ---- refusals ----

void PopupShop::OnInsufficientFunds(ShopPurchaseRequest&, const InsufficientFunds& funds) {
    insufficientFunds = funds;
    ShowInsufficientFunds();
}

// Uses up the stored shortfall. With 50 "GM" missing, it selects the gems tab, writes the missing
// 50 with "YOU NEED" and "MORE" on that panel, reports the refusal and forgets it. With nothing
// stored it does nothing, so OnMenuOpened can call it each time.
void PopupShop::ShowInsufficientFunds() {
    if (!insufficientFunds) return;
    const std::string& currency = insufficientFunds->currency;
    // Tickets also stands for any unknown currency, but the test on the next line lets only the
    // three known codes select a tab. An unknown one is just reported.
    const Tab tab = currency == "CN" ? Tab::Coins : currency == "GM" ? Tab::Gems : Tab::Tickets;
    if (currency == "CN" || currency == "GM" || currency == "RT") {
        Select(tab, true);
        const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
        if (PanelShop* panel = PanelOf(tab); panel && account)
            panel->ShowOutOfCurrency(account->GetFormattedCurrencyString(
                currency, insufficientFunds->amountMissing, PlayerAccount::CurrencyVariant::Single,
                GameEngineLocalization::Translate("YOU NEED"), GameEngineLocalization::Translate("MORE")));
    }
    ReportInsufficientFunds(*insufficientFunds);
    // Comes last because currency refers to text inside the stored value. Clearing it keeps the
    // same shortfall from being shown twice.
    insufficientFunds.reset();
}

void PopupShop::ReportInsufficientFunds(const InsufficientFunds& funds) {
    // Only reported: nothing waits for the reply or its error.
    if (PlayerAccount* account = PlayerAccount::InstanceIfAwake())
        account->ExecuteTyped(
            ServerFunctions::InsufficientFunds, InsufficientFundsRequest{funds}, [](const engine::Json&) {},
            [](const GameEnginePlayerAccountErrorExecute&) {});
}

// ---- the piggy bank and the pack details ----

void PopupShop::PiggyBankRedeem() {
    // Counts the attempts, including one that ends at once because there is no bank.
    ++piggyBankRedeems;
    PiggyBankManager* bank = PiggyBankManager::InstanceIfAwake();
    if (!bank) return;
    const engine::Ref<PopupShop> self(this);
    bank->Redeem(
        PiggyBankManager::RedeemContext::Shop,
        [self](bool succeeded) {
            const PiggyBankManager* redeemed = PiggyBankManager::InstanceIfAwake();
            MenuManager* menus = MenuManager::Current();
            // Doesn't depend on self, so the cards won are shown even if the shop has gone in the
            // meantime.
            if (succeeded && redeemed && redeemed->HasCardPacks() && menus) menus->ShowPopupPiggyExplode({});
            if (self) self->HideSpinner();
        },
        [self] {
            if (self) self->HideSpinner();
        });
}

void PopupShop::ShowPanelShopCardPackDetails(const PanelCardPackDetailsConfigData& data) {
    MenuManager* menus = MenuManager::Current();
    PopupCardPackDetails* details = menus ? menus->PopupCardPackDetails.Get() : nullptr;
    if (!details) return;
    // The popup gets its content before it is pushed, so it doesn't open with the details of the
    // previous pack.
    details->Set(data);
    menus->PushMenu(details);
}

}  // namespace courtrover
