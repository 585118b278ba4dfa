// Prices from currency maps, what is free or needs confirmation, store prices in hundredths, balances,
// affordability and the time until it, shortfalls, formatted amounts, the label widget, and how the back
// end's economy is applied.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "EconomyFixture.h"
#include "account/GameEnginePlayerAccountCurrencyLabelRepresentation.h"
#include "account/GameEngineStore.h"
#include "account/StorePrice.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "kit/CaseNames.h"
#include "kit/LogCapture.h"

using accounttest::EconomyFixture;
using courtrover::GameEngineItemPrice;
using engine::Json;
using testing::ElementsAre;

namespace {

using Source = GameEngineItemPrice::Source;
using Map = engine::OrderedMap<std::string, uint32_t>;

// Checks how a map of currencies becomes a price, and how the account sets prices against its
// balances: what can be paid, what is missing, how long a recharge takes and how amounts are
// shown. The price tests need no account. The others write balances and currency configuration
// straight into it, and a changed configuration takes effect through InitializeCurrency. The last
// tests deliver economy data and watch the account's events, which are static, so every
// subscription has to be removed before its test ends.
struct PriceCase {
    std::optional<Map> prices;
    bool virtualCurrency, realMoney, purchasable, free;
    std::optional<std::string> currency;
    int32_t amount;
};

class PriceMaps : public testing::TestWithParam<PriceCase> {};

// A real-money entry above zero wins wherever it stands in the map, and one at zero is passed
// over. Among virtual currencies the last one counts, so CN 100 followed by GM 5 costs GM 5; that
// makes the map's order part of the price. An empty map means free and purchasable, while no map
// at all means neither.
TEST_P(PriceMaps, RealMoneyFirstAndTheLastVirtualCurrencyWins) {
    const PriceCase& c = GetParam();
    GameEngineItemPrice price;
    price.SetFromVirtualCurrencyPrices(c.prices, nullptr, Source::Store);
    EXPECT_EQ(price.purchaseWithVirtualCurrency, c.virtualCurrency);
    EXPECT_EQ(price.purchaseWithRealCurrency, c.realMoney);
    EXPECT_EQ(price.purchaseAble, c.purchasable);
    EXPECT_EQ(price.purchaseFree, c.free);
    EXPECT_EQ(price.purchaseCurrencyID, c.currency);
    EXPECT_EQ(price.purchasePrice, c.amount);
    EXPECT_EQ(price.source, Source::Store);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PriceMaps,
    testing::Values(PriceCase{Map{{"GM", 50}}, true, false, true, false, "GM", 50},
                    PriceCase{Map{{"GM", 50}, {"RM", 199}}, false, true, true, false, "RM", 199},
                    PriceCase{Map{{"RM", 0}, {"GM", 50}}, true, false, true, false, "GM", 50},
                    PriceCase{Map{{"CN", 100}, {"GM", 5}}, true, false, true, false, "GM", 5},
                    PriceCase{Map{}, false, false, true, true, std::nullopt, 0},
                    PriceCase{std::nullopt, false, false, false, false, std::nullopt, 0}),
    testkit::CaseIndex());

TEST(Prices, FreeIsOnlyEverSetAndRealMoneyAtZeroChangesNothing) {
    GameEngineItemPrice price;
    // The empty map marks the price as free, and the GM price that follows fills in currency and
    // amount without taking the mark away. A price object used again for another item would
    // therefore still count as free.
    price.SetFromVirtualCurrencyPrices(Map{}, nullptr, Source::Catalog);
    price.SetFromVirtualCurrencyPrices(Map{{"GM", 5}}, nullptr, Source::Store);
    EXPECT_TRUE(price.purchaseFree) << "being free is never cleared here";
    EXPECT_TRUE(price.IsFree());
    // With only a real-money entry of zero there is nothing to apply, so even the source stays
    // Store although Shop was passed.
    price.SetFromVirtualCurrencyPrices(Map{{"RM", 0}}, nullptr, Source::Shop);
    EXPECT_EQ(price.source, Source::Store) << "no virtual currency: everything stays";
    EXPECT_EQ(price.purchaseCurrencyID, "GM");
    EXPECT_EQ(price.purchasePrice, 5);

    // Set by hand so that the checks after Reset can show which members it clears and which it
    // leaves alone.
    price.purchaseWithInApp = true;
    price.purchaseInApp = "courtrover.iap.deal";
    price.Reset();
    EXPECT_FALSE(price.purchaseAble);
    EXPECT_EQ(price.purchaseCurrencyID, "");
    EXPECT_TRUE(price.purchaseFree && price.purchaseWithInApp) << "Reset keeps these";
    EXPECT_EQ(price.source, Source::Store);
}

TEST(Prices, FreeAndConfirmationByCurrencyAndAmount) {
    struct Case {
        const char* currency;
        uint32_t amount;
        bool free, confirm;
    };
    // LT is free at any amount, even 40, and other currencies are free at zero. GM and CN above
    // zero ask for confirmation, while RT 10 is neither free nor confirmed, so "not free" does not
    // imply "confirm".
    for (const Case& c :
         {Case{"LT", 40, true, false}, Case{"GM", 0, true, false}, Case{"CN", 10, false, true},
          Case{"GM", 1, false, true}, Case{"RT", 10, false, false}}) {
        GameEngineItemPrice price;
        price.SetFromVirtualCurrencyPrices(Map{{c.currency, c.amount}}, nullptr, Source::Catalog);
        EXPECT_EQ(price.IsFree(), c.free) << c.currency << " " << c.amount;
        EXPECT_EQ(price.RequiresConfirmation(), c.confirm) << c.currency << " " << c.amount;
    }
}

TEST(Prices, StorePricesInHundredthsAreReadFromTheirDigits) {
    struct Case {
        const char* text;
        std::optional<uint32_t> hundredths;
    };
    // Missing decimals are filled up, so "5" gives 500 and ".5" gives 50, and digits after the
    // second are cut off, not rounded: "0.999" gives 99. Text that is no plain decimal gives no
    // value, which keeps it apart from a real price of 0. The last case would not fit into 32 bits
    // once turned into hundredths.
    for (const Case& c :
         {Case{"1.99", 199}, Case{"0.999", 99}, Case{"19.99", 1999}, Case{"4.10", 410}, Case{"5", 500},
          Case{".5", 50}, Case{"0", 0}, Case{"", std::nullopt}, Case{"1,99", std::nullopt},
          Case{"-1.00", std::nullopt}, Case{"1.2.3", std::nullopt}, Case{"99999999999", std::nullopt}})
        EXPECT_EQ(courtrover::HundredthsOfDecimal(c.text), c.hundredths) << c.text;
}

using Currencies = EconomyFixture;

TEST_F(Currencies, AmountsShowGroupedWithTheIconRightAfterThem) {
    account->currencyConfiguration = std::vector<courtrover::GameEnginePlayerAccountCurrencyConfiguration>{
        {"COINS", "CN", nullptr, nullptr, {"<coin> ", "<coins>", "<max>"}}};
    // The configuration assigned above is only picked up by this call.
    account->InitializeCurrency();
    using Variant = courtrover::PlayerAccount::CurrencyVariant;
    EXPECT_EQ(account->GetFormattedCurrencyString("CN", 12500), "12,500<coin> ");
    // The pile variant takes the second of the three icon strings. The order is prefix, amount,
    // suffix, icon, and then the final text after the icon.
    EXPECT_EQ(account->GetFormattedCurrencyString("CN", 12500, Variant::Pile, "WIN", "MORE", "!"),
              "WIN 12,500 MORE<coins>!");
    // The last argument drops the space that ends the single icon's string.
    EXPECT_EQ(account->GetFormattedCurrencyString("CN", 3, Variant::Single, "", "", "", true), "3<coin>");
    // A currency without a configuration gives empty text, not a bare number.
    EXPECT_EQ(account->GetFormattedCurrencyString("XX", 12500), "");
    EXPECT_EQ(account->GetFormattedCurrencyString("", 1), "");
}

TEST_F(Currencies, TheBuildDataConfiguresEveryCurrencyOnce) {
    // Has to exist before InitializeCurrency runs, since the error about the doubled entry is
    // logged during that call.
    testkit::LogCapture log;
    account->currencyConfiguration = std::vector<courtrover::GameEnginePlayerAccountCurrencyConfiguration>{
        {"COINS", "CN", nullptr, nullptr, {"a"}},
        {"GEMS", "GM", nullptr, nullptr, {"b"}},
        {"AGAIN", "CN", nullptr, nullptr, {"c"}}};
    account->InitializeCurrency();
    EXPECT_EQ(account->GetCurrencyConfiguration("CN")->name, "COINS");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "CN is configured twice"));
    // XX has no configuration and is skipped. GM stands before CN in the map, but COINS comes
    // first in the configuration list, and that order decides.
    EXPECT_EQ(account->GetCurrencyConfiguration(Map{{"XX", 1}, {"GM", 2}, {"CN", 3}})->shortName, "CN")
        << "the first configuration in list order";
    EXPECT_EQ(account->GetCurrencyConfiguration(Map{{"XX", 1}}), nullptr);
}

TEST_F(Currencies, LocalBalancesNeverGoBelowZeroAndOnlySetRaisesTheEvent) {
    int events = 0;
    auto changed = courtrover::PlayerAccount::onVirtualCurrencyChanged.Subscribe([&] { ++events; });
    account->userProfile.userVirtualCurrency = {{"SD", 0}, {"GM", 20}};
    // Taking 1 from a balance of 0 returns 0, not -1.
    EXPECT_EQ(account->ModifyLocalVirtualCurrencyBalance("SD", -1), 0);
    EXPECT_EQ(account->ModifyLocalVirtualCurrencyBalance("GM", 5), 25);
    // A currency the player does not hold reads as 0 and is not added to the balances, as the next
    // check shows.
    EXPECT_EQ(account->ModifyLocalVirtualCurrencyBalance("LV", -1), 0);
    EXPECT_FALSE(account->userProfile.userVirtualCurrency.contains("LV"));
    // Three changes have gone by without an event, so code that shows balances is not told about a
    // modification made this way.
    EXPECT_EQ(events, 0);
    account->SetLocalVirtualCurrencyBalance("LV", 4);
    EXPECT_EQ(account->GetVirtualCurrencyBalance("LV"), 4);
    EXPECT_EQ(events, 1);
    // The handler refers to a local variable and the event is static, so a subscription left
    // behind would reach into a finished test.
    courtrover::PlayerAccount::onVirtualCurrencyChanged.Unsubscribe(changed);
}

TEST_F(Currencies, AffordabilityAndTheShortfall) {
    account->userProfile.userVirtualCurrency = {{"GM", 20}, {"CN", 99}};
    // Prices are made through the currency map so that its rules for real money and free
    // currencies apply here as well.
    const auto price = [](const char* currency, uint32_t amount) {
        GameEngineItemPrice made;
        made.SetFromVirtualCurrencyPrices(Map{{currency, amount}}, nullptr, Source::Catalog);
        return made;
    };
    EXPECT_TRUE(account->IsItemFundable(price("GM", 0)));
    // 99 coins against a price of 100: one short is not enough.
    EXPECT_FALSE(account->IsItemFundable(price("CN", 100)));
    // Real money is not held as a balance, so such a price always counts as fundable. LT 500
    // passes below because LT is free.
    EXPECT_TRUE(account->IsItemFundable(price("RM", 999)));
    EXPECT_TRUE(account->IsItemFundable(price("LT", 500)));
    GameEngineItemPrice inApp = price("GM", 500);
    inApp.purchaseWithInApp = true;
    // The in-app mark outweighs the balance: 500 GM would be far beyond the 20 held.
    EXPECT_TRUE(account->IsItemFundable(inApp));

    const courtrover::InsufficientFunds missing = account->InsufficientFunds("GM", 50);
    EXPECT_EQ(missing.currency, "GM");
    EXPECT_EQ(missing.amountRequired, 50);
    EXPECT_EQ(missing.amountMissing, 30);
    std::optional<courtrover::InsufficientFunds> record;
    // A balance equal to the price is enough, and the record stays empty. One more, 21, leaves
    // exactly 1 missing.
    EXPECT_FALSE(account->InsufficientFunds("GM", 20, record));
    EXPECT_FALSE(record);
    EXPECT_TRUE(account->InsufficientFunds("GM", 21, record));
    EXPECT_EQ(record->amountMissing, 1);
    // A reply's shortfall: its currency and its price as text, the missing amount from the balance now.
    EXPECT_TRUE(account->InsufficientFunds(Json{{"InsufficientFunds", false},
                                                {"InsufficientFundsCurrency", "CN"},
                                                {"InsufficientFundsPrice", "150"}},
                                           record));
    EXPECT_EQ(record->currency, "CN");
    EXPECT_EQ(record->amountRequired, 150);
    // 150 required less the 99 coins held. The reply's own flag says false, so it is the currency
    // and the price that make this a shortfall.
    EXPECT_EQ(record->amountMissing, 51);
    // A reply without those members also clears the record left by the call before.
    EXPECT_FALSE(account->InsufficientFunds(Json{{"Success", true}}, record));
    EXPECT_FALSE(record);
}

TEST_F(Currencies, SecondsUntilAffordableCountOnServerTimeForTheAskedCurrency) {
    const auto now = *engine::DateTime::ParseIso8601("2026-03-01T10:00:00Z");
    // Fixes the account's idea of now at 10:00:00, so the expected seconds do not depend on the
    // machine's clock.
    account->SyncServerTime(now, true);
    account->userProfile.userVirtualCurrency = {{"LV", 0}, {"GM", 5}};
    account->userProfile.userVirtualCurrencyRechargeTimes = {{"LV", {3, "2026-03-01T10:01:30.500Z", 90}},
                                                             {"SD", {3, "2026-03-01T09:00:00Z", 0}}};
    const auto price = [](const char* currency, uint32_t amount) {
        GameEngineItemPrice made;
        made.SetFromVirtualCurrencyPrices(Map{{currency, amount}}, nullptr, Source::Catalog);
        return made;
    };
    // The recharge falls 90.5 seconds after the synced time and is reported as 90 whole seconds.
    EXPECT_EQ(account->AvailableInSeconds(price("LV", 1)), 90);
    // The balance of 5 already covers the price, so there is no wait. The free price below gives
    // -1, the same answer as for a currency without a known recharge time.
    EXPECT_EQ(account->AvailableInSeconds(price("GM", 1)), 0);
    EXPECT_EQ(account->AvailableInSeconds(price("GM", 0)), -1);
    EXPECT_EQ(account->AvailableInSeconds(price("CN", 1)), -1) << "no recharge time for coins";
    EXPECT_EQ(account->GetVirtualCurrencyNextRechargeInSeconds("SD"), 0) << "in the past";
    // SD still has an entry, so this shows that a missing currency does not borrow another one's
    // time.
    account->userProfile.userVirtualCurrencyRechargeTimes.erase("LV");
    EXPECT_EQ(account->GetVirtualCurrencyNextRechargeInSeconds("LV"), -1) << "only SD is known";
}

TEST_F(Currencies, TheLabelShowsTheIconOfAConfiguredCurrencyAndTheStorePriceOfAProduct) {
    auto coin = std::make_shared<engine::Sprite>();
    auto pile = std::make_shared<engine::Sprite>();
    account->currencyConfiguration = std::vector<courtrover::GameEnginePlayerAccountCurrencyConfiguration>{
        {"COINS", "CN", coin, pile, {}}, {"GEMS", "GM", coin, nullptr, {}}};
    account->InitializeCurrency();
    auto& object = engine::SceneObject::Create("Label");
    auto& label = object.AddComponent<courtrover::GameEnginePlayerAccountCurrencyLabelRepresentation>();
    label.labelValue = &engine::SceneObject::Create("Value").AddComponent<engine::Text>();
    engine::Image& icon = engine::SceneObject::Create("Icon").AddComponent<engine::Image>();
    label.imageCurrency = &icon;
    // Asks for the pile icon, which only COINS has; GEMS falls back on its single icon.
    label.showStack = true;

    label.SetVirtualCurrency("CN", 1234567);
    EXPECT_EQ(label.labelValue->GetText(), "1,234,567");
    EXPECT_EQ(icon.GetSprite(), pile);
    EXPECT_TRUE(icon.Owner().ActiveSelf());
    label.SetVirtualCurrency("GM", 3);
    EXPECT_EQ(icon.GetSprite(), coin) << "no pile icon: the single one";
    // XX is skipped for want of a configuration. CN is applied first and GM after it, following
    // the configuration list, so 7 remains although CN stands last in the map.
    label.SetVirtualCurrency(Map{{"GM", 7}, {"XX", 1}, {"CN", 9}});
    EXPECT_EQ(label.labelValue->GetText(), "7")
        << "the configurations' order: the last configured currency stays shown";
    label.SetVirtualCurrency("XX", 2);
    EXPECT_FALSE(icon.Owner().ActiveSelf());

    // The store does not know this product yet, so a fixed text stands in for its price.
    label.SetRealCurrencyForInApp("courtrover.iap.gems");
    EXPECT_EQ(label.labelValue->GetText(), "BUY NOW");
    bridge.products["courtrover.iap.gems"] = {"courtrover.iap.gems", "$1.99"};
    // The unknown currency above left the icon hidden. Showing CN brings it back, so the final
    // check proves that the in-app price hides it itself.
    label.SetVirtualCurrency("CN", 1);
    label.SetRealCurrencyForInApp("courtrover.iap.gems");
    EXPECT_EQ(label.labelValue->GetText(), "$1.99");
    EXPECT_FALSE(icon.Owner().ActiveSelf());
}

TEST_F(Currencies, EconomyDeliveriesReplaceWholeAndRaiseTheirEventsInOrder) {
    // The catalog has to come first, because the inventory handler below looks up the definition
    // of "ball".
    ApplyCatalog(Json::parse(R"([{"ItemId":"ball","ItemClass":"PlainItem"}])"));
    std::vector<std::string> events;
    // Reads the count while the event is being raised, so "inventory:1" proves that the
    // definitions are updated before the listeners hear of it.
    auto inventory = courtrover::PlayerAccount::onInventoryUpdated.Subscribe(
        [&] { events.push_back("inventory:" + std::to_string(Definition("ball")->instancesCount)); });
    auto currency =
        courtrover::PlayerAccount::onVirtualCurrencyChanged.Subscribe([&] { events.push_back("currency"); });
    auto info = courtrover::PlayerAccount::onAccountInfoUpdated.Subscribe([&] { events.push_back("info"); });
    playfab::ItemInstance owned;
    owned.ItemId = "ball";
    owned.ItemInstanceId = "B1";
    account->UpdateLocalEconomy(
        std::vector<playfab::ItemInstance>{owned}, engine::OrderedMap<std::string, int32_t>{{"CN", 5}},
        engine::OrderedMap<std::string, playfab::VirtualCurrencyRechargeTime>{{"LV", {}}});
    EXPECT_THAT(events, ElementsAre("inventory:1", "currency", "info"));
    EXPECT_TRUE(account->userProfile.userVirtualCurrencyRechargeTimes.contains("LV"));
    events.clear();
    // An absent part is left alone and raises no event of its own, so neither the inventory nor
    // the recharge times change. The balances that are given replace the whole map: CN is gone,
    // not kept at 5.
    account->UpdateLocalEconomy(std::nullopt, engine::OrderedMap<std::string, int32_t>{{"GM", 1}},
                                std::nullopt);
    EXPECT_THAT(events, ElementsAre("currency", "info"));
    EXPECT_FALSE(account->userProfile.userVirtualCurrency.contains("CN")) << "replaced whole";
    EXPECT_TRUE(account->userProfile.userVirtualCurrencyRechargeTimes.contains("LV"));
    EXPECT_EQ(Definition("ball")->instancesCount, 1);
    courtrover::PlayerAccount::onInventoryUpdated.Unsubscribe(inventory);
    courtrover::PlayerAccount::onVirtualCurrencyChanged.Unsubscribe(currency);
    courtrover::PlayerAccount::onAccountInfoUpdated.Unsubscribe(info);
}

TEST_F(Currencies, TheInventoryReloadAppliesNoBalances) {
    SignIn();
    // The reply carries a balance of 1 on purpose, against the 40 held locally, to show that this
    // reload ignores it.
    Answer("GetUserInventory", Data(Json::parse(R"({"Inventory":[],"VirtualCurrency":{"CN":1}})")));
    account->userProfile.userVirtualCurrency = {{"CN", 40}};
    bool done = false;
    account->UpdateUserInvectory([&](const playfab::GetUserInventoryResult&) { done = true; });
    ASSERT_TRUE(harness.StepUntil([&] { return done; }, 100));
    EXPECT_EQ(account->GetVirtualCurrencyBalance("CN"), 40);
    EXPECT_EQ(Sent("GetUserInventory")[0], Json::object());

    Answer(
        "GetPlayerCombinedInfo",
        Data(Json::parse(
            R"({"PlayFabId":"PLAYER1","InfoResultPayload":{"UserVirtualCurrency":{"CN":7},"UserInventory":[]}})")));
    done = false;
    // Unlike the inventory reload, this call does apply balances, taking CN from 40 to 7.
    account->UpdateUserEconomy(account->userProfile,
                               [&](const playfab::GetPlayerCombinedInfoResult&) { done = true; });
    ASSERT_TRUE(harness.StepUntil([&] { return done; }, 100));
    EXPECT_EQ(account->GetVirtualCurrencyBalance("CN"), 7);
    const Json asked = Sent("GetPlayerCombinedInfo")[0];
    EXPECT_EQ(asked["PlayFabId"], "PLAYER1");
    EXPECT_EQ(asked["InfoRequestParameters"]["GetUserVirtualCurrency"], true);
    EXPECT_EQ(asked["InfoRequestParameters"]["GetUserInventory"], true);
    // The request is kept to the economy: balances and inventory are asked for, read-only data is
    // not.
    EXPECT_EQ(asked["InfoRequestParameters"]["GetUserReadOnlyData"], false);
}

}  // namespace
