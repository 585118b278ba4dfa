// A character's catalogue configuration and the upgrade table built from it.

#include "collection/CharacterConfiguration.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "collection/CharacterDefinition.h"
#include "kit/LogCapture.h"
#include "sdk/playfab/PlayFabEconomyModels.h"

namespace courtrover {
namespace {

// Feeds custom data to a CharacterDefinition as a catalog delivery, then checks the parsed
// configuration and the upgrade table derived from it. The length of Cards sets the number of
// levels, and Price and XP supply one entry for each. Unusable data must leave both configuration
// and table as they were, so several tests first put a known state in place. The later tests cover
// equality, hash and text, which work on the stored fields and leave the derived table out. This
// sample gives three levels and has a zero among its attributes.
constexpr const char* kThreeLevels = R"({"Nr": 23, "Tier": 2, "Rarity": "Epic", "RoleDefault": "Wing",
    "Height": 1.98, "Attributes": [60, 0, 55, 50, 45, 40], "Cards": [0, 10, 30], "Price": [0, 100, 400],
    "XP": [0, 15, 40], "StatsInc": 3})";

// The item takes its ID from the definition, so a test that depends on the ID sets it before
// calling this. The display name ends up as the definition's itemName, which the last test finds
// in its text.
void Receive(CharacterDefinition& definition, std::optional<std::string> customData) {
    auto item = std::make_shared<playfab::CatalogItem>();
    item->ItemId = definition.itemID;
    item->DisplayName = "Milo Varga";
    item->CustomData = std::move(customData);
    definition.OnCatalogItemReceived(std::move(item));
}

TEST(CharacterConfiguration, EachLevelRaisesTheNonZeroBaseAttributesByTheIncreaseAndTakesItsListEntries) {
    CharacterDefinition definition;
    definition.itemID = "CharacterPlayer07";
    Receive(definition, kThreeLevels);
    const CharacterConfiguration& configuration = definition.characterConfiguration;
    EXPECT_EQ(configuration.Nr, 23);
    EXPECT_EQ(configuration.Tier, 2);
    EXPECT_EQ(configuration.RoleDefault, PlayerRole::Wing);
    ASSERT_EQ(configuration.UpgradeLevelsMax(), 3);
    EXPECT_EQ(configuration.GetMaximumUpgradeLevel(), 3);

    // Level 0 is the base itself: the increase is applied zero times.
    const CharacterUpgradeConfiguration& start = configuration.Upgrades[0];
    EXPECT_EQ(start.Attributes, (std::vector<int32_t>{60, 0, 55, 50, 45, 40}));
    const CharacterUpgradeConfiguration& top = configuration.Upgrades[2];
    // Index 2 adds StatsInc twice, so 60 becomes 60 + 2 × 3 = 66 and 40 becomes 46, while the zero
    // is skipped.
    EXPECT_EQ(top.Attributes, (std::vector<int32_t>{66, 0, 61, 56, 51, 46})) << "a base of 0 stays 0";
    EXPECT_EQ(top.Total(), 280);
    // The zero attribute still counts in the divisor: 280 / 6 = 46.67.
    EXPECT_NEAR(top.Average(), 46.67f, 0.005f);
    // The values 0 and 46 each occur once in this row, so these two checks tie the accessors to
    // the second and the last position of the list.
    EXPECT_EQ(top.Agility(), 0);
    EXPECT_EQ(top.ShootingOutside(), 46);
    EXPECT_EQ(configuration.Upgrades[1].Cards, 10);
    EXPECT_EQ(configuration.Upgrades[1].Price, 100);
    EXPECT_EQ(configuration.Upgrades[1].XP, 15);
    EXPECT_EQ(top.Cards, 30);
    EXPECT_EQ(top.Price, 400);
    EXPECT_EQ(top.XP, 40);
}

TEST(CharacterConfiguration, WithoutCardsTheTableIsEmpty) {
    CharacterDefinition definition;
    // Rows put in beforehand show that a delivery without Cards clears an existing table, not
    // merely that it builds none.
    definition.characterConfiguration.Upgrades.resize(2);
    Receive(definition, R"({"Nr": 4, "Attributes": [1, 2, 3, 4, 5, 6], "StatsInc": 2})");
    EXPECT_EQ(definition.characterConfiguration.Nr, 4);
    EXPECT_EQ(definition.characterConfiguration.UpgradeLevelsMax(), 0);
    // On a filled table -1 would give the first row; here even that row does not exist.
    EXPECT_EQ(definition.GetNextUpgradeDefinition(-1), nullptr);
    EXPECT_EQ(definition.GetCurrentUpgradeDefinition(0), nullptr);
}

TEST(CharacterConfiguration, LookupsStayInsideTheTable) {
    CharacterDefinition definition;
    Receive(definition, R"({"Attributes": [50, 50, 50, 50, 50, 50], "Cards": [0, 1, 2, 3, 4],
        "Price": [0, 10, 20, 30, 40], "XP": [0, 1, 2, 3, 4], "StatsInc": 1})");
    // The lookups return pointers into this vector, compared by address below, so it must not be
    // resized or rebuilt while they are in use.
    const auto& table = definition.characterConfiguration.Upgrades;
    ASSERT_EQ(table.size(), 5u);
    struct Lookup {
        bool next;
        int32_t level;
        const CharacterUpgradeConfiguration* expected;
    };
    // "Next" reads row level + 1: -1 gives row 0, 3 gives row 4, and 4 would need row 5 and gives
    // null. "Current" reads the row of the level itself, so -1 and 5 are both outside.
    for (const Lookup& lookup :
         {Lookup{true, -1, &table[0]}, Lookup{true, 3, &table[4]}, Lookup{true, 4, nullptr},
          Lookup{false, -1, nullptr}, Lookup{false, 4, &table[4]}, Lookup{false, 5, nullptr}}) {
        const auto* found = lookup.next ? definition.GetNextUpgradeDefinition(lookup.level)
                                        : definition.GetCurrentUpgradeDefinition(lookup.level);
        EXPECT_EQ(found, lookup.expected) << (lookup.next ? "next" : "current") << " of " << lookup.level;
    }
}

TEST(CharacterConfiguration, BlankCustomDataKeepsTheBuildDatasConfigurationAndItsTable) {
    CharacterDefinition definition;
    definition.characterConfiguration.Nr = 9;
    // These four rows have no Cards list behind them. A rebuild from the stored fields would empty
    // the table, so a count of 4 shows that blank data triggers none.
    definition.characterConfiguration.Upgrades.resize(4);
    for (const char* blank : {"", "  "}) {
        Receive(definition, std::string(blank));
        EXPECT_EQ(definition.characterConfiguration.Nr, 9);
        EXPECT_EQ(definition.characterConfiguration.UpgradeLevelsMax(), 4);
    }
    Receive(definition, std::nullopt);
    EXPECT_EQ(definition.characterConfiguration.UpgradeLevelsMax(), 4);
}

// Lists that break the table's shape never make a table: the character keeps what it had, with a warning.
TEST(CharacterConfiguration, MalformedCustomDataKeepsTheConfigurationItHad) {
    // The first five are valid JSON that breaks a rule of shape: once Cards is present, Attributes
    // needs six entries, and Price and XP must both exist with as many entries as Cards. The last
    // two fail earlier, on a field of the wrong type and on text that is no JSON.
    const char* const malformed[] = {
        R"({"Attributes": [1, 2, 3, 4, 5, 6], "Cards": [0, 1], "Price": [0], "XP": [0, 1]})",
        R"({"Attributes": [1, 2, 3, 4, 5, 6], "Cards": [0, 1], "Price": [0, 1], "XP": [0, 1, 2]})",
        R"({"Attributes": [1, 2, 3, 4, 5], "Cards": [0, 1], "Price": [0, 1], "XP": [0, 1]})",
        R"({"Cards": [0, 1], "Price": [0, 1], "XP": [0, 1]})",
        R"({"Attributes": [1, 2, 3, 4, 5, 6], "Cards": [0, 1], "XP": [0, 1]})",
        R"({"Nr": "seven"})",
        "not json",
    };
    for (const char* customData : malformed) {
        CharacterDefinition definition;
        definition.itemID = "CharacterPlayer07";
        Receive(definition, kThreeLevels);
        // A copy, since a reference would be compared with itself after the second delivery.
        const CharacterConfiguration before = definition.characterConfiguration;
        // Created after the valid delivery, so the warning looked for below belongs to the
        // malformed one.
        testkit::LogCapture log;
        Receive(definition, std::string(customData));
        EXPECT_EQ(definition.characterConfiguration, before) << customData;
        // Checked separately because configuration equality ignores Upgrades and would not notice
        // a lost table.
        EXPECT_EQ(definition.characterConfiguration.UpgradeLevelsMax(), 3) << customData;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "CharacterPlayer07")) << customData;
    }
}

TEST(CharacterConfiguration, EqualityCoversEveryStoredFieldAndAbsentListsDifferFromEmptyOnes) {
    CharacterConfiguration a;
    a.Cards = std::vector<int32_t>{0, 10};
    CharacterConfiguration b = a;
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    b.Upgrades.resize(2);
    EXPECT_EQ(a, b) << "the built table follows from the stored fields";

    CharacterConfiguration absent;
    CharacterConfiguration empty;
    // This engages the optional with an empty vector, which must stay distinct from a list that
    // was never given.
    empty.Cards.emplace();
    EXPECT_NE(absent, empty);
    // From here each copy of a differs from it in a single field, so an inequality can only come
    // from that field.
    CharacterConfiguration longer = a;
    longer.Cards->push_back(20);
    EXPECT_NE(a, longer);
    CharacterConfiguration renamed = a;
    renamed.Name = "Milo";
    EXPECT_NE(a, renamed);
    CharacterConfiguration faster = a;
    faster.StatsInc = 1;
    EXPECT_NE(a, faster);
}

TEST(CharacterConfiguration, ItsTextNamesEveryStoredField) {
    CharacterConfiguration configuration;
    configuration.Nr = 7;
    configuration.Rarity = "Rare";
    configuration.RoleDefault = PlayerRole::Guard;
    configuration.Height = 1.9;
    configuration.Attributes = std::vector<int32_t>{1, 2, 3, 4, 5, 6};
    configuration.Cards = std::vector<int32_t>{0, 10};
    configuration.StatsInc = 4;
    // The whole text is compared, which fixes field order and format: absent optionals print as
    // null, strings are quoted, an unset Tier prints 0, and the upgrade table does not appear.
    EXPECT_EQ(configuration.ToString(),
              "CharacterConfiguration { Nr=7, Tier=0, Rarity=\"Rare\", RoleDefault=Guard, Distribution=null, "
              "MinVersion=null, Name=null, Height=1.9, Attributes=[ 1, 2, 3, 4, 5, 6 ], Cards=[ 0, 10 ], "
              "Price=null, XP=null, StatsInc=4 }");
}

TEST(CharacterConfiguration, DefinitionsAreEqualByIdNameAndConfiguration) {
    CharacterDefinition a, b;
    a.itemID = b.itemID = "CharacterPlayer07";
    Receive(a, kThreeLevels);
    Receive(b, kThreeLevels);
    EXPECT_TRUE(a.Equals(&b));
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    // ID and name still match, so the configuration alone has to make the two unequal.
    b.characterConfiguration.Nr = 24;
    EXPECT_FALSE(a.Equals(&b));
    // With a start position of 0, rfind can match only at the beginning, so a result of 0 means
    // the text starts with this prefix; what follows Nr=23 is left open.
    EXPECT_EQ(
        a.ToString().rfind("CharacterDefinition { itemID=\"CharacterPlayer07\", itemName=\"Milo Varga\", "
                           "characterConfiguration=CharacterConfiguration { Nr=23",
                           0),
        0u)
        << a.ToString();
}

}  // namespace
}  // namespace courtrover
