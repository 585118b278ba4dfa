// A shop tile checks that its offer's pack names a catalog item of the class the tile shows, and says which
// offer failed and why.

#include <gtest/gtest.h>

#include <string>

#include "ShopFixture.h"
#include "account/PlayerAccountEconomyHooks.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/data/JsonMapping.h"
#include "kit/LogCapture.h"
#include "shop/ShopItem.h"
#include "shop/ShopItemDefinition.h"
#include "shop/screens/ShopNode.h"

namespace shoptest {
namespace {

// The test reads the first character of `customData` and `warning` to tell whether they are set,
// so "none" has to be an empty string, never null.
struct ContentCase {
    const char* name;
    // The offer's custom data (JSON); empty for none.
    const char* customData;
    // The one warning the check logs; empty when it accepts.
    const char* warning;
};

class ShopNodeContent : public ShopFixture, public testing::WithParamInterface<ContentCase> {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        // The names registered here are the ones the catalog rows below carry as ItemClass, and
        // the wrong-type warning quotes both of them.
        auto& classes = courtrover::PlayerAccountEconomyHooks::Current().itemClasses;
        classes.Register<courtrover::ItemDefinition>("ItemDefinition");
        classes.Register<courtrover::ShopItemDefinition>("ShopItemDefinition");
        ApplyCatalog(engine::Json::parse(R"([
            {"ItemId":"Pack1","ItemClass":"ShopItemDefinition"},
            {"ItemId":"Plain1","ItemClass":"ItemDefinition"}])"));
    }
};

TEST_P(ShopNodeContent, AcceptsOnlyAPackWhoseFirstContentIsOfTheExpectedClass) {
    const ContentCase& c = GetParam();
    auto offer = std::make_shared<courtrover::ShopItem>();
    offer->ItemId = "Deal7";
    offer->UID = "U7";
    // An empty string leaves CustomData as it was constructed, so NoCustomData covers an offer
    // without any data, while the empty Content list is a case of its own.
    if (*c.customData) offer->CustomData = engine::FromJsonText<courtrover::ShopItemCustomData>(c.customData);
    auto& node = engine::SceneObject::Create("Tile").AddComponent<courtrover::ShopNode>();
    ASSERT_TRUE(node.SetShopItem(offer, nullptr, nullptr, false));

    // Capturing starts after SetShopItem, so a warning logged while the offer is being set does
    // not count towards the one expected from the check.
    testkit::LogCapture log;
    const bool accepted = node.VerifyContent<courtrover::ShopItemDefinition>();

    EXPECT_EQ(accepted, !*c.warning);
    // This must be an ASSERT: the text comparison reads the first captured line, which exists only
    // if the count is right.
    ASSERT_EQ(log.Count(engine::LogLevel::Warning), *c.warning ? 1u : 0u);
    if (*c.warning) {
        EXPECT_EQ(log.Lines().at(0).text, c.warning);
    }
}

// The last two cases hold the same two items in opposite order. With Plain1 first the pack is
// refused although Pack1 follows; with Pack1 first it is accepted although Plain1 follows. So the
// first content entry alone decides. The refused case also fixes the wording: expected class,
// actual class, then the pack's own Type, "Bundle", not the entry's "CardPack".
INSTANTIATE_TEST_SUITE_P(
    Offers, ShopNodeContent,
    testing::Values(
        ContentCase{"NoCustomData", "", "ShopNode: Invalid content for Deal7, guid: U7"},
        ContentCase{"APackWithoutContent", R"({"CardPack":{"Type":"Bundle","Content":[]}})",
                    "ShopNode: Invalid content for Deal7, guid: U7"},
        ContentCase{"AnItemTheCatalogLacks",
                    R"({"CardPack":{"Type":"Bundle","Content":[{"Type":"CardPack","ItemID":"Nope"}]}})",
                    "ShopNode: No item for Deal7, guid: U7"},
        ContentCase{"AnItemOfAnotherClass",
                    R"({"CardPack":{"Type":"Bundle","Content":[{"Type":"CardPack","ItemID":"Plain1"},
                                                               {"Type":"CardPack","ItemID":"Pack1"}]}})",
                    "ShopNode: Invalid type for Deal7, guid: U7, expected: ShopItemDefinition, is "
                    "ItemDefinition, CardPackType: Bundle"},
        ContentCase{"TheExpectedClass",
                    R"({"CardPack":{"Type":"Bundle","Content":[{"Type":"CardPack","ItemID":"Pack1"},
                                                               {"Type":"CardPack","ItemID":"Plain1"}]}})",
                    ""}),
    [](const testing::TestParamInfo<ContentCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace shoptest
