// The item registry and the catalog: definitions made by class name or refilled, lookups, owned instances
// and their uses and expiry, version gates, and the catalog hook's order.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "EconomyFixture.h"
#include "account/GameEngineStore.h"
#include "account/PlayerAccount.h"
#include "kit/CaseNames.h"
#include "kit/LogCapture.h"

using accounttest::EconomyFixture;
using accounttest::PlainItem;
using accounttest::SpecialItem;
using courtrover::GameEngineBuildSettings;
using courtrover::GameEngineItemDefinition;
using courtrover::Items;
using courtrover::PlayerAccountEconomyHooks;
using engine::Json;
using testing::ElementsAre;

namespace {

using Catalog = EconomyFixture;

// The id doubles as the name, which makes it easy to see later whether a catalog entry has
// overwritten the name or left it alone.
std::shared_ptr<GameEngineItemDefinition> BuildDefinition(const std::string& id) {
    auto definition = std::make_shared<PlainItem>();
    definition->itemID = id;
    definition->itemName = id;
    return definition;
}

// Without a uses argument RemainingUses stays empty, which is different from an instance with zero
// uses left.
playfab::ItemInstance Owned(const std::string& item, const std::string& instance,
                            std::optional<int32_t> uses = std::nullopt) {
    playfab::ItemInstance owned;
    owned.ItemId = item;
    owned.ItemInstanceId = instance;
    owned.RemainingUses = uses;
    return owned;
}

// The sources are set before the test first asks for the registry, and that first look already
// finds their definitions: source by source, and within a source in the order of its list.
TEST_F(Catalog, TheRegistryStartsWithTheBuildDefinitionsInTheirSourcesOrder) {
    PlayerAccountEconomyHooks::Current().buildDefinitions = {
        [] {
            return PlayerAccountEconomyHooks::DefinitionList{BuildDefinition("formation"),
                                                             BuildDefinition("f2")};
        },
        [] { return PlayerAccountEconomyHooks::DefinitionList{BuildDefinition("character")}; },
        [] { return PlayerAccountEconomyHooks::DefinitionList{BuildDefinition("cloth")}; },
    };
    std::vector<std::string> ids;
    for (const auto& item : Items::Instance()->items)
        ids.push_back(item->itemID);
    EXPECT_THAT(ids, ElementsAre("formation", "f2", "character", "cloth"));
    // BuildDefinition sets no price, so a value here must have been filled in when the item was
    // added.
    EXPECT_TRUE(Items::Instance()->items.front()->price.has_value()) << "added items are initialised";
}

// Covers the ways an entry can go: a known definition is refilled, an unknown one is made from its
// class name, a kit is left alone, and an entry that cannot be made is dropped while the rest go
// on.
TEST_F(Catalog, MakesDefinitionsByClassRefillsKnownOnesAndSkipsKits) {
    PlayerAccountEconomyHooks::Current().buildDefinitions = {[] {
        return PlayerAccountEconomyHooks::DefinitionList{BuildDefinition("kit_home"),
                                                         BuildDefinition("hero")};
    }};
    // The capture must exist before the catalog is applied, as it collects the messages written
    // during that call.
    testkit::LogCapture log;
    // CustomData is JSON inside a string, so it is parsed separately from the entry around it. The
    // entry "broken" has text that ends too early, and "mistyped" parses but gives a word where
    // Power needs a number.
    ApplyCatalog(Json::parse(R"([
        {"ItemId":"kit_home","ItemClass":"KitDefinition","DisplayName":"Renamed kit","VirtualCurrencyPrices":{"GM":5}},
        {"ItemId":"hero","ItemClass":"PlainItem","DisplayName":"Hero","Description":"The first","VirtualCurrencyPrices":{"CN":10},"CustomData":"{\"MinVersion\":\"1.0\"}"},
        {"ItemId":"gem_box","ItemClass":"PlainItem","DisplayName":"Gem box","CustomData":"{\"Power\":7}","IsStackable":true},
        {"ItemId":"plain","ItemClass":"PlainItem"},
        {"ItemId":"nameless","ItemClass":""},
        {"ItemId":"stranger","ItemClass":"NoSuchClass"},
        {"ItemId":"broken","ItemClass":"PlainItem","CustomData":"{\"Power\":"},
        {"ItemId":"mistyped","ItemClass":"PlainItem","CustomData":"{\"Power\":\"strong\"}"}
    ])"));
    GameEngineItemDefinition* kit = Definition("kit_home");
    EXPECT_EQ(kit->itemName, "kit_home") << "a kit is never refilled";
    // The catalog offers the kit for 5 GM, yet it stays unpurchasable, so the price is skipped
    // along with the name.
    EXPECT_FALSE(kit->price->purchaseAble);
    EXPECT_EQ(Definition("hero")->itemName, "Hero");
    EXPECT_EQ(Definition("hero")->itemDescription, "The first");
    EXPECT_EQ(Definition("hero")->CustomData->MinVersion, "1.0");
    EXPECT_EQ(Definition("hero")->price->purchasePrice, 10);

    auto* box = dynamic_cast<PlainItem*>(Definition("gem_box"));
    ASSERT_NE(box, nullptr) << "made of the class the catalog names";
    EXPECT_EQ(box->Power, 7) << "the custom data's keys fill the fields";
    EXPECT_EQ(box->name, "gem_box");
    EXPECT_TRUE(box->isStackable);
    EXPECT_NE(box->_catalogItem, nullptr);
    ASSERT_NE(Definition("plain"), nullptr);
    EXPECT_TRUE(Definition("plain")->CustomData.has_value()) << "empty custom data opens every gate";
    EXPECT_TRUE(Definition("plain")->IsEligible());
    // A definition whose custom data fails is not registered half filled; a look-up finds nothing
    // for all four.
    for (const char* missing : {"nameless", "stranger", "broken", "mistyped"})
        EXPECT_EQ(Definition(missing), nullptr) << missing;
    // An entry that gives no definition is logged with its id and class, but a skipped kit is not,
    // since its definition exists already.
    EXPECT_TRUE(log.Contains("GameEnginePlayerAccount: No item for catalogItem 'nameless', class: ''"));
    EXPECT_TRUE(
        log.Contains("GameEnginePlayerAccount: No item for catalogItem 'stranger', class: 'NoSuchClass'"));
    EXPECT_FALSE(log.Contains("'kit_home'"));
    EXPECT_TRUE(account->didReceiveCatalog);

    // A second login refills in place and makes nothing twice.
    const size_t count = Items::Instance()->items.size();
    // This catalog names a single item, yet the count stays as it was: definitions the new catalog
    // does not list are kept. Pointers held from the first login remain good, because gem_box is
    // refilled in the same object.
    ApplyCatalog(Json::parse(R"([{"ItemId":"gem_box","ItemClass":"PlainItem","DisplayName":"Gem chest"}])"));
    EXPECT_EQ(Items::Instance()->items.size(), count);
    EXPECT_EQ(Definition("gem_box"), box);
    EXPECT_EQ(box->itemName, "Gem chest");
}

// The build type has to be set before the catalog is applied, since the choice to log is made
// during that call. The entry has no class, so a development build would log it.
TEST_F(Catalog, ProductionBuildsReportNoMissingItems) {
    account->buildValues.buildType = GameEngineBuildSettings::BuildType::Production;
    testkit::LogCapture log;
    ApplyCatalog(Json::parse(R"([{"ItemId":"nameless"}])"));
    EXPECT_FALSE(log.Contains("No item for catalogItem"));
}

// Pins the order of four steps: the registry is filled, the store bridge gets its products, the
// event is raised, and then the receivers run in the order they were added.
TEST_F(Catalog, TheGameHookRunsTheRegistryTheBaseThenTheReceiversInOrderAndTellsTheStore) {
    std::vector<std::string> order;
    auto& hooks = PlayerAccountEconomyHooks::Current();
    for (const char* manager : {"AvatarManager", "ClothManager", "PlayerManager", "TeamManager"}) {
        // The name is captured by value, as the loop variable changes with each round, and the
        // list by reference, so all receivers write into the same one. A "+" proves that the
        // catalog was already in place when the receiver ran.
        hooks.catalogReceivers.push_back([this, &order, manager] {
            // Each receiver finds the catalog applied, the store told and the event raised.
            order.push_back(std::string(manager) +
                            (account->didReceiveCatalog && Definition("hero") ? "+" : "-"));
        });
    }
    auto event = courtrover::PlayerAccount::onCatalogItemsReceived.Subscribe([&] {
        // The bridge must have had exactly this one call by now; any other state writes the
        // shorter text and shows up in the comparison below.
        order.push_back(bridge.calls == std::vector<std::string>{"AddAdditionalProducts"}
                            ? "event after store"
                            : "event");
    });
    ApplyCatalog(Json::parse(R"([{"ItemId":"hero","ItemClass":"PlainItem"}])"));
    // The event is static and outlives the test, while the subscriber refers to local variables,
    // so it has to be removed before they go away.
    courtrover::PlayerAccount::onCatalogItemsReceived.Unsubscribe(event);
    EXPECT_THAT(order, ElementsAre("event after store", "AvatarManager+", "ClothManager+", "PlayerManager+",
                                   "TeamManager+"));
}

// Looks up by definition id, by type, by instance id and by bundle. Two definitions share the id
// "twin" to show which one wins.
TEST_F(Catalog, LookupsTakeTheFirstMatchAndTypesAreExact) {
    auto first = BuildDefinition("twin");
    auto second = BuildDefinition("twin");
    auto special = std::make_shared<SpecialItem>();
    special->itemID = "special";
    Items* registry = Items::Instance();
    registry->AddItem(first);
    registry->AddItem(second);
    registry->AddItem(special);
    // A null item is accepted without effect; the type queries below walk the list and would
    // otherwise meet it.
    registry->AddItem(nullptr);
    EXPECT_EQ(registry->GetItemDefinitionByID("twin"), first.get());
    // Ids are compared with their case, and an empty id matches nothing.
    EXPECT_EQ(registry->GetItemDefinitionByID("TWIN"), nullptr);
    EXPECT_EQ(registry->GetItemDefinitionByID(""), nullptr);
    EXPECT_EQ(registry->GetItemsOfType<PlainItem>().size(), 2u) << "a subclass is not its base's type";
    EXPECT_EQ(registry->GetItemsOfType<SpecialItem>().size(), 1u);

    playfab::ItemInstance bundle = Owned("twin", "B1");
    second->AddInstance(Owned("twin", "I1"));
    playfab::ItemInstance content = Owned("special", "C1");
    content.BundleParent = "B1";
    special->AddInstance(content);
    first->AddInstance(bundle);
    // The search by instance goes to the definition that owns I1, which is the second twin,
    // although the id "twin" itself leads to the first.
    EXPECT_EQ(registry->GetItemDefinitionByInstanceID("I1"), second.get());
    EXPECT_EQ(registry->GetItemInstanceByID("C1")->itemDefinition, special.get());
    // The bundle is found through the BundleParent of its contents, so the result holds C1 and not
    // the bundle's own instance B1.
    const auto contents = registry->GetItemInstancesByBundleID("B1");
    ASSERT_EQ(contents.size(), 1u);
    EXPECT_EQ(contents[0]->instanceId, "C1");
    EXPECT_TRUE(registry->GetItemInstancesByBundleID("nothing").empty());

    // The list changed without AddItem: the look-up still sees it as it is.
    auto direct = BuildDefinition("direct");
    registry->items.push_back(direct);
    EXPECT_EQ(registry->GetItemDefinitionByID("direct"), direct.get());
    // Changing places leaves the size and the contents as they were, so a look-up that remembers
    // positions must still notice the new order and return the other twin.
    std::swap(registry->items[0], registry->items[1]);
    EXPECT_EQ(registry->GetItemDefinitionByID("twin"), second.get()) << "the first in list order";
    registry->items.clear();
    EXPECT_EQ(registry->GetItemDefinitionByID("twin"), nullptr);
    registry->AddItem(first);
    EXPECT_EQ(registry->GetItemDefinitionByID("twin"), first.get());
    // The object is still alive in this test's own pointer, but it was not added again after the
    // clear, so the registry no longer knows it.
    EXPECT_EQ(registry->GetItemDefinitionByID("special"), nullptr);
}

// Separates what a bundle contains from how many uses it offers. The uses of a bundle count only
// if it consists of one item repeated; mixed contents, currencies and nested bundles give 0.
TEST_F(Catalog, BundlesListTheirKnownItemsAndCountUsesOfOneRepeatedItem) {
    ApplyCatalog(Json::parse(R"([
        {"ItemId":"drink","ItemClass":"PlainItem","IsStackable":true,"Consumable":{"UsageCount":3}},
        {"ItemId":"ball","ItemClass":"PlainItem"},
        {"ItemId":"three_drinks","ItemClass":"PlainItem","Bundle":{"BundledItems":["drink","drink","drink"]}},
        {"ItemId":"mixed","ItemClass":"PlainItem","Bundle":{"BundledItems":["drink","ball","missing"],"BundledVirtualCurrencies":{"CN":50}}},
        {"ItemId":"coins_only","ItemClass":"PlainItem","Bundle":{"BundledVirtualCurrencies":{"CN":500}}},
        {"ItemId":"of_bundle","ItemClass":"PlainItem","Bundle":{"BundledItems":["mixed"]}}
    ])"));
    // The two stacks hold 2 and 1 uses, so drink has 3 left in total. They are added after the
    // catalog, because the definition must exist first.
    Definition("drink")->AddInstance(Owned("drink", "D1", 2));
    Definition("drink")->AddInstance(Owned("drink", "D2", 1));
    EXPECT_EQ(Definition("mixed")->bundledItems.size(), 2u) << "an id without definition is left out";
    EXPECT_EQ(Definition("mixed")->bundledVirtualCurrencies.at("CN"), 50u);
    // This count is not the size of bundledItems, which is 2 here, so the two must not be used in
    // place of each other.
    EXPECT_EQ(Definition("mixed")->GetBundledItemsCount(), 3);
    EXPECT_EQ(Definition("drink")->GetBundledItemOrUsageCount(), 3) << "no bundle: the usage count";
    struct Case {
        const char* item;
        int32_t uses;
    };
    // No instance of three_drinks is owned, yet it shows 3, because the number comes from its
    // contents. The entry of_bundle holds one item that is itself a mixed bundle and gives 0.
    for (const Case& c : {Case{"drink", 3}, Case{"three_drinks", 3}, Case{"mixed", 0}, Case{"coins_only", 0},
                          Case{"of_bundle", 0}, Case{"ball", 0}})
        EXPECT_EQ(Definition(c.item)->RemainingUses(), c.uses) << c.item;
    // Currencies alone are enough to count as bundle content, even with an empty item list.
    EXPECT_TRUE(Definition("coins_only")->HasBundleContent());
    EXPECT_FALSE(Definition("ball")->HasBundleContent());
}

// Compares a plain item with a stackable one. Consuming a plain item removes the instance and
// remembers its id as claimed, so an outdated inventory cannot bring it back; a stack loses one
// use at a time and its id may return.
TEST_F(Catalog, OwnedInstancesAreAddedOnceAndConsumedIdsStayClaimed) {
    ApplyCatalog(Json::parse(R"([
        {"ItemId":"ticket","ItemClass":"PlainItem"},
        {"ItemId":"drink","ItemClass":"PlainItem","IsStackable":true}
    ])"));
    GameEngineItemDefinition* ticket = Definition("ticket");
    GameEngineItemDefinition* drink = Definition("drink");
    testkit::LogCapture log;
    ASSERT_TRUE(ticket->AddInstance(Owned("ticket", "T1", 1)));
    // The null result means that nothing new was added, not that the call had no effect: the uses
    // of T1 go from 1 to 5.
    EXPECT_EQ(ticket->AddInstance(Owned("ticket", "T1", 5)), nullptr);
    EXPECT_EQ(ticket->instancesCount, 1);
    EXPECT_EQ(ticket->instances[0]->usageLeft, 5) << "an owned id refreshes its uses";
    EXPECT_TRUE(log.Contains("GameEngineItemDefinition: skip already added item instance T1"));

    // T1 has 5 uses left at this point and still disappears after one call, because the item is
    // not stackable.
    ticket->ConsumeInstance(*ticket->instances[0]);
    EXPECT_EQ(ticket->instancesCount, 0);
    ASSERT_TRUE(drink->AddInstance(Owned("drink", "S1", 2)));
    drink->ConsumeInstance(*drink->instances[0]);
    EXPECT_EQ(drink->instances[0]->usageLeft, 1) << "a stack keeps its instance while uses are left";
    // The uses of S1 run 2, 1, 0, and the instance is removed on reaching 0.
    drink->ConsumeInstance(*drink->instances[0]);
    EXPECT_EQ(drink->instancesCount, 0);

    // A rebuild from an inventory that still lists both: the claimed ticket stays gone, the stack returns.
    account->userProfile.userInventory = {Owned("ticket", "T1", 1), Owned("drink", "S1", 1),
                                          Owned("unknown", "U1")};
    // The rebuild also meets an item without a definition, which is passed over and does not stop
    // the others.
    account->OnUserInventoryChanged();
    EXPECT_EQ(ticket->instancesCount, 0);
    EXPECT_EQ(drink->instancesCount, 1);
    EXPECT_TRUE(log.Contains("GameEngineItemDefinition: skip already claimed item instance T1"));

    // Going below zero clamps and removes.
    drink->instances[0]->usageLeft = 0;
    drink->ConsumeInstance(*drink->instances[0]);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ConsumeInstance with negative usage left -1"));
    EXPECT_EQ(drink->instancesCount, 0);
}

// The clock is the synchronised server time and not the machine's own, which lets the test set the
// moment on both sides of the expiry.
TEST_F(Catalog, ExpiryCountsOnServerTimeFromTheFirstInstance) {
    ApplyCatalog(Json::parse(
        R"([{"ItemId":"boost","ItemClass":"PlainItem"},{"ItemId":"stack","ItemClass":"PlainItem","IsStackable":true}])"));
    account->SyncServerTime(*engine::DateTime::ParseIso8601("2026-03-01T10:00:00Z"), true);
    GameEngineItemDefinition* boost = Definition("boost");
    std::string left;
    // Without an instance the text is still set, to zeros, but the return value is false, and the
    // seconds are -1. That keeps "nothing to expire" apart from "expired", which gives 0.
    EXPECT_FALSE(boost->ExpireTimeLeft(left));
    EXPECT_EQ(left, "00:00:00");
    EXPECT_EQ(boost->ExpiresInSeconds(), -1);
    playfab::ItemInstance timed = Owned("boost", "B1");
    timed.Expiration = "2026-03-02T12:03:04.900Z";  // 1 day, 2 hours, 3 minutes and 4.9 seconds
    boost->AddInstance(timed);
    playfab::ItemInstance later = Owned("boost", "B2");
    later.Expiration = "2027-01-01T00:00:00Z";
    boost->AddInstance(later);
    EXPECT_TRUE(boost->Expires());
    // From 10:00:00 to 12:03:04.9 on the next day is 26 hours, 3 minutes and 4.9 seconds; the
    // fraction is cut off, leaving 93784 seconds.
    EXPECT_EQ(boost->ExpiresInSeconds(), 26 * 3600 + 3 * 60 + 4);
    EXPECT_TRUE(boost->ExpireTimeLeft(left));
    // Days are folded into the hours, so the text reads 26 and has no separate day part.
    EXPECT_EQ(left, "26:03:04");
    // The new time is 1.1 seconds past the expiry of B1, and the result stops at 0 instead of
    // going negative. B2 would run until 2027 but has no say, as the first instance decides.
    account->SyncServerTime(*engine::DateTime::ParseIso8601("2026-03-02T12:03:06Z"), true);
    EXPECT_EQ(boost->ExpiresInSeconds(), 0);
    EXPECT_FALSE(boost->ExpireTimeLeft(left));

    // The same timed instance is added here, so the different answer comes from the definition
    // being stackable and not from the date.
    Definition("stack")->AddInstance(timed);
    EXPECT_FALSE(Definition("stack")->Expires()) << "a stackable definition never expires";
}

// One row: the running game version, the item's custom data as JSON text, the build type, and
// whether the item may be offered.
struct GateCase {
    const char* gameVersion;
    const char* customData;
    GameEngineBuildSettings::BuildType build;
    bool eligible;
};
class VersionGates : public EconomyFixture, public testing::WithParamInterface<GateCase> {};

// Each row passes its gate through the catalog, so the parsing of the custom data is covered
// together with the comparison.
TEST_P(VersionGates, CompareNumericPartsAndHideInProduction) {
    const GateCase& c = GetParam();
    account->buildValues.gameVersion = c.gameVersion;
    account->buildValues.buildType = c.build;
    ApplyCatalog(
        Json::array({{{"ItemId", "gated"}, {"ItemClass", "PlainItem"}, {"CustomData", c.customData}}}));
    EXPECT_EQ(Definition("gated")->IsEligible(), c.eligible);
}

constexpr auto kDev = GameEngineBuildSettings::BuildType::Development;
constexpr auto kProduction = GameEngineBuildSettings::BuildType::Production;
// Parts are compared as numbers: 1.9 is below 1.10, although as text it would sort after it. A
// version with fewer parts is the lower one, so 1.2 does not reach 1.2.0. The maximum itself is
// still allowed, a minimum that is no version closes nothing, and HideProduction matters in
// production builds only.
INSTANTIATE_TEST_SUITE_P(Table, VersionGates,
                         testing::Values(GateCase{"1.9", R"({"MinVersion":"1.10"})", kDev, false},
                                         GateCase{"1.10", R"({"MinVersion":"1.9"})", kDev, true},
                                         GateCase{"1.2", R"({"MinVersion":"1.2.0"})", kDev, false},
                                         GateCase{"2.0", R"({"MaxVersion":"1.99"})", kDev, false},
                                         GateCase{"1.99", R"({"MaxVersion":"1.99"})", kDev, true},
                                         GateCase{"1.0", R"({"HideProduction":true})", kProduction, false},
                                         GateCase{"1.0", R"({"HideProduction":true})", kDev, true},
                                         GateCase{"1.0", R"({"MinVersion":"garbage"})", kDev, true}),
                         testkit::CaseIndex());

// Before the sign-in the refusal is checked without stepping a frame, so the error callback must
// run inside LoadCatalog itself, and no request may go out.
TEST_F(Catalog, LoadingNeedsASignedInClientAndLoadsTheStoresBeforeSuccess) {
    std::optional<courtrover::GameEnginePlayerAccountError> refused;
    account->LoadCatalog(
        false, [] { ADD_FAILURE() << "no catalog without a player"; },
        [&](const courtrover::GameEnginePlayerAccountError& error) { refused = error; });
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->playFabError.Error, 1074);
    EXPECT_TRUE(transport->Requests().empty());

    SignIn();
    // The title data names the stores to load; the store request that follows the catalog comes
    // from this list.
    account->titleData.emplace();
    account->titleData->Stores = std::vector<std::string>{"Main"};
    Answer("GetCatalogItems",
           Data(Json::parse(R"({"Catalog":[{"ItemId":"hero","ItemClass":"PlainItem"}]})")));
    Answer("GetStoreItems",
           Data(Json::parse(R"({"Store":[{"ItemId":"hero","VirtualCurrencyPrices":{"GM":3}}]})")));
    bool loaded = false;
    account->LoadCatalog(false, [&] { loaded = true; }, {});
    ASSERT_TRUE(harness.StepUntil([&] { return loaded; }, 100));
    // At the moment of success both requests have been sent, the catalog first. Store items refer
    // to catalog items by id, so the definitions should be there before the stores arrive.
    EXPECT_THAT(SentNames(), ElementsAre("GetCatalogItems", "GetStoreItems"));
    EXPECT_EQ(Sent("GetCatalogItems")[0], Json::parse(R"({"CatalogVersion":"Main"})"));
    EXPECT_EQ(account->GetStore("Main")->storeItems.size(), 1u);
}

// A store is listed in the title data, so a store request would be due after a good catalog. That
// none is sent shows that the failure ends the loading.
TEST_F(Catalog, AFailedCatalogReportsAndLoadsNoStores) {
    SignIn();
    account->titleData.emplace();
    account->titleData->Stores = std::vector<std::string>{"Main"};
    Answer("GetCatalogItems", ServiceError(1123, "ServiceUnavailable", "Catalog down"));
    std::optional<courtrover::GameEnginePlayerAccountError> failed;
    account->LoadCatalog(
        false, [] { ADD_FAILURE() << "no success"; },
        [&](const courtrover::GameEnginePlayerAccountError& error) { failed = error; });
    ASSERT_TRUE(harness.StepUntil([&] { return failed.has_value(); }, 100));
    EXPECT_EQ(failed->playFabError.Error, 1123);
    EXPECT_FALSE(account->didReceiveCatalog);
    // The full list of calls also shows that the catalog was asked for once and not again before
    // the failure was reported.
    EXPECT_THAT(SentNames(), ElementsAre("GetCatalogItems"));
}

}  // namespace
