// The store stand-in's shipped product sheet against the back end's catalogue: every item the catalogue
// prices in real money is a product the store sells, so that the shop shows its price and can sell it.

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "backend/BackendServer.h"
#include "engine/core/Template.h"
#include "engine/data/Json.h"
#include "sdk/store/LocalBillingService.h"

namespace {

std::string TextOf(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(StoreSheet, SellsEveryItemTheCatalogueSellsForRealMoney) {
    std::string problem;
    const auto products = store::ReadProductSheet(
        TextOf((engine::Resources::DataDirectory() / "store" / "products.json").string()), problem);
    ASSERT_TRUE(products) << problem;
    std::set<std::string> sold;
    for (const store::Product& product : *products)
        sold.insert(product.id);

    const auto catalogue = engine::ParseJson(
        TextOf(courtrover::backend::BackendServer::DefaultDataDirectory() + "/catalog.json"));
    ASSERT_TRUE(catalogue && catalogue->contains("Items"));
    int realMoneyItems = 0;
    for (const engine::Json& item : (*catalogue)["Items"]) {
        if (!item.value("VirtualCurrencyPrices", engine::Json::object()).contains("RM")) continue;
        ++realMoneyItems;
        EXPECT_TRUE(sold.count(item.value("ItemId", ""))) << item.value("ItemId", "") << " is not sold";
    }
    EXPECT_GT(realMoneyItems, 0);
}

}  // namespace
