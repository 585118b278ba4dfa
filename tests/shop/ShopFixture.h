#pragma once

// A signed-in account whose back end the test plays (account/EconomyFixture.h), with the game's update keys
// (so that a reply's "UpdateShops" reaches the shop), the shop's hand-overs of the game, the title data's
// shop throttles, and a pack-opening screen that records what it was asked to open.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/EconomyFixture.h"
#include "account/GameSettings.h"
#include "account/PlayerAccount.h"
#include "engine/data/Json.h"
#include "engine/data/JsonMapping.h"
#include "game/GameShop.h"
#include "game/GameUpdateKeys.h"
#include "shop/ShopHooks.h"
#include "shop/ShopManager.h"

namespace shoptest {

class ShopFixture : public accounttest::EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        courtrover::PlayerAccount::SetGameUpdateKeys(courtrover::game::GameUpdateKeys());
        courtrover::game::WireShop();
        courtrover::ShopHooks::Current().showPopupPackOpen =
            [this](std::vector<courtrover::CardPack> packs, bool, std::function<void(bool)> onFinished) {
                opened.push_back(std::move(packs));
                onFinished(true);
            };
        courtrover::GameSettings settings;
        settings.ThrottleShopUpdateOnSuccess = 10;
        settings.ThrottleShopUpdateOnFailure = 4;
        courtrover::GameSettings::SetLoaded(settings);
        SignIn();
        // A catalog of one deal, priced 100 coins of its own.
        ApplyCatalog(engine::Json::parse(
            R"([{"ItemId":"Deal1","ItemClass":"PlainItem","VirtualCurrencyPrices":{"CN":100}}])"));
        shops = courtrover::ShopManager::Instance();
    }
    void TearDown() override { courtrover::GameSettings::SetLoaded(std::nullopt); }

    // The daily deals of the given offers (JSON of ShopItem), as the back end sends them.
    static courtrover::Shops DailyDeals(const std::string& items, const std::string& more = "") {
        return *engine::FromJsonText<courtrover::Shops>(
            R"({"DailyDeals":{"Store":"DailyDeals","Name":"DailyDeals",)" + more + R"("Items":)" + items +
            "}}");
    }

    courtrover::ShopManager* shops = nullptr;
    std::vector<std::vector<courtrover::CardPack>> opened;
};

}  // namespace shoptest
