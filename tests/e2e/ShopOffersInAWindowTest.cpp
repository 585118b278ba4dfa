// The shop's throwback kits and video rewards at a full-HD window against the local back end on content of
// the test's own (the shipped content sells no kit and its ladder's rewards hold no packs): the kits tab
// shows the kit alone and the kit with its deal, the video tab the ladder in wide tiles with the next reward
// to watch, its button the whole ladder in its popup, and a pack's confirmation shows the pack it buys.

#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include "WindowAgainstBackend.h"
#include "account/GameEngineItemDefinition.h"
#include "account/GameEngineStore.h"
#include "account/PlayerAccount.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "kit/BackendContentFolder.h"
#include "main_screens/screens/MenuMain.h"
#include "shop/screens/PanelShopCardPack.h"
#include "shop/screens/PanelShopNodeSmall.h"
#include "shop/screens/PanelShopNodeThrowbackKit.h"
#include "shop/screens/PanelShopPanels.h"
#include "shop/screens/PanelShopProgressiveRewards.h"
#include "shop/screens/PanelShopThrowbackKits.h"
#include "shop/screens/PopupProgressiveRewards.h"
#include "shop/screens/PopupShop.h"
#include "shop/screens/ProgressiveRewardsNodes.h"
#include "ui/Dialog.h"
#include "ui/GameEngineTabLayoutButton.h"

namespace e2e {
namespace {

using courtrover::PopupShop;
using Json = courtrover::backend::Json;

// The shipped content with gems for a Gold pack, a throwback kit sold today alone and with 500 gems, and a
// ladder of coins, gems and a Gold pack.
class KitsAndLadder : public testkit::BackendContentFolder {
public:
    KitsAndLadder() {
        Json currencies = Read("currencies.json");
        for (auto& currency : currencies["Currencies"])
            if (currency["Code"] == "GM") currency["StartAmount"] = 500;
        Write("currencies.json", currencies.dump());

        Json catalog = Read("catalog.json");
        for (const char* id : {"TKKit1992Home", "TKKit1992HomeDeal"})
            catalog["Items"].push_back(Json{{"ItemId", id},
                                            {"ItemClass", "ShopItemDefinition"},
                                            {"DisplayName", "1992 Home"},
                                            {"VirtualCurrencyPrices", Json{{"RM", 299}}}});
        // The ladder's rewards: a currency is credited by the item's bundle and shown as its pack's one
        // prize; the pack rung's prize travels with the shop's offer only.
        const auto reward = [](const char* id, Json content) {
            Json item{{"ItemId", id},
                      {"ItemClass", "ShopItemDefinition"},
                      {"DisplayName", id},
                      {"VirtualCurrencyPrices", Json::object()},
                      {"CustomData", Json{{"CardPack", Json{{"Content", Json::array({content})}}}}}};
            if (content["Type"] == "Currency")
                item["Bundle"] =
                    Json{{"BundledVirtualCurrencies", Json{{content["Currency"], content["Amount"]}}}};
            return item;
        };
        catalog["Items"].push_back(
            reward("Video_Coins", {{"Type", "Currency"}, {"Currency", "CN"}, {"Amount", 1500}}));
        catalog["Items"].push_back(
            reward("Video_Gems", {{"Type", "Currency"}, {"Currency", "GM"}, {"Amount", 20}}));
        catalog["Items"].push_back(
            reward("Video_Pack", {{"Type", "CardPack"}, {"SubType", "Gold"}, {"Amount", 1}}));
        Write("catalog.json", catalog.dump());

        Write("stores/ThrowbackKits.json",
              R"({"StoreId":"ThrowbackKits","ShopOnly":true,"MarketingData":{"DisplayName":"Kits"},"Store":[
                  {"ItemId":"TKKit1992Home","VirtualCurrencyPrices":{"RM":299}},
                  {"ItemId":"TKKit1992HomeDeal","VirtualCurrencyPrices":{"RM":499}}]})");
        Write("shops/ThrowbackKits.json",
              R"({"Name":"ThrowbackKits","Store":"ThrowbackKits",
                  "Refresh":{"PeriodSeconds":86400,"AnchorUTC":"2026-01-01T00:00:00Z"},"Items":[
                  {"UID":"kit-alone","ItemId":"TKKit1992Home","Price":{},"PurchaseLimit":1},
                  {"UID":"kit-deal","ItemId":"TKKit1992HomeDeal","Price":{},"PurchaseLimit":1}]})");
        Write(
            "stores/ProgressiveVideoRewards.json",
            R"({"StoreId":"ProgressiveVideoRewards","ShopOnly":true,"MarketingData":{"DisplayName":"Videos"},
                  "Store":[{"ItemId":"Video_Coins","VirtualCurrencyPrices":{"RV":1}},
                           {"ItemId":"Video_Gems","VirtualCurrencyPrices":{"RV":1}},
                           {"ItemId":"Video_Pack","VirtualCurrencyPrices":{"RV":1}}]})");
        Json ladder = Read("shops/ProgressiveVideoRewards.json");
        ladder["Items"] = Json::array();
        int rung = 0;
        for (const Json& item : catalog["Items"]) {
            if (!item["ItemId"].get<std::string>().starts_with("Video_")) continue;
            ladder["Items"].push_back(Json{{"UID", "pvr-" + std::to_string(++rung)},
                                           {"ItemId", item["ItemId"]},
                                           {"Price", Json{{"Currency", "RV"}, {"Amount", 1}}},
                                           {"PurchaseLimit", 1},
                                           {"CustomData", item["CustomData"]}});
        }
        Write("shops/ProgressiveVideoRewards.json", ladder.dump());
        for (Json& item : catalog["Items"])
            if (item["ItemId"] == "Video_Pack") item.erase("CustomData");
        Write("catalog.json", catalog.dump());

        Json stores = Read("title/Stores.json");
        stores.push_back("ThrowbackKits");
        Write("title/Stores.json", stores.dump());
        // The game's clock starts on the first of January; the real day is there in case it follows the
        // back end's.
        SellKitOn({"2026-01-01T00:00:00Z", Today()});
    }

private:
    static std::string Today() {
        const std::time_t now = std::time(nullptr);
        std::tm utc{};
        gmtime_r(&now, &utc);
        char text[32];
        std::strftime(text, sizeof text, "%Y-%m-%dT00:00:00Z", &utc);
        return text;
    }

    // The kit of the title data, sold on each of the given days.
    void SellKitOn(const std::vector<std::string>& days) {
        Json kits = Json::array();
        for (const std::string& day : days)
            kits.push_back(Json{{"ItemId", "TKKit1992Home"},
                                {"ActiveDate", day},
                                {"DisplayName", "1992 HOME"},
                                {"AvatarId", "avatar_01"},
                                {"Deal", Json{{"Amount", 500}, {"Type", "Currency"}, {"Currency", "GM"}}}});
        Write("title/ThrowbackKits.json", Json{{"Kits", kits}}.dump());
    }
};

class ShopOffersInAWindow : public WindowAgainstBackend {
protected:
    ShopOffersInAWindow() : WindowAgainstBackend({1920, 1080}) {}
    void SetUp() override {
        backendDataDirectory = content.DataDirectory();
        WindowAgainstBackend::SetUp();
    }

    static courtrover::MenuManager& Menus() { return *courtrover::MenuManager::Current(); }

    bool Drawn(const std::string& caption) const {
        for (const engine::DrawText& text : platform->Renderer().Frame().texts)
            if (text.text == caption) return true;
        return false;
    }

    KitsAndLadder content;
};

TEST_F(ShopOffersInAWindow, KitsVideoRewardsTheirPopupAndAPacksConfirmationShowWhatTheySell) {
    ASSERT_NO_FATAL_FAILURE(PlayerOnTheHub());
    ClickOn(Menus().MenuMain->buttonShop->Owner());
    PopupShop* shop = Menus().PopupShop.Get();
    ASSERT_TRUE(FramesUntil([&] { return Opened(shop); }));

    // The kits: the kit alone and the kit with its deal, each with its rarity.
    ASSERT_TRUE(shop->TabOf(PopupShop::Tab::ThrowbackKits)->Owner().ActiveSelf()) << "the kits tab shows";
    ClickOn(shop->TabOf(PopupShop::Tab::ThrowbackKits)->Owner());
    Frames(50);
    Keep("shop-throwback-kits");
    const auto& kitPanels = shop->_panelShopThrowbackKits->content->Children();
    ASSERT_EQ(kitPanels.size(), 2u);
    EXPECT_TRUE(Shows("1992 HOME", kitPanels[0]->Owner()));
    EXPECT_TRUE(Shows("COMMON KIT", kitPanels[0]->Owner())) << "its one piece, the avatar, is common";
    EXPECT_TRUE(Shows("X 500", kitPanels[1]->Owner())) << "the deal's gems";

    // The ladder: wide tiles, the first reward to watch, the later ones waiting.
    ClickOn(shop->TabOf(PopupShop::Tab::ProgressiveRewards)->Owner());
    Frames(50);
    Keep("shop-video-rewards");
    const auto& rungs = shop->_panelProgressiveRewards->_shopNodes;
    ASSERT_EQ(rungs.size(), 3u);
    EXPECT_TRUE(Shows("x1,500", rungs[0]->Owner()));
    EXPECT_TRUE(Shows("x20", rungs[1]->Owner()));
    EXPECT_TRUE(Shows("WATCH VIDEO", rungs[0]->_buttonVideo->Owner()));
    EXPECT_EQ(rungs[1]->_state, courtrover::ProgressiveRewardsNodeState::Future);

    // Its button opens the whole ladder over the shop; the close button takes it away.
    ClickOn(shop->_panelProgressiveRewards->Owner().GetTransform().Find("ButtonLadder")->Owner());
    courtrover::PopupProgressiveRewards* popup = Menus().PopupProgressiveRewards.Get();
    ASSERT_TRUE(FramesUntil([&] { return Opened(popup); }));
    Frames(30);
    Keep("popup-video-rewards");
    EXPECT_TRUE(Drawn("FREE REWARDS"));
    EXPECT_TRUE(Shows("WATCH VIDEO", popup->nodes[0]->Owner()));
    EXPECT_FALSE(popup->nodes[1]->buttonVideo->Owner().ActiveSelf());
    ClickOn(popup->Owner().GetTransform().Find("Frame/ButtonClose")->Owner());
    ASSERT_TRUE(FramesUntil([&] { return !Opened(popup) && Opened(shop); }));

    // A Gold pack asks first, showing the pack with its price.
    ClickOn(shop->TabOf(PopupShop::Tab::CardPacks)->Owner());
    Frames(50);
    courtrover::PanelShopCardPack* gold = nullptr;
    for (engine::Transform* child : shop->_panelCardPacks->content->Children())
        if (auto* tile = child->Owner().GetComponent<courtrover::PanelShopCardPack>();
            tile && tile->storeItem && tile->storeItem->itemDefinition &&
            tile->storeItem->itemDefinition->itemID == "CardPack_Gold")
            gold = tile;
    ASSERT_TRUE(gold);
    ClickOn(gold->buttonPurchase->Owner());
    courtrover::Dialog* const dialog = OpenedDialog();
    ASSERT_NE(dialog, nullptr);
    Frames(10);
    Keep("shop-confirm-pack-preview");
    EXPECT_TRUE(Drawn("YOU ARE GOING TO BUY THIS PACK"));
    auto* preview =
        dialog->contentRect->Owner().GetComponentInChildren<courtrover::PanelShopNodeSmallCardPack>();
    ASSERT_TRUE(preview) << "the pack's tile under the question";
    EXPECT_TRUE(Shows("90", preview->buttonPurchase->Owner()));
}

}  // namespace
}  // namespace e2e
