#include "game/GameAnalytics.h"

#include <gtest/gtest.h>

#include <memory>

#include "analytics/meridian/AnalyticsAdapterMeridian.h"
#include "analytics/meridian/MeridianEvents.h"
#include "collection/CharacterDefinition.h"
#include "kit/EngineHarness.h"
#include "match/Player.h"

namespace {

using courtrover::MeridianGameHooks;

// The game tells the analytics adapter what an upgraded player is: its cards and level after the upgrade,
// its item, and the price and cards of the upgrade it went through.
TEST(GameAnalytics, AnUpgradedPlayerIsDescribedByItsCardsLevelItemAndUpgrade) {
    testkit::EngineHarness harness;
    courtrover::game::WireAnalytics();
    ASSERT_TRUE(MeridianGameHooks::Current().describeUpgrade);
    auto character = std::make_shared<courtrover::CharacterDefinition>();
    character->itemID = "Wing7";
    courtrover::CharacterUpgradeConfiguration first;
    first.Cards = 10;
    first.Price = 250;
    courtrover::CharacterUpgradeConfiguration second;
    second.Cards = 20;
    second.Price = 500;
    character->characterConfiguration.Upgrades = {first, second};
    courtrover::Player player;
    player.characterDefinition = character;
    player.upgradeLevel = 1;
    player.SetCards(7);
    Tallpine::MeridianEvents::ItemUpgrade upgrade;
    MeridianGameHooks::Current().describeUpgrade(player, upgrade);
    EXPECT_EQ(upgrade.Serialize(),
              R"("currency_amount":500,"currency_name":"coin","item_id":"Wing7","item_level_post_upgrade":2,)"
              R"("item_pieces_post_upgrade":7,"item_pieces_spent":20)");

    // Past the table's last upgrade the price is unknown: the record says only what the player is.
    player.upgradeLevel = 2;
    Tallpine::MeridianEvents::ItemUpgrade last;
    MeridianGameHooks::Current().describeUpgrade(player, last);
    EXPECT_EQ(last.Serialize(),
              R"("item_id":"Wing7","item_level_post_upgrade":3,"item_pieces_post_upgrade":7)");
}

}  // namespace
