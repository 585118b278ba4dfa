// The custom data of the catalog as the configurations of cloth and avatar definitions.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "collection/AvatarDefinition.h"
#include "collection/ClothDefinition.h"
#include "kit/EngineHarness.h"
#include "sdk/playfab/PlayFabEconomyModels.h"

namespace courtrover {
namespace {

// Hands cloth and avatar definitions a catalog item with chosen custom data and checks which
// configuration they end up with. Receive copies the definition's own itemID onto a new item, so
// the custom data is what varies between deliveries. Both tests deliver valid JSON first and reuse
// the same definition, because the later checks are about what an earlier delivery left behind.
void Receive(GameEngineItemDefinition& definition, std::optional<std::string> customData) {
    auto item = std::make_shared<playfab::CatalogItem>();
    item->ItemId = definition.itemID;
    item->CustomData = std::move(customData);
    definition.OnCatalogItemReceived(std::move(item));
}

TEST(CatalogCustomData, AClothsColoursComeFromItsCustomDataAndSurviveABlankOne) {
    testkit::EngineHarness harness;
    ClothShirtDefinition shirt;
    shirt.itemID = "ClothShirtRed";
    Receive(shirt, R"({"Tier": 2, "Colors": ["Red", "White"]})");
    ASSERT_TRUE(shirt.clothConfiguration.Colors);
    EXPECT_EQ(*shirt.clothConfiguration.Colors, (std::vector<std::string>{"Red", "White"}));
    // Whitespace, no value at all and unparsable text must each leave the red and white list from
    // the first delivery in place.
    for (const std::optional<std::string>& kept :
         {std::optional<std::string>(" "), std::optional<std::string>(),
          std::optional<std::string>("{not json")}) {
        Receive(shirt, kept);
        ASSERT_TRUE(shirt.clothConfiguration.Colors) << kept.value_or("<none>");
        EXPECT_EQ(shirt.clothConfiguration.Colors->front(), "Red");
    }
    // Valid JSON replaces the configuration instead of merging into it, so the list that outlived
    // three unusable deliveries is now gone.
    Receive(shirt, R"({"Tier": 2})");
    EXPECT_FALSE(shirt.clothConfiguration.Colors) << "a configuration without colours has none";
}

TEST(CatalogCustomData, AnAvatarsAddressComesFromItsCustomData) {
    testkit::EngineHarness harness;
    AvatarDefinition avatar;
    Receive(avatar, R"({"Name": "Owl", "URL": "https://pictures.test/owl.png"})");
    EXPECT_EQ(avatar.avatarConfiguration.URL, "https://pictures.test/owl.png");
    Receive(avatar, "");
    EXPECT_EQ(avatar.avatarConfiguration.Name, "Owl");
}

}  // namespace
}  // namespace courtrover
