// The shop at a full-HD window against the local back end, as a signed-in player reaches it: the main
// menu's shop button opens it with its tabs, balances and the store's packs drawn in their tiles; the packs
// tab brings them into view, and a gem-priced Gold pack asks for confirmation, then buys with the spinner.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShopTiles.h"
#include "WindowAgainstBackend.h"
#include "account/GameEngineItemDefinition.h"
#include "account/GameEngineStore.h"
#include "backend/Store.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "framework/SceneTransitionManager.h"
#include "kit/BackendContentFolder.h"
#include "main_screens/screens/MenuMain.h"
#include "shop/screens/PanelShopCardPack.h"
#include "shop/screens/PanelShopNodeSmall.h"
#include "shop/screens/PanelShopPanels.h"
#include "shop/screens/PopupShop.h"
#include "ui/CountingValue.h"
#include "ui/Dialog.h"
#include "ui/GameEngineTabLayoutButton.h"

namespace e2e {
namespace {

using courtrover::PopupShop;

// The shipped content with enough gems to start with for a Gold pack.
class GemsToSpend : public testkit::BackendContentFolder {
public:
    GemsToSpend() {
        courtrover::backend::Json currencies = Read("currencies.json");
        for (auto& currency : currencies["Currencies"])
            if (currency["Code"] == "GM") currency["StartAmount"] = 500;
        Write("currencies.json", currencies.dump());
    }
};

class ShopInAWindow : public WindowAgainstBackend {
protected:
    ShopInAWindow() : WindowAgainstBackend({1920, 1080}) {}
    void SetUp() override {
        backendDataDirectory = content.DataDirectory();
        WindowAgainstBackend::SetUp();
    }

    static courtrover::MenuManager& Menus() { return *courtrover::MenuManager::Current(); }

    // The currency tile at that place of the panel draws its amount, and its price when it has one.
    ::testing::AssertionResult TileShows(const courtrover::PanelShop& panel, int index,
                                         const std::string& amount, const std::string& price = {}) const {
        const auto* tile =
            panel.content->GetChild(index)->Owner().GetComponent<courtrover::PanelShopNodeSmallCurrency>();
        if (!tile) return ::testing::AssertionFailure() << "no currency tile at " << index;
        if (auto shown = Shows(amount, tile->labelAmount->Owner()); !shown) return shown;
        return price.empty() ? ::testing::AssertionSuccess() : Shows(price, tile->Owner());
    }

    GemsToSpend content;
};

TEST_F(ShopInAWindow, TheShopButtonOpensThePacksAndAGemPackAsksBeforeItBuys) {
    ASSERT_NO_FATAL_FAILURE(PlayerOnTheHub());
    ClickOn(Menus().MenuMain->buttonShop->Owner());
    PopupShop* shop = Menus().PopupShop.Get();
    ASSERT_TRUE(FramesUntil([&] { return Opened(shop); }));
    ClickOn(shop->TabOf(PopupShop::Tab::CardPacks)->Owner());
    Frames(40);
    Keep("shop-card-packs");

    EXPECT_TRUE(Shows("PACKS", shop->TabOf(PopupShop::Tab::CardPacks)->Owner()));
    EXPECT_TRUE(Shows("GEMS", shop->TabOf(PopupShop::Tab::Gems)->Owner()));
    EXPECT_TRUE(Shows("500", shop->panelCurrencyGM->Owner()));
    EXPECT_TRUE(Shows("1,000", shop->panelCurrencyCN->Owner()));
    courtrover::PanelShopCardPack* basic = PackTile(*shop, "CardPack_Basic");
    courtrover::PanelShopCardPack* gold = PackTile(*shop, "CardPack_Gold");
    ASSERT_TRUE(basic && gold);
    EXPECT_TRUE(Shows("BASIC PACK", basic->Owner()));
    EXPECT_TRUE(Shows("GOLD PACK", gold->Owner()));
    // The price is drawn as its number, the gem's icon beside it.
    EXPECT_TRUE(Shows("90", gold->buttonPurchase->Owner()));

    // Every pack's badge counts the cards it deals.
    EXPECT_TRUE(Shows("x3", basic->labelBadge->Owner()));
    EXPECT_TRUE(Shows("x8", gold->labelBadge->Owner()));

    // Coins are bought with gems; each coin and gem pack shows what it credits.
    ClickOn(shop->TabOf(PopupShop::Tab::Coins)->Owner());
    Frames(50);
    EXPECT_TRUE(Shows("COINS", shop->TabOf(PopupShop::Tab::Coins)->Owner()));
    ASSERT_EQ(shop->_panelCoinPacks->content->ChildCount(), 2);
    EXPECT_TRUE(TileShows(*shop->_panelCoinPacks, 0, "1,000", "20"));
    EXPECT_TRUE(TileShows(*shop->_panelCoinPacks, 1, "6,000", "100"));

    // The gems tab scrolls its panel into view, and back.
    ClickOn(shop->TabOf(PopupShop::Tab::Gems)->Owner());
    Frames(50);
    Keep("shop-gem-packs");
    ASSERT_EQ(shop->_panelGemPacks->content->ChildCount(), 2) << "the store's two gem packs";
    EXPECT_TRUE(TileShows(*shop->_panelGemPacks, 0, "100"));
    EXPECT_TRUE(TileShows(*shop->_panelGemPacks, 1, "600"));
    // Each gem pack shows its pile of gems in their own colours, not a plain square.
    for (int index : {0, 1}) {
        const auto* tile = shop->_panelGemPacks->content->GetChild(index)
                               ->Owner()
                               .GetComponent<courtrover::PanelShopNodeSmallCurrency>();
        ASSERT_TRUE(tile && tile->imageCurrency && tile->imageCurrency->GetSprite());
        EXPECT_EQ(tile->imageCurrency->GetSprite()->name.rfind("PileGems", 0), 0u)
            << tile->imageCurrency->GetSprite()->name;
        EXPECT_EQ(tile->imageCurrency->GetColor(), engine::Color::White()) << "untinted";
    }
    // The one-column deals panel shows its title and its time left apart.
    const engine::Transform* dealsTitle = shop->_panelDailyDeals->GetTransform().Find("Title");
    ASSERT_TRUE(dealsTitle && shop->_panelDailyDeals->panelExpire);
    ASSERT_TRUE(shop->_panelDailyDeals->panelExpire->Owner().ActiveInHierarchy());
    EXPECT_FALSE(
        ScreenRect(dealsTitle->Owner()).Overlaps(ScreenRect(shop->_panelDailyDeals->panelExpire->Owner())));
    const engine::Rect gems = ScreenRect(shop->_panelGemPacks->Owner());
    EXPECT_GE(gems.XMin(), 0);
    EXPECT_LE(gems.XMax(), static_cast<float>(window.width)) << "the gem panel is in view";
    ClickOn(shop->TabOf(PopupShop::Tab::CardPacks)->Owner());
    Frames(50);

    // The close button is a drawn mark on its disc, not a word wider than it.
    const engine::Transform* close = shop->GetTransform().Find("Frame/ButtonClose");
    ASSERT_TRUE(close);
    EXPECT_EQ(close->Owner().GetComponentInChildren<engine::Text>(), nullptr);
    const engine::Image* disc = close->Owner().GetComponent<engine::Image>();
    ASSERT_TRUE(disc);
    EXPECT_TRUE(disc->GetSprite()) << "the close button draws its mark";

    ClickOn(gold->buttonPurchase->Owner());
    courtrover::Dialog* const dialog = OpenedDialog();
    ASSERT_NE(dialog, nullptr) << "a click on the price reached "
                               << TopmostOver(gold->buttonPurchase->Owner());
    Frames(10);
    Keep("shop-confirm-gold-pack");
    EXPECT_TRUE(Drawn("YOU ARE GOING TO BUY THIS PACK"));
    ASSERT_TRUE(dialog->labelButtonLeft);
    EXPECT_TRUE(Shows("CONFIRM", dialog->labelButtonLeft->Owner()));

    // The purchase runs for a few frames on the loopback: each frame is looked at as the click lands.
    const engine::Vector2 centre = ScreenRect(dialog->labelButtonLeft->Owner()).Center();
    const int x = static_cast<int>(centre.x), y = window.height - 1 - static_cast<int>(centre.y);
    ASSERT_TRUE(PushMouseMotion(x, y));
    Frames(2);
    ASSERT_TRUE(PushLeftButton(x, y, true));
    Frames(2);
    ASSERT_TRUE(PushLeftButton(x, y, false));
    bool processing = false;
    ASSERT_TRUE(FramesUntil([&] {
        // The spinner draws its word and its running dots apart.
        if (Drawn("PROCESSING") && Drawn("...")) {
            processing = true;
            // The last frame that shows it, once the confirmation has faded.
            Keep("shop-processing");
        }
        return processing && courtrover::GameEngineMenu::ActiveSpinnerCount() == 0;
    }));
    EXPECT_EQ(courtrover::PlayerAccount::Instance()->GetVirtualCurrencyBalance("GM"), 500 - 90);
}

}  // namespace
}  // namespace e2e
