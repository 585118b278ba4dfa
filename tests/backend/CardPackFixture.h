#pragma once

// A seeded back end with the shipped card packs and coins and gems enough to buy them, the ads network played
// by the test, and the calls a test makes of its packs as a signed-in player.

#include <string>
#include <vector>

#include "ShopFixture.h"
#include "kit/StoredReadOnly.h"

namespace backendtest {

class CardPackFixture : public ShopFixture {
protected:
    backend::BackendOptions Options() override {
        backend::BackendOptions options = ShopFixture::Options();
        options.drawSeed = seed;
        return options;
    }
    std::vector<ContentEdit> ContentEdits() override {
        std::vector<ContentEdit> edits = {{"currencies.json", "/Currencies/0/StartAmount", "100000"},
                                          {"currencies.json", "/Currencies/1/StartAmount", "100000"}};
        edits.insert(edits.end(), extraEdits.begin(), extraEdits.end());
        return edits;
    }

    // The instances a purchase of the store's pack item granted, the item's first.
    std::vector<std::string> Buy(const std::string& itemId, const std::string& currency, int price,
                                 const Player& as) {
        const Answer bought = Client(
            "PurchaseItem",
            {{"ItemId", itemId}, {"VirtualCurrency", currency}, {"Price", price}, {"StoreId", "CardPacks"}},
            as);
        EXPECT_EQ(bought.status, 200) << bought.body;
        std::vector<std::string> ids;
        for (const Json& item : bought.json["data"].value("Items", Json::array()))
            ids.push_back(item.value("ItemInstanceId", ""));
        return ids;
    }
    std::vector<std::string> Buy(const std::string& itemId, const std::string& currency, int price) {
        return Buy(itemId, currency, price, player);
    }

    // The call the client's purchase flow sends for the instances.
    static Json CreateArgument(const std::vector<std::string>& instanceIds,
                               const std::string& executeId = "") {
        Json argument = {{"ItemInstanceIDs", instanceIds},
                         {"BundleInstanceID", instanceIds.empty() ? "" : instanceIds.front()},
                         {"Shop", nullptr},
                         {"Store", nullptr},
                         {"ItemUID", ""},
                         {"ContextEventUID", "0"},
                         {"ContextSource", "shop"},
                         {"ContextPriceCurrency", "GM"},
                         {"ContextPriceAmount", 90},
                         {"ContextItemID", ""},
                         {"DisplayName", ""},
                         {"SeasonId", nullptr},
                         {"PendingPurchase", false}};
        if (!executeId.empty()) argument["ExecuteID"] = executeId;
        return argument;
    }
    // The packs the call made.
    Json Create(const std::vector<std::string>& instanceIds, const Player& as) {
        const Answer made = Function("CreateCardPacksFromItemInstances", CreateArgument(instanceIds), as);
        EXPECT_TRUE(Data(made).contains("Purchases")) << made.body;
        return Data(made)["Purchases"].value("CardPacks", Json::array());
    }
    Json Create(const std::vector<std::string>& instanceIds) { return Create(instanceIds, player); }

    // The redeem the pack-opening sequence sends for a pack.
    static Json RedeemArgument(const Json& pack, const std::string& executeId = "") {
        Json argument = {{"CardUID", pack.value("UID", "")},
                         {"Type", pack.value("Type", "")},
                         {"SubType", pack.value("SubType", "")},
                         {"ItemInstanceID", pack.value("ItemInstanceID", "")},
                         {"Bonus", false},
                         {"RepeatedItemIDs", Json::array()},
                         {"UnavailableContentIndexes", Json::array()},
                         {"CountPackOpen", true},
                         {"LastRedeemTimesAverage", -1.0}};
        if (!executeId.empty()) argument["ExecuteID"] = executeId;
        return argument;
    }

    Json Stored(const std::string& key, const Player& as) {
        return testkit::StoredReadOnly(server->GetStore(), as.playFabId, key);
    }
    Json Stored(const std::string& key) { return Stored(key, player); }
    void Seed(const std::string& key, const Json& record) {
        ASSERT_TRUE(testkit::SeedReadOnly(server->GetStore(), player.playFabId, key, record.dump()));
    }
    uint32_t ReadOnlyVersion() { return testkit::ReadOnlyVersion(server->GetStore(), player.playFabId); }

    // The cards the player's collection holds of a player item; -1 when he does not own the player.
    int64_t CardsOf(const std::string& itemId) {
        const Json players = Stored("Players");
        if (!players.is_object()) return -1;
        for (const Json& entry : players.value("Players", Json::array()))
            if (entry.value("ItemID", "") == itemId) return entry.value("Cards", 0);
        return -1;
    }

    uint32_t seed = 7;
    std::vector<ContentEdit> extraEdits;
};

}  // namespace backendtest
