/*
 * Pins down how card packs, prize exchanges, shop items and players are turned into analytics
 * entries. Most tests build a small pack or offer with the helpers below, run it through a
 * converter, and compare the result with literal JSON, so field names, field order and entry order
 * are all part of what is checked. The remaining tests compare currency lists, product names or
 * the validity of purchase metadata. The pack tests share a fixture that registers one known item,
 * because prizes are filtered by whether their item is known.
 */
#include "analytics/AnalyticsDataConverter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/GameEnginePlayerAccountPurchaseRequest.h"
#include "account/Items.h"
#include "collection/PlayerRole.h"
#include "kit/EngineHarness.h"
#include "shop/CardPack.h"
#include "shop/CardPackContent.h"
#include "shop/ShopItem.h"

namespace {

using courtrover::AnalyticsDataConverter;
using courtrover::CardPack;
using courtrover::CardPackContent;
using courtrover::GameEngineAnalyticsPrizeExchange;

// Builds one prize. SubType is not a parameter, so a test that needs it, such as the nested card
// pack, sets it on the finished object.
CardPackContent Content(std::string type, std::string itemID, int32_t amount, bool bonus = false,
                        std::string currency = "") {
    CardPackContent content(std::move(type), std::move(itemID), amount);
    content.IsBonus = bonus;
    content.Currency = std::move(currency);
    return content;
}

// The comparison is on text, so a reordered key fails a test just as a wrong value does.
std::string Dump(const AnalyticsDataConverter::List& list) {
    return engine::Json(list).dump();
}

// Registers kit_red as the one item these tests add, which makes any other item id, such as
// unknown_player, stand for an item that cannot be looked up. The harness is a member, so it
// exists before SetUp touches the item registry.
class Converters : public testing::Test {
protected:
    void SetUp() override {
        auto known = std::make_shared<courtrover::GameEngineItemDefinition>();
        known->itemID = "kit_red";
        courtrover::Items::Instance()->AddItem(known);
    }
    testkit::EngineHarness harness;
};

// Four prizes go in. The player is dropped in both calls because its id was never registered, and
// the bonus cloth appears only when the second argument is true. The third argument removes
// is_bonus from the prizes.
TEST_F(Converters, APackBundleHasItsAvailablePrizesInOrderThenItsPiggyPoints) {
    CardPack pack;
    pack.SubType = "Gold";
    pack.Content = {Content("Cloth", "kit_red", 1), Content("Player", "unknown_player", 1),
                    Content("Cloth", "kit_red", 2, true), Content("CardPack", "", 1)};
    // A nested pack has an empty item id here; its product id is taken from SubType, which is why
    // "silver" appears in the expected text.
    pack.Content.back().SubType = "silver";
    courtrover::AnalyticsConverterHooks::Current().packPoints = [](const CardPack& cardPack, bool full,
                                                                   bool eligible) {
        return cardPack.SubType == "Gold" && !full && eligible ? 5 : 0;
    };

    EXPECT_EQ(Dump(AnalyticsDataConverter::GetPrizeBundleFromCardPack(&pack, false, false)),
              R"([{"product_family":"gear","product_id":"kit_red","amount":1,"is_bonus":0},)"
              R"({"product_family":"cardpack","product_id":"silver","amount":1,"is_bonus":0},)"
              R"({"product_family":"piggy_point","product_id":"piggy_point","amount":5,"is_bonus":0}])");
    // The bonus once redeemed; without bonus information only the piggy points keep their mark.
    EXPECT_EQ(Dump(AnalyticsDataConverter::GetPrizeBundleFromCardPack(&pack, true, true)),
              R"([{"product_family":"gear","product_id":"kit_red","amount":1},)"
              R"({"product_family":"gear","product_id":"kit_red","amount":2},)"
              R"({"product_family":"cardpack","product_id":"silver","amount":1},)"
              R"({"product_family":"piggy_point","product_id":"piggy_point","amount":5,"is_bonus":0}])");

    // This pack adds nothing to the joined list: its one prize is unknown, and without the Gold
    // subtype the hook gives it 0 points. The size of 3 is therefore the second pack's cloth,
    // nested pack and piggy points.
    CardPack onlyUnknown;
    onlyUnknown.Content = {Content("Player", "unknown_player", 1)};
    const std::vector<CardPack> packs = {onlyUnknown, pack};
    EXPECT_EQ(AnalyticsDataConverter::GetPrizeBundleFromCardPacks(&packs, false, false).size(), 3u);
    EXPECT_TRUE(AnalyticsDataConverter::GetPrizeBundleFromCardPacks(nullptr, false, false).empty());
}

// Amounts are summed by currency code, and the name is looked up afterwards. GD and SD share the
// name lucky_dunk but stay two entries, 1 and 2; merging after naming would give a single 3.
// Entries keep the order in which their codes first appear.
TEST_F(Converters, CurrenciesOfAPackAreMergedByCodeBeforeTheyAreNamed) {
    CardPack pack;
    pack.Content = {Content("Currency", "", 100, false, "CN"), Content("Currency", "", 100, false, "CN"),
                    Content("Currency", "", 1, false, "GD"),   Content("Currency", "", 2, false, "SD"),
                    Content("Currency", "", 50, true, "GM"),   Content("Cloth", "kit_red", 1)};
    // Each exchange holds the prize given up, then the currency code and amount received for it.
    // The 25 CN join the pack's own coins, while RT occurs in no content and so gets an entry of
    // its own at the end.
    const std::vector<GameEngineAnalyticsPrizeExchange> exchanges = {
        {Content("Cloth", "kit_red", 1), "CN", 25}, {Content("Cloth", "kit_red", 1), "RT", 3}};
    const auto Names = [](const std::vector<courtrover::AnalyticsCurrency>& currencies) {
        std::string text;
        for (const auto& entry : currencies)
            text += entry.currency_name + "=" + std::to_string(entry.currency_amount) + " ";
        return text;
    };
    // Coins are 100 + 100 from the contents plus 25 from the exchange, 225 in all. The 50 GM are a
    // bonus and stay out while the second argument is false.
    EXPECT_EQ(Names(AnalyticsDataConverter::GetRewardedCurrenciesFromCardPack(&pack, false, exchanges)),
              "coin=225 lucky_dunk=1 lucky_dunk=2 rover_ticket=3 ");
    // With the bonus counted and no exchanges, coins fall back to 200 and the 50 gems appear.
    EXPECT_EQ(Names(AnalyticsDataConverter::GetRewardedCurrenciesFromCardPack(&pack, true, {})),
              "coin=200 lucky_dunk=1 lucky_dunk=2 gem=50 ");
    CardPack empty;
    EXPECT_TRUE(AnalyticsDataConverter::GetRewardedCurrenciesFromCardPack(&empty, true, exchanges).empty())
        << "without contents the exchanges do not count either";
}

// Codes without a name of their own, here LT and RV, come back in lower case instead of being
// dropped. A missing code stays missing and does not become an empty string.
TEST(AnalyticsDataConverter, CurrencyNames) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"CN", "coin"}, {"GM", "gem"}, {"RT", "rover_ticket"}, {"SD", "lucky_dunk"}, {"GD", "lucky_dunk"},
        {"LT", "lt"},   {"RV", "rv"}};
    for (const auto& [code, name] : cases)
        EXPECT_EQ(AnalyticsDataConverter::GetProductIdForCurrency(code), name);
    EXPECT_EQ(AnalyticsDataConverter::GetProductIdForCurrency(std::nullopt), std::nullopt);
}

TEST(AnalyticsDataConverter, AnExchangedDuplicateNamesWhatItWasAndWhatItBecame) {
    CardPackContent prize = Content("Cloth", "kit_red", 1, true);
    // The second exchange gives up a currency, so its old product id is named from the code SD and
    // not from its empty item id. The is_bonus mark follows the prize that was given up: 1 for the
    // first entry, 0 for the second.
    const std::vector<GameEngineAnalyticsPrizeExchange> exchanges = {
        {prize, "GM", 4}, {Content("Currency", "", 9, false, "SD"), "CN", 7}};
    EXPECT_EQ(Dump(AnalyticsDataConverter::GetConvertedPrizeBundleFromCardPack(exchanges)),
              R"([{"old_product_family":"gear","old_product_id":"kit_red","old_amount":1,)"
              R"("new_product_family":"currency","new_product_id":"gem","new_amount":4,"is_bonus":1},)"
              R"({"old_product_family":"currency","old_product_id":"lucky_dunk","old_amount":9,)"
              R"("new_product_family":"currency","new_product_id":"coin","new_amount":7,"is_bonus":0}])");
    // A null exchange still yields every key, with empty strings and zeros, so the shape of the
    // entry does not depend on its input.
    EXPECT_EQ(courtrover::AnalyticsConvertedPrizeBundleEntry(nullptr).dict.dump(),
              R"({"old_product_family":"","old_product_id":"","old_amount":0,"new_product_family":"",)"
              R"("new_product_id":"","new_amount":0,"is_bonus":0})");
}

// Without a currency and without the free flag the item gets no price at all, which differs from a
// price of 0. RM is the one code marked as not being virtual currency.
courtrover::ShopItem Offer(std::optional<std::string> currency, int32_t price, bool free = false) {
    courtrover::ShopItem item;
    item.ItemId = "offer";
    if (currency || free) {
        item.price.emplace();
        item.price->purchaseCurrencyID = currency;
        item.price->purchasePrice = price;
        item.price->purchaseFree = free;
        item.price->purchaseWithVirtualCurrency = currency != std::optional<std::string>("RM");
    }
    return item;
}

TEST(AnalyticsDataConverter, AShopItemNamesItsPackAndItsPrice) {
    courtrover::ShopItem gems = Offer("RM", 199);
    gems.CustomData.emplace();
    gems.CustomData->CardPack.emplace();
    gems.CustomData->CardPack->Type = "Currency";
    gems.CustomData->CardPack->Content = {Content("Currency", "", 500, false, "GM")};
    EXPECT_EQ(
        courtrover::AnalyticsShopItemEntry(&gems, true).dict.dump(),
        R"({"product_family":"currency","product_id":"gem","amount":500,"currency_name":"USD","currency_amount":199})");
    EXPECT_EQ(
        courtrover::AnalyticsShopItemEntry(&gems, false).dict.dump(),
        R"({"product_family":"currency","product_id":"gem","amount":500,"currency_name":"USD","currency_amount":1.99})");

    // A missing price and a CN price of 0 both read as free. LT also reads as free but keeps its
    // amount of 30. An unlisted code gets an empty name here, unlike GetProductIdForCurrency,
    // which would put it in lower case.
    const std::vector<std::pair<courtrover::ShopItem, std::string>> prices = {
        {Offer(std::nullopt, 0), R"("currency_name":"free","currency_amount":0)"},
        {Offer("CN", 0), R"("currency_name":"free","currency_amount":0)"},
        {Offer("LT", 30), R"("currency_name":"free","currency_amount":30)"},
        {Offer("GD", 3), R"("currency_name":"lucky_dunk","currency_amount":3)"},
        {Offer("LV", 1), R"("currency_name":"rewarded_video","currency_amount":1)"},
        {Offer("XX", 8), R"("currency_name":"","currency_amount":8)"}};
    for (const auto& [offer, expected] : prices)
        EXPECT_NE(courtrover::AnalyticsShopItemEntry(&offer, false).dict.dump().find(expected),
                  std::string::npos)
            << expected;
}

// The offer starts with a product id but no action, then gains the action, then loses the product
// id; only the middle state is valid. The sub-family joins item id and action, so "offer" and
// "starter" give "offer_starter", and it is empty while the action is missing.
TEST(AnalyticsDataConverter, PurchaseMetadataIsValidOnlyWithItemActionAndProduct) {
    courtrover::ShopItem offer = Offer("RM", 199);
    offer.price->purchaseInApp = "courtrover.iap.gems1";
    auto metaData = courtrover::AnalyticsInAppPurchaseMetaData::FromShopItem(&offer);
    EXPECT_FALSE(metaData.Valid) << "no analytics action";
    EXPECT_EQ(metaData.GetProductSubFamily(), "");
    offer.CustomData.emplace();
    offer.CustomData->Analytics = courtrover::ShopItemCustomDataAnalytics{"starter"};
    metaData = courtrover::AnalyticsInAppPurchaseMetaData::FromShopItem(&offer);
    EXPECT_TRUE(metaData.Valid);
    EXPECT_EQ(metaData.GetProductSubFamily(), "offer_starter");
    offer.price->purchaseInApp.clear();
    EXPECT_FALSE(courtrover::AnalyticsInAppPurchaseMetaData::FromShopItem(&offer).Valid);
}

// Levels come in counted from zero and go out counted from one, so 2 is reported as 3. The role is
// written as a lower-case name.
TEST(AnalyticsDataConverter, APlayerIsListedByCharacterLevelFromOnePositionAndStamina) {
    EXPECT_EQ(courtrover::AnalyticsPlayer("char_7", 2, courtrover::PlayerRole::Wing, 80).dict.dump(),
              R"({"player_id":"char_7","upgrade_level":3,"position":"wing","stamina_post_match":80})");
    EXPECT_EQ(courtrover::AnalyticsPlayer("c", 0, courtrover::PlayerRole::Bench, 0).dict["position"],
              "bench");
}

}  // namespace
