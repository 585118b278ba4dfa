// The shop's deal panels as their tiles show them: the daily deals' bought offers greyed and the tab's badge
// only for a free offer still to buy; the legendary weekday deal's bought offers greyed unless its
// experiment sells them endlessly; the player deal's header and its countdown that never turns into the
// expired view.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ShopTabsFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/GameEngineCobalt.h"
#include "shop/ResourceProvider.h"
#include "shop/screens/PanelShopNodeLegendary.h"
#include "shop/screens/PanelShopNodeSmall.h"
#include "shop/screens/PanelShopPanels.h"
#include "ui/EffectGrayscale.h"
#include "ui/GameEngineTabLayoutButton.h"

namespace shoptest {
namespace {

using courtrover::PanelShop;

std::string At(engine::DateTime time) {
    return "\"" + engine::ToJson(time).get<std::string>() + "\"";
}

// An offer of 500 coins, by its catalog id and its own id, with the back end's price when one is given.
std::string CoinsOffer(const std::string& itemId, const std::string& uid, const std::string& price = "") {
    return R"({"ItemId":")" + itemId + R"(","UID":")" + uid + R"(",)" + (price.empty() ? "" : price + ",") +
           R"("CustomData":{"CardPack":{"Type":"Bundle","Content":[)"
           R"({"Type":"Currency","Currency":"CN","Amount":500}]}}})";
}

class DealPanels : public ShopTabsFixture {
protected:
    void SetUp() override {
        ShopTabsFixture::SetUp();
        ApplyCatalog(engine::Json::parse(R"([
            {"ItemId":"DealA","ItemClass":"ShopItemDefinition"},
            {"ItemId":"DealB","ItemClass":"ShopItemDefinition"}])"));
        account->SyncServerTime(account->serverTimeUTC(), true);
        // The daily deals' tiles of coins come from the resource lookup.
        courtrover::ResourceProvider::ResourceCollection tiles{"ShopNodeSmallPrefabs"};
        tiles.templates.emplace_back("Currency", engine::Templates::Find("ShopNodeSmallCurrency"));
        courtrover::ResourceProvider::Instance()->collections = {tiles};
        // Opening gives each panel its tab.
        shop->OnMenuOpening();
    }
    void HoldShops(const std::string& shopsJson) {
        shops->RebuildShops(*engine::FromJsonText<courtrover::Shops>(shopsJson), false);
    }
    // The panel's tiles of that kind, in their order.
    template <class Tile>
    static std::vector<Tile*> TilesOf(const PanelShop& panel) {
        std::vector<Tile*> tiles;
        for (int index = 0; index < panel.content->ChildCount(); ++index)
            if (auto* tile = panel.content->GetChild(index)->Owner().GetComponent<Tile>())
                tiles.push_back(tile);
        return tiles;
    }
    // Greyed out and taking no presses.
    template <class Tile>
    static bool Greyed(const Tile& tile) {
        return tile.effectGrayscale && tile.effectGrayscale->isGrayscaled && tile.canvasGroup &&
               !tile.canvasGroup->Interactable();
    }
    static bool BadgeShown(const PanelShop& panel) {
        return panel.tabLayoutButton && panel.tabLayoutButton->panelBadge &&
               panel.tabLayoutButton->panelBadge->Owner().ActiveSelf();
    }
};

// The bought offer is greyed and reads "YOURS"; the tab's badge shows only while a free offer is still to
// be bought, whatever the paid ones are.
TEST_F(DealPanels, ABoughtDailyDealIsGreyedAndOnlyAnUnboughtFreeOneBadgesTheTab) {
    AddStore("DailyDeals", {{"DealA", R"({"CN":100})"}, {"DealB", R"({"CN":100})"}});
    struct Case {
        const char* name;
        const char* redeemed;
        bool badge;
    };
    const Case cases[] = {
        {"nothing bought", "[]", true},
        {"the free one bought", R"(["Free"])", false},
        {"the paid one bought", R"(["Paid"])", true},
    };
    PanelShop& panel = *shop->_panelDailyDeals;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HoldShops(R"({"DailyDeals":{"Store":"DailyDeals","Name":"DailyDeals","RedeemedItems":)" +
                  std::string(c.redeemed) + R"(,"Items":[)" +
                  CoinsOffer("DealA", "Free", R"("Price":{"Currency":"CN","Amount":0})") + "," +
                  CoinsOffer("DealB", "Paid") + "]}}");
        panel.UpdateStore();
        const auto tiles = TilesOf<courtrover::PanelShopNodeSmall>(panel);
        ASSERT_EQ(tiles.size(), 2u);
        const std::string redeemed = c.redeemed;
        for (const auto* tile : tiles) {
            const bool bought = redeemed.find(tile->shopItem->UID) != std::string::npos;
            EXPECT_EQ(Greyed(*tile), bought) << tile->shopItem->UID;
            if (bought) {
                EXPECT_EQ(TextOf(tile->labelFree.Get()), "YOURS");
            }
        }
        EXPECT_EQ(BadgeShown(panel), c.badge);
    }
}

// Under the experiment's "Control" a bought legendary weekday offer is greyed; with any other value the
// player may buy it again and again, so it stays as it was.
TEST_F(DealPanels, ABoughtLegendaryWeekdayOfferIsGreyedUnlessItsExperimentSellsItEndlessly) {
    AddStore("LegendaryMonday", {{"DealA", R"({"GM":50})"}, {"DealB", R"({"GM":50})"}});
    HoldShops(
        R"({"LegendaryMonday":{"Store":"LegendaryMonday","Name":"LegendaryMonday","DayOfWeek":"MONDAY",)"
        R"("RedeemedItems":["L1"],"Items":[)" +
        CoinsOffer("DealA", "L1") + "," + CoinsOffer("DealB", "L2") + "]}}");
    PanelShop& panel = *shop->_panelLegendaryMonday;
    for (const char* segment : {"Control", "B"}) {
        SCOPED_TRACE(segment);
        courtrover::GameEngineCobalt::Instance()->ReceivedValues(
            {{"legendary_monday_endless_purchase", segment}});
        panel.UpdateStore();
        const auto tiles = TilesOf<courtrover::PanelShopNodeLegendary>(panel);
        ASSERT_EQ(tiles.size(), 2u);
        const bool endless = std::string(segment) != "Control";
        EXPECT_EQ(Greyed(*tiles[0]), !endless) << "the bought one";
        EXPECT_EQ(Shown(tiles[0]->buttonPurchase.Get()), endless);
        EXPECT_FALSE(Greyed(*tiles[1])) << "the one not bought";
        EXPECT_EQ(tiles[0]->storeID, "LegendaryMonday") << "the panel's store";
    }
}

// The player deal's time running out only hides its countdown: the panel never shows the expired view (and
// so asks for no shop update), and its tile, without a known player, is headed "PLAYER DEAL".
TEST_F(DealPanels, ThePlayerDealNeverShowsTheExpiredViewAndIsHeadedPlayerDeal) {
    AddStore("PlayerDeal", {{"DealA", R"({"GM":50})"}});
    const engine::DateTime now = account->serverTimeUTC();
    HoldShops(R"({"PlayerDeal":{"Store":"PlayerDeal","Name":"PlayerDeal","ExpireTime":)" +
              At(now.AddSeconds(1.5)) + R"(,"Items":[)" + CoinsOffer("DealA", "P1") + "]}}");
    PanelShop& panel = *shop->_panelPlayerDeal;
    panel.UpdateStore();
    ASSERT_TRUE(panel.Owner().ActiveInHierarchy());
    EXPECT_TRUE(Shown(panel.panelExpire.Get())) << "the countdown runs";
    const auto tiles = TilesOf<courtrover::PanelShopNodeLegendary>(panel);
    ASSERT_EQ(tiles.size(), 1u);
    EXPECT_EQ(TextOf(tiles[0]->labelHeader.Get()), "PLAYER DEAL");
    harness.Advance(3);
    EXPECT_FALSE(Shown(panel.panelExpire.Get())) << "time is up";
    EXPECT_FALSE(Shown(panel.panelExpired.Get()));
    EXPECT_TRUE(Shown(panel.content.Get())) << "the offer stays in view";
    EXPECT_TRUE(shops->onShopUpdateRequests.empty());
}

}  // namespace
}  // namespace shoptest
