// The shop's own-flow tabs at a full-HD window against the local back end: a balance's add button leads a
// player from the hub to the shop's gem tab, and the offers, piggy-bank, ads-pack and tickets tabs bring
// their panels into view with what they hold: a promotion, a full piggy bank with its price, an ads pack with
// its ticked videos, and the win-streak tickets of the test content's own store.

#include <gtest/gtest.h>

#include <string>

#include "WindowAgainstBackend.h"
#include "account/PlayerAccount.h"
#include "backend/Store.h"
#include "collection/AdsPacksManager.h"
#include "collection/PiggyBankManager.h"
#include "collection/PromotionManager.h"
#include "collection/PromotionPictures.h"
#include "competition/WinStreakManager.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/JsonMapping.h"
#include "kit/BackendContentFolder.h"
#include "main_screens/screens/MenuMain.h"
#include "shop/screens/PanelCurrency.h"
#include "shop/screens/PanelPromoSmall.h"
#include "shop/screens/PanelShopAdsPack.h"
#include "shop/screens/PanelShopNodeSmall.h"
#include "shop/screens/PanelShopPanels.h"
#include "shop/screens/PanelShopPiggyBank.h"
#include "shop/screens/PanelShopPiggyBankContent.h"
#include "shop/screens/PanelShopPromotions.h"
#include "shop/screens/PopupShop.h"
#include "ui/CountingValue.h"
#include "ui/GameEngineTabLayoutButton.h"
#include "ui/Layout.h"
#include "ui/LayoutBuilder.h"

namespace e2e {
namespace {

using courtrover::PopupShop;

// The shipped content with a ticket store of one offer (five tickets for 30 gems) and the win streak open
// from the first rank.
class TicketsOnSale : public testkit::BackendContentFolder {
public:
    TicketsOnSale() {
        courtrover::backend::Json catalog = Read("catalog.json");
        catalog["Items"].push_back(courtrover::backend::Json::parse(R"({
            "ItemId": "tickets_5", "ItemClass": "ShopItemDefinition", "DisplayName": "Five Tickets",
            "VirtualCurrencyPrices": {"GM": 30}, "Bundle": {"BundledVirtualCurrencies": {"RT": 5}},
            "CustomData": {"Sprite": "Currency/RT", "SpriteBackground": "ShopNodeSmallBackground/Blue",
                           "CardPack": {"Content": [{"Type": "Currency", "Currency": "RT", "Amount": 5}]}}})"));
        Write("catalog.json", catalog.dump());
        Write("stores/Tickets.json",
              R"({"StoreId": "Tickets", "MarketingData": {"DisplayName": "Tickets"},
                  "Store": [{"ItemId": "tickets_5", "VirtualCurrencyPrices": {"GM": 30}}]})");
        courtrover::backend::Json stores = Read("title/Stores.json");
        stores.push_back("Tickets");
        Write("title/Stores.json", stores.dump());
        courtrover::backend::Json winStreak = Read("title/WinStreak.json");
        winStreak["MinRank"] = 0;
        Write("title/WinStreak.json", winStreak.dump());
    }
};

class ShopFeatureTabsInAWindow : public WindowAgainstBackend {
protected:
    ShopFeatureTabsInAWindow() : WindowAgainstBackend({1920, 1080}) {}
    void SetUp() override {
        backendDataDirectory = content.DataDirectory();
        WindowAgainstBackend::SetUp();
    }

    static courtrover::MenuManager& Menus() { return *courtrover::MenuManager::Current(); }

    // What the back end has no functions for yet reaches the managers as their data would: a promotion,
    // a full piggy bank, an ads pack two videos into three, and an open win-streak event.
    static void FeatureData() {
        courtrover::PlayerAccount& account = *courtrover::PlayerAccount::Instance();
        account.titleData->PiggyBank.emplace();
        account.titleData->AdsPacks.emplace();
        // Its pop-up picture on disk, as the promotions manager leaves it: without it no promotion is ready.
        courtrover::testing_promotions::PutPopupPictureOnDisk("https://cdn.test/starter.png");
        courtrover::PromotionManager::Instance()->UpdatePromotions(
            engine::FromJson<courtrover::Promotions>(engine::Json::parse(
                R"({"PromotionsActive":[{"Store":"Main","Name":"StarterOffer",
                    "CustomData":{"Title":"STARTER OFFER","SubTitle":"A PACK OF PLAYERS FOR NEW TEAMS",
                                  "UrlPromotion":"https://cdn.test/starter.png"}}]})")));
        courtrover::PiggyBankUserData bank;
        bank.Points = 300;
        bank.PointsRequired = 300;
        bank.Price = courtrover::CurrencyPrice{"GM", 40};
        bank.Rewards = {courtrover::CardPackContent("CardPack", "Gold")};
        courtrover::PiggyBankManager::Instance()->userConfiguration = bank;
        courtrover::AdsPacksUserData cycle;
        cycle.Uid = "ads-1";
        cycle.AdsRequired = 3;
        cycle.WatchedIds = std::vector<std::string>{"v1", "v2"};
        courtrover::CardPack pack;
        pack.UID = "ads-pack";
        pack.SubType = "Super";
        pack.DisplayName = "SUPER PACK";
        pack.Tier = 2;
        cycle.CardPacks = {pack};
        courtrover::AdsPacksManager::Instance()->UpdateAdsPacks(cycle);
        courtrover::WinStreakManager::Instance()->userConfiguration.Event.emplace();
    }

    // Brings a tab's panel into view by a click on the tab; the panel as it then lies on the screen.
    engine::Rect ShowTab(PopupShop& shop, PopupShop::Tab tab, const std::string& frame) {
        ClickOn(shop.TabOf(tab)->Owner());
        Frames(50);
        Keep(frame);
        return ScreenRect(shop.PanelOf(tab)->Owner());
    }

    bool InView(const engine::Rect& rect) const {
        return rect.XMin() >= 0 && rect.XMax() <= static_cast<float>(window.width);
    }

    TicketsOnSale content;
};

TEST_F(ShopFeatureTabsInAWindow, TheAddButtonLeadsToTheGemTabAndEachFeatureTabShowsItsContent) {
    ASSERT_NO_FATAL_FAILURE(PlayerOnTheHub());
    FeatureData();

    // A gem balance with its add button over the hub, as a screen's header carries one.
    engine::SceneObject& hub = Menus().MenuMain->Owner();
    engine::SceneObject& balance = courtrover::LayoutBuilder::Build(
        courtrover::PanelCurrency::Layout(
            "GemBalance", courtrover::layout::At(courtrover::layout::Anchor::BottomLeft, {60, 60}, {280, 80}),
            "GM"),
        &hub.GetTransform());
    Frames(10);
    auto* gems = balance.GetComponent<courtrover::PanelCurrency>();
    ASSERT_TRUE(gems && gems->buttonAddCurrency);
    Keep("hub-with-a-gem-balance");
    ClickOn(gems->buttonAddCurrency->Owner());
    PopupShop* shop = Menus().PopupShop.Get();
    ASSERT_TRUE(FramesUntil([&] { return Opened(shop); }))
        << "the click reached " << TopmostOver(gems->buttonAddCurrency->Owner());
    Frames(30);
    Keep("shop-opened-by-the-gem-add-button");
    EXPECT_EQ(shop->selectedTab, PopupShop::Tab::Gems);
    EXPECT_FALSE(shop->selectedAnimated) << "opened on the tab at once";
    EXPECT_TRUE(InView(ScreenRect(shop->_panelGemPacks->Owner()))) << "the gem panel is in view";

    const engine::Rect offers = ShowTab(*shop, PopupShop::Tab::Promotions, "shop-offers-tab");
    EXPECT_TRUE(InView(offers));
    ASSERT_EQ(shop->_panelPromotions->tiles.size(), 1u);
    courtrover::PanelPromoSmall& promotion = *shop->_panelPromotions->tiles[0];
    EXPECT_TRUE(Shows("STARTER OFFER", promotion.Owner()));
    EXPECT_TRUE(Shows("A PACK OF PLAYERS FOR NEW TEAMS", promotion.Owner()));
    EXPECT_TRUE(Shows("OPEN", promotion.buttonOpen->Owner()));
    EXPECT_FALSE(promotion.buttonPurchase->Owner().ActiveSelf()) << "not bought from its tile";
    EXPECT_FALSE(promotion.labelExpire->Owner().ActiveSelf()) << "a promotion without an end shows no time";

    const engine::Rect piggy = ShowTab(*shop, PopupShop::Tab::PiggyBank, "shop-piggy-bank-tab");
    EXPECT_TRUE(InView(piggy));
    const courtrover::PiggyBankContent& bank = *shop->_panelPiggyBank->piggyContent;
    EXPECT_TRUE(Shows("FULL", bank.labelProgress->Owner()));
    EXPECT_TRUE(bank.buttonPurchase->Owner().ActiveInHierarchy());

    const engine::Rect ads = ShowTab(*shop, PopupShop::Tab::AdsPack, "shop-ads-pack-tab");
    EXPECT_TRUE(InView(ads));
    courtrover::PanelShopAdsPack& adsPack = *shop->_panelAdsPack;
    EXPECT_TRUE(Shows("SUPER PACK", adsPack.Owner()));
    EXPECT_TRUE(Shows("Tier 2", adsPack.labelTier->Owner()));
    EXPECT_TRUE(Shows("Open", adsPack.buttonOpen->Owner()));

    ASSERT_TRUE(shop->TabOf(PopupShop::Tab::Tickets)->Owner().ActiveSelf()) << "tickets sell with the event";
    EXPECT_TRUE(shop->panelCurrencyRT->Owner().ActiveSelf());
    const engine::Rect tickets = ShowTab(*shop, PopupShop::Tab::Tickets, "shop-tickets-tab");
    EXPECT_TRUE(InView(tickets));
    ASSERT_EQ(shop->_panelTickets->nodes.size(), 1u);
    EXPECT_TRUE(Shows("X5", shop->_panelTickets->nodes[0]->Owner()));

    // With the shop open, the add button only scrolls: to the gems, animated.
    ClickOn(shop->TabOf(PopupShop::Tab::Promotions)->Owner());
    Frames(30);
    gems->OnAddCurrencyClicked();
    EXPECT_EQ(shop->selectedTab, PopupShop::Tab::Gems);
    EXPECT_TRUE(shop->selectedAnimated);
    EXPECT_EQ(Menus().CurrentMenu.Get(), shop) << "no second shop pushed";
}

}  // namespace
}  // namespace e2e
